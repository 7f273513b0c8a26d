/*
 * Shows the rhythm styles, the tempo and volume, the metronome and the output that its click goes
 * to. Each frame the rows are rebuilt from the app's state: plain values such as tempo, beats and
 * switches are written straight back, while choosing a style, toggling the metronome and changing
 * the output go through functions of the app. Widgets for numbers edit a local copy, which is
 * limited to its range before it is stored. Changes of the output also need a pass from show_pass.
 */
#include "full/rhythm/rhythm_window.h"

#include <cmath>
#include <string>

#include "app/app.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "rhythm/click_route.h"
#include "rhythm/control.h"
#include "rhythm/practice_windows.h"
#include "rhythm/rhythm.h"
#include "rhythm/styles.h"
#include "synth/output.h"
#include "synth/synth_control.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

using synth::ClickRoute;

constexpr float content_width = 520;
constexpr float margin = 14;
constexpr double slowest_bpm = 30;
constexpr double fastest_bpm = 300;
constexpr float dot_step = 22;
constexpr float dot_radius = 7;

struct Group {
  std::string_view name;
  std::string_view keys;
};

// Their order is the order of the style table: group n owns the n-th run of styles_per_group
// entries in rhythm_styles(), so the table must hold that many runs.
constexpr Group groups[] = {
    {"วงดนตรีสดไทย", "F12"},
    {"ลีลาศ", "Shift + F12"},
    {"สากล", "Ctrl + F12"},
};

struct Route {
  ClickRoute route;
  std::string_view caption;
  std::string_view tooltip;
};

// In the order shown. The routes are compared by their enum value, so the order carries no
// meaning.
constexpr Route routes[] = {
    {ClickRoute::mixed, "ปนกับเพลง", "คลิกเมโทรนอมออกลำโพงเดียวกับเพลง ตรงกลาง"},
    {ClickRoute::split, "เพลงซ้าย · เมโทรนอมขวา", "เพลงออกหูซ้ายข้างเดียว เมโทรนอมออกหูขวา เหมาะกับอินเอียร์มอนิเตอร์"},
    {ClickRoute::pair, "ช่อง 3/4 ของการ์ดเสียง", "ส่งเมโทรนอมออกช่อง 3/4 แยกจากเพลง ใช้ได้กับการ์ดเสียงที่มีหลายช่องเท่านั้น"},
    {ClickRoute::device, "อุปกรณ์เสียงอื่น (เช่น USB)",
     "ส่งเมโทรนอมออกอุปกรณ์เสียงอีกตัวหนึ่ง เช่น การ์ดเสียง USB หรือหูฟังที่เสียบแยก"},
};

// On or off, at least this large.
bool switch_button(gui::Ui& ui, std::string_view caption, bool on, gui::Vec2 least,
                   std::string_view tooltip = {}, bool enabled = true) {
  return chip(ui, caption, on, {.min_size = least, .tooltip = tooltip, .enabled = enabled}).clicked();
}

void dim_label(gui::Ui& ui, std::string_view text, float font = 14) {
  gui::label(ui, text, {.font = font, .color = palette().dim});
}

void title_row(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("จังหวะกลองและเมโทรนอม"), 16, palette().text);
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิด (F4)")).clicked()) app.practice.rhythm = false;
      // Clears the two states directly, so that style buttons and metronome switch both show off.
      // Style 0 means that no style is chosen.
      if (gui::button(right, tr("หยุดทั้งหมด"), {.tooltip = tr("หยุดจังหวะและเมโทรนอม (F12 + 0)")}).clicked()) {
        app.rhythm.state.style = 0;
        app.rhythm.state.metronome_on = false;
      }
    });
  });
}

