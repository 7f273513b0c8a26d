#include "full/bar/bottom_bar.h"

#include <array>
#include <cmath>
#include <numbers>

#include "app/app.h"
#include "app/shell.h"
#include "command/command.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "full/bar/bar_ids.h"
#include "full/bar/bar_widgets.h"
#include "music/time_text.h"
#include "rhythm/song_beat.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"
#include "ui/stage/lyric_palette.h"
#include "ui/stage/stage_ids.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui {
namespace {

using gui::Vec2;

constexpr float seek_height = 16;
constexpr double motion_repaint = 0.033;  // seconds, about 30 frames a second
constexpr float least_middle = 80;
constexpr float middle_margin = 16;  // between the middle and the status icon or the strip's line
constexpr float divider_room = 48;   // from the strip's left end past its line
constexpr float status_room = 30;
constexpr float status_inset = 9;    // from the room's left end to the icon's
constexpr float line_inset = 10;     // from the strip's left end to its line
constexpr float time_slide = 80;     // how far the time moves right as the volume slides out
constexpr float time_clearance = 8;  // between it and what stands right of it

struct Bar {
  gui::Rect area;
  float row;  // the buttons' centre line
};

gui::Color track_colour() {
  return palette().light ? gui::Color::black_alpha(46) : gui::Color::white_alpha(70);
}

std::string clock_text(double seconds) {
  return minutes_seconds(std::round(std::max(seconds, 0.0)));
}

bool is_playing(const App& app) {
  return app.synth.transport.play_state == PlayState::playing;
}

double shown_position(const App& app) {
  if (app.shell.seek_preview) return *app.shell.seek_preview;
  return app.synth.transport.song ? song_position(app.synth) : 0;
}

void seek_strip(gui::Ui& ui, App& app, const Bar& bar) {
  const gui::Rect area = bar.area;
  const gui::Rect hit{area.min, {area.right(), area.top() + seek_height}};
  const gui::Response strip = ui.interact(hit, ui.id("seek"), gui::Sense::click_and_drag);
  const double length = app.synth.transport.song ? song_length(app.synth) : 0;
  const bool has_song = length > 0;
  const float t = ui.ctx().animate_bool(strip.id, has_song && (strip.hovered() || strip.held()));
  const gui::Painter& painter = ui.painter();
  const float top = area.top() + 5;
  painter.fill({{area.left(), top}, {area.right(), top + 3 + 2 * t}}, 2, track_colour());
  if (!has_song) return;

  const float width = area.width();
  const auto fraction_at = [&](Vec2 pointer) {
    return std::clamp((pointer.x - area.left()) / width, 0.0f, 1.0f);
  };
  const float played = static_cast<float>(std::clamp(shown_position(app) / length, 0.0, 1.0));
  const auto pointer = strip.pointer();
  if (strip.hovered() && pointer) {
    painter.fill({{area.left(), top}, {std::clamp(pointer->x, area.left(), area.right()), top + 3 + 2 * t}},
                 2, track_colour());
  }
  const gui::Color accent = palette().accent;
  painter.fill({{area.left(), top}, {area.left() + played * width, top + 3 + 2 * t}}, 2, accent);
  const Vec2 knob{std::clamp(area.left() + played * width, area.left() + 6, area.right() - 6),
                  top + (3 + 2 * t) / 2};
  const float radius = 5.5f + 2.5f * t;
  painter.disc(knob, radius, accent);
  const auto lit = accent.straight();
  const bool dark_accent = 0.2126f * lit[0] + 0.7152f * lit[1] + 0.0722f * lit[2] <= 118;
  painter.ring(knob, radius, {1.5f, (dark_accent ? gui::white : gui::black).faded(0.9f * t)});

  if (strip.dragged() && pointer) app.shell.seek_preview = fraction_at(*pointer) * length;
  if (strip.clicked() && pointer) seek(app.synth, std::clamp(fraction_at(*pointer) * length, 0.0, length));
  if (strip.drag_ended() && app.shell.seek_preview) {
    seek(app.synth, std::clamp(*app.shell.seek_preview, 0.0, length));
    app.shell.seek_preview.reset();
  }
  if (strip.hovered() && pointer) strip.tooltip(clock_text(fraction_at(*pointer) * length));
}

void transport(gui::Ui& ui, App& app, const Bar& bar) {
  const float left = bar.area.left();
  const bool playing = is_playing(app);
  const Vec2 play_at{left + 40, bar.row};
  const gui::Response play =
      ui.interact(gui::Rect::centered(play_at, {46, 40}), ui.id("play"), gui::Sense::click);
  const gui::Color ink = bar::paint_bar_button(ui.painter(), play.rect, play.hovered(), playing, true);
  ui.painter().text(play_at + Vec2{playing ? 0.0f : 2.0f, 0}, gui::Anchor::center,
                    playing ? bar::glyph::pause : bar::glyph::play, 23, ink);
  play.tooltip(playing ? tr("พัก (F6)") : tr("เล่น (F5)"));
  // The play button reaches 2 points lower than the others; its caption keeps the same gap below it, where
  // the marks stacked over a Lao word have room.
  bar::caption(ui, play_at + Vec2{0, 2}, playing ? tr("พัก") : tr("เล่น"));
  if (play.clicked()) run_command(app, Command::play_pause);

  const bool can_stop = playing || app.synth.transport.play_state == PlayState::paused;
  const Vec2 stop_at{left + 88, bar.row};
  if (bar::button(ui, "stop", stop_at, bar::glyph::stop, false, can_stop)
          .tooltip(tr("หยุดและกลับไปต้นเพลง (F7)"))
          .clicked()) {
    run_command(app, Command::stop);
  }
  bar::caption(ui, stop_at, tr("หยุด"));
  if (bar::button(ui, "next", {left + 128, bar.row}, bar::glyph::next, false, !app.queue.songs.empty())
          .tooltip(tr("เพลงถัดไปในคิว (End)"))
          .clicked()) {
    run_command(app, Command::next);
  }
}

void set_volume(App& app, float volume) {
  set_master_volume(app.synth, std::clamp(volume, 0.0f, 1.0f));
}

// Gives how far the slider has slid out, 0 to 1.
float volume(gui::Ui& ui, App& app, const Bar& bar) {
  gui::Context& ctx = ui.ctx();
  const float x = bar.area.left() + 168;
  const float y = bar.row;
  bool& held = kept::bar_volume_held.at(ctx);
  const auto pointer = ctx.input().pointer.pos;
  const bool near = pointer && pointer->x >= x - 17 && pointer->x <= x + 103 && pointer->y >= y - 20 &&
                    pointer->y <= y + 20;
  const float e = ctx.animate(ui.id("volume-open"), near || held ? 1 : 0, 0.15f);

  const float level = app.synth.mixer.volume;
  const bool muted = level <= muted_volume;
  const gui::Response speaker = bar::button(ui, "volume-icon", {x, y}, bar::glyph::speaker, false);
  if (muted) ui.painter().line({x - 9, y + 9}, {x + 9, y - 9}, {2, palette().danger});
  speaker.tooltip(muted ? tr("เปิดเสียง") : tr("ปิดเสียง"));
  if (speaker.clicked()) run_command(app, Command::mute);
  if (e <= 0.02f) {
    held = false;
    return e;
  }

  const float from = x + 25;
  const float to = from + 72 * e;
  // A press puts the volume under the pointer, and a drag takes it along. The arrow keys stay the stage's:
  // Up and Down open the queue, Shift with them steps the volume.
  double level_now = app.synth.mixer.volume;
  const gui::Response slider =
      gui::value_drag(ui, {{from - 4, y - 14}, {to + 6, y + 14}}, ui.id("volume-slider"), level_now,
                      {.law = gui::Law::linear(0, 1), .inset = {4, 6, 0, 0}, .takes_keys = false});
  held = slider.held();
  if (slider.changed()) set_volume(app, static_cast<float>(level_now));
  const float shown = std::clamp(app.synth.mixer.volume, 0.0f, 1.0f);
  const gui::Painter& painter = ui.painter();
  painter.fill({{from, y - 2}, {to, y + 2}}, 2, track_colour());
  painter.fill({{from, y - 2}, {from + shown * (to - from), y + 2}}, 2, palette().text);
  painter.disc({from + shown * (to - from), y}, 6 * e, palette().text);
  slider.tooltip(tr("ระดับเสียงดนตรี"));
  return e;
}

// Gives its right edge.
float time_box(gui::Ui& ui, const App& app, const Bar& bar, float slide) {
  const gui::Painter& painter = ui.painter();
  const float left = bar.area.left() + 196 + time_slide * slide;
  const double length = app.synth.transport.song ? song_length(app.synth) : 0;
  const gui::TextLayout elapsed = painter.layout(clock_text(shown_position(app)), gui::monospace(16));
  const gui::TextLayout total = painter.layout(" / " + clock_text(length), gui::monospace(13));
  const gui::Rect box{{left, bar.row - 15}, {left + elapsed.width() + total.width() + 20, bar.row + 15}};
  painter.box(box, 2, palette().ink, {1, gui::Color::black_alpha(170)});
  painter.text({left + 10, bar.row}, gui::Anchor::left_center, elapsed, palette().text);
  painter.text({left + 10 + elapsed.width(), bar.row}, gui::Anchor::left_center, total, palette().dim);
  return box.right();
}

std::string_view no_device_text(const App& app) {
  constexpr std::string_view thai = "ไม่มีอุปกรณ์เสียง — เนื้อร้องยังเดินตามเพลง";
  switch (app.settings.ui.language) {
    case config::Lang::english: return "No audio device — lyrics still follow the song";
    case config::Lang::lao: return tr(thai);
    case config::Lang::thai: break;
  }
  return thai;
}

// Gives the cursor, moved past the icon when there is one.
float status_icon(gui::Ui& ui, const App& app, const Bar& bar, float cursor) {
  std::string_view face;
  gui::Color colour;
  std::string hint;
  if (is_rack_loading(app.synth)) {
    face = bar::glyph::loading, colour = palette().dim, hint = tr("กำลังโหลด SoundFont…");
  } else if (app.synth.outputs.output_error) {
    face = bar::glyph::warning, colour = palette().danger;
    hint = fmt::format("{}\n{}", no_device_text(app), *app.synth.outputs.output_error);
  } else {
    return cursor;
  }
  const Vec2 centre{cursor - 10, bar.row};
  ui.interact(gui::Rect::centered(centre, {22, 22}), ui.id("status"), gui::Sense::hover).tooltip(hint);
  ui.painter().text(centre, gui::Anchor::center, face, 19, colour);
  return cursor - status_room;
}

float positive_fraction(double x) {
  return static_cast<float>(x - std::floor(x));
}

constexpr int most_columns = 80;
constexpr int wave_speeds = 5;

struct Turn {
  float sin;
  float cos;

