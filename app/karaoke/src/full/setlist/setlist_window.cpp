/*
 * Draws the set-list window and the show-mode banner straight from the settings, and edits the
 * lists in place. Buttons that play or queue songs change nothing while drawing: they add to a
 * vector of actions, which setlist_window() carries out once the window is done. Moving, removing
 * and deleting wait in the same way until nothing drawn still depends on the old order. Show mode
 * hides the editing controls but leaves playing, queueing and choosing a list.
 */
#include "full/setlist/setlist_window.h"

#include <algorithm>

#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "config/settings.h"
#include "full/songfeel/feel_shell.h"
#include "full/stemwin/body_frame.h"
#include "library/library.h"
#include "search/song_text.h"
#include "setlist/set_lists.h"
#include "ui/kit.h"
#include "ui/overlay/song_look.h"
#include "ui/root/window_ids.h"
#include "ui/widgets/lent_rows.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui {
namespace {

using config::SetItem;
using config::SetList;

constexpr float content_width = 590;
constexpr float entry_height = 28;
// Gold marks the heading of the search.
constexpr gui::Color heading_gold = gui::Color::rgb(227, 184, 92);

gui::Button plain_look(std::string_view tooltip, bool enabled) {
  const Palette& colors = palette();
  return {.color = colors.text,
          .fill = colors.raised,
          .stroke = gui::Stroke{1, colors.line},
          .tooltip = tooltip,
          .enabled = enabled};
}

// Texts are translated here.
bool text_button(gui::Ui& ui, bool enabled, std::string_view label, std::string_view tooltip) {
  return gui::button(ui, tr(label), plain_look(tr(tooltip), enabled)).clicked();
}

// A tight one is no wider than the least, so that a row of the list keeps to the window's width.
bool icon_button(gui::Ui& ui, bool enabled, std::string_view glyph, std::string_view tooltip,
                 bool tight = false) {
  gui::Button look = plain_look(tr(tooltip), enabled);
  look.min_size = {26, 22};
  look.small = tight;
  return gui::button(ui, glyph, look).clicked();
}

// The sign is written for zero too: 3 gives "+3", 0 gives "+0" and -2 gives "-2".
std::string signed_key(int key) {
  return fmt::format("{:+}", key);
}

std::string title_and_artist(const songdb::Song& song) {
  return fmt::format("{} — {}", song.title, song.artist);
}

void badge(gui::Ui& row, const songdb::Song& song, gui::Vec2 box) {
  const SongBadge look = song_type_badge(song);
  // The text follows the box's height: a box 20 high gets a font of 11, one 22 high gets 12.1.
  gui::label(row, look.text,
             {.font = box.y * 0.55f, .color = look.color, .width = box.x, .align = gui::Align::center});
}

// Matches by the song's uid and stops at the first mix found.
bool has_locked_mix(const config::Settings& settings, const songdb::Song& song) {
  return std::ranges::any_of(settings.songs.mixes, [&](const auto& mix) { return mix.uid == song.uid; });
}

// What a row of the list asks of the list itself.
struct RowEdit {
  std::optional<std::pair<std::size_t, int>> move;  // an entry, and up (-1) or down (+1)
  std::optional<std::size_t> remove;
};

// Edits the entry in place, or shows both values as one dim label in show mode. That label is as
// wide as the two controls together.
void key_and_speed(gui::Ui& row, SetItem& item, bool locked) {
  // Of a width that lines the rows' buttons up.
  constexpr float key_width = 64;
  constexpr float speed_width = 48;
  // The control works on whole percents while the entry keeps a factor. The factor is written back
  // only after a change, so merely drawing a row does not round a stored speed. A pick of 85 is
  // stored as 0.85.
  int percent = speed_percent(item.speed);
  if (locked) {
    gui::label(row, fmt::format("{}{}  {}%", tr("คีย์ "), signed_key(item.key), percent),
               {.color = palette().dim, .width = key_width + speed_width});
    return;
  }
  // A whole number to drag or type; the sign is the show-mode label's.
  const auto key_text = [](double key) { return fmt::format("{}{}", tr("คีย์ "), static_cast<int>(key)); };
  gui::drag_value(row, item.key, -set_key_limit, set_key_limit,
                  {.speed = 0.1, .format = key_text, .width = key_width})
      .tooltip(tr("คีย์ของเพลงนี้ (ครึ่งเสียงต่อ 1 ขั้น) ลากหรือคลิกสองครั้งเพื่อพิมพ์"));
  if (gui::drag_value(row, percent, slowest_percent, fastest_percent,
                      {.speed = 0.3, .suffix = "%", .width = speed_width})
          .tooltip(tr("ความเร็วของเพลงนี้ 100% คือความเร็วปกติ"))
          .changed()) {
    item.speed = percent / 100.0;
  }
}

// Draws one entry and notes what was pressed. Playing and queueing go to the actions, moving and
// removing to the edit; the list itself keeps its order and length here, because setlist_content()
// is still looping over it.
void entry_row(gui::Ui& ui, App& app, SetList& list, std::size_t index, RowEdit& edit,
               std::vector<SetListAction>& actions) {
  const Palette& colors = palette();
  const bool locked = app.shell.show_lock;
  SetItem& item = list.items[index];
  // A song whose files are gone stays in the list in the danger colour. It can be moved or
  // removed, but its play and queue buttons are disabled.
  const bool exists = item.song.files_exist();
  // Its number, badge, title, key, tempo and five buttons fill the content's width with this spacing.
  ui.row({.height = entry_height, .spacing = 3}, [&](gui::Ui& row) {
    gui::label(row, fmt::format("{}.", index + 1),
               {.color = colors.dim, .width = 20, .align = gui::Align::end});
    badge(row, item.song, {66, 20});
    gui::label(row, title_and_artist(item.song),
               {.color = exists ? colors.text : colors.danger, .width = 230})
        .tooltip(exists ? std::string_view(item.song.id) : tr("ไม่พบไฟล์เพลงนี้ในเครื่อง"));
    key_and_speed(row, item, locked);
    if (has_locked_mix(app.settings, item.song)) {
      gui::label(row, icon::lock, {.color = colors.dim})
          .tooltip(tr("เพลงนี้ล็อกมิกเซอร์ไว้ — ค่ามิกเซอร์จะกลับมาเองตอนเล่น"));
    }
    // Asked once, so that the button's state and the tooltip that explains it agree.
    const bool may_sing = may_sing_now(app);
    if (icon_button(row, exists && may_sing, icon::play,
                    may_sing ? "ร้องเพลงนี้เลย (ทับเพลงที่เล่นอยู่)" : "โหมดแสดงเปิดอยู่และมีเพลงเล่นอยู่ — ใช้ปุ่มใส่คิวแทน",
                    true)) {
      // The whole entry goes along, so that the key and speed prepared for this singer come with
      // the song.
      actions.push_back({.kind = SetListAction::Kind::sing_now, .items = {item}});
    }
    if (icon_button(row, exists, icon::list_plus, "ใส่เพลงนี้ต่อท้ายคิว", true)) {
      actions.push_back({.kind = SetListAction::Kind::queue, .items = {item}});
    }
    // Show mode ends the row here, before the buttons that would change the list.
    if (locked) return;
    if (icon_button(row, index > 0, icon::arrow_up, "เลื่อนขึ้น", true)) edit.move = {index, -1};
    // Adding to the index, instead of taking one from the size, needs no care for unsigned
    // wrap-around. In a list of three the last entry has index 2, and 2 + 1 < 3 is false, so its
    // button is disabled.
    if (icon_button(row, index + 1 < list.items.size(), icon::arrow_down, "เลื่อนลง", true))
      edit.move = {index, +1};
    if (icon_button(row, true, icon::close, "เอาเพลงนี้ออกจากรายการ", true)) edit.remove = index;
  });
}

// Chooses the list to show and, outside show mode, creates new ones. The selected index must
// already be in range, which is why setlist_content() calls keep_selection() first.
void list_row(gui::Ui& ui, App& app) {
  std::vector<SetList>& lists = app.settings.library.setlists;
  SetListPanel& panel = app.setlist;
  ui.row([&](gui::Ui& row) {
    if (!lists.empty()) {
      gui::combo_box(row, "setlist-pick", lists[panel.selected].name, {.width = 200}, [&](gui::Ui& menu) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
          // The scope by index keeps two lists with the same name apart.
          menu.scope(i, [&](gui::Ui& entry) {
            if (gui::selectable(entry, lists[i].name, i == panel.selected).clicked()) panel.selected = i;
          });
        }
      });
    }
    if (app.shell.show_lock) return;
    gui::text_field(row, panel.new_name, {.hint = tr("ชื่องานหรือชื่อคนร้อง"), .width = 190});
    // The button is disabled while new_list_name() finds nothing usable in the field, so
    // create_list() is not reached without a name.
    if (text_button(row, !new_list_name(panel).empty(), "สร้างรายการใหม่",
                    "สร้างลิสต์เปล่าตามชื่อที่พิมพ์ (ชื่องานหรือชื่อนักร้อง) แล้วค้นหาเพลงมาเพิ่มได้เลย")) {
      create_list(lists, panel);
    }
  });
}

