/*
 * Draws the medley's settings window and writes each choice straight into app.settings, with no
 * apply step. medley_window supplies the window and its scrolling, and medley_content fills it
 * from top to bottom. The sections for tempo, key and fill appear in the detailed style alone;
 * they share one header, and each shows its details while its lock is on. An empty tempo or key
 * stands for that of the first song played, and fill 0 for the automatic choice, so code that
 * reads these settings must handle those cases.
 */
#include "full/medley/medley_window.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "app/app.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/medley_fills.h"
#include "flow/medley_settings.h"
#include "full/songfeel/feel_shell.h"
#include "full/stemwin/body_frame.h"
#include "ui/kit.h"
#include "ui/widgets/lent_rows.h"

namespace zov::player::ui {
namespace {

// The least width of the content; the window itself opens at 560, which leaves room for the frame
// around it.
constexpr float content_width = 530;
constexpr gui::Color heading_gold = gui::Color::rgb(227, 184, 92);

// Texts are translated here; a chip without hover text has no tooltip.
bool chip_button(gui::Ui& ui, std::string_view label, bool selected, std::string_view tooltip = {}) {
  return chip(ui, tr(label), selected, {.tooltip = tooltip.empty() ? tooltip : tr(tooltip)}).clicked();
}

void heading_label(gui::Ui& ui, std::string_view text) {
  gui::label(ui, tr(text), {.font = 13.5f, .color = heading_gold});
}

// Caption and light are taken from the setting before the click is handled, so a click shows from
// the next frame on.
void switch_row(gui::Ui& ui, config::Settings& settings) {
  ui.row([&](gui::Ui& row) {
    if (chip_button(row, settings.medley.on ? "เมดเลย์: เปิดอยู่" : "เมดเลย์: ปิดอยู่ (กดเพื่อเปิด)", settings.medley.on,
                    "เปิด/ปิดเมดเลย์ (เหมือนปุ่มเมดเลย์ที่แถบล่าง)")) {
      settings.medley.on = !settings.medley.on;
    }
    // This flag belongs to the pads' settings, not the medley's, so a click here also changes it
    // for everything else that reads perc_on.
    if (chip_button(row, settings.pads.perc_on ? "เพอร์คัชชัน: เปิด" : "เพอร์คัชชัน: ปิด", settings.pads.perc_on,
                    "เสียงเพอร์คัชชัน (คองก้า ไข่เขย่า แทมบูริน) ที่โปรแกรมสร้างให้ ตีคลอไปกับเพลงตามความเร็วและจังหวะห้อง "
                    "ในเมดเลย์จะตีต่อเนื่องไม่หยุดระหว่างเพลง ทำให้รอยต่อเนียนขึ้น · เป็นปุ่มเดียวกับในหน้าต่างจังหวะ "
                    "กดอีกครั้งเพื่อปิด")) {
      settings.pads.perc_on = !settings.pads.perc_on;
    }
  });
}

// The trim changes when the song that plays ends, so show mode keeps it as it is while a song plays.
void trim_section(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  heading_label(ui, "ตัดหัวท้ายอัตโนมัติ");
  if (chip_button(
          ui, settings.medley.trim ? "ตัดหัวท้าย + ใส่ลูกส่งอัตโนมัติ: เปิด" : "ตัดหัวท้าย + ใส่ลูกส่งอัตโนมัติ: ปิด (กดเพื่อเปิด)",
          settings.medley.trim,
          "กดปุ่มเดียวได้เมดเลย์เนียน: เพลงจะถูกตัดตรงที่กลองจบ ใส่ลูกส่งกลอง แล้วเพลงถัดไปข้ามอินโทรขึ้นจังหวะกลองเลย "
          "กลองจึงต่อกันไม่สะดุด (กดเปิดนี้จะเปิดเมดเลย์ให้ด้วย)")) {
    // Without a pass nothing changes. The setting is not flipped here as the other switches are:
    // switch_medley_trim takes the pass as an argument and, as the hover text says, turning the
    // trim on turns the medley on too.
    if (const auto pass = show_pass(app, LockedButton::medley_trim)) switch_medley_trim(settings, *pass);
  }
  hint_text(ui,
            "ตัดท้ายเพลงตอนกลองของเพลงหยุด ใส่ลูกส่ง แล้วเพลงถัดไปข้ามอินโทรเริ่มที่จังหวะกลองแรก ทำงานเฉพาะตอนเปิดปุ่มนี้เท่านั้น "
            "เพลงที่ตั้งจุดตัดเองไว้จะใช้จุดที่ตั้งไว้ก่อน เพลงที่ไม่มีกลองจะใช้วิธีเมดเลย์ปกติ");
}

// A lock's heading, its switch and what it does.
void lock_header(gui::Ui& ui, std::string_view heading, std::string_view on_label, std::string_view off_label,
                 bool& lock, std::string_view hint) {
  ui.space(10);
  heading_label(ui, heading);
  // Changes the caller's setting through the reference. The callers test the lock after this call,
  // so their details appear or vanish in the same frame as the click.
  if (chip_button(ui, lock ? on_label : off_label, lock)) lock = !lock;
  hint_text(ui, hint);
}

void tempo_lock(gui::Ui& ui, config::Settings& settings) {
  lock_header(ui, "ล็อกความเร็วเพลง", "ล็อกความเร็ว: เปิด", "ล็อกความเร็ว: ปิด", settings.medley.lock_speed,
              "ทุกเพลงในเมดเลย์เล่นด้วยความเร็วเท่ากัน ฟังต่อเนื่องไม่สะดุด เพลงที่ช้าหรือเร็วกว่าจะถูกปรับให้เท่ากับความเร็วที่ตั้งไว้ "
              "(ปรับได้ไม่เกินครึ่งหนึ่งถึงสองเท่า)");
  if (!settings.medley.lock_speed) return;
  // An optional: empty means the tempo of the first song. A reference, so the chips and the number
  // below change the setting itself.
  auto& bpm = settings.medley.speed_bpm;
  ui.row([&](gui::Ui& row) {
    if (chip_button(row, "ใช้ความเร็วเพลงแรก", !bpm, "ถ้าไม่เลือกความเร็ว จะใช้ความเร็วของเพลงแรกที่กดเล่น"))
      bpm.reset();
    if (chip_button(row, "กำหนดเอง", bpm.has_value(), "เลือกความเร็วเอง")) choose_own_medley_tempo(settings);
    // Asked after both chips, since a click on the first has just emptied bpm, and reading *bpm
    // below needs a value.
    if (!bpm) return;
    // The number is edited in a copy, because drag_value needs a plain integer and not an
    // optional. It goes back when it changed, within the slowest and fastest tempo.
    std::uint32_t value = *bpm;
    if (gui::drag_value(row, value, slowest_medley_bpm, fastest_medley_bpm, {.speed = 0.25, .suffix = " bpm"})
            .changed()) {
      bpm = value;
    }
  });
}

void key_lock(gui::Ui& ui, config::Settings& settings) {
  lock_header(ui, "ล็อกคีย์เพลง", "ล็อกคีย์: เปิด", "ล็อกคีย์: ปิด", settings.medley.lock_key,
              "ทุกเพลงในเมดเลย์ใช้การเปลี่ยนคีย์แบบเดียวกัน เหมาะเมื่อนักร้องคนเดียวร้องหลายเพลงติดกัน ถ้าไม่เลือกคีย์ "
              "จะใช้คีย์ที่ตั้งไว้ของเพลงแรกที่กดเล่น");
  if (!settings.medley.lock_key) return;
  // Same scheme as the tempo: empty means the first song's key, otherwise a shift in semitones, up
  // or down.
  auto& key = settings.medley.key;
  ui.row([&](gui::Ui& row) {
    if (chip_button(row, "ใช้คีย์เพลงแรก", !key, "ถ้าไม่เลือกคีย์ จะใช้คีย์ของเพลงแรกที่กดเล่น")) key.reset();
    if (chip_button(row, "เลือกคีย์เอง", key.has_value(), "เลือกคีย์เอง (ขึ้นหรือลงได้ครั้งละครึ่งเสียง)")) {
      choose_own_medley_key(settings);
    }
    // As with the tempo, a click on the first chip may have emptied the key in this frame.
    if (!key) return;
    std::int32_t value = *key;
    // The sign is always written, so that a shift is not taken for a plain number: 2 reads +2, -3
    // reads -3 and 0 reads +0. The value arrives as a double and is cut to a whole number first.
    const auto shown = [](double shift) { return fmt::format("{}{:+}", tr("คีย์ "), static_cast<int>(shift)); };
    // The range is the same both ways, from -medley_key_limit to +medley_key_limit.
    if (gui::drag_value(row, value, -medley_key_limit, medley_key_limit, {.speed = 0.25, .format = shown})
            .changed()) {
      key = value;
    }
  });
}

// The fills' chips are as wide as the widest, so that their descriptions start in one line.
float fill_chip_width(const gui::Ui& ui, std::span<const MedleyFill> fills) {
  // Measured on the translated names, so the width follows the language. It is worked out anew in
  // each frame that shows the fills.
  float widest = 0;
  for (const MedleyFill& fill : fills)
    widest = std::max(widest, ui.painter().layout(tr(fill.name), ui.style().chip_font).width());
  // Adds the padding on both sides and rounds up, so the widest name still fits: a text of 61.3
  // with a padding of 8 gives 77.3, hence 78.
  return std::ceil(widest + 2 * ui.style().button_padding.x);
}

// `listen_width` is that of the rows' listen buttons, which a fill without hits leaves empty.
void fill_row(gui::Ui& ui, App& app, const MedleyFill& fill, std::size_t index, float chip_width,
              float& listen_width) {
  // Stored one higher than the index, because 0 is the automatic choice: the third fill has index
  // 2 and is stored as 3. Reordering the table would change what a stored number selects.
  std::size_t& chosen = app.settings.medley.fill;
  ui.row([&](gui::Ui& row) {
    if (chip(row, tr(fill.name), chosen == index + 1, {.min_size = {chip_width, 0}}).clicked())
      chosen = index + 1;
    // Nothing to hear, so a gap replaces the button. Its width comes from a button drawn in a row
    // above, so the order of the fills matters for the alignment.
    if (fill.hits.empty()) {
      row.space(listen_width + row.spacing().x);  // a space takes no spacing of its own
    } else {
      const gui::Response listen = gui::button(row, tr("ฟัง"), {.tooltip = tr("ลองฟังลูกส่งชุดนี้"), .small = true});
      listen_width = listen.rect.width();
      // Takes the plain index, not the stored number that is one higher. Listening does not choose
      // the fill.
      if (listen.clicked()) preview_fill(app, index);
    }
    // Comes last in the row, so available_width is what the chip and the button have left, and
    // long descriptions wrap inside it.
    gui::label(row, tr(fill.description),
               {.font = 11,
                .color = palette().dim,
                .overflow = gui::Overflow::wrap,
                .width = row.available_width()});
  });
}

void fill_lock(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  lock_header(ui, "ล็อกลูกส่งกลอง", "ล็อกลูกส่ง: เปิด", "ล็อกลูกส่ง: ปิด", settings.medley.lock_fill,
              "ลูกส่ง คือกลองที่ตีคั่นก่อนเข้าเพลงถัดไป ถ้าเปิดล็อก จะใช้ชุดที่เลือกไว้ทุกครั้ง หรือเลือก \"ออโต้\" "
              "ให้โปรแกรมเลือกเอง: เพลงช้าใช้ชุดบัลลาด เพลงเร็วใช้ชุดแดนซ์ นอกนั้นใช้ชุดมาตรฐาน");
  // Leaves the chosen fill in the settings, so it is there again when the lock is switched on.
  if (!settings.medley.lock_fill) return hint_text(ui, "ตอนนี้ปิดล็อกอยู่ ใช้ลูกส่งแบบมาตรฐานทุกครั้ง");
  if (chip_button(ui, "ออโต้ (เลือกตามความเร็วเพลง)", settings.medley.fill == 0,
                  "ให้โปรแกรมเลือกลูกส่งให้เหมาะกับความเร็วของเพลงถัดไป")) {
    settings.medley.fill = 0;
  }
  const auto fills = medley_fills();
  const float chip_width = fill_chip_width(ui, fills);
  // Shared by the rows of one frame: a row with a button writes it, a row without one reads it.
  float listen_width = 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    // The listen buttons bear the same caption in every row; the scope keyed by the index tells
    // them apart.
    ui.scope(i, [&](gui::Ui& scoped) { fill_row(scoped, app, fills[i], i, chip_width, listen_width); });
  }
}

}  // namespace

