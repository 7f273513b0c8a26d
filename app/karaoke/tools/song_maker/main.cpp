// The build's tool that turns a sheet (assets/test_songs/README.md) into a song file.
#include <fmt/core.h>

#include "performance.h"
#include "sheet.h"
#include "zov_base/file.h"

namespace {

using namespace zov;

// A failed step returns at once, so an existing song file is replaced only after the whole sheet
// has been read and performed.
Result<> make_song(std::string_view sheet_path, std::string_view song_path) {
  // Must stay in scope until perform is done, because the sheet holds views into it.
  const auto text = ZOV_TRY(read_text_file(sheet_path));
  const auto sheet = ZOV_TRY(song_maker::read_sheet(text));
  return replace_file(song_path, ZOV_TRY(song_maker::perform(sheet)).to_chunks());
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 3) {
    fmt::print(stderr, "usage: song_maker SHEET SONG.zov\n");
    return 2;
  }
  const auto made = make_song(arguments[1], arguments[2]);
  if (!made) fmt::print(stderr, "{}: {}\n", arguments[1], made.error().message);
  return made ? 0 : 1;
}
