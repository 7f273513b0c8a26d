/*
 * Drives the search box, the queue panel and the overlays by keys and typed text, against a player
 * stocked with a few songs. A test types a query or books songs, then compares the box's state,
 * the chosen hit, the queue and the song being sung. The first song booked into an idle player
 * goes straight to the stage, so a test that needs a queue books one more. Refusals show as a
 * false return or as toasts, which take_toasts() hands over in order.
 */
#include "search/search_box.h"

#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "search/preview_loader.h"
#include "search/search_keys.h"
#include "support/song_shelf.h"
#include "synth/synth_control.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

using enum SearchKey;

class Search : public testing::Test {
 protected:
  Search() { stock_shelf(player); }

  // Expects each key to be taken, so a key that the search should leave alone must go to
  // press_search_key() directly.
  void press(std::initializer_list<SearchKey> keys) {
    for (const SearchKey key : keys) EXPECT_TRUE(press_search_key(app, key));
  }
  // Empty when the library has no hit at the chosen place, which lets a test compare with "" for
  // no selection.
  std::string selected() const {
    const songdb::Song* song = app.library.hit(selected_hit(app));
    return song ? song->id : "";
  }

  TestApp player;
  App& app = player;
  SearchBox& box = app.search;
};

TEST_F(Search, TypesSpacesOnlyInsideAQuery) {
  EXPECT_FALSE(type_search(app, " \t\u0085"));
  EXPECT_FALSE(box.is_active());
  type_search(app, "love");
  press({space});
  type_search(app, " y");
  EXPECT_EQ(box.query, "love y");

  // Once an arrow has moved through the hits, Space shows the details and a typed space is
  // refused. The next letters go back to the query and close the details.
  press({right, space});
  EXPECT_FALSE(type_search(app, " "));
  EXPECT_TRUE(box.show_details);
  type_search(app, "ou");
  EXPECT_EQ(selected(), "A2");
  EXPECT_FALSE(box.show_details);

  press({right});
  type_search(app, " a b");  // pasted: the walk by keys ends after the whole frame's text
  EXPECT_EQ(box.query, "love youab");
  EXPECT_FALSE(box.moved_by_keys);
}

TEST_F(Search, KeepsThePreviewsItReadWhenItCloses) {
  type_search(app, "love");
  const songdb::Song song = *app.library.hit(0);
  EXPECT_EQ(app.previews.preview(song), std::nullopt);
  player.wait_for([&] {
    app.previews.poll();
    return !app.previews.is_loading();
  });
  press({escape});
  EXPECT_NE(app.previews.preview(song), std::nullopt);
}

TEST_F(Search, ErasesMarkByMarkAndStaysOpenWhenEmpty) {
  // Three code points: a consonant, a vowel mark and a tone mark. One Backspace takes the tone
  // mark alone.
  type_search(app, "อื้");
  press({backspace});
  EXPECT_EQ(box.query, "อื");
  // Two presses empty the query; the third finds nothing to erase and is still taken, as are Left
  // and Enter without hits.
  press({backspace, backspace, backspace, left, enter});
  EXPECT_EQ(box.face(), SearchFace::search);
  EXPECT_EQ(selected(), "");
  EXPECT_EQ(sung_code(app), "");

  press({escape});
  EXPECT_FALSE(press_search_key(app, escape)) << "left for the full screen";
}

TEST_F(Search, WalksRoundTheHitsAndRecallsThemFromTheSongBeingSung) {
  type_search(app, "love");
  // From A1, Left wraps to the last hit, A3; two steps right then pass A1 and reach A2.
  press({left});
  EXPECT_EQ(selected(), "A3");
  press({right, right, enter});
  EXPECT_EQ(sung_code(app), "A2");
  EXPECT_FALSE(box.is_active());

  const auto recalled_by = [&](SearchKey key) {
    press({key});
    const std::string code = selected();
    press({escape});
    return code;
  };
  // Counted from A2, the song being sung: its neighbours among the hits for the last query.
  EXPECT_EQ(recalled_by(right), "A3");
  EXPECT_EQ(recalled_by(left), "A1");
  box.last_query = "ann";
  EXPECT_EQ(recalled_by(right), "A1");
  EXPECT_EQ(recalled_by(left), "A3");
}

TEST_F(Search, FindsByLyricsUntilItIsClosed) {
  type_search(app, "เดือนสิบสอง");
  EXPECT_EQ(selected(), "");
  press({tab});
  player.wait_for([&] { return selected() == "T1"; });
  press({escape});
  EXPECT_FALSE(app.library.in_lyrics);
}

TEST_F(Search, AKeyThatWasBookedGoesWithItsEntry) {
  book(app, {"A1"});
  const auto pick = [&](int key) {
    type_search(app, "T1");
    nudge_pick_key(box, key);
    press({enter});
  };
  pick(2);
  // Removing the entry must drop its key too, or the next T1, booked without one, would start at
  // 2.
  press({down, del});
  pick(0);
  press({down, enter});
  EXPECT_EQ(sung_code(app), "T1");
  EXPECT_EQ(app.synth.transport.key, 0);

  pick(20);
  press({down, enter});
  EXPECT_EQ(app.synth.transport.key, 12);

  app.settings.ui.advanced = false;
  pick(3);
  EXPECT_TRUE(app.queue.queued_key_speed.empty());
}

