/*
 * Checks the loader that reads the first lines of songs in the background for the search list.
 * preview() answers at once: with the text if it is known, otherwise with nothing while it asks
 * for the song to be read. Results come in only through poll(), so the tests ask, settle, and ask
 * again.
 */
#include "search/preview_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "zov_base/time.h"
#include "zov_fixtures/songs.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;

// loader is declared after folder and so is destroyed first, before the files it may still be
// reading are removed.
class Previews : public testing::Test {
 protected:
  songdb::Song song(const std::string& id, std::vector<std::string> lines) {
    const fixtures::SongSketch sketch{.id = id, .lines = std::move(lines)};
    const auto path = folder.write("songs/" + id + ".zov", fixtures::zov_file(fixtures::song_doc(sketch)));
    return {.uid = id, .id = id, .location = songdb::ZovLocation{path}};
  }

  // Polls until the worker has answered, however slow the machine is today.
  void settle() {
    for (const double give_up = steady_seconds() + 120; loader.is_loading() && steady_seconds() < give_up;) {
      // Sleeps only when nothing came in, so several finished answers are collected without delay.
      if (!loader.poll()) std::this_thread::sleep_for(1ms);
    }
    ASSERT_FALSE(loader.is_loading());
  }

  std::string preview_of(const songdb::Song& song) {
    EXPECT_EQ(loader.preview(song), std::nullopt) << "the first answer is never ready";
    settle();
    // The stand-by text tells a preview that never arrived from one that is loaded but empty.
    return loader.preview(song).value_or("(not loaded)");
  }

  test::TempFolder folder;
  PreviewLoader loader;
};

TEST_F(Previews, RunTheFirstLinesTogetherAndCutALongOneShort) {
  const std::string ten = "abcdefghij";
  const std::string long_word(159, 'a');
  struct Case {
    std::vector<std::string> lines;
    std::string preview;
  };
  // Up to four lines are joined by two spaces; blank lines are skipped and inner runs of spaces
  // shrink to one. The text is cut at 160 characters before the ellipsis: 100 + 2 + 58 in the
  // fourth case. In the third the 160th character is a space, which is dropped.
  const Case cases[] = {
      {{ten, ten, ten, ten, ten}, ten + "  " + ten + "  " + ten + "  " + ten},
      {{"", "  ", "ฝนตก  ที่หน้าต่าง", ten}, "ฝนตก ที่หน้าต่าง  " + ten},
      {{long_word + " " + std::string(40, 'b'), ten}, long_word + "…"},
      {{std::string(100, 'c'), std::string(100, 'd'), ten},
       std::string(100, 'c') + "  " + std::string(58, 'd') + "…"},
      {{}, ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a new id, so no earlier answer can be returned for it.
    EXPECT_EQ(preview_of(song("S" + std::to_string(n++), c.lines)), c.preview) << c.lines.size();
  }
}

TEST_F(Previews, LeaveAudioSongsUnreadAndLoadThreeAtATime) {
  const auto painted = folder.write("songs/P.zovM", "not even a song");
  EXPECT_EQ(preview_of({.uid = "P", .id = "P", .location = songdb::ZovLocation{painted}}), "");

  std::vector<songdb::Song> songs;
  for (int n = 0; n < 5; ++n) songs.push_back(song("Q" + std::to_string(n), {"line " + std::to_string(n)}));
  // Five songs are asked for, but only the first three are taken on; the others are not queued.
  for (const auto& each : songs) EXPECT_EQ(loader.preview(each), std::nullopt);
  settle();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(loader.preview(songs[n]), "line " + std::to_string(n));
  // Asking again after the first three are done is what gets the last two loaded, so a caller has
  // to repeat its question.
  EXPECT_EQ(loader.preview(songs[3]), std::nullopt);
  EXPECT_EQ(loader.preview(songs[4]), std::nullopt);
  settle();
  EXPECT_EQ(loader.preview(songs[4]), "line 4");
}

}  // namespace
}  // namespace zov::player
