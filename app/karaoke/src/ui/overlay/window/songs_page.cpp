// The overlay's catalogue search. Its rows are the library's hits themselves, however many.
#include "app/app.h"
#include "command/show_pass.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "library/library.h"
#include "search/queue_places.h"
#include "search/song_text.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "ui/overlay/song_look.h"
#include "ui/overlay/window/list_page.h"
#include "ui/overlay/window/song_row.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_platform/desktop.h"

namespace zov::player::ui {
namespace {

constexpr KeyHint key_hints[] = {{"↵", "จองคิว"}, {"Shift ↵", "ร้องเลย"}, {"Tab", "คิว"}};

void paint_key_square(const gui::Painter& painter, gui::Vec2 center, const songdb::Song& song,
                      bool is_current) {
  const auto square = gui::Rect::centered(center, {34, 34});
  const std::string key = song.key.value_or("–");
  painter.fill(square, is_current ? palette().sung : palette().ink);
  // Counted in characters, not bytes, so a sharp or flat sign beyond ASCII does not shrink the
  // text. A key of three characters is set at 13 and one of four at 10; the clip holds anything
  // longer inside the square.
  painter.clipped(square).text(center, gui::Anchor::center, key, utf8::count(key) <= 3 ? 13 : 10,
                               is_current ? palette().ink : palette().accent);
}

void file_entries(gui::Ui& menu, const songdb::Song& song) {
  const std::string& file = main_path(song.location);
  menu_submenu(menu, icon::info, "ข้อมูลเพลง", [&](gui::Ui& info) { song_tooltip_rows(info, song); });
  if (menu_item(menu, icon::folder_open, "เปิดโฟลเดอร์ที่เก็บไฟล์")) (void)platform::show_in_file_manager(file);
  if (menu_item(menu, icon::copy, "คัดลอกรหัสเพลง")) menu.ctx().copy_text(song.id);
  if (menu_item(menu, icon::copy, "คัดลอกที่อยู่ไฟล์")) menu.ctx().copy_text(file);
}

// Two queries are in play: the field's in state_ and the library's, which the hits belong to.
// search() is where the first is copied to the second, and the rows and texts go by the second.
class SongsPage final : public ListPage {
 public:
  SongsPage(App& app, OverlayState& state) : ListPage(app, state) {
    // Typed text is searched for here, when the next page is made and finds the two queries apart.
    // While they agree, no search is run and the selection keeps its row.
    if (state.query != app.library.query) search();
  }

  ListLook look() const override {
    const bool in_lyrics = app_.library.in_lyrics;
    return {.icon = icon::search,
            .placeholder = in_lyrics ? "ค้นหาจากเนื้อร้อง — พิมพ์คำในเพลง" : "ค้นหาเพลง ชื่อ / ศิลปิน / รหัส",
            .row_height = song_row_height,
            .page_step = song_page_step,
            .hints = key_hints};
  }

  // A blank query lists nothing, whatever hits the library still holds, and so brings up
  // empty_text().
  std::size_t count() const override { return has_query() ? app_.library.hits.size() : 0; }

  std::string empty_text() const override {
    const Library& library = app_.library;
    const auto say = [](std::string_view thai) { return std::string(tr(thai)); };
    // The order matters: work in progress is told first, since a library still being scanned can
    // be empty without lacking a folder. Only then do an empty library, a query without hits and a
    // missing query follow.
    if (library.is_indexing_lyrics()) return say("กำลังอ่านเนื้อร้องของทุกเพลง…");
    if (library.is_scanning() || library.is_checking()) return say("กำลังสแกนคลังเพลง…");
    if (library.db().songs().empty()) return say("ยังไม่มีเพลง — เพิ่มโฟลเดอร์เพลงได้ที่ ตั้งค่า (Ctrl+,)");
    if (has_query()) return not_found_text(library.query);
    return say(library.in_lyrics ? "พิมพ์คำในเนื้อเพลงเพื่อค้นหา" : "พิมพ์ชื่อเพลง ศิลปิน หรือรหัสเพื่อค้นหา");
  }

