/*
 * Draws the stage lights' control panel and turns clicks and drags into changes of `LightsState`.
 * On each frame `window` has the configuration loaded, wraps the state in an `Edit` and lets
 * `body` run the sections in order, which write to the state directly and raise `changed` when
 * something worth saving was altered. Only after the drawing is the change reported, once, through
 * `mark_changed`. The on switch, the blackout and the identify request are momentary state and do
 * not raise the flag. Edits to the fixture list wait until its rows are drawn.
 */
#include "full/lights/lights_window.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/core.h>

#include "app/app.h"
#include "lights/art_net.h"
#include "lights/dmx.h"
#include "lights/lights_state.h"
#include "lights/tap_tempo.h"
#include "ui/kit.h"
#include "ui/widgets/lent_rows.h"
#include "zov_base/utf8.h"
#include "zov_gui/color_picker.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui::stage_lights {
namespace {

using zov::lights::Effect;
using zov::lights::FixtureKind;
using zov::lights::LightsState;

// Limits adding only; a longer list that is already there is still drawn in full.
constexpr std::size_t most_fixtures = 32;
constexpr double identify_seconds = 3;
constexpr float body_width = 560;  // at the window's default width; a wider window widens it

// `name` is passed through `tr` where it is drawn, so the table holds the untranslated text.
struct Swatch {
  std::string_view name;
  config::Rgb rgb;
};

constexpr std::array<Swatch, 11> swatches = {{
    {"แดง", {255, 0, 0}},
    {"ส้ม", {255, 110, 0}},
    {"เหลือง", {255, 210, 0}},
    {"เขียว", {0, 255, 40}},
    {"ฟ้าอมเขียว", {0, 255, 220}},
    {"ฟ้า", {0, 120, 255}},
    {"น้ำเงิน", {20, 20, 255}},
    {"ม่วง", {150, 0, 255}},
    {"ชมพู", {255, 0, 150}},
    {"ขาว", {255, 255, 255}},
    {"ขาวอุ่น", {255, 190, 110}},
}};

struct EffectChip {
  Effect effect;
  std::string_view label;
  std::string_view tooltip;
};

// The chips appear in this order, but the lit one is found by comparing `effect`, so rows can be
// moved without changing the chosen effect.
constexpr std::array<EffectChip, 6> effect_chips = {{
    {Effect::still, "นิ่ง", "ไฟติดสีเดียวนิ่ง ๆ ตามสีที่เลือก"},
    {Effect::rainbow, "รุ้ง", "สีไล่เป็นรุ้งเลื่อนไปเรื่อย ๆ แต่ละดวงเหลื่อมกัน (ไม่ใช้สีที่เลือก)"},
    {Effect::chase, "วิ่งตามจังหวะ", "สีที่เลือกวิ่งทีละดวงตามจังหวะ"},
    {Effect::breathe, "หายใจ", "สีที่เลือกค่อย ๆ สว่างขึ้นและหรี่ลง เหมาะกับเพลงช้า"},
    {Effect::beat, "แฟลชตามจังหวะ", "สีที่เลือกแฟลชทุกจังหวะแล้วค่อย ๆ ดับ เหมาะกับเพลงเร็ว"},
    {Effect::swap, "สลับซ้าย-ขวา", "ไฟดวงคู่และดวงคี่สลับกันติดทุกจังหวะ"},
}};

// Returns untranslated text for the caller to pass to `tr`. The switch has no default, which lets
// a compiler warn when a kind is added without a label; the empty return serves a value outside
// the enumeration.
std::string_view kind_label(FixtureKind kind) {
  switch (kind) {
    case FixtureKind::dimmer1: return "ไฟธรรมดา 1 ช่อง (สว่าง/มืด)";
    case FixtureKind::rgb3: return "ไฟสี 3 ช่อง (แดง เขียว น้ำเงิน)";
    case FixtureKind::rgbw4: return "ไฟสี 4 ช่อง (แดง เขียว น้ำเงิน ขาว)";
    case FixtureKind::dim_rgb4: return "ไฟสี 4 ช่อง (ความสว่าง แดง เขียว น้ำเงิน)";
    case FixtureKind::rgb7: return "ไฟพาร์ 7 ช่อง (สว่าง แดง เขียว น้ำเงิน สโตรบ โปรแกรม ความเร็ว)";
  }
  return {};
}

gui::Color shown(config::Rgb rgb, int alpha = 255) {
  return gui::Color::rgba(rgb[0], rgb[1], rgb[2], alpha);
}

// One frame's edits; a change is saved shortly after.
struct Edit {
  // Holds references, so it is made afresh for each frame and must not be kept. None of the
  // sections here lowers `changed`, so an edit near the top is still known at the end.
  App& app;
  LightsState& lights;
  bool changed = false;
};

void title_row(gui::Ui& ui, Edit& edit) {
  LightsState& lights = edit.lights;
  ui.row({.spacing = 8}, [&](gui::Ui& row) {
    const std::string_view text = lights.on ? "● ระบบไฟ: เปิดอยู่" : "○ ระบบไฟ: ปิดอยู่";
    if (chip_button(row, tr(text), lights.on,
                    tr("เปิดแล้วโปรแกรมจะส่งสัญญาณไปคุมไฟ ปิดแล้วจะส่งสัญญาณ \"ดับทั้งหมด\" ก่อนหยุด"), 190)) {
      // Switching on is just the flag, but switching off goes through `switch_off`: the tooltip
      // promises the user an "all dark" signal before sending stops, which clearing the flag here
      // would bypass.
      if (lights.on) {
        zov::lights::switch_off(lights);
      } else {
        lights.on = true;
      }
    }
    const gui::Color danger = palette().danger;
    // The look is built from the value before the click, so the button turns bright on the frame
    // after. Blackout is separate from `on` and leaves colour and effect as they are, so lifting
    // it needs nothing restored.
    const gui::Button look{.font = gui::Font(13.5f),
                           .color = gui::white,
                           .fill = lights.blackout ? danger : danger.faded(0.45f),
                           .stroke = gui::Stroke{1.5f, lights.blackout ? gui::white : palette().line},
                           .min_size = {130, 28},
                           .tooltip = tr("ดับไฟทุกดวงทันที (กดอีกครั้งเพื่อให้ไฟกลับมา) ใช้ตอนพิธีกรพูดหรือเปลี่ยนชุด")};
    if (gui::button(row, tr("ดับไฟทั้งหมด"), look).clicked()) lights.blackout = !lights.blackout;
  });
}

void status_line(gui::Ui& ui, const LightsState& lights) {
  const std::string& error = lights.output.last_error;
  // An error takes precedence whether the output is on or off, so it stays readable after
  // switching off for as long as the text is set. The cast to void drops the label's result, which
  // a void function could not return.
  if (!error.empty()) return void(gui::label(ui, error, 12.5f, palette().danger));
  if (lights.on) {
    gui::label(ui, trf("กำลังส่งสัญญาณ Art-Net ไปที่ {} (ยูนิเวิร์ส {})", lights.config.ip, lights.config.universe),
               12, palette().dim);
    return;
  }
  gui::label(ui, tr("ยังไม่ได้ส่งสัญญาณ — วงกลมด้านล่างเป็นตัวอย่างสีที่ไฟจะติด ลองกดเล่นได้เลยโดยยังไม่ต่อไฟ"),
             {.font = gui::Font(12), .color = palette().dim, .overflow = gui::Overflow::wrap});
}

void preview(gui::Ui& ui, const LightsState& lights) {
  // The strip is taken before the check for an empty list, so the sections below do not jump when
  // the first fixture is added.
  const gui::Rect strip = ui.take({ui.available_width(), 78});
  const gui::Painter& painter = ui.painter();
  painter.box(strip, 8, gui::Color::rgb(14, 14, 20), {1, palette().line});
  const auto& fixtures = lights.config.fixtures;
  if (fixtures.empty()) {
    painter.text(strip.center(), gui::Anchor::center, tr("ยังไม่มีไฟ — เพิ่มไฟด้านล่าง"), 13, palette().dim);
    return;
  }
  // The strip is split into equal cells with a disc in the middle of each: 560 wide with 4
  // fixtures gives cells of 140 and centres at 70, 210, 350 and 490 from the left. The return
  // above for an empty list also keeps this from dividing by zero.
  const float step = strip.width() / static_cast<float>(fixtures.size());
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    const gui::Vec2 at{strip.left() + (static_cast<float>(i) + 0.5f) * step, strip.top() + 32};
    // The preview colours are a list of their own and may be shorter than the fixtures, for
    // instance just after one was added. A fixture without a colour is drawn black instead of
    // reading past the end.
    const config::Rgb colour = i < lights.preview.size() ? lights.preview[i] : config::Rgb{0, 0, 0};
    // Painted from the largest and faintest to the smallest and solid, so the overlapping discs
    // look like a glow. A disabled fixture gets a grey core.
    painter.disc(at, 26, shown(colour, 45));
    painter.disc(at, 19, shown(colour, 70));
    painter.disc(at, 13, fixtures[i].enabled ? shown(colour) : gui::Color::rgb(40, 40, 40));
    painter.ring(at, 13.5f, {1, gui::Color::white_alpha(60)});
    painter.text({at.x, strip.bottom() - 10}, gui::Anchor::center, utf8::prefix(fixtures[i].name, 12), 11.5f,
                 palette().dim);
  }
}