void medley_content(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  ui.set_min_width(content_width);
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ตั้งค่าเมดเลย์"), 16, palette().text);
    // Gets window_open by reference; once it is false, medley_window returns at its first line.
    row.row_from_right([&](gui::Ui& right) { window_close_button(right, app.medley.window_open); });
  });
  ui.space(4);
  hint_text(ui,
            "เมดเลย์ คือการเล่นเพลงในคิวต่อกันไปเรื่อยๆ โดยไม่มีช่วงเงียบ มีกลองตีลูกส่งคั่นระหว่างเพลง "
            "เหมาะกับร้านที่อยากให้บรรยากาศต่อเนื่อง");
  ui.space(4);
  hint_text(ui,
            "ถ้าอยากทำเมดเลย์ให้เนียนมากขึ้น แนะนำให้เช็คจุดเริ่มต้นและจุดจบของแต่ละเพลง แล้วตั้งค่าจุดตัดเพลงเอาไว้ "
            "(คลิกขวา → จุดตัดเพลง) เช่น ข้ามอินโทรที่ยาว หรือตัดท้ายเพลงที่ลากนาน เพลงจะต่อกันกระชับขึ้น");
  ui.space(6);
  switch_row(ui, settings);
  ui.space(8);
  trim_section(ui, app);
  ui.space(8);
  heading_label(ui, "เลือกแบบเมดเลย์");
  // The rest of this frame follows the style that it began with.
  const bool custom = settings.medley.detail;
  ui.row([&](gui::Ui& row) {
    if (chip_button(row, "เมดเลย์แบบง่าย", !custom, "ใช้ค่าปกติของโปรแกรม ไม่ต้องตั้งอะไรเพิ่ม")) {
      // Just the style changes. The locks, tempo, key and fill keep their values and show again
      // when the detailed style is chosen.
      settings.medley.detail = false;
    }
    if (chip_button(row, "เมดเลย์แบบละเอียด", custom, "เลือกเองว่าจะล็อกความเร็ว คีย์ และลูกส่งกลองอย่างไร")) {
      settings.medley.detail = true;
    }
  });
  ui.space(4);
  if (!custom) {
    return hint_text(ui,
                     "แบบง่าย: เพลงที่ต่อกันจะเล่นด้วยความเร็วและคีย์ของแต่ละเพลงเอง กลองใช้ลูกส่งแบบมาตรฐานคั่นให้ "
                     "ไม่ต้องตั้งค่าอะไร");
  }
  hint_text(ui, "แบบละเอียด: เปิดล็อกแต่ละอย่างได้แยกกัน อันที่ไม่เปิดจะใช้ค่าปกติของแต่ละเพลง");
  // These run after the early return of the simple style, and each ends by itself when its lock is
  // off.
  tempo_lock(ui, settings);
  key_lock(ui, settings);
  fill_lock(ui, app);
}

void medley_window(gui::Context& ctx, App& app) {
  if (!app.medley.window_open) return;
  const gui::Rect screen = ctx.screen();
  // Leaves 40 points above and below at the default position: a screen of 720 gives 640. Below 380
  // the floor of 300 holds, so the content stays usable even if the window then reaches past that
  // margin.
  const float most = std::max(screen.height() - 80, 300.0f);
  gui::window(ctx, "medley-window",
              {.frame = gui::Frame{},
               .default_pos = screen.left_top() + gui::Vec2{40, 40},
               .default_size = {560, 420}},
              [&](gui::Ui& ui) {
                stemwin::body_frame(ui, [&](gui::Ui& inner) {
                  gui::scroll_area(inner, "medley-scroll", {.max_height = most},
                                   [&](gui::Ui& body) { medley_content(body, app); });
                });
              });
}

}  // namespace zov::player::ui
