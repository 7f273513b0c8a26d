// Where the mixer stands: docked along the bottom, or floating over the stage.
#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "full/mixer/mixer.h"
#include "full/mixer/strip_widgets.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "stems/stems.h"
#include "zov_base/numeric.h"

namespace zov::player::ui::mixer {
namespace {

constexpr std::string_view floating_mixer_id = "mixer";
constexpr std::string_view stage_box_id = "livebox";

float tallest(const App& app) {
  if (app.stems.has_tracks()) return 572;
  return app.settings.mixer.compact ? 600 : 630;
}

// The stage's key and volume box comes anew with each song, and so in front of the mixer; where the two meet,
// the mixer is put back on top, as it lies over the rest of the stage.
void keep_over_stage_box(gui::Context& ctx, gui::Rect mixer) {
  const auto layers = ctx.visible_layers(gui::Order::middle);
  const auto named = [&](gui::Id id) {
    return std::ranges::find_if(layers, [&](const gui::VisibleLayer& shown) { return shown.layer.id == id; });
  };
  const auto box = named(stage_box_id);
  const auto self = named(floating_mixer_id);
  if (box != layers.end() && self != layers.end() && box > self && box->rect.intersects(mixer))
    ctx.raise(self->layer);
}

}  // namespace

MixerPlace mixer_place(const App& app) {
  if (!app.mixer_window.open) return MixerPlace::hidden;
  // Unless it is kept, it steps aside for the song search and for the overlay.
  if (!app.settings.mixer.keep && (app.search.is_active() || app.overlay.open)) return MixerPlace::hidden;
  return app.settings.mixer.docked ? MixerPlace::docked : MixerPlace::floating;
}

void docked_mixer(gui::Ui& root, App& app) {
  const float height = bounded(0.6f * root.max_rect().height(), 300, tallest(app));
  root.bottom_panel(height, [&](gui::Ui& panel) {
    paint_card(panel.painter(), panel.max_rect(), 0);
    gui::scroll_area(panel, "mixer-dock", {.horizontal = true, .vertical = true}, [&](gui::Ui& inner) {
      strip_area(app, inner, panel.max_rect().width(), panel.max_rect().height());
    });
  });
}

void floating_mixer(gui::Context& ctx, App& app, bool shown) {
  app.mixer_window.floating.reset();
  if (!shown) return;
  const gui::Rect screen = ctx.screen();
  const float width = bounded(screen.width() - 32, 320, 2000);
  const float height = bounded(0.6f * screen.height(), 300, tallest(app));
  const gui::Response window = gui::window(
      ctx, floating_mixer_id,
      // The card is painted over the window as it came out, which the strips may have made taller.
      {.frame = gui::Frame{.background = [](const gui::Painter& painter,
                                            gui::Rect rect) { paint_card(painter, rect, 14); }},
       .default_pos = gui::Vec2{screen.center().x - width / 2, screen.min.y + 8},
       .default_size = {width, height},
       .min_size = {320, 140}},
      [&](gui::Ui& body) { floating_window_body(app, body); });
  keep_over_stage_box(ctx, window.rect);
  const gui::Rect rect = window.rect;
  app.mixer_window.floating = MixerWindow::Place{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

}  // namespace zov::player::ui::mixer