// Translates the title itself, so callers pass it raw. `body` is run inside this call, which is
// why the callers' lambdas may capture their locals by reference.
void section(gui::Ui& ui, std::string_view title, gui::Body body) {
  ui.space(8);
  ui.frame({.padding = 10, .fill = palette().raised, .radius = 8, .fill_width = true}, [&](gui::Ui& inside) {
    gui::label(inside, tr(title), 14, palette().text);
    inside.space(4);
    body(inside);
  });
}

void hint(gui::Ui& ui, std::string_view text) {
  gui::label(ui, tr(text), {.font = gui::Font(12), .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(4);
}

void colour_section(gui::Ui& ui, Edit& edit) {
  zov::lights::Config& config = edit.lights.config;
  // The label and the value's box take about 150 points of the row.
  const float width = std::max(ui.available_width() - 200, 100.0f);
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("ความสว่างรวม"));
    // `master` is a fraction while the slider works on whole percent, so it edits a rounded copy.
    // The copy is written back only on a change; otherwise merely showing 0.333 would turn it into
    // 0.33.
    double percent = std::round(config.master * 100);
    if (slider_row(row, percent, 0, 100, {.step = 1, .suffix = "%", .width = width})
            .tooltip(tr("ความสว่างของไฟทุกดวงพร้อมกัน"))
            .changed()) {
      config.master = static_cast<float>(percent / 100);
      edit.changed = true;
    }
  });
  ui.space(4);
  ui.row({.wrap = true, .spacing = 6}, [&](gui::Ui& row) {
    for (const Swatch& swatch : swatches) {
      // The whole 32 by 32 square takes the click, not just the disc of radius 14 inside it.
      const gui::Response square = row.allocate({32, 32}, gui::Sense::click);
      const gui::Vec2 centre = square.rect.center();
      row.painter().disc(centre, 14, shown(swatch.rgb));
      // An exact comparison of all three components: a colour from the picker that differs by one
      // step rings no swatch.
      const bool chosen = config.color == swatch.rgb;
      row.painter().ring(centre, 14.5f,
                         chosen ? gui::Stroke{3, on_green} : gui::Stroke{1, gui::Color::black_alpha(170)});
      if (square.cursor(gui::Cursor::pointing_hand).tooltip(tr(swatch.name)).clicked()) {
        config.color = swatch.rgb;
        edit.changed = true;
      }
    }
    dim_label(row, tr("สีอื่น"));
    if (gui::color_button(row, config.color).tooltip(tr("เลือกสีเองจากจานสี")).changed()) edit.changed = true;
  });
}