// Draws one group's run of the table. `group` also picks the key names in the hint, so it must be
// an index into `groups`.
void style_buttons(gui::Ui& ui, App& app, std::size_t group) {
  const auto styles = rhythm_styles();
  ui.row({.wrap = true, .spacing = 6}, [&](gui::Ui& row) {
    for (std::size_t i = 0; i < styles_per_group; ++i) {
      const std::size_t index = group * styles_per_group + i;
      const RhythmStyle& style = styles[index];
      // The state counts styles from 1 and keeps 0 for none, while the table and select_style
      // count from 0. With nine styles to a group, the third button of the second group has index
      // 11 and is on when the state holds 12.
      const bool on = app.rhythm.state.style == index + 1;
      const std::string caption = fmt::format("{}  {}", i + 1, tr(style.name));
      const std::string hint = fmt::format("{} + {} · {} bpm", groups[group].keys, i + 1, style.bpm);
      // The index in the whole table, not in the group, keeps the ids of the three groups apart.
      row.scope(index, [&](gui::Ui& scope) {
        if (switch_button(scope, caption, on, {96, 28}, hint)) select_style(app, index);
      });
    }
  });
}

void style_picker(gui::Ui& ui, App& app) {
  for (std::size_t group = 0; group < std::size(groups); ++group) {
    dim_label(ui, trf("{}   ({} + เลข 1-9)", tr(groups[group].name), groups[group].keys), 12);
    ui.space(2);
    style_buttons(ui, app, group);
    ui.space(4);
  }
}

// Holds the tempo in hundredths of a beat per minute, so 120.5 is stored as 12050. Clamping comes
// before the conversion: 301 is stored as 30000, and a step below 30 stays at 3000.
void store_tempo(RhythmState& state, double bpm) {
  state.tempo_x100 = static_cast<std::uint32_t>(std::clamp(bpm, slowest_bpm, fastest_bpm) * 100);
}

void tempo_row(gui::Ui& ui, App& app) {
  RhythmState& state = app.rhythm.state;
  // A running song sets the pace, so all three tempo controls are disabled together and the row
  // says why. The volume beside them stays usable.
  const bool locked = is_song_running(app);
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ความเร็ว"), 14, palette().text);
    const std::string_view hint =
        tr("ตอนเพลงเล่นอยู่ ความเร็วถูกล็อคให้ตรงกับเพลง (ปรับความเร็วเพลงที่แถบเล่นเพลง) "
           "พอหยุดเพลงหรือไม่มีเพลงก็ปรับเองได้ตามปกติ");
    row.enabled_if(!locked, [&](gui::Ui& control) {
      control.row([&](gui::Ui& tempo) {
        // Read anew each frame, so the field also shows a tempo that was set elsewhere, such as by
        // a style or the song.
        double bpm = state.tempo_x100 / 100.0;
        if (gui::button(tempo, "−", {.tooltip = hint, .small = true}).clicked()) store_tempo(state, bpm - 1);
        if (gui::drag_value(tempo, bpm, slowest_bpm, fastest_bpm,
                            {.speed = 0.5, .decimals = 1, .suffix = " bpm"})
                .tooltip(hint)
                .changed()) {
          store_tempo(state, bpm);
        }
        if (gui::button(tempo, "+", {.tooltip = hint, .small = true}).clicked()) store_tempo(state, bpm + 1);
      });
    });
    if (locked) gui::label(row, tr("ล็อคตามเพลง"), 12, palette().sung);
    row.space(12);
    gui::label(row, tr("ระดับเสียง"), 14, palette().text);
    std::uint32_t volume = state.volume_x100;
    if (slider_row(row, volume, 0, 100, {.step = 1, .width = 110}).changed()) {
      state.volume_x100 = std::min<std::uint32_t>(volume, 100);
    }
  });
}