// True when the host asked for the list to be deleted.
bool name_row(gui::Ui& ui, SetList& list, const SetListPanel& panel) {
  bool pressed = false;
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("ชื่อรายการ"));
    gui::text_field(row, list.name, {.width = 220});
    // The label follows the panel's armed state, so the first press changes it to ask for a
    // second. The press is only returned here; press_delete() handles it after the content is
    // drawn.
    pressed = text_button(row, true, delete_is_armed(panel) ? "กดอีกครั้งเพื่อลบจริง" : "ลบรายการนี้",
                          "ลบเซ็ตลิสต์นี้ทั้งรายการ (กดสองครั้งเพื่อยืนยัน) เพลงในเครื่องไม่หาย");
  });
  return pressed;
}

void load_button(gui::Ui& ui, const SetList& list, std::vector<SetListAction>& actions) {
  const gui::Button look{.color = on_text(),
                         .fill = on_tint,
                         .stroke = gui::Stroke{1.5f, on_green},
                         .min_size = {260, 30},
                         .tooltip = tr("ใส่ทุกเพลงของลิสต์นี้ต่อท้ายคิว พร้อมคีย์และความเร็วที่จำไว้ "
                                       "ถ้ายังไม่มีเพลงเล่นอยู่และคิวว่าง เพลงแรกจะเริ่มเล่นทันที"),
                         .enabled = !list.items.empty()};
  if (gui::button(ui, tr("เพิ่มลิสต์นี้เข้าคิวในโปรแกรม"), look).clicked()) {
    // All entries are sent as one action, in the order of the list; an empty list has its button
    // disabled.
    actions.push_back({.kind = SetListAction::Kind::load_list, .items = list.items});
  }
}