void effect_section(gui::Ui& ui, Edit& edit) {
  LightsState& lights = edit.lights;
  zov::lights::Config& config = lights.config;
  ui.row({.wrap = true, .spacing = 6}, [&](gui::Ui& row) {
    for (const EffectChip& effect : effect_chips) {
      if (chip_button(row, tr(effect.label), config.effect == effect.effect, tr(effect.tooltip), 80)) {
        config.effect = effect.effect;
        edit.changed = true;
      }
    }
  });
  ui.space(4);
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("จังหวะ"));
    if (slider_row(row, config.bpm, 40, 220, {.step = 1, .suffix = " BPM", .width = 180})
            .tooltip(tr("ความเร็วของลูกเล่น ตั้งให้ตรงกับจังหวะเพลง (BPM) หรือกด TAP ตามจังหวะเพลง"))
            .changed()) {
      edit.changed = true;
    }
    // The chip must come first in the condition: it is drawn on each frame, while `tap_tempo` runs
    // only on a click, so a frame without one is not counted as a tap. The tempo goes to the same
    // `bpm` that the slider edits, and only a true result marks a change.
    if (chip_button(row, "TAP", false, tr("กดเคาะตามจังหวะเพลงสัก 4-5 ครั้ง โปรแกรมจะคำนวณ BPM ให้เอง"), 56) &&
        zov::lights::tap_tempo(lights.taps, config.bpm, edit.app.now)) {
      edit.changed = true;
    }
  });
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("สโตรบ"));
    // The formatter affects only the text shown; the slider still edits the plain rate in steps of
    // 0.5.
    const gui::Number number{.step = 0.5,
                             .format = [](double rate) { return strobe_text(static_cast<float>(rate)); },
                             .width = 180};
    if (slider_row(row, config.strobe, 0, 14, number)
            .tooltip(tr("ไฟกะพริบถี่ ๆ (ครั้งต่อวินาที) ลากไปซ้ายสุดคือปิด ระวัง: แสงกะพริบอาจทำให้ผู้ชมบางคนไม่สบาย "
                        "ไม่ควรเปิดนาน"))
            .changed()) {
      edit.changed = true;
    }
  });
}