  static Turn of(float angle) { return {std::sin(angle), std::cos(angle)}; }
  // The sine of this angle plus `by`'s.
  float sin_plus(Turn by) const { return sin * by.cos + cos * by.sin; }
};

// Each column's two waves run at one of five speeds, shifted by phases of the column's own, the same in
// every frame: the waves of the five speeds are turned by the phases, which are worked out once, so that a
// frame takes twenty sines and cosines rather than two sines a column (of up to 80, each costly on Windows).
const std::array<std::array<Turn, 2>, most_columns>& column_phases() {
  static const auto phases = [] {
    std::array<std::array<Turn, 2>, most_columns> made{};
    for (int i = 0; i < most_columns; ++i) {
      made[static_cast<std::size_t>(i)] = {Turn::of(1.7f * static_cast<float>(i)),
                                           Turn::of(2.3f * static_cast<float>(i))};
    }
    return made;
  }();
  return phases;
}

void beat_visualizer(gui::Ui& ui, const App& app, const Bar& bar, float from, float to) {
  gui::Context& ctx = ui.ctx();
  const float top = bar.area.top() + 21;
  const float bottom = bar.area.bottom() - 17;
  const float height = bottom - top;
  const int columns = std::clamp(static_cast<int>(std::floor((to - from) / 18)), 8, most_columns);
  const int rows = std::clamp(static_cast<int>(std::floor(height / 6)), 4, 16);
  const float column_width = (to - from) / columns;
  const float row_height = height / rows;
  const bool playing = is_playing(app);
  const double beat = app.playing.current ? beat_position(app).beats : 0;

  float level = 0;
  if (playing) {
    const auto peak = app.synth.live.main_peak.load();
    const float loudest = std::max(peak.left, peak.right);
    level = loudest <= 0.00001f ? 0.4f : 0.6f * meter_fraction(loudest) + 0.4f;
  }
  const float after_beat = 1 - positive_fraction(beat);
  const float bar_start = std::clamp(
      1 - static_cast<float>(std::fmod(beat, 4.0) < 0 ? std::fmod(beat, 4.0) + 4 : std::fmod(beat, 4.0)),
      0.0f, 1.0f);
  const float pulse =
      playing ? std::clamp(0.6f * after_beat * after_beat + 0.4f * bar_start * bar_start, 0.0f, 1.0f) : 0;
  const gui::Painter& painter = ui.painter();
  constexpr float tau = 2 * std::numbers::pi_v<float>;
  const float b = static_cast<float>(beat);
  std::array<std::array<Turn, 2>, wave_speeds> waves;
  for (int k = 0; k < wave_speeds; ++k) {
    const float speed = 0.5f + 0.5f * static_cast<float>(k);
    waves[static_cast<std::size_t>(k)] = {Turn::of(tau * speed * b), Turn::of(tau * (speed + 1) * b * 0.5f)};
  }
  for (int i = 0; i < columns; ++i) {
    const auto& wave = waves[static_cast<std::size_t>((7 * i) % wave_speeds)];
    const auto& phase = column_phases()[static_cast<std::size_t>(i)];
    const float w1 = 0.5f + 0.5f * wave[0].sin_plus(phase[0]);
    const float w2 = 0.5f + 0.5f * wave[1].sin_plus(phase[1]);
    const float target = std::clamp(
        (0.1f + 0.4f * w1 + 0.15f * w2 + 0.35f * after_beat * after_beat + 0.25f * bar_start * bar_start) *
            level,
        0.0f, 1.0f);
    const float shown = ctx.animate(kept::bar_eq.with(i).id, target, 0.04f);
    const int lit = static_cast<int>(std::lround(shown * rows));
    for (int j = 0; j < rows; ++j) {
      const float share = static_cast<float>(j) / rows;
      const gui::Color base = share < 0.62f   ? gui::Color::rgb(46, 209, 108)
                              : share < 0.85f ? gui::Color::rgb(255, 210, 63)
                                              : gui::Color::rgb(255, 69, 69);
      const float opacity = j < lit ? 0.5f + 0.45f * pulse : 0.07f + 0.1f * pulse;
      painter.fill({{from + i * column_width + 2, bottom - (j + 1) * row_height + 1.5f},
                    {from + (i + 1) * column_width - 2, bottom - j * row_height - 1.5f}},
                   base.faded(opacity));
    }
  }
}

void up_next(gui::Ui& ui, const App& app, const Bar& bar, float from, float to) {
  const gui::Painter& painter = ui.painter();
  std::optional<gui::TextLayout> label;
  if (!app.queue.songs.empty()) label = painter.layout(tr("ถัดไป"), 12);
  const float label_width = label ? label->width() + 10 : 0;
  // A text longer than the middle is cut short with an ellipsis, so that it stays inside its pill and off
  // the icons beside it.
  const gui::TextOptions fit = gui::elided(std::max(to - from - 8 - label_width, 0.0f));
  const gui::TextLayout main =
      label ? painter.layout(app.queue.songs.front().title, 14, fit)
            : painter.layout(app.playing.current ? tr("คิวว่าง") : tr("พิมพ์ชื่อเพลงเพื่อค้นหา"), 14, fit);
  const float width = label_width + main.width();
  const float start = std::max(from, (from + to) / 2 - width / 2);
  const gui::Rect pill{{start - 14, bar.row - 14}, {std::min(start + width + 8, to) + 6, bar.row + 14}};
  const LyricPalette* lyrics = kept::lyric_palette.find(ui.ctx());
  painter.box(pill, 3, palette().ink.faded(0.94f),
              {1.5f, lyrics ? lyrics->sung : gui::Color::rgb(255, 176, 59)});
  if (label) painter.text({start, bar.row}, gui::Anchor::left_center, *label, palette().dim);
  painter.text({start + label_width, bar.row}, gui::Anchor::left_center, main, palette().text);
}

}  // namespace