// Sets the key and speed of the picked song before it is added. The key and speed buttons change
// the pick at once, while adding and cancelling are handed back through the two flags, so the pick
// stays alive until the rows are drawn.
void picked_rows(gui::Ui& ui, SetListPick& pick, bool& add, bool& cancel) {
  const Palette& colors = palette();
  ui.space(2);
  gui::label(ui, title_and_artist(pick.song), {.color = colors.text});
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("คีย์ "));
    // The last key that can still be lowered is one above the lower limit, and the last that can
    // be raised is one below the upper, so a single step ends on the limit at most.
    if (icon_button(row, pick.key >= -set_key_limit + 1, icon::minus, "ลดคีย์ลงครึ่งเสียง")) step_key(pick, -1);
    gui::label(row, signed_key(pick.key), {.color = colors.text});
    if (icon_button(row, pick.key < set_key_limit, icon::plus, "เพิ่มคีย์ขึ้นครึ่งเสียง")) step_key(pick, +1);
    row.space(12);
    dim_label(row, tr("ความเร็ว "));
    // Read again in each frame from the stored factor, so the label and both limits follow the
    // steps taken.
    const int percent = speed_percent(pick.speed);
    if (icon_button(row, percent > slowest_percent, icon::minus, "ลดความเร็วลง 5%")) {
      step_speed(pick, -percent_step);
    }
    gui::label(row, fmt::format("{}%", percent), {.color = colors.text});
    if (icon_button(row, percent < fastest_percent, icon::plus, "เพิ่มความเร็วขึ้น 5%")) {
      step_speed(pick, +percent_step);
    }
  });
  ui.row([&](gui::Ui& row) {
    add = text_button(row, true, "เพิ่มเข้าลิสต์ (Enter)",
                      "เก็บเพลงนี้พร้อมคีย์และความเร็วที่ตั้งไว้ต่อท้ายลิสต์ แล้วค้นหาเพลงถัดไปได้เลย");
    cancel = text_button(row, true, "ยกเลิก", "ไม่เอาเพลงนี้ กลับไปเลือกเพลงใหม่");
  });
}