// Edits its fixture in place but only reports a wish to remove or identify it. Erasing here would
// leave the `fixture` reference dangling while the rest of the row is still being drawn.
void fixture_row(gui::Ui& ui, Edit& edit, std::size_t index, std::optional<std::size_t>& remove,
                 std::optional<std::size_t>& identify) {
  zov::lights::Fixture& fixture = edit.lights.config.fixtures[index];
  ui.frame({.padding = 6, .fill = gui::Color::black_alpha(40), .radius = 6, .fill_width = true},
           [&](gui::Ui& box) {
             box.row([&](gui::Ui& row) {
               // `|=` evaluates its right side even when `changed` is already true. Written with
               // `||` after `changed`, the control would not be drawn once an earlier one had been
               // edited.
               edit.changed |=
                   gui::checkbox(row, "", fixture.enabled).tooltip(tr("ติ๊กออกเพื่อปิดไฟดวงนี้ชั่วคราว")).changed();
               edit.changed |= gui::text_field(row, fixture.name, {.width = 90})
                                   .tooltip(tr("ชื่อเรียกไฟดวงนี้ เช่น พาร์ซ้าย"))
                                   .changed();
               dim_label(row, tr("ช่องเริ่ม"));
               // A DMX universe has 512 channels, counted from 1.
               edit.changed |= gui::drag_value(row, fixture.address, 1, 512, {.width = 56})
                                   .tooltip(tr("ช่อง DMX แรกของไฟดวงนี้ (ตรงกับที่ตั้งบนตัวไฟ)"))
                                   .changed();
               // The last channel the fixture occupies. The first one counts too, hence the minus
               // one: three channels from 10 end at 12.
               dim_label(row, trf("– {}", fixture.address + zov::lights::channel_count(fixture.kind) - 1));
               if (gui::button(row, tr("ชี้ตัว"),
                               {.tooltip = tr("ให้ไฟดวงนี้ติดสีขาวดวงเดียว 3 วินาที เพื่อดูว่าตรงกับดวงไหนบนเวที")})
                       .clicked()) {
                 identify = index;
               }
               if (gui::button(row, icon::close, {.tooltip = tr("เอาไฟดวงนี้ออกจากรายการ")}).clicked())
                 remove = index;
             });
             const float width = box.available_width() - 8;
             // The index is part of the id, so that each row's list of kinds is told apart from
             // the others.
             gui::combo_box(box, gui::Id("light-kind").with(index), tr(kind_label(fixture.kind)),
                            {.width = width},
                            [&](gui::Ui& list) { light_kind_menu(list, fixture.kind, edit.changed); });
           });
  ui.space(3);
}

