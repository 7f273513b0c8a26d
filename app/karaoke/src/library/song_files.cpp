/*
 * Builds the catalogue-style row for a song file played directly, and words the title that lists
 * show for any song.
 */
#include "library/song_files.h"

#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"
#include "zov_songdb/load.h"
#include "zov_songdb/song_kind.h"

namespace zov::player {

Result<songdb::Song> open_cli_song_file(const std::string& path) {
  auto details = ZOV_TRY(songdb::read_song_details(path));
  const std::string name(path::stem(path));
  // A missing id and an empty one both fall back to the file's stem, and so does an empty title
  // below. `*details.id` is reached only when the id holds text, so it never reads an empty
  // optional.
  const std::string id = details.id.value_or("").empty() ? name : *details.id;
  return songdb::Song{.uid = to_upper(id),
                      .id = id,
                      .title = details.title.empty() ? name : std::move(details.title),
                      .artist = std::move(details.artist),
                      .key = std::move(details.key),
                      .location = songdb::ZovLocation{path}};
}

std::string song_display_title(const songdb::Song& song) {
  if (!song.is_stem_song()) return song.title;
  const bool is_studio = songdb::song_kind(songdb::main_path(song.location)) == songdb::SongKind::studio;
  return fmt::format("{} ({})", song.title, tr(is_studio ? "ไฟล์แยกแทรก 16 แทรก" : "เพลงกีต้าสด"));
}

}  // namespace zov::player
