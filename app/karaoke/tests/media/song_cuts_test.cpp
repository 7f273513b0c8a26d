/*
 * Checks the start and end points kept for a song: how they are looked up, edited and stored in
 * the settings. store_cut takes the cut before and after an edit and writes only when they differ,
 * while start_here, follow_start and end_here change a cut in memory. An end of 0 means that none
 * is set.
 */
#include "media/song_cuts.h"

#include <gmock/gmock.h>

#include <cmath>

#include "app/toasts.h"
#include "config/settings.h"
#include "flow/start_point.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

TEST(SongCuts, AnEditReplacesEveryEntryOfTheSongWithOneAtTheEnd) {
  TestApp player;
  const ShowPass pass = show_pass(player, LockedButton::song_cut).value();
  config::Settings settings;
  settings.songs.cuts = {{"A", 1, 0}, {"B", 2, 0}, {"A", 3, 9}};
  // With two entries for A the lookup takes the first, {1, 0}, not {3, 9}.
  EXPECT_EQ(song_cut(settings, "A"), (CutPoints{1, 0}));

  store_cut(settings, "A", {1, 0}, {1, 0}, pass);
  EXPECT_EQ(settings.songs.cuts.size(), 3u);  // nothing changed, nothing written
  store_cut(settings, "A", {1, 0}, {30, 60}, pass);
  EXPECT_EQ(settings.songs.cuts, (std::vector<config::SongCut>{{"B", 2, 0}, {"A", 30, 60}}));
  store_cut(settings, "A", {30, 60}, {20, 60}, pass);
  EXPECT_EQ(settings.songs.cuts, (std::vector<config::SongCut>{{"B", 2, 0}, {"A", 20, 60}}));
  // A cut of {0, 0} is not stored; the song's entry is removed.
  store_cut(settings, "A", {20, 60}, {0, 0}, pass);
  EXPECT_EQ(settings.songs.cuts, (std::vector<config::SongCut>{{"B", 2, 0}}));
  store_cut(settings, "B", {NAN, 0}, {2, 0}, pass);  // a stored value that is not a number counts as changed
  EXPECT_EQ(settings.songs.cuts, (std::vector<config::SongCut>{{"B", 2, 0}}));
  EXPECT_FALSE(new_cut({NAN, NAN}, {NAN, NAN}));
  EXPECT_TRUE(new_cut({0, NAN}, {0, 0}));
  EXPECT_TRUE(new_cut({0, 60}, {5, 60}));
}

TEST(SongCuts, TheEndKeepsASecondAfterTheStart) {
  TestApp player;
  CutPoints cut{0, 30.5};
  // An end at 30.5 is only half a second after the new start, so it is dropped.
  start_here(cut, 30);
  EXPECT_EQ(cut, (CutPoints{30, 0}));  // the start passed the end

  cut = {40, 35};
  // Here the end is moved instead of dropped: 35 lies before the start at 40 and becomes 41.
  follow_start(cut);
  EXPECT_EQ(cut, (CutPoints{40, 41}));

  end_here(cut, 41, player->toasts);
  EXPECT_EQ(cut.end, 41);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre("! จุดจบต้องอยู่หลังจุดเริ่มอย่างน้อย 1 วินาที"));
  end_here(cut, 45, player->toasts);
  EXPECT_EQ(cut.end, 45);
}

TEST(SongCuts, AnEndPinnedASecondAfterTheStartEndsTheSong) {
  config::Settings settings;
  // A's end is exactly one second after its start and counts; B's is half a second after and does
  // not.
  settings.songs.cuts = {{"A", 40, 41}, {"B", 40, 40.5}, {"C", 0, 0}, {"D", -1, 0}};
  EXPECT_EQ(cut_end(settings, "A"), 41);
  EXPECT_FALSE(cut_end(settings, "B"));
  EXPECT_FALSE(cut_end(settings, "C"));
  EXPECT_FALSE(cut_end(settings, "D"));
}

}  // namespace
}  // namespace zov::player