void fixtures_section(gui::Ui& ui, Edit& edit) {
  LightsState& lights = edit.lights;
  auto& fixtures = lights.config.fixtures;
  hint(ui,
       "ตั้งสวิตช์ DMX ที่ตัวไฟให้ตรงกับ \"ช่องเริ่ม\" ที่เห็นที่นี่ (ไฟยี่ห้อต่างกันตั้งไม่เหมือนกัน ดูคู่มือไฟ) กด \"ชี้ตัว\" "
       "เพื่อดูว่าดวงไหนในรายการคือดวงไหนบนเวที");
  std::optional<std::size_t> remove;
  std::optional<std::size_t> identify;
  for (std::size_t i = 0; i < fixtures.size(); ++i) {
    ui.scope(i, [&](gui::Ui& scoped) { fixture_row(scoped, edit, i, remove, identify); });
  }
  // Carried out once the loop is over, as erasing inside it would move the following fixtures down
  // and make the loop skip one.
  if (remove) {
    fixtures.erase(fixtures.begin() + static_cast<std::ptrdiff_t>(*remove));
    edit.changed = true;
  }
  if (identify) {
    // The request carries its own end: pressed at 100 seconds, it runs until 103. Pressing another
    // fixture replaces both the index and the time, so one fixture at most is identified at once.
    lights.identify = identify;
    lights.identify_until = edit.app.now + identify_seconds;
  }
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    // The button is drawn even with 32 fixtures; the count is checked after the click, which then
    // does nothing.
    if (gui::button(row, fmt::format("{} {}", icon::plus, tr("เพิ่มไฟ")),
                    {.tooltip = tr("เพิ่มไฟอีกหนึ่งดวง ต่อจากช่องของดวงก่อนหน้า")})
            .clicked() &&
        fixtures.size() < most_fixtures) {
      // A new fixture takes the kind of the last one, as sets of equal lamps are common, and the
      // first is a three-channel one. The kind is copied out before the list grows, since growth
      // may move the elements.
      const FixtureKind kind = fixtures.empty() ? FixtureKind::rgb3 : fixtures.back().kind;
      // The number comes from the list's length, so two fixtures are followed by "PAR 3". After a
      // removal a name can occur twice, which does no harm here because rows go by index.
      fixtures.push_back({.name = fmt::format("PAR {}", fixtures.size() + 1), .kind = kind});
      // Gets the whole list and not just the new fixture, exactly as the button below does.
      zov::lights::auto_address(fixtures);
      edit.changed = true;
    }
    if (gui::button(row, tr("จัดช่องต่อกันอัตโนมัติ"),
                    {.tooltip = tr("เรียงช่องเริ่มของไฟทุกดวงต่อกันตามลำดับ ตั้งแต่ช่อง 1 (ตั้งสวิตช์ที่ตัวไฟให้ตรงตามนี้)")})
            .clicked()) {
      zov::lights::auto_address(fixtures);
      edit.changed = true;
    }
  });
}

