// The overlay's list of the queue. With a filter typed, a row and its entry's place are two things.
#include <algorithm>

#include "app/app.h"
#include "app/shell.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "flow/now_playing.h"
#include "music/time_text.h"
#include "search/queue_places.h"
#include "search/selection.h"
#include "search/song_text.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/overlay/song_look.h"
#include "ui/overlay/window/chrome.h"
#include "ui/overlay/window/list_page.h"
#include "ui/overlay/window/song_row.h"

namespace zov::player::ui {
namespace {

// look() hands out a span over this array, so it has to outlast the page, which lives for one
// frame.
constexpr KeyHint key_hints[] = {
    {"↵", "ร้องเลย"}, {"Shift ↵", "ขึ้นเป็นเพลงถัดไป"}, {"Alt ↑↓", "เลื่อน"}, {"Del", "เอาออก"}};

void paint_now_playing(const gui::Painter& painter, gui::Rect room, const songdb::Song& song,
                       const SynthControl& synth) {
  const std::string time =
      fmt::format("{} / {}", minutes_seconds(song_position(synth)), minutes_seconds(song_length(synth)));
  painter.text(room.left_center(), gui::Anchor::left_center, icon::guitar, 15, palette().sung);
  // The time goes down first, and its left edge becomes the room's right one, so a long title is
  // cut short before it rather than running under it.
  room.max.x = painter.text(room.right_center(), gui::Anchor::right_center, time, 12, palette().dim).left();
  const gui::Rect name = room.shrink({26, 12, 0, 0});
  painter.text(name.left_center(), gui::Anchor::left_center, dotted(song.title, song.artist), 14,
               palette().text, gui::elided(name.width()));
}

// places_ turns a row into a place in the queue, and a row goes through it before the queue is
// touched. With places_ holding 1 and 4, row 1 stands for place 4 and is painted with the number
// 5.
class QueuePage final : public ListPage {
 public:
  // Filtering here makes count() and the selection agree with the queue before a key is taken or a
  // row painted.
  QueuePage(App& app, OverlayState& state) : ListPage(app, state) { filter(); }

  ListLook look() const override {
    return {.icon = icon::search,
            .placeholder = "กรองคิว",
            .row_height = song_row_height,
            .page_step = song_page_step,
            .hints = key_hints};
  }

  std::size_t count() const override { return places_.size(); }

  std::string empty_text() const override {
    // The list is empty either because nothing is queued or because the filter matches no entry,
    // and the two need different words.
    return std::string(tr(app_.queue.songs.empty() ? "คิวว่าง — แท็บ เพลง แล้วกด Enter เพื่อจอง" : "ไม่พบ"));
  }

  // With a filter typed, Delete is the field's.
  void take_keys(gui::Input& input) override {
    // A selection with no row behind it leaves the keys unconsumed.
    if (state_.selection >= places_.size()) return;
    const std::size_t place = places_[state_.selection];
    if (input.consume(gui::Key::up, gui::alt)) {
      // At place 0 the key is used up but nothing moves, as place - 1 would wrap round. The step
      // is one place in the whole queue, not one row: with rows at places 1 and 4, the second goes
      // to 3, and so may stay the second row.
      if (place > 0) move(place, place - 1);
    } else if (input.consume(gui::Key::down, gui::alt)) {
      move(place, place + 1);
    } else if (state_.query.empty() && input.consume(gui::Key::del)) {
      remove(place);
    }
  }

  void above_list(gui::Ui& ui) override {
    // The band is taken from the page only while there is a current song, so otherwise the list
    // begins higher.
    if (!app_.playing.current) return;
    paint_now_playing(ui.painter(), take_band(ui, 40).shrink({18, 0}), app_.playing.current->song,
                      app_.synth);
  }

