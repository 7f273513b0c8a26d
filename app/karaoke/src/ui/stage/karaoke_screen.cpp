#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/product.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "mix/mixer_window.h"
#include "skin/skin.h"
#include "synth/transport.h"
#include "ui/background/backdrop.h"
#include "ui/ledsign/led_sign.h"
#include "ui/menus/menus.h"
#include "ui/overlay/overlay.h"
#include "ui/root/window_ids.h"
#include "ui/stage/beat.h"
#include "ui/stage/chords/chord_chart.h"
#include "ui/stage/score_banner.h"
#include "ui/stage/song_stage.h"
#include "ui/stage/stage.h"
#include "ui/stage/stage_clock.h"
#include "ui/stage/stage_ids.h"
#include "ui/window/full_screen.h"
#include "zov_base/numeric.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zov::player::ui {
namespace {

using gui::Vec2;

void take_pointer(gui::Ui& ui, gui::Rect stage, App& app, bool second_screen) {
  const auto response = ui.interact(stage, ui.id("stage"), gui::Sense::click);
  if (response.double_clicked()) toggle_full_screen(app, ui.ctx());
  const auto fill_menu = second_screen ? second_screen_menu : main_menu;
  response.context_menu([&](gui::Ui& menu) { fill_menu(menu, app); });
}

// Clear of the key that hides the bar, which sits in the main window's corner. It gives way to whatever would
// stand over it: a lyric line or a card's text, and the toasts and the LED sign, whose glass would let it
// show through.
void watermark(const gui::Context& ctx, const App& app, const gui::Painter& painter, gui::Rect stage,
               bool main_window, std::span<const gui::Rect> over_it) {
  const auto label = painter.layout(product_name, bounded(0.022f * stage.height(), 10, 24));
  const gui::Vec2 corner = stage.max - Vec2{main_window ? 48.0f : 14.0f, 10};
  const gui::Rect place = gui::Rect::anchored(corner, gui::Anchor::right_bottom, label.size());
  if (std::ranges::any_of(over_it, [&](gui::Rect text) { return text.intersects(place); })) return;
  // where the stack stood in the frame before, for it is drawn after the stage
  const auto toasts = app.toasts.shown.empty() ? std::nullopt : ctx.area_rect(gui::Id(toast_stack_id));
  if (toasts && toasts->intersects(place)) return;
  painter.text(place.min, label, gui::Color::white_alpha(48));
}

void clock_and_beat(gui::Ui& ui, gui::Rect stage, const App& app, const LyricPalette& colors) {
  const auto& settings = app.settings;
  float right = stage.right() - 18;
  if (settings.stage.show_clock) {
    const config::Skin skin = effective_skin(settings, app.host);
    const auto emblem = skin::is_decorated(skin) ? std::optional(skin) : std::nullopt;
    right = stage_clock(ui, {right, stage.top() + 8}, app.host.unix_time(), emblem).left() - 16;
  }
  if (settings.stage.show_beats && settings.ui.advanced && app.playing.current)
    beat_dots(ui.painter(), {right, stage.top() + 28}, app, colors);
}

// Gives where the chart stands, for the lyrics to keep clear of.
std::optional<gui::Rect> chord_chart(gui::Ui& ui, gui::Rect stage, const App& app) {
  const auto& settings = app.settings;
  if (!settings.chords.show || settings.chords.hidden || app.playing.song_done) return std::nullopt;
  const ChordChart chart{.chords = {app.playing.current->chords, app.synth.transport.key},
                         .time = song_position(app.synth),
                         .style = settings.chords.style,
                         .width_percent = settings.chords.box_pct};
  const auto rect = chord_chart_rect(stage, chart);
  if (!rect) return std::nullopt;
  paint_chord_chart(ui.painter(), stage, chart);
  ui.mark("chord-chart", *rect);
  return rect;
}

// How far the lyrics move down to clear the floating mixer, as it stood in the frame before; they glide
// there.
float mixer_drop(gui::Ui& ui, gui::Rect stage, const App& app) {
  float target = 0;
  if (const auto& mixer = app.mixer_window.floating) {
    const float size = bounded(0.085f * stage.height(), 26, 110) * app.settings.lyrics.scale;
    target = std::min(0.28f * stage.height(),
                      std::max(0.0f, mixer->bottom + 44 + 1.15f * size - stage.center().y));
  }
  return ui.ctx().animate(ui.id("mixer-drop"), target, 0.25f);
}

// Show mode's banner, where it stood in the frame before.
std::optional<gui::Rect> banner_over_stage(const gui::Context& ctx, const App& app) {
  if (!app.shell.show_lock) return std::nullopt;
  return ctx.area_rect(gui::Id(perform_banner_id));
}

void paint_stage(gui::Ui& ui, gui::Rect stage, App& app, bool second_screen) {
  auto& ctx = ui.ctx();
  const auto& colors = kept::lyric_palette.set(ctx, LyricPalette::from(app.settings));
  kept::kick_flash.set(ctx, kick_flash(ctx, app));
  clock_and_beat(ui, stage, app, colors);
  std::vector<gui::Rect> texts;
  if (app.score.banner) {
    score_banner(ui.painter(), stage, *app.score.banner, app.now, colors);
    ctx.request_repaint();
  } else if (app.playing.current) {
    const auto chart = second_screen ? std::nullopt : chord_chart(ui, stage, app);
    const auto live_box = second_screen ? std::nullopt : live_box_place(ctx, app);
    texts = song_stage(ui, stage, app, colors,
                       {.drop = second_screen ? 0 : mixer_drop(ui, stage, app),
                        .keep_clear = chart,
                        .over_title = second_screen ? std::nullopt : banner_over_stage(ctx, app),
                        .live_box = live_box});
    if (chart) texts.push_back(*chart);
    if (live_box) texts.push_back(*live_box);
  }
  // The sign's strip is nearly opaque, but not quite.
  if (const auto sign = ledsign::strip_on(app.settings.stage.led, stage, second_screen ? 1 : 0))
    texts.push_back(*sign);
  // Last, once the stage knows where its texts stand; it meets none of them, so it lies under them all the
  // same.
  watermark(ctx, app, ui.painter(), stage, !second_screen, texts);
  ledsign::draw(app.settings.stage.led, ctx, ui.painter(), stage, second_screen ? 1 : 0);
}

}  // namespace

void karaoke_screen(gui::Ui& ui, App& app, bool second_screen) {
  const auto stage = ui.take(ui.available_size());
  take_pointer(ui, stage, app, second_screen);
  ui.mark("stage", stage);
  ui.place(stage, [&](gui::Ui& inside) {
    inside.clip_to(stage);
    if (second_screen) {
      paint_backdrop(inside.ctx(), inside.painter(), stage, app);
      app.edition.decorate_backdrop(app, inside.ctx(), inside.painter(), stage);
    } else {
      quick_overlay(inside, app, stage);
    }
    paint_stage(inside, stage, app, second_screen);
  });
}

}  // namespace zov::player::ui