void connection_section(gui::Ui& ui, Edit& edit) {
  zov::lights::Config& config = edit.lights.config;
  hint(ui,
       "โปรแกรมส่งสัญญาณแบบ Art-Net ผ่านสายแลน ต้องมีกล่อง \"Art-Net to DMX\" (หรือไฟ/คอนโซลที่รับ Art-Net) "
       "ต่อเข้าเครือข่ายเดียวกับคอมพิวเตอร์ แล้วกล่องจะต่อสาย DMX ไปที่ไฟ  ตัวแปลง USB-DMX แบบแท่ง (เช่น Enttec Open DMX) "
       "ยังใช้กับหน้าต่างนี้ไม่ได้");
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("IP กล่องควบคุม"));
    edit.changed |=
        gui::text_field(row, config.ip, {.hint = "192.168.1.50", .width = 150})
            .tooltip(tr("เลข IP ของกล่อง Art-Net (ดูจากคู่มือกล่อง) ถ้าไม่แน่ใจใช้ 255.255.255.255 เพื่อส่งให้ทุกกล่องในวง"))
            .changed();
    // Always passed as not selected, so it acts as a plain button that fills in the field. The
    // address is IPv4's limited broadcast, which reaches the devices of the local network without
    // knowing their own addresses.
    if (chip_button(row, "255.255.255.255", false, tr("ส่งให้ทุกเครื่องในเครือข่าย ใช้ได้กับกล่องส่วนใหญ่ เป็นค่าเริ่มต้น"),
                    100)) {
      config.ip = "255.255.255.255";
      edit.changed = true;
    }
  });
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("ยูนิเวิร์ส"));
    // Art-Net's port address has 15 bits and starts at 0, hence the upper end of 32767.
    edit.changed |= gui::drag_value(row, config.universe, 0, 32767, {.width = 70})
                        .tooltip(tr("หมายเลขช่องสัญญาณของกล่อง ปกติเป็น 0 (บางยี่ห้อนับจาก 1 ให้ลองเปลี่ยนถ้าไฟไม่ติด)"))
                        .changed();
  });
}

void body(gui::Ui& ui, Edit& edit) {
  // Follows a widened window but does not go below 560, so rows keep their room in a narrow one.
  ui.set_width(std::max(ui.available_width(), body_width));
  title_row(ui, edit);
  // Comes after the title row, so a click on the switch is reflected here in the same frame.
  status_line(ui, edit.lights);
  ui.space(6);
  preview(ui, edit.lights);
  section(ui, "สีและความสว่าง", [&](gui::Ui& inside) { colour_section(inside, edit); });
  section(ui, "ลูกเล่นและจังหวะ", [&](gui::Ui& inside) { effect_section(inside, edit); });
  section(ui, "ไฟที่ใช้", [&](gui::Ui& inside) { fixtures_section(inside, edit); });
  section(ui, "การเชื่อมต่อ", [&](gui::Ui& inside) { connection_section(inside, edit); });
  ui.space(8);
  gui::label(ui, tr("แสงกะพริบถี่และแฟลชแรง ๆ อาจกระตุ้นผู้ที่แพ้แสงกะพริบ ควรบอกผู้ชมและไม่เปิดสโตรบนาน"),
             {.font = gui::Font(11.5f), .color = palette().dim, .overflow = gui::Overflow::wrap});
}

}  // namespace

// Unlike `section` and `hint`, this expects text and tooltip already translated. It does not alter
// the selection: the caller does so when it returns true.
bool chip_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip,
                 float min_width) {
  return chip(ui, text, selected, {.font = gui::Font(13.5f), .min_size = {min_width, 28}, .tooltip = tooltip})
      .clicked();
}

void window(gui::Context& ctx, App& app) {
  LightsState& lights = app.lights;
  if (!lights.window_open) return;
  // Runs before anything reads the configuration, and again on each frame while the window is
  // open. The window relies on it not putting stored values back over edits that are still waiting
  // to be saved.
  zov::lights::load_config(lights);
  const gui::Rect screen = ctx.screen();
  // The window gets a local flag to clear. The real one is lowered last, so an edit made in the
  // closing frame is still marked.
  bool open = true;
  // 300 is half the default width of 600, which centres the window: a centre at 960 gives 660. A
  // narrow screen stops it at 10.
  const gui::Window look{
      .title = tr("ควบคุมไฟเวที"),
      .open = &open,
      .default_pos = gui::Vec2{std::max(screen.center().x - 300, 10.0f), screen.top() + 50},
      .default_size = {600, 640},
      .min_size = {520, 32},
      .scroll = true};
  Edit edit{.app = app, .lights = lights};
  gui::window(ctx, "lights-window", look, [&](gui::Ui& ui) { body(ui, edit); });
  if (edit.changed) zov::lights::mark_changed(lights, app.now);
  if (!open) lights.window_open = false;
}

}  // namespace zov::player::ui::stage_lights