void beat_dots(gui::Ui& ui, const RhythmState& state) {
  // At least 1, because the count divides the position below, and at most 12, the limit of the
  // field that sets it.
  const std::uint32_t beats = std::clamp<std::uint32_t>(state.beats, 1, 12);
  const auto strip = ui.allocate({dot_step * static_cast<float>(beats), dot_step});
  const std::uint64_t tick = state.click_pos;
  // The click position counts twelfths of a beat. With four beats, position 40 is 40 / 12 = 3, the
  // fourth dot, and 4 twelfths into that beat.
  const std::uint64_t current = tick / 12 % beats;
  const Palette& colors = palette();
  const gui::Color idle = colors.light ? gui::Color::black_alpha(20) : gui::Color::white_alpha(30);
  for (std::uint32_t beat = 0; beat < beats; ++beat) {
    gui::Color fill = idle;
    if (state.metronome_on && beat == current) {
      // Brightest on the beat and dimmer towards the next: 1.0 at the first twelfth, 0.9 after
      // four and about 0.73 at the last.
      const float fade = 0.5f + 0.5f * (1 - 0.6f * static_cast<float>(tick % 12) / 12);
      // The first beat of the bar has a color of its own, so the bar can be counted by eye.
      fill = (beat == 0 ? colors.sung : colors.accent).faded(fade);
    }
    const gui::Vec2 center{strip.rect.left() + dot_step / 2 + dot_step * static_cast<float>(beat),
                           strip.rect.top() + dot_step / 2};
    ui.painter().disc(center, dot_radius, fill, {1, colors.line});
  }
}

void metronome_row(gui::Ui& ui, App& app) {
  RhythmState& state = app.rhythm.state;
  ui.row([&](gui::Ui& row) {
    // The caption is the same in every language.
    const std::string_view caption =
        state.metronome_on ? verbatim("เมโทรนอม: เปิด") : verbatim("เมโทรนอม: ปิด");
    if (switch_button(row, caption, state.metronome_on, {130, 28}, tr("เปิดหรือปิดเมโทรนอม (Alt M)"))) {
      toggle_metronome(app);
    }
    dim_label(row, tr("จังหวะต่อห้อง"));
    std::uint32_t beats = state.beats;
    // The field works on a copy, and the state is written only on a change and within 1 to 12.
    if (gui::drag_value(row, beats, 1, 12, {.speed = 0.1}).changed()) {
      state.beats = std::clamp<std::uint32_t>(beats, 1, 12);
    }
    beat_dots(row, state);
    row.space(6);
    // A reference into the settings, so the flip below changes the setting itself.
    auto& percussion = app.settings.pads.perc_on;
    const std::string_view percussion_hint =
        tr("เสียงเพอร์คัชชันที่โปรแกรมสร้างให้เอง (คองก้า ไข่เขย่า แทมบูริน คาวเบลล์ แบบที่มือกลองชอบใช้ "
           "เช่นในจังหวะสามช่า) ตีคลอไปกับเพลงตลอดเวลา ตามความเร็วและจังหวะห้องของเพลง (เช่น 4/4, 3/4, 6/8) · "
           "ใช้ได้กับทุกเพลง · ไม่ตีตอนเพลงหยุด · กดอีกครั้งเพื่อปิด");
    if (switch_button(row, percussion ? tr("เพอร์คัชชัน: เปิด") : tr("เพอร์คัชชัน: ปิด"), percussion, {140, 28},
                      percussion_hint)) {
      percussion = !percussion;
    }
  });
  // The dots move with the playing position and not with input, so new frames have to be asked for
  // while a rhythm or the metronome runs.
  if (state.metronome_on || state.style != 0) ui.ctx().request_repaint();
}