// The hit that was clicked, if any.
const songdb::Song* hit_rows(gui::Ui& ui, const std::vector<const songdb::Song*>& hits) {
  const Palette& colors = palette();
  const songdb::Song* chosen = nullptr;
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const songdb::Song& song = *hits[i];
    ui.scope(i, [&](gui::Ui& scoped) {
      scoped.row([&](gui::Ui& row) {
        badge(row, song, {74, 22});
        gui::Button look = plain_look(tr("เลือกเพลงนี้ แล้วตั้งคีย์และความเร็ว"), true);
        // As wide as the rows' own 510 points, unless the window is narrower.
        const float width = std::min(510.0f, row.available_width());
        look.min_size = {width, 22};
        look.max_width = width;
        look.align = gui::Align::start;
        look.color = colors.text;
        if (gui::button(row, fmt::format("{}  {} — {}", song.id, song.title, song.artist), look).clicked())
          chosen = &song;
      });
    });
  }
  return chosen;
}

}  // namespace

// Runs in two stages: while nothing is picked it lists the hits for the typed text, and once a
// song is picked it shows the key and speed rows. The text field is drawn in both, and focus is
// returned to it after each step, so that songs can be added one after another from the keyboard.
void setlist_search(gui::Ui& ui, App& app, SetList& list) {
  SetListSearch& search = app.setlist.search;
  const songdb::SongDb& db = app.library.db();
  gui::label(ui, tr("ค้นหาเพลงเพื่อเพิ่มเข้าลิสต์"), {.font = 13.5f, .color = heading_gold});
  // The id is fixed by hand because the focus requests below need to name this field.
  const gui::Id field = ui.id("setlist-search");
  const gui::Response typed =
      gui::text_field(ui, search.text, {.id = field, .hint = tr("พิมพ์ชื่อเพลง ศิลปิน หรือรหัส"), .width = 420});
  // Comes after the field and before the hits are read, so the hits match what was typed in this
  // same frame.
  refresh_search(search, db);
  const bool enter = gui::submitted(typed);

  bool add_now = enter;
  if (!search.picked) {
    const auto hits = shown_hits(search, db);
    const songdb::Song* chosen = nullptr;
    if (hits.empty()) {
      hint_text(ui, "พิมพ์ชื่อเพลงแล้วกด Enter เพื่อเลือกเพลงแรกที่เจอ หรือคลิกเลือกเอง");
    } else {
      chosen = hit_rows(ui, hits);
    }
    // A clicked hit goes before the first one; Enter with no hits chooses nothing.
    if (enter && !chosen && !hits.empty()) chosen = hits.front();
    if (chosen) {
      pick_song(search, *chosen);
      ui.ctx().request_focus(field);
    }
    add_now = enter && search.picked.has_value();
  }
  // A song picked just above passes this line, so its rows appear in the same frame.
  if (!search.picked) return;

  bool add = false;
  bool cancel = false;
  const gui::Response rows =
      ui.scope([&](gui::Ui& inner) { picked_rows(inner, *search.picked, add, cancel); });
  // A press on the key or tempo buttons would leave the keyboard with nobody: the field keeps it, so that
  // Enter adds the song as it is set.
  if (rows.contains_pointer() && ui.ctx().input().pointer.any_pressed()) ui.ctx().request_focus(field);
  if (add || add_now) {
    // Adding is tested before cancelling, so the pick is not dropped when both come in one frame.
    add_picked(list, search);
    ui.ctx().request_focus(field);
  } else if (cancel) {
    search.picked.reset();
  }
}