  void before_field(gui::Ui& row) override {
    bool& on = app_.library.in_lyrics;
    const gui::Button options{.stroke = gui::Stroke{1.5f, on ? on_green : palette().accent},
                              .tooltip = tr("ค้นหาจากเนื้อเพลง แทนชื่อเพลง / ศิลปิน / รหัส")};
    if (!chip(row, lyric_switch_text(on), on, options).clicked()) return;
    // `on` refers to the library's own flag, so it is flipped before the search. The search has to
    // be called here, as the constructor compares only the queries and would not notice a change
    // of mode.
    on = !on;
    search();
  }

  void paint_row(const gui::Painter& painter, gui::Rect room, std::size_t row, bool selected) const override {
    // Null when the row has no hit any more, which an earlier row's menu can bring about by
    // searching anew.
    const songdb::Song* song = app_.library.hit(row);
    if (!song) return;
    paint_key_square(painter, row_marker(room), *song, is_current_song(app_, *song));
    if (selected) {
      // On the selected row the hints take the place of the queue tag, so a queued song shows its
      // tag only while it is not selected.
      room = paint_pick_hints(painter, room, "จองคิว", "ร้องเลย");
    } else if (const auto place = place_in_queue(app_.queue, *song)) {
      // Places count from 0 and the tag from 1, so the first in the queue reads 1.
      const std::string tag = trf("คิว {}", *place + 1);
      room.max.x =
          painter.text(room.right_center(), gui::Anchor::right_center, tag, 12, palette().accent).left();
    }
    paint_song(painter, room, *song, dotted(song->artist, song->id));
  }

  CommandOutcome pick(gui::Context&, std::size_t row, bool shifted) override {
    const songdb::Song* song = app_.library.hit(row);
    if (!song) return CommandOutcome::stay;
    return shifted ? sing_now(*song) : book(*song);
  }

  bool has_row_menu() const override { return true; }

  CommandOutcome row_menu(gui::Ui& menu, std::size_t row) override {
    const songdb::Song* hit = app_.library.hit(row);
    if (!hit) return CommandOutcome::stay;
    // A copy, because an item below may search again and replace the hits while the rest of the
    // menu still needs this song.
    const songdb::Song song = *hit;
    CommandOutcome outcome = CommandOutcome::stay;
    menu_heading(menu, dotted(song.title, song.id));
    if (menu_item(menu, icon::guitar, "ร้องเลย", {.shortcut = "Shift ↵"})) outcome = sing_now(song);
    if (menu_item(menu, icon::list_plus, "จองคิว", {.shortcut = "↵"})) outcome = book(song);
    if (menu_item(menu, icon::list_start, "ร้องเป็นเพลงถัดไป")) queue_as_next(app_, song);
    // Disabled without an artist, whose empty name would make a blank query and so an empty list.
    if (menu_item(menu, icon::search, "ดูเพลงอื่นของศิลปินคนนี้", {.enabled = !song.artist.empty()})) {
      state_.query = song.artist;
      // Lyric search is turned off before searching, so that the name is looked for among artists
      // and not in the words of songs.
      app_.library.in_lyrics = false;
      search();
    }
    gui::separator(menu);
    file_entries(menu, song);
    return outcome;
  }

 private:
  // The query of the hits, which the field's may be a frame ahead of.
  bool has_query() const { return !is_blank(app_.library.query); }

  // The library's query is set first, for its search takes no argument. The selection returns to
  // the top because its old row belonged to the old hits.
  void search() {
    app_.library.query = state_.query;
    app_.library.search();
    state_.select(0);
  }

  CommandOutcome sing_now(const songdb::Song& song) {
    // The pass is only tested here, not handed on; a refusal leaves the overlay open and the
    // current song alone.
    if (!show_pass(app_, LockedButton::sing_now)) return CommandOutcome::stay;
    start_song(app_, song);
    return CommandOutcome::close;
  }

  // While songs only join the queue, the overlay stays for the next pick.
  CommandOutcome book(const songdb::Song& song) {
    // Asked before queueing, since the queued song may start and so change the answer.
    const bool starts = starts_at_once(app_);
    queue_song(app_, song);
    return starts ? CommandOutcome::close : CommandOutcome::stay;
  }
};

}  // namespace

// Making the page may itself run a search and reset the selection.
std::unique_ptr<ListPage> make_songs_page(App& app, OverlayState& state) {
  return std::make_unique<SongsPage>(app, state);
}

}  // namespace zov::player::ui