  void paint_row(const gui::Painter& painter, gui::Rect room, std::size_t row, bool selected) const override {
    if (row >= count()) return;
    const songdb::Song& song = app_.queue.songs[places_[row]];
    // The number is the entry's place counted from 1, so a filter leaves gaps in the numbers
    // instead of renumbering the rows.
    painter.text(row_marker(room), gui::Anchor::center, std::to_string(places_[row] + 1), 18,
                 palette().accent);
    if (selected) room = paint_pick_hints(painter, room, "ร้องเลย", "ถัดไป");
    paint_song(painter, room, song, song.artist);
  }

  CommandOutcome pick(gui::Context&, std::size_t row, bool shifted) override {
    if (row >= count()) return CommandOutcome::stay;
    if (!shifted) return sing_now(places_[row]);
    // Place 0 is the next to be sung. The overlay stays open, unlike after singing at once.
    move(places_[row], 0);
    return CommandOutcome::stay;
  }

  bool has_row_menu() const override { return true; }

  CommandOutcome row_menu(gui::Ui& menu, std::size_t row) override {
    CommandOutcome outcome = CommandOutcome::stay;
    if (row >= count()) return outcome;
    const std::size_t place = places_[row];
    const bool can_rise = place > 0;
    // Measured against the whole queue, not the rows. Of 3 entries, place 1 can sink (2 < 3) and
    // place 2 cannot (3 < 3).
    const bool can_sink = place + 1 < app_.queue.songs.size();
    menu_heading(menu, trf("คิวที่ {}  ·  {}", place + 1, app_.queue.songs[place].title));
    if (menu_item(menu, icon::guitar, "ร้องเลย", {"↵"})) outcome = sing_now(place);
    if (menu_item(menu, icon::list_start, "ขึ้นเป็นเพลงถัดไป", {"Shift ↵", can_rise})) move(place, 0);
    if (menu_item(menu, icon::arrow_up, "เลื่อนขึ้น", {"Alt ↑", can_rise})) move(place, place - 1);
    if (menu_item(menu, icon::arrow_down, "เลื่อนลง", {"Alt ↓", can_sink})) move(place, place + 1);
    if (menu_item(menu, icon::close, "เอาออกจากคิว", {"Del"})) remove(place);
    gui::separator(menu);
    if (menu_item(menu, icon::list_x, "ล้างคิวทั้งหมด")) clear();
    return outcome;
  }

 private:
  // After every change of the queue, so that no place outlives it.
  void filter() {
    // The places are rebuilt first, because the selection is a row and is held to the new count.
    places_ = queue_matches(app_.queue, state_.query);
    state_.selection = held_within(state_.selection, count());
  }

  // The selection stays on the entry, whether or not it has passed one that is listed.
  void move(std::size_t from, std::size_t to) {
    // A refused move leaves the rows and the selection as they were.
    if (!move_queued(app_.queue, from, to)) return;
    filter();
    // The row is looked up by the new place. Say places 1 and 4 are listed and 4 moves to 0: the
    // other entry is pushed to 2, the filter gives 0 and 2, and finding 0 selects row 0.
    state_.select(static_cast<std::size_t>(std::ranges::find(places_, to) - places_.begin()));
  }

  // The selection keeps its row number, so when the selected entry goes, it falls on the one that
  // takes its row.
  void remove(std::size_t place) {
    remove_queued(app_.queue, place);
    filter();
  }

  void clear() {
    // The command's result is not needed: the filter reads the queue as it now stands, cleared or
    // not.
    run_command(app_, Command::clear_queue);
    filter();
  }

  CommandOutcome sing_now(std::size_t place) {
    const auto pass = show_pass(app_, LockedButton::sing_now);
    // Without a pass nothing is played and the overlay stays open. The pass itself is handed on to
    // play_queued.
    if (!pass) return CommandOutcome::stay;
    play_queued(app_, place, *pass);
    filter();
    return CommandOutcome::close;
  }

  std::vector<std::size_t> places_;  // by row
};

}  // namespace

// The page keeps references to both arguments, so they must outlive it.
std::unique_ptr<ListPage> make_queue_page(App& app, OverlayState& state) {
  return std::make_unique<QueuePage>(app, state);
}

}  // namespace zov::player::ui