TEST_F(Search, TheQueuePanelReordersAndRemoves) {
  book(app, {"T1", "A1", "A2", "A3"});
  // Up opens the panel on its first row. Alt and Up cannot lift A1 further, so the choice steps
  // round to A3; the first Alt and Down steps back to A1, and the next two carry it to the end.
  press({up, alt_up});
  EXPECT_EQ(queued_codes(app), "A1 A2 A3");
  press({alt_down, alt_down, alt_down});
  EXPECT_EQ(queued_codes(app), "A2 A3 A1");
  // Down and Up wrap to the first row and back, so Delete takes A1. The choice then falls from row
  // 2 to 1, the new last row.
  press({down, up, del});
  EXPECT_EQ(queued_codes(app), "A2 A3");
  EXPECT_EQ(box.queue_selection, 1u);
  press({del, del, up});
  EXPECT_EQ(box.face(), SearchFace::queue);
  EXPECT_EQ(sung_code(app), "T1");
}

// Alt and an arrow at the end that the entry cannot pass steps as the arrow alone, round to the other end.
TEST_F(Search, TheQueuePanelStepsWhereAnEntryCannotMove) {
  struct Case {
    std::size_t from;
    SearchKey key;
    std::string_view order;
    std::size_t to;
  };
  constexpr Case cases[] = {
      {0, alt_up, "A1 A2 A3", 2},
      {2, alt_down, "A1 A2 A3", 0},
      {1, alt_up, "A2 A1 A3", 0},
      {1, alt_down, "A1 A3 A2", 2},
  };
  // T1 takes the stage, so the songs booked in the loop stay in the queue.
  book(app, {"T1"});
  for (const auto& [from, key, order, to] : cases) {
    app.queue.songs.clear();
    book(app, {"A1", "A2", "A3"});
    clear_search(app);
    press({down});
    box.queue_selection = from;
    press({key});
    EXPECT_EQ(queued_codes(app), order) << from << " " << static_cast<int>(key);
    EXPECT_EQ(box.queue_selection, to) << from << " " << static_cast<int>(key);
  }
}

// An empty queue takes only the arrows, and leaves Delete and Enter to the stage's keys.
TEST_F(Search, AnEmptyQueueTakesOnlyTheArrows) {
  book(app, {"T1"});
  press({down});
  ASSERT_EQ(box.face(), SearchFace::queue);
  for (const SearchKey key : {del, enter}) EXPECT_FALSE(press_search_key(app, key)) << static_cast<int>(key);
  press({up, down, alt_up, alt_down});
  EXPECT_EQ(box.face(), SearchFace::queue);
  EXPECT_EQ(sung_code(app), "T1");
}

TEST_F(Search, IndexesThatOutliveTheirListsDoNoHarm) {
  book(app, {"T1", "A1"});
  // The queue holds only A1, at index 0, so index 1 is one past its end.
  act_on_entry(app, QueueRowAction::sing_now, 1);
  act_on_entry(app, QueueRowAction::move_up, 1);
  type_search(app, "love");
  app.library.hits = {99};
  EXPECT_FALSE(queue_selected_result(app));
  EXPECT_EQ(sung_code(app) + " " + queued_codes(app), "T1 A1");
}

TEST_F(Search, TheOverlaysCommandsAndSettingsCanBeLocked) {
  type_search(app, "love");
  app.settings.ui.advanced = false;
  open_overlay(app, OverlayPage::commands);
  // With the advanced switch on, the three refusals that follow come from the lock.
  app.settings.ui.advanced = app.shell.show_lock = true;
  open_overlay(app, OverlayPage::commands);
  open_overlay(app, OverlayPage::settings);
  open_settings(app, 1);
  EXPECT_THAT(player.take_toasts(),
              testing::ElementsAre(testing::HasSubstr("ขั้นสูง"), testing::StartsWith("! "),
                                   testing::StartsWith("! "), testing::StartsWith("! ")));
  EXPECT_TRUE(box.is_active());
  EXPECT_FALSE(app.overlay.open);

  open_overlay(app, OverlayPage::about);
  EXPECT_TRUE(app.overlay.open && !box.is_active());
  // The queue page is no overlay: asking for it closes the open one and shows the panel.
  open_overlay(app, OverlayPage::queue);
  EXPECT_TRUE(!app.overlay.open && box.queue_open);
}

TEST_F(Search, AnOverlayOrTheQueuePanelClosesTheMixerUnlessItIsRefused) {
  app.mixer_window.open = app.shell.show_lock = true;
  open_overlay(app, OverlayPage::commands);
  EXPECT_TRUE(app.mixer_window.open);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(testing::StartsWith("! ")));

  app.shell.show_lock = false;
  open_overlay(app, OverlayPage::settings);
  EXPECT_FALSE(app.mixer_window.open);

  // The panel opens on its first row whatever was chosen in it before.
  app.mixer_window.open = true;
  box.queue_selection = 3;
  open_overlay(app, OverlayPage::queue);
  EXPECT_FALSE(app.mixer_window.open);
  EXPECT_TRUE(box.queue_open);
  EXPECT_EQ(box.queue_selection, 0u);
}

}  // namespace
}  // namespace zov::player
