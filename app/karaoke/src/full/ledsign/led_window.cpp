/*
 * Lays out the LED sign's settings anew on each frame while the shell's flag is set; `window`
 * returns before drawing otherwise. `body` hands one and the same `LedConfig` from the app's
 * settings to its sections from top to bottom. The controls write straight into it, with no apply
 * step and no copy to discard, so text typed in `text_rows` is already there when `kept_texts`
 * runs in the same frame. A click alters the config after its chip was drawn, so a chip shows its
 * new state on the next frame.
 */
#include "full/ledsign/led_window.h"

#include <algorithm>
#include <optional>

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "ui/kit.h"
#include "ui/ledsign/led_sign.h"
#include "ui/widgets/lent_rows.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::player::ui::ledsign {
namespace {

// Applied only when a text is kept: the 25th pushes out the oldest.
constexpr std::size_t most_kept = 24;
constexpr std::size_t shown_characters = 60;
constexpr float body_width = 460;
constexpr float field_width = 436;

// Translates the tooltip but not `shown`, so callers pass the label through `tr` and the tooltip
// raw. The chip changes nothing itself: the caller acts on the click.
bool led_chip(gui::Ui& ui, std::string_view shown, bool on, std::string_view tooltip) {
  return chip(ui, shown, on, {.tooltip = tr(tooltip)}).clicked();
}

void header(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ป้าย LED"), 16, palette().text);
    row.space(8);
    gui::label(row, tr("แจ้งข้อมูลให้คนหน้าเวที"), 11.5f, palette().dim);
    row.row_from_right([&](gui::Ui& right) { led_window_close(right, app.shell.led_window_open); });
  });
}

void text_rows(gui::Ui& ui, config::LedConfig& led) {
  dim_label(ui, tr("ข้อความบนป้าย"));
  gui::text_field(ui, led.text, {.hint = tr("พิมพ์ข้อความที่จะขึ้นป้าย"), .width = field_width})
      .tooltip(tr("ข้อความที่จะขึ้นบนป้าย LED เปลี่ยนแล้วป้ายเปลี่ยนตามทันที"));
  // Only the kept copy is trimmed; the sign's own text stays as typed. Since the comparison uses
  // the trimmed form, " Hello " cannot be kept beside a stored "Hello", and a text of spaces alone
  // can be cleared but not kept.
  const std::string trimmed(trim(led.text));
  const bool keepable = !trimmed.empty() && std::ranges::find(led.saved, trimmed) == led.saved.end();
  ui.row([&](gui::Ui& row) {
    const gui::Response keep = gui::button(row, tr("เก็บข้อความนี้ไว้"),
                                           {.min_size = {0, 26},
                                            .tooltip = tr("เก็บข้อความนี้ไว้ในรายการข้างล่าง เอาไว้กดใช้ซ้ำได้ทีหลัง"),
                                            .enabled = keepable});
    if (keep.clicked()) {
      // New texts go to the back, so the front is the oldest. Dropping one before adding one holds
      // a full list at 24.
      if (led.saved.size() >= most_kept) led.saved.erase(led.saved.begin());
      led.saved.push_back(trimmed);
    }
    const gui::Response clear =
        gui::button(row, tr("ล้างข้อความ"),
                    {.min_size = {0, 26}, .tooltip = tr("ลบข้อความในช่องพิมพ์"), .enabled = !led.text.empty()});
    if (clear.clicked()) led.text.clear();
  });
}

void kept_texts(gui::Ui& ui, config::LedConfig& led) {
  if (led.saved.empty()) return;
  ui.space(4);
  dim_label(ui, tr("ข้อความที่เก็บไว้ (คลิกเพื่อใช้)"));
  // Clicks are only noted inside the loop and carried out after it, since erasing there would
  // shift the entries still to be drawn.
  std::optional<std::size_t> use;
  std::optional<std::size_t> remove;
  gui::scroll_area(ui, "led-saved", {.max_height = 110}, [&](gui::Ui& list) {
    for (std::size_t at = 0; at < led.saved.size(); ++at) {
      list.scope(at, [&](gui::Ui& scoped) {
        scoped.row([&](gui::Ui& row) {
          if (gui::button(row, icon::close, {.tooltip = tr("ลบข้อความนี้ออกจากรายการ")}).clicked()) remove = at;
          // Only the button's label is shortened; a click takes the stored text in full.
          const std::string shown(utf8::prefix(led.saved[at], shown_characters));
          const gui::Button look{.font = gui::Font(13),
                                 .color = palette().text,
                                 .min_size = {0, 24},
                                 .max_width = body_width - 40,
                                 .tooltip = tr("ใช้ข้อความนี้และเปิดป้ายทันที")};
          if (gui::button(row, shown, look).clicked()) use = at;
        });
      });
    }
  });
  // Both indices refer to the list as it was drawn, so the text is copied before anything is
  // erased. With `use` 3 and `remove` 1, the other order would pick the old entry 4. Using a text
  // also turns the sign on.
  if (use) {
    led.text = led.saved[*use];
    led.on = true;
  }
  if (remove) led.saved.erase(led.saved.begin() + static_cast<std::ptrdiff_t>(*remove));
}

