// The mixer's header: genre, room and stage, drum tools and realism, one tab's row at a time, and the two
// drum windows that its drum tab opens.
#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/dialogs.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "full/mixer/mixer.h"
#include "full/mixer/mixer_ids.h"
#include "full/mixer/strip_widgets.h"
#include "mix/drum_locks.h"
#include "mix/genre.h"
#include "mix/genre_presets.h"
#include "mix/mix_memory.h"
#include "mix/stage_layout.h"
#include "mix/stem_styles.h"
#include "sound/sound_actions.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "ui/menus/menu_item.h"
#include "ui/root/window_ids.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"

namespace zov::player::ui::mixer {
namespace {

constexpr float row_height = 24;
constexpr gui::Color dot_green = gui::Color::rgb(46, 213, 115);

gui::Rect box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

// A stored room past the end of room_names reads as its last entry, so callers can index the names
// with the result.
std::size_t room_of(const App& app) {
  return std::min<std::size_t>(app.settings.style.room, room_names.size() - 1);
}

// One group above zero is enough. The guitar_real switch is not looked at here; realism() weighs
// it separately.
bool any_human_feel(const config::Settings& s) {
  return s.feel.guitar > 0 || s.feel.bass > 0 || s.feel.keys > 0 || s.feel.drums > 0 || s.feel.strings > 0 ||
         s.feel.winds > 0 || s.feel.synth > 0;
}

struct Realism {
  std::string_view word;
  bool dot = false;
};

// The order of the tests decides which word wins. The human feel is asked about only when the
// enhance mode is off and guitar_real is unset, and a named mode hides guitar_real: studio with
// the real guitar reads as studio. The last return serves guitar_real with the mode off.
Realism realism(const config::Settings& s) {
  if (s.feel.enhance_mode == config::EnhanceMode::off && !s.feel.guitar_real) {
    return any_human_feel(s) ? Realism{tr("เปิด"), true} : Realism{tr("ปิด", "off"), false};
  }
  if (s.feel.enhance_mode == config::EnhanceMode::live_show) return {tr("แสดงสด"), true};
  if (s.feel.enhance_mode == config::EnhanceMode::studio) return {tr("สตูดิโอ"), true};
  return {tr("เปิด"), true};
}

void tab_row(App& app, gui::Ui& ui, float width) {
  // The tab and the compact flag are read before the loop, so a click changes the highlight only
  // on the next pass, while header() reads both again and can open the row at once.
  const std::size_t selected = mixer_tab(ui.ctx());
  const bool compact = app.settings.mixer.compact;
  const gui::Rect row = ui.take({width, row_height});
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const Realism real = realism(app.settings);
  // The dot means that something other than entry 0 is stored for the room or for the stage
  // layout.
  const bool room_dot = app.settings.style.room != 0 || app.settings.stage.layout != 0;
  const bool drum_dot = any_drum_lock(app.synth);
  const std::array<std::string, 4> labels = {trf("แนวเพลง: {}", tr(genre_names[current_genre(app)])),
                                             trf("ห้อง/เวที: {}", tr(room_names[room_of(app)])),
                                             std::string(tr("กลอง")), trf("สมจริง: {}", real.word)};
  const std::array<std::string_view, 4> tips = {
      tr("แนวเพลง: เลือกแนวเพลง แล้วทุกช่องใช้ซาวด์ฟอนต์และเสียงสำเร็จรูปของแนวนั้น · "
         "คลิกขวาที่ปุ่มแนวเพื่อเลือกซาวด์ฟอนต์ของแนวนั้น"),
      tr("ห้อง/เวที: เลือกโหมดห้อง (เสียงก้องตามสถานที่) และตำแหน่งยืนของนักดนตรีบนเวที · "
         "จุดเขียว = เลือกห้องหรือตำแหน่งยืนไว้"),
      tr("กลอง: จูนหนังกลอง ล็อกเสียงเบส กระเดื่อง สแนร์ หรือทั้งชุดกลองไว้ทุกเพลง และพรีเซตกลอง · "
         "จุดเขียว = มีล็อกเปิดอยู่"),
      tr("สมจริง: กีตาร์สมจริง แสดงสด สตูดิโอ และเล่นเหมือนคนจริง · จุดเขียว = เปิดอย่างใดอย่างหนึ่งอยู่")};
  const std::array<bool, 4> dots = {false, room_dot, drum_dot, real.dot};
  float x = row.min.x;
  for (std::size_t tab = 0; tab < 4; ++tab) {
    const gui::TextLayout text = painter.layout(labels[tab], 12.5f);
    // The text gets 13 on each side, and a dot needs 12 more: a label 60 wide makes a tab of 86,
    // or 98 with its dot.
    const float w = text.size().x + 26 + (dots[tab] ? 12 : 0);
    const gui::Rect rect = box(x, row.min.y, x + w, row.max.y);
    // The id is built from the tab's index and not from its label, because the label changes with
    // the genre, the room and the realism word.
    const gui::Response response = ui.interact(rect, ui.id("mixer-tab").with(tab), gui::Sense::click);
    // In compact mode no tab is lit, since no row is open beneath them.
    const bool on = tab == selected && !compact;
    const gui::Radius corners{3, 3, 0, 0};
    if (on) {
      painter.box(rect, corners, colors.accent, {1.5f, mix_color(colors.accent, gui::white, 0.35f)});
    } else {
      const bool hot = response.hovered();
      const gui::Color fill =
          colors.light ? gui::Color::black_alpha(hot ? 29 : 14) : gui::Color::white_alpha(hot ? 44 : 22);
      painter.box(rect, corners, fill, {1.5f, mix_color(colors.line, colors.text, hot ? 0.45f : 0.2f)});
    }
    painter.text({rect.min.x + 13, rect.center().y}, gui::Anchor::left_center, text,
                 on ? gui::white : colors.text);
    if (dots[tab]) painter.disc({rect.max.x - 12, rect.center().y}, 4, dot_green);
    response.tooltip(tips[tab]).cursor(gui::Cursor::pointing_hand);
    // A click also leaves compact mode, so even the tab that was already selected opens its row
    // again.
    if (response.clicked()) {
      kept::mixer_tab.set(ui.ctx(), static_cast<std::uint8_t>(tab));
      app.settings.mixer.compact = false;
    }
    x += w + 4;
  }
}

// The rack's own name for the file comes first. A font that is no longer in the rack, or never
// was, still gets a readable name: its file name without the extension, kept whole when its only
// dot leads it.
std::string font_display_name(const App& app, std::string_view path) {
  for (const RackEntry& entry : app.synth.rack.entries) {
    if (path::equal(entry.path, path)) return display_name(entry);
  }
  const std::string name(path::file_name(path));
  const auto dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// No value means either that the genre has no font of its own or that the stored list is shorter
// than the genre number; callers show both as the default.
std::optional<std::string> genre_font_of(const App& app, std::size_t genre) {
  const auto& fonts = app.settings.style.fonts;
  return genre < fonts.size() ? fonts[genre] : std::nullopt;
}

// The right-click menu of a genre pill: its own sound file among the rack's, or one picked from the disk.
void genre_font_menu(App& app, gui::Ui& menu, std::size_t genre) {
  const auto chosen = genre_font_of(app, genre);
  menu_heading(menu, trf("ซาวด์ฟอนต์ของแนว {}", tr(genre_names[genre])));
  if (gui::selectable(menu, tr("— ไม่เลือก —"), !chosen).clicked()) set_genre_font(app, genre, std::nullopt);
  // Ends up as the last rack entry that is not a kit folder, which is where the file dialog
  // starts. It stays empty when the rack has no such entry.
  std::optional<std::string> last;
  for (const RackEntry& entry : app.synth.rack.entries) {
    if (is_kit_folder(entry.path)) continue;
    last = entry.path;
    // Paths are matched with path::equal, as in font_display_name, so the ticked entry and the
    // name on the combo box follow the same rule.
    const bool on = chosen && path::equal(*chosen, entry.path);
    if (gui::selectable(menu, display_name(entry), on).clicked()) set_genre_font(app, genre, entry.path);
  }
  gui::separator(menu);
  if (gui::button(menu, tr("เลือกซาวด์ฟอนต์เอง…")).clicked() && !app.dialogs.is_open())
    open_dialog(app, {.kind = DialogKind::genre_font, .slot = genre, .start = last});
}

// The current genre's own sound font, in the room that the pills leave beside them on a wide row. It is left
// out where that room cannot show "Default" whole.
void genre_font_combo(App& app, gui::Ui& ui, gui::Rect room) {
  constexpr float widest = 260;  // a name, not a field to write in
  const gui::Font face(10);
  // The 8 taken off is the gap by which the row is shifted right when it is placed below; the two
  // must change together or the box runs past its room.
  const float width = std::min(room.width() - 8, widest);
  if (width < gui::combo_width_for(ui, tr("ค่าเริ่มต้น"), face)) return;
  const std::size_t genre = current_genre(app);
  const auto font = genre_font_of(app, genre);
  const std::string text = font ? font_display_name(app, *font) : std::string(tr("ค่าเริ่มต้น"));
  ui.place(room.with_left(room.min.x + 8), gui::Row{}, [&](gui::Ui& row) {
    // The id carries the genre, so each genre's list is a widget of its own and no state passes to
    // another when the genre changes.
    gui::combo_box(row, gui::Id("genre-font").with(genre), text,
                   {.width = width, .font = face, .color = font ? palette().sung : palette().dim},
                   [&](gui::Ui& list) { genre_font_menu(app, list, genre); })
        .tooltip(tr("SoundFont ประจำแนวเพลงนี้ (เลือกจาก SoundFont ที่ใส่ไว้แล้ว)"));
  });
}

// Draws the sound switch, the genre pills and, where room is left, the font box, from left to
// right. The switch takes 86 and a gap of 8, which gives the 94 used below.
void genre_row(App& app, gui::Ui& ui, gui::Rect row) {
  if (pill_switch(ui, box(row.min.x, row.min.y, row.min.x + 86, row.max.y), ui.id("genre-sound"),
                  tr("เสียงตามแนว"), app.settings.style.preset,
                  tr("เปิด: เลือกแนวเพลงแล้วโปรแกรมตั้งเอฟเฟกต์และชุดกลองให้เข้ากับแนวเอง (และโหมดห้องมีผล) · "
                     "ปิด: ไม่แตะค่าที่คุณตั้งเอง"))) {
    set_genre_sound(app, !app.settings.style.preset);
  }
  const float left = row.min.x + 94;
  const float width = std::min(row.width() - 94, 1040.0f);
  // Shares the width among ten pills and the nine gaps of 4 between them. At the cap of 1040 a
  // pill is (1040 - 36) / 10 = 100.4 wide; the floor of 40 takes over when the width falls below
  // 436.
  const float pill = std::max((width - 36) / 10, 40.0f);
  const std::size_t current = current_genre(app);
  // The click is only noted in the loop and acted on after the whole row, so the pills and the
  // font box are all drawn for the same current genre.
  std::optional<std::size_t> chosen;
  for (std::size_t g = 0; g < genre_count; ++g) {
    const float x = left + static_cast<float>(g) * (pill + 4);
    const gui::Rect rect = box(x, row.min.y, x + pill, row.max.y);
    const auto font = genre_font_of(app, g);
    // A second, hover-only widget over the pill's rectangle, with its own id. The pill is handed
    // this response by pointer, and the right-click menu is hung on it after the pill is drawn.
    gui::Response response = ui.interact(rect, ui.id("genre-probe").with(g), gui::Sense::hover);
    const std::string tip =
        trf("เลือกแนวเพลง: ทุกช่องจะใช้ SoundFont ประจำแนวนี้ · ซาวด์ฟอนต์ของแนวนี้: {} · "
            "คลิกขวาเพื่อเลือกซาวด์ฟอนต์ของแนวนี้",
            font ? font_display_name(app, *font) : std::string(tr("ค่าเริ่มต้น")));
    if (genre_pill(ui, rect, ui.id("genre").with(g), fmt::format("{}. {}", g, tr(genre_names[g])),
                   g == current, tip, &response) &&
        g != current) {
      chosen = g;
    }
    // Marks a genre that has a font of its own.
    if (font) ui.painter().disc({rect.max.x - 6, rect.min.y + 6}, 3, gui::Color::rgb(227, 184, 92));
    response.context_menu([&](gui::Ui& menu) { genre_font_menu(app, menu, g); });
  }
  // The box gets what lies right of the pills' area. On a row of 1300 that area ends at 94 + 1040
  // = 1134 and leaves 166; on a row of 1134 or less nothing is left, and the box leaves itself
  // out.
  genre_font_combo(app, ui, row.with_left(left + width));
  if (chosen) choose_genre(app, *chosen);
}

void room_row(App& app, gui::Ui& ui, gui::Rect row) {
  const gui::Painter& painter = ui.painter();
  const float W = row.width();
  painter.text({row.min.x + 2, row.center().y}, gui::Anchor::left_center, tr("โหมดห้อง"), 11.5f,
               palette().text);
  // The tips are stored untranslated, as constants, and go through tr when drawn. They are indexed
  // by room, so they must keep the order and the count of room_names.
  static constexpr std::array<std::string_view, 7> room_tips = {
      "ไม่ใส่ห้อง: ใช้เสียงตามแนวเพลงอย่างเดียว",        "ห้องคาราโอเกะเล็กๆ: เสียงใกล้ ก้องสั้น เสียงร้องชัด",
      "ฮอลล์ขนาดเล็ก: ก้องพอดี เหมาะงานเลี้ยง/ร้านเล็ก",  "ฮอลล์ขนาดใหญ่: ก้องยาว กว้าง เหมือนอยู่ในหอประชุมใหญ่",
      "กลางแจ้ง: แทบไม่ก้อง เสียงโล่ง มีเสียงสะท้อนไกลๆ", "ห้องอาหาร: เสียงนุ่ม ไม่ก้อง ไม่รบกวนโต๊ะอื่น",
      "คอนเสิร์ต: ก้องกว้างแบบเวทีใหญ่ เบสแน่น แหลมใส",
  };
  // The room pills get 55% of the row but at least 470, and never more than the row itself. On a
  // row of 1000 that is 550, and a pill is (550 - 102) / 7 = 64 wide, the 102 covering the label,
  // the gaps and a small margin.
  const float area = std::min(W, std::max(0.55f * W, 470.0f));
  const float pill = bounded((area - 102) / 7, 50, 96);
  const std::size_t room = room_of(app);
  for (std::size_t r = 0; r < room_names.size(); ++r) {
    const float x = row.min.x + 70 + static_cast<float>(r) * (pill + 4);
    if (pill_switch(ui, box(x, row.min.y, x + pill, row.max.y), ui.id("room").with(r), tr(room_names[r]),
                    r == room, tr(room_tips[r])) &&
        r != room) {
      choose_room(app, r);
    }
  }
  const float remaining = W - (area + 14);
  // The stage half is left out whole when it would have less than 300. With the room half at its
  // least, 470, and the gap of 14, it first appears on a row of 784.
  if (remaining < 300) return;
  const float start = row.min.x + area + 14;
  painter.text({start + 2, row.center().y}, gui::Anchor::left_center, tr("ตำแหน่งยืน"), 11.5f, palette().text);
  static constexpr std::array<std::string_view, stage_layout_count> stage_tips = {
      "ไม่จัดตำแหน่ง ใช้ตำแหน่งซ้ายขวาของเพลงและของคุณตามเดิม (คืนค่าที่โปรแกรมเคยจัดไว้)",
      "เวทีคอนเสิร์ตวงเต็ม: นักร้องอยู่หน้ากลาง กลองอยู่หลังกลาง เบสอยู่ข้างกลอง กีต้าร์ซ้าย-ขวา คีย์บอร์ดทางขวา "
      "เครื่องสายอยู่หลัง แถวเครื่องเป่า (แซ็กซ์ ทรัมเป็ต ทรอมโบน) ยืนแถวหลังด้านขวา เสียงมีมิติทั้งกว้างและลึก",
      "วงเล็ก 4-5 ชิ้นในผับ/ร้านอาหาร: เวทีเล็ก ทุกคนอยู่ใกล้กัน กว้างน้อยกว่าและลึกน้อยกว่าแบบวงเต็มวง ได้เสียงชัด "
      "ใกล้ เหมาะกับร้านเล็ก",
      "วงแจ๊สเล็ก: เปียโนอยู่ซ้าย เบสอยู่กลางค่อนหลัง กลองอยู่หลังขวา เครื่องเป่าและนักร้องยืนแถวหน้า",
      "วงซิมโฟนี: ไวโอลินอยู่ซ้าย วิโอล่าตรงกลาง เชลโลและดับเบิลเบสอยู่ขวา เครื่องเป่าไม้อยู่แถวกลาง "
      "ทองเหลืองกับกลองทิมปานีอยู่หลังสุด",
      "กางซ้าย-ขวาให้กว้างตามประเภทเครื่องดนตรี แต่ไม่มีหน้า-หลัง (ไม่เพิ่มเสียงก้อง) เสียงชัดตรง "
      "เหมาะกับห้องที่ก้องอยู่แล้ว",
  };
  // Here 102 is the 82 before the first pill plus five gaps of 4. On a row of 1000, 436 remain and
  // a pill is (436 - 102) / 6, about 55.7 wide.
  const float stage_pill = std::max((remaining - 102) / 6, 40.0f);
  // A stored layout past the end lights the last pill instead of none. Clicking the lit pill does
  // nothing, so a layout is applied only when it changes.
  const std::size_t layout = std::min<std::size_t>(app.settings.stage.layout, stage_layout_count - 1);
  std::optional<std::size_t> chosen;
  for (std::size_t n = 0; n < stage_layout_count; ++n) {
    const float x = start + 82 + static_cast<float>(n) * (stage_pill + 4);
    if (genre_pill(ui, box(x, row.min.y, x + stage_pill, row.max.y), ui.id("stage").with(n),
                   tr(stage_layout_names[n]), n == layout, tr(stage_tips[n])) &&
        n != layout) {
      chosen = n;
    }
  }
  if (chosen) apply_stage_layout(app, *chosen);
}

// The drum pieces in the order the tuning window lists them.
constexpr std::array<std::size_t, synth::drum_piece_count> tuning_order = {0,  1,  2, 3,  7,  8, 4,
                                                                           12, 11, 9, 13, 10, 5, 6};

// Every edit goes to a local copy first. The rows and buttons change that copy, and the end of the
// function decides whether to keep it for the next frame or to send it to the synth.
void kit_tune_window_body(App& app, gui::Ui& ui) {
  gui::Context& ctx = ui.ctx();
  const PerPiece<std::int32_t>& engine = app.synth.mixer.kit_tune;
  // On the frame that ends a drag this still starts from the kept copy, which is how the last
  // value of the drag reaches the comparison with the engine at the end.
  PerPiece<std::int32_t> work = kept::kit_tune_work.get(ctx).value_or(engine);
  gui::label(ui, tr("ลากแถบ: ขึ้น = หนังตึง เสียงสูง · ลง = หนังหย่อน เสียงทุ้ม (หน่วยเซ็นต์ 100 = 1 เสียงเปียโน)"),
             {.font = 11, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(4);
  bool in_use = false;
  bool send_now = false;
  ui.grid([&](gui::Ui& grid) {
    for (const std::size_t piece : tuning_order) {
      grid.row([&](gui::Ui& row) {
        gui::label(row, drum_piece_name(piece), {.width = 90});
        const gui::Response slider =
            gui::slider(row, work[piece], -600, 600, {.step = 1, .suffix = " ct", .width = 200});
        // Focus counts as well as holding, so a number being typed is treated like a drag and is
        // not sent half written.
        in_use = in_use || slider.held() || slider.has_focus();
        if (gui::button(row, "0", {.tooltip = tr("กลับเป็นค่าเดิม"), .enabled = work[piece] != 0, .small = true})
                .clicked()) {
          work[piece] = 0;
          send_now = true;
        }
      });
    }
  });
  ui.space(4);
  ui.row([&](gui::Ui& row) {
    // show_pass is asked only after a click, and the tunings are cleared only if it returns true.
    // The two buttons after it do not ask.
    if (gui::button(row, tr("รีเซ็ตทั้งชุด")).clicked() && show_pass(app, LockedButton::reset_mix)) {
      work.fill(0);
      send_now = true;
    }
    if (gui::button(row, tr("ทุ้มทั้งชุด"), {.tooltip = tr("ลดทุกชิ้น 100 เซ็นต์")}).clicked()) {
      // Each piece is clamped on its own, so a shift at the limit is not undone by the opposite
      // button: 550 goes up to 600, then down to 500.
      for (auto& cents : work) cents = std::clamp(cents - 100, -600, 600);
      send_now = true;
    }
    if (gui::button(row, tr("แหลมทั้งชุด"), {.tooltip = tr("เพิ่มทุกชิ้น 100 เซ็นต์")}).clicked()) {
      for (auto& cents : work) cents = std::clamp(cents + 100, -600, 600);
      send_now = true;
    }
  });
  // The window keeps its own copy only while a row is in the hand; otherwise it shows what the engine has, so
  // that a reset or an edit elsewhere is never sent back. A tuning is sent when the drag or the typing ends,
  // never on every frame of a drag, so that the song's drums are heard at the old tuning or the chosen one
  // and never at those the drag passes on its way.
  if (in_use && !send_now) {
    kept::kit_tune_work.set(ctx, work);
    return;
  }
  kept::kit_tune_work.remove(ctx);
  // Sends only a real difference. Without the test the same tuning would go to the synth on every
  // frame in which the window is open and idle. A button press gets here even while a field has
  // the focus, because send_now skips the early return.
  if (work != engine) set_kit_tune(app.synth, work);
}

void drum_preset_window_body(App& app, gui::Ui& ui) {
  gui::label(
      ui, tr("กดเลือกสไตล์: โปรแกรมปรับ EQ และเอฟเฟกต์ของกลองทุกชิ้นให้ทันที (ความดังและตำแหน่งซ้าย-ขวาของแต่ละชิ้นไม่เปลี่ยน)"),
      {.font = 11, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  // Two levels of "nothing": an empty outer value means no button was pressed, and an outer value
  // holding an empty inner one means that the preset is to be cleared.
  std::optional<std::optional<std::size_t>> choice;
  ui.grid({.spacing = gui::Vec2{8, 6}}, [&](gui::Ui& grid) {
    for (std::size_t row_start = 0; row_start < genre_presets::drum_style_count; row_start += 2) {
      grid.row([&](gui::Ui& row) {
        // Styles come two to a row, and both are read without a further bound check, so
        // drum_style_count has to stay even.
        for (std::size_t k = row_start; k < row_start + 2; ++k) {
          // With no preset stored the comparison is false for each k, and no button is lit.
          const bool on = app.settings.style.drum_preset == k;
          const auto& style = genre_presets::drum_style_names[k];
          if (gui::button(row, tr(style.name),
                          {.color = on ? on_text() : palette().text,
                           .fill = on ? on_tint : palette().raised,
                           .stroke = gui::Stroke{1.5f, on ? on_green : palette().line},
                           .min_size = {150, 26},
                           .max_width = 150,
                           .tooltip = tr(style.description)})
                  .clicked()) {
            choice = k;
          }
        }
      });
    }
  });
  ui.space(8);
  if (gui::button(ui, tr("ล้างพรีเซตกลอง"),
                  {.tooltip = tr("คืน EQ และเอฟเฟกต์ของกลองทุกชิ้นเป็นแบบเรียบ ไม่มีเอฟเฟกต์"),
                   .enabled = app.settings.style.drum_preset.has_value()})
          .clicked()) {
    // The typed empty value fills the outer optional with an empty inner one. Assigning
    // std::nullopt would empty the outer one, and the click would be lost.
    choice = std::optional<std::size_t>{};
  }
  if (choice) choose_drum_style(app, *choice);
}

void drum_row(App& app, gui::Ui& ui, gui::Rect row) {
  gui::Context& ctx = ui.ctx();
  ui.painter().text({row.min.x + 2, row.center().y}, gui::Anchor::left_center, tr("ปรับกลอง"), 11.5f,
                    palette().text);
  // The 82 is the 62 before the first pill plus five gaps of 4. At the cap of 986 the share is 904
  // / 6, about 150.7, so the upper bound of 150 is just reached and wider rows leave the rest
  // empty.
  const float pill = bounded((std::min(row.width(), 986.0f) - 82) / 6, 50, 150);
  const auto place = [&](std::size_t n) {
    const float x = row.min.x + 62 + static_cast<float>(n) * (pill + 4);
    return box(x, row.min.y, x + pill, row.max.y);
  };
  SynthControl& synth = app.synth;
  // Both flags are worked on as locals, because the pills flip them and the windows are given
  // their addresses to clear on closing. They are written back once, at the end.
  bool tune_open = kept::kit_tune_open.get(ctx);
  bool preset_open = kept::drum_preset_open.get(ctx);
  if (pill_switch(ui, place(0), ui.id("kit-tune"), tr("จูนหนังกลอง"), tune_open,
                  tr("ปรับความตึงหนังกลองแต่ละชิ้น (เสียงสูง/ต่ำ)"))) {
    tune_open = !tune_open;
  }
  if (pill_switch(ui, place(1), ui.id("lk-bass"), tr("ล็อกเบส"), bass_locked(synth),
                  tr("ล็อกเสียงเบสที่ดังอยู่ตอนนี้ไว้ ทุกเพลงใช้เสียงนี้ · กดอีกครั้งเพื่อปลดล็อก"))) {
    toggle_bass_lock(app);
  }
  // A piece counts as locked when its slot in the rack holds a value; slots 0 and 1 are the two
  // that have a pill here.
  if (pill_switch(ui, place(2), ui.id("lk-piece").with(0), tr("ล็อกกระเดื่อง"), synth.rack.pieces[0].has_value(),
                  tr("ล็อกเสียงกระเดื่องที่ดังอยู่ตอนนี้ไว้ ทุกเพลงใช้เสียงนี้ · กดอีกครั้งเพื่อปลดล็อก"))) {
    toggle_piece_lock(synth, 0);
  }
  if (pill_switch(ui, place(3), ui.id("lk-piece").with(1), tr("ล็อกสแนร์"), synth.rack.pieces[1].has_value(),
                  tr("ล็อกเสียงสแนร์ที่ดังอยู่ตอนนี้ไว้ ทุกเพลงใช้เสียงนี้ · กดอีกครั้งเพื่อปลดล็อก"))) {
    toggle_piece_lock(synth, 1);
  }
  if (pill_switch(ui, place(4), ui.id("lk-kit"), tr("ล็อกกลอง"), synth.rack.drum_lock.has_value(),
                  tr("ล็อกชุดกลองที่ดังอยู่ตอนนี้ไว้ ทุกเพลงใช้ชุดนี้ · กดอีกครั้งเพื่อปลดล็อก"))) {
    toggle_kit_lock(synth);
  }
  if (pill_switch(
          ui, place(5), ui.id("drum-preset"), tr("พรีเซตกลอง"), preset_open,
          tr("เลือกชุดเสียงกลองสำเร็จรูป (หมอลำ ร็อค เมทัล แจ๊ส ฯลฯ) ปรับ EQ และเอฟเฟกต์ให้ทุกชิ้นของชุดกลองในครั้งเดียว"))) {
    preset_open = !preset_open;
  }
  // header() calls this row only for its own tab and outside compact mode, so the windows are put
  // up only then. Choosing another tab does not clear their flags.
  if (tune_open) {
    gui::window(ctx, "kit-tune-win", {.title = tr("จูนหนังกลอง"), .open = &tune_open},
                [&](gui::Ui& body) { kit_tune_window_body(app, body); });
  }
  // Has to follow the window, which may have been closed in this very frame after its body kept a
  // copy. Dropping the copy makes the next opening start from the engine's tuning and not from an
  // unfinished drag.
  if (!tune_open) kept::kit_tune_work.remove(ctx);
  if (preset_open) {
    gui::window(ctx, "drum-preset-win", {.title = tr("พรีเซตกลอง"), .open = &preset_open},
                [&](gui::Ui& body) { drum_preset_window_body(app, body); });
  }
  kept::kit_tune_open.set(ctx, tune_open);
  kept::drum_preset_open.set(ctx, preset_open);
}

// Studio and live show share one setting, so turning one on turns the other off, and pressing the
// lit one sets the mode to off. The guitar switch is independent of both.
void realism_chips(App& app, gui::Ui& row) {
  config::Settings& s = app.settings;
  const auto pill = [&](float width, std::string_view id, std::string_view label, bool on,
                        std::string_view tip) {
    // The space is reserved in the row first, and the pill is then drawn in the rectangle this
    // returns, because pill_switch is given a fixed place.
    const gui::Response slot = row.allocate({width, row_height}, gui::Sense::hover);
    return pill_switch(row, slot.rect, row.id(id), label, on, tip);
  };
  if (pill(104, "realism-guitar", tr("กีตาร์สมจริง"), s.feel.guitar_real,
           tr("ปรับเสียงกีตาร์ของเพลงให้เหมือนเล่นจริงมากขึ้น: ตัดเสียงแหลมแสบและเสียงอื้อต่ำ ใส่แอมป์ ตู้ลำโพง และห้องเล็ก ๆ ให้ "
              "และเปิดการเล่นเหมือนคนจริงของกีตาร์ (รูดคอร์ด) อย่างน้อย 70% · เปิดอยู่จะทำให้ทุกเพลง · "
              "กดอีกครั้งเพื่อปิด ปุ่มกีตาร์จะกลับเหมือนเดิม"))) {
    toggle_real_guitar(app);
  }
  if (pill(74, "realism-studio", tr("สตูดิโอ"), s.feel.enhance_mode == config::EnhanceMode::studio,
           tr("ปรับเสียงทั้งวงให้ใกล้เสียงอัดสำเร็จ แบบสตูดิโอ: ทำเหมือนแบบแสดงสดแต่แรงกว่า (สมดุลเสียง อัดเสียง ความใส "
              "เวทีกว้าง) เหมาะกับฟังเพลงหรืออัดเสียงเก็บ · กดอีกครั้งเพื่อปิด"))) {
    s.feel.enhance_mode = s.feel.enhance_mode == config::EnhanceMode::studio ? config::EnhanceMode::off
                                                                             : config::EnhanceMode::studio;
  }
  if (pill(74, "realism-live", tr("แสดงสด"), s.feel.enhance_mode == config::EnhanceMode::live_show,
           tr("ปรับเสียงทั้งวงให้ใกล้เสียงอัดสำเร็จ แบบแสดงสด: ปรับสมดุลเสียงทุ้มแหลมให้เองเบาๆ อัดเสียงให้แน่นขึ้นนิดหน่อย "
              "เพิ่มความใสและเวทีกว้างขึ้นเล็กน้อย ไม่ทำให้เสียงดีเลย์ เหมาะกับเปิดงานจริง · ใช้ได้กับทุกเพลง · "
              "และตีกลองเติมจังหวะก่อนเข้าท่อนฮุก (เพลงที่มีข้อมูลท่อน) · กดอีกครั้งเพื่อปิด"))) {
    s.feel.enhance_mode = s.feel.enhance_mode == config::EnhanceMode::live_show
                              ? config::EnhanceMode::off
                              : config::EnhanceMode::live_show;
  }
  // Lit while its window is open or any group has a feel above zero, but a click only opens or
  // closes the window. It can therefore stay lit after the window is closed.
  if (pill(118, "realism-human", tr("เล่นเหมือนคนจริง"), app.feel.human || any_human_feel(s),
           tr("เปิดหน้าต่างเล่นเหมือนคนจริง: ตั้งความเป็นคนเล่นจริงแยกกลุ่มเครื่องดนตรี (กีตาร์ เบส คีย์บอร์ด กลอง "
              "เครื่องสาย เครื่องเป่า ซินธ์) ค่าเริ่มต้น 0 = ปิด · กดอีกครั้งเพื่อปิดหน้าต่าง"))) {
    app.feel.human = !app.feel.human;
  }
}

}  // namespace

std::size_t mixer_tab(gui::Context& ctx) {
  // A kept number above 3 reads as the last tab, so the result can index the four tabs.
  return std::min<std::size_t>(kept::mixer_tab.get(ctx), 3);
}

// The tabs come first because a click there may change both the selected tab and the compact flag,
// which are read only afterwards; the chosen row then opens in the same pass. In compact mode the
// tabs are all that is drawn.
void header(App& app, gui::Ui& ui, float width) {
  tab_row(app, ui, width);
  if (app.settings.mixer.compact) {
    ui.space(4);
    return;
  }
  // Taken right after the tabs and before any more space is added, so its lower edge is the bottom
  // of the tab row, where the accent line belongs.
  const gui::Rect last = ui.used_rect();
  ui.painter().hline(last.min.x, last.min.x + width, last.max.y, {2, palette().accent});
  ui.space(4);
  const gui::Rect row = ui.take({width, row_height});
  switch (mixer_tab(ui.ctx())) {
    case 0: genre_row(app, ui, row); break;
    case 1: room_row(app, ui, row); break;
    case 2: drum_row(app, ui, row); break;
    default: ui.place(row, gui::Row{.spacing = 4}, [&](gui::Ui& chips) { realism_chips(app, chips); }); break;
  }
  ui.space(6);
}

void multitrack_mix_box(App& app, gui::Ui& ui) {
  // Runs on each draw, before the shown style is read and before a chip can apply another one
  // further down.
  remember_genre_stem_mix(app);
  const auto shown = shown_stem_style(app);
  const bool enabled = !is_mix_locked(app);
  const std::string genre(tr(genre_names[current_genre(app)]));
  std::optional<std::size_t> asked;
  ui.enabled_if(enabled, [&](gui::Ui& row) {
    const auto chip = [&](std::size_t style, std::string_view text, std::string_view tip) {
      // Pressing the lit chip asks for the plain style, so each chip also serves as its own off
      // switch.
      if (choice_chip(row, text, shown == style, tip)) asked = shown == style ? stem_style::plain : style;
    };
    // Laid out from the right: the last chip comes first.
    chip(stem_style::genre, genre,
         trf("มิกซ์ตามแนวเพลง \"{}\" (แนวที่เลือกไว้ในแถวแนวเพลง): ปรับระดับเฟดเดอร์ของแต่ละแทรกให้เห็นชัด พร้อมเอฟเฟกต์ EQ "
             "แพน และเสียงก้องให้เข้ากับแนว · สิ่งที่คุณปรับเพิ่มจะถูกจำไว้ให้แนวนี้ (ปุ่ม \"รีเซ็ตค่าเริ่มต้น\" "
             "ล้างค่าที่จำไว้) · กดอีกครั้งเพื่อปิด = เสียงปกติ ไม่ใส่อะไร",
             genre));
    chip(stem_style::live, tr("เสียงสด"),
         tr("มิกซ์แบบเสียงสดบนเวที: กลองและเบสแน่น เสียงกว้าง ก้องมีบรรยากาศ แพนเครื่องดนตรีซ้าย-ขวา "
            "ปรับระดับเฟดเดอร์ให้เหมือนซาวด์หน้างาน · กดอีกครั้งเพื่อปิด = เสียงปกติ ไม่ใส่อะไร"));
    chip(stem_style::master, tr("มาสเตอร์"),
         tr("มิกซ์แบบมาสเตอร์: เสียงสะอาด สมดุล ใส่คอมเพรสเซอร์และอีคิวเบาๆ ปรับระดับเฟดเดอร์ของแต่ละแทรกให้เข้ากัน · "
            "กดอีกครั้งเพื่อปิด = เสียงปกติ ไม่ใส่อะไร"));
  });
  // Applied only after all three chips are drawn, so they agree on the shown style within a pass.
  // The lock is tested again here, so a locked mix is not changed even if a chip reports a click.
  if (asked && enabled) apply_multitrack_mix_style(app, *asked);
}

}  // namespace zov::player::ui::mixer