// Five points above the middle of the room below the seek strip, 39 below the top of the 74-point bar: the
// captions under the buttons keep every mark below a Thai or Lao word whole, the lowest Lao ones in the
// window's last row of pixels.
float bar_row_y(gui::Rect area) {
  return (area.top() + 16 + area.bottom() - 2) / 2 - 5;
}

void bottom_bar(gui::Ui& ui, App& app) {
  const Bar bar{.area = ui.max_rect(), .row = bar_row_y(ui.max_rect())};
  ui.interact(bar.area, ui.id("bar"), gui::Sense::click).context_menu([&](gui::Ui& menu) {
    main_menu(menu, app);
  });

  seek_strip(ui, app, bar);
  transport(ui, app, bar);
  const float slide = volume(ui, app, bar);
  const float time_right = time_box(ui, app, bar, slide);
  const float middle_from = time_right + 24;

  // The strip ends where the time, slid all the way out, still keeps clear of its line and the status icon;
  // reckoned so, what it holds does not change as the volume slides out.
  const bool status_shown = is_rack_loading(app.synth) || app.synth.outputs.output_error;
  const float time_reach = time_right + time_slide * (1 - slide) + time_clearance;
  const float strip_least =
      time_reach + (status_shown ? divider_room + status_room - status_inset : line_inset);
  float cursor = command_strip(ui, app, bar.area.right() - 20, bar.row, strip_least);
  ui.painter().vline(cursor - 10, bar.row - 14, bar.row + 14, {1, palette().line});
  cursor = status_icon(ui, app, bar, cursor - divider_room);
  group_popup(ui, app, bar.area, bar.row);

  const float middle_to = cursor - middle_margin;
  if (middle_to - middle_from >= least_middle) {
    beat_visualizer(ui, app, bar, middle_from, middle_to);
    up_next(ui, app, bar, middle_from, middle_to);
    if (is_playing(app)) ui.ctx().request_repaint(motion_repaint);
  }
}

}  // namespace zov::player::ui