// The two screens are separate switches, so both or neither may be lit. Place and mode below are
// choices: clicking the lit chip leaves it lit.
void screens_and_place(gui::Ui& ui, config::LedConfig& led) {
  ui.space(6);
  dim_label(ui, tr("แสดงที่จอไหน"));
  ui.row([&](gui::Ui& row) {
    if (led_chip(row, tr("จอ 1 (หน้าต่างหลัก)"), led.screen1, "แสดงป้ายที่หน้าต่างหลักของโปรแกรม")) {
      led.screen1 = !led.screen1;
    }
    if (led_chip(row, tr("จอ 2 (จอทีวี)"), led.screen2, "แสดงป้ายที่จอที่สอง (เปิดจอที่สองด้วย Ctrl+E ก่อน)")) {
      led.screen2 = !led.screen2;
    }
  });
  dim_label(ui, tr("ตำแหน่งและแบบ"));
  ui.wrapping_row([&](gui::Ui& row) {
    if (led_chip(row, tr("บนจอ"), !led.bottom, "วางป้ายที่ขอบบนของจอ")) led.bottom = false;
    if (led_chip(row, tr("ล่างจอ"), led.bottom, "วางป้ายที่ขอบล่างของจอ")) led.bottom = true;
    gui::separator(row);
    if (led_chip(row, tr("เลื่อน", "scroll"), led.mode == 0, "ข้อความวิ่งจากขวาไปซ้าย")) led.mode = 0;
    if (led_chip(row, tr("นิ่ง"), led.mode == 1, "ข้อความอยู่กลางป้าย (ถ้ายาวเกินจะเลื่อนเอง)")) led.mode = 1;
    if (led_chip(row, tr("กะพริบ"), led.mode == 2, "ข้อความกะพริบ ดึงสายตา")) led.mode = 2;
  });
}

void colour_and_size(gui::Ui& ui, config::LedConfig& led) {
  dim_label(ui, tr("สี"));
  ui.wrapping_row([&](gui::Ui& row) {
    // The config holds the colour's position in `led_colours`, so reordering that table changes
    // what an index already set means.
    for (std::size_t at = 0; at < led_colours.size(); ++at) {
      if (led_chip(row, tr(led_colours[at].name), led.color == at, "สีของตัวอักษรบนป้าย")) led.color = at;
    }
  });
  ui.space(4);
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("ความเร็ว"));
    slider_row(row, led.speed, 1, 10, {.step = 1, .width = 110})
        .tooltip(tr("ความเร็วที่ข้อความวิ่ง 1 ช้า — 10 เร็ว"));
    row.space(6);
    dim_label(row, tr("ขนาดป้าย"));
    slider_row(row, led.height_pct, 6, 22, {.step = 1, .suffix = "%", .width = 110})
        .tooltip(tr("ความสูงของป้ายเทียบกับจอ"));
  });
}

void body(gui::Ui& ui, App& app) {
  config::LedConfig& led = app.settings.stage.led;
  ui.set_width(body_width);
  header(ui, app);
  ui.space(6);
  const std::string_view switch_text = led.on ? "ป้ายกำลังขึ้นจอ — กดเพื่อปิด" : "เปิดป้าย";
  if (led_chip(ui, tr(switch_text), led.on, "เปิด/ปิดป้ายบนจอ (ปุ่มเขียว = ป้ายขึ้นจออยู่) ต้องพิมพ์ข้อความก่อน")) {
    led.on = !led.on;
  }
  ui.space(4);
  text_rows(ui, led);
  kept_texts(ui, led);
  screens_and_place(ui, led);
  colour_and_size(ui, led);
}

}  // namespace

void window(gui::Context& ctx, App& app) {
  if (!app.shell.led_window_open) return;
  const gui::Rect screen = ctx.screen();
  // 230 is half of `body_width`, which centres the window at first: a centre at 960 gives 730. On
  // a narrow screen the left edge stops at 20.
  const gui::Window look{
      .frame = panel_frame(12, 14),
      .default_pos = gui::Vec2{std::max(screen.center().x - 230, 20.0f), screen.top() + 70},
      .default_size = {340, 420},
      .min_size = {96, 32}};
  gui::window(ctx, "led-window", look, [&](gui::Ui& ui) { body(ui, app); });
}

}  // namespace zov::player::ui::ledsign