void follow_row(gui::Ui& ui, App& app) {
  auto& follow = app.settings.pads.metronome_follow;
  ui.row([&](gui::Ui& row) {
    const auto caption = follow ? tr("เมโทรนอมตามเพลง: เปิด") : tr("เมโทรนอมตามเพลง: ปิด");
    if (switch_button(row, caption, follow, {200, 28},
                      tr("เมโทรนอมเริ่มพร้อมเพลง ตีตามความเร็วของเพลง (รวมที่ปรับความเร็ว) และหยุดรอตอนเพลงหยุด"))) {
      follow = !follow;
    }
    // The status text explains following, so there is nothing to say while it is off.
    if (!follow) return;
    std::string status;
    // Tested in this order so that the hint names the first thing in the way: the metronome being
    // off, then no song tempo to follow. Otherwise the tempo is shown to the nearest whole number,
    // 119.6 as 120.
    if (!app.rhythm.state.metronome_on) {
      status = tr("กดเปิดเมโทรนอมด้านบนด้วย");
    } else if (const auto bpm = current_bpm(app)) {
      status = trf("ความเร็วเพลง {} bpm", std::lround(*bpm));
    } else {
      status = tr("รอเพลงเล่น…");
    }
    dim_label(row, status, 12);
  });
}

void click_route_row(gui::Ui& ui, App& app) {
  // Channels 3 and 4 are the second pair, so the output stream must have at least four.
  const bool has_pairs = app.synth.outputs.stream_channels >= 4;
  ui.row({.wrap = true, .spacing = 6}, [&](gui::Ui& row) {
    dim_label(row, tr("เสียงเมโทรนอมออกทาง"));
    for (const Route& route : routes) {
      const bool enabled = route.route != ClickRoute::pair || has_pairs;
      const bool current = app.settings.outputs.click_route == route.route;
      // A click on the route already in use ends here, so it asks for no pass and sets nothing
      // anew.
      if (switch_button(row, tr(route.caption), current, {0, 28}, tr(route.tooltip), enabled) && !current) {
        // The route changes only with a pass in hand, which is handed on to choose_click_route.
        // Without one the choice stays as it was.
        if (const auto pass = show_pass(app, LockedButton::sound_output))
          choose_click_route(app, route.route, *pass);
      }
    }
  });
}

void click_device_row(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("อุปกรณ์เสียงของเมโทรนอม"));
    const std::string shown = app.settings.outputs.click_device.value_or("");
    gui::combo_box(row, row.id("click-device"), shown, {.width = 300}, [&](gui::Ui& list) {
      for (const auto& name : list_outputs(app).names) {
        list.scope(name, [&](gui::Ui& entry) {
          // Leaves only this entry's function, and the loop goes on with the next name. Choosing
          // the device already in use does nothing.
          if (!gui::selectable(entry, name, name == shown).clicked() || name == shown) return;
          if (const auto pass = show_pass(app, LockedButton::sound_output))
            choose_click_device(app, name, *pass);
        });
      }
    });
  });
}

void window_content(gui::Ui& ui, App& app) {
  ui.set_width(content_width);
  title_row(ui, app);
  ui.space(6);
  style_picker(ui, app);
  tempo_row(ui, app);
  ui.space(6);
  metronome_row(ui, app);
  follow_row(ui, app);
  ui.space(6);
  click_route_row(ui, app);
  // The device matters for this one route only, so the row is hidden for the others.
  if (app.settings.outputs.click_route == ClickRoute::device) click_device_row(ui, app);
}

}  // namespace

void rhythm_window(gui::Context& ctx, App& app) {
  if (!app.practice.rhythm) return;
  const gui::Rect screen = ctx.screen();
  // The content scrolls beyond this height. A screen 720 high gives 660, which is also the
  // window's first height; one 1080 high gives 1020, and the window starts at 680. The floor of
  // 300 keeps it usable on a very low screen.
  const float most_height = std::max(screen.height() - 60, 300.0f);
  // First placed against the right: 580 from the edge at 540 wide leaves 40 free.
  gui::window(ctx, "rhythm-window",
              {.frame = panel_frame(margin),
               .default_pos = gui::Vec2{screen.right() - 580, screen.top() + 12},
               .default_size = {540, std::min(most_height, 680.0f)}},
              [&](gui::Ui& ui) {
                gui::scroll_area(ui, "rhythm-scroll", {.max_height = most_height},
                                 [&](gui::Ui& scroll) { window_content(scroll, app); });
              });
}

}  // namespace zov::player::ui