void setlist_content(gui::Ui& ui, App& app, std::vector<SetListAction>& actions) {
  std::vector<SetList>& lists = app.settings.library.setlists;
  SetListPanel& panel = app.setlist;
  const bool locked = app.shell.show_lock;
  ui.set_min_width(content_width);
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("เซ็ตลิสต์"), 16, palette().text);
    row.row_from_right([&](gui::Ui& right) { window_close_button(right, panel.open); });
  });
  ui.space(4);
  hint_text(ui,
            "เซ็ตลิสต์ คือลิสต์เพลงเฉพาะของนักร้องแต่ละคน (หรือแต่ละงาน) ที่เตรียมไว้ล่วงหน้า "
            "แต่ละเพลงจำคีย์และความเร็วที่พอดีกับเสียงเขา เวลาใช้กดปุ่มเดียวโหลดทั้งลิสต์เข้าคิวและเริ่มเพลงแรกทันที "
            "เรียกคิวได้รวดเร็ว");
  ui.space(6);
  // Needed before the lists are indexed: the selection may be left over from a list that is gone.
  keep_selection(lists, panel);
  list_row(ui, app);
  if (lists.empty()) {
    ui.space(6);
    hint_text(ui,
              "ยังไม่มีเซ็ตลิสต์ — พิมพ์ชื่องานหรือชื่อคนร้องด้านบน แล้วกด สร้างรายการใหม่ "
              "จากนั้นค้นหาเพลงมาเพิ่มเข้าลิสต์");
    return;
  }
  // Bound after list_row(), which may create a list or change the selection. A reference taken
  // earlier could point into storage that the vector has given up.
  SetList& list = lists[panel.selected];
  ui.space(6);
  bool delete_asked = false;
  if (!locked) {
    delete_asked = name_row(ui, list, panel);
    ui.space(6);
    setlist_search(ui, app, list);
    ui.space(4);
  }
  gui::separator(ui);
  ui.row([&](gui::Ui& row) {
    gui::label(row, list.name, 14, palette().text);
    dim_label(row, trn("{} เพลง", static_cast<std::int64_t>(list.items.size())));
  });
  if (list.items.empty()) hint_text(ui, "ยังไม่มีเพลงในลิสต์นี้ — ค้นหาเพลงด้านบนแล้วเพิ่มเข้ามา");
  // Moves and removals wait until the loop ends; done inside it, they would shift the entries
  // under the indices still to be drawn.
  RowEdit edit;
  // A long list builds only the rows in view; the others keep their room.
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    // The room is looked at without being taken first. A row out of view still takes its full
    // height, so the scroll length and the rows below stay where they were.
    const gui::Vec2 room{ui.available_width(), entry_height};
    if (!ui.is_visible(ui.peek(room))) {
      ui.take(room);
      continue;
    }
    ui.scope(i, [&](gui::Ui& scoped) { entry_row(scoped, app, list, i, edit, actions); });
  }
  // Runs before the load button is drawn, so a press there sends the list as edited.
  if (edit.move) move_entry(list, edit.move->first, edit.move->second);
  if (edit.remove) remove_entry(list, *edit.remove);
  ui.space(8);
  load_button(ui, list, actions);
  // Kept for last because it may erase the list that the reference above points to; nothing may
  // use that reference after this.
  if (delete_asked) press_delete(lists, panel);
}

// The actions are gathered in a local vector and carried out when the window has been drawn, so
// they cannot change the lists or the queue halfway through it.
void setlist_window(gui::Context& ctx, App& app) {
  if (!app.setlist.open) return;
  const gui::Rect screen = ctx.screen();
  std::vector<SetListAction> actions;
  gui::window(ctx, "setlist-window",
              {.frame = gui::Frame{},
               .default_pos = screen.left_top() + gui::Vec2{60, 50},
               .default_size = {620, 420}},
              [&](gui::Ui& ui) {
                stemwin::body_frame(ui, [&](gui::Ui& inner) {
                  setlist_scroll(inner, [&](gui::Ui& body) { setlist_content(body, app, actions); });
                });
              });
  carry_out(app, actions);
}

void perform_banner(gui::Context& ctx, App& app) {
  if (!app.shell.show_lock) return;
  // The press is only noted inside the area and show mode ended after it, so the banner is drawn
  // whole in its last frame.
  bool unlock = false;
  const gui::Area banner{
      .order = gui::Order::foreground,
      .anchor = gui::Anchor::center_top,
      .offset = {0, 6},
      .frame = {.padding = {12, 6}, .fill = palette().glass.with_alpha(220), .stroke = {1, on_green}},
  };
  gui::area(ctx, perform_banner_id, banner, [&](gui::Ui& ui) { unlock = perform_banner_row(ui); });
  if (unlock) set_show_lock(app, false);
}

std::optional<float> perform_banner_bottom(const gui::Context& ctx, const App& app) {
  if (!app.shell.show_lock) return std::nullopt;
  // Looks the area up by the id that perform_banner() draws it with. It gives nothing until the
  // banner has been laid out once.
  const std::optional<gui::Rect> shown = ctx.area_rect(gui::Id(perform_banner_id));
  if (!shown) return std::nullopt;
  return shown->bottom();
}

}  // namespace zov::player::ui
