/*
 * Points the synth's scope at one tap, turns its newest samples into display bands, and paints
 * them as a filled area. The smoothing state lives in a SpectrumMemory slot of the gui context,
 * which live_spectrum updates and spectrum_silent then reads.
 */
#include "full/stripeq/live_spectrum.h"

#include <algorithm>

#include "synth/output.h"
#include "synth/synth_control.h"
#include "zov_gui/mesh.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui::stripeq {
namespace {

constexpr std::uint32_t keep_alive_blocks = 400;
constexpr float silence_db = -100;

}  // namespace

spectrum::Bands live_spectrum(App& app, gui::Ui& ui, std::uint32_t tap, SpectrumMemory memory) {
  gui::Context& ctx = ui.ctx();
  synth::ScopeLive& scope = app.synth.live.scope;
  scope.source.store(tap);
  // Refilled on each call, so the request lasts as long as the graph is being drawn.
  scope.blocks.store(keep_alive_blocks);
  // Read once, so follow and newest_samples work from the same position.
  const std::uint32_t counter = scope.pos.load();
  std::optional<spectrum::SpectrumState>& state = memory.at(ctx);
  const spectrum::Bands bands = spectrum::follow(
      state, counter, [&](spectrum::Window& window) { spectrum::newest_samples(scope, counter, window); },
      app.synth.outputs.rate, ctx.time(), ctx.dt());
  // The picture has to move even without user input.
  ctx.request_repaint();
  return bands;
}

bool spectrum_silent(gui::Context& ctx, SpectrumMemory memory) {
  const auto* state = memory.find(ctx);
  // No state yet counts as silent, and the negated comparison makes a NaN level count as silent
  // too.
  return !state || !*state ||
         std::ranges::all_of((*state)->display, [](float db) { return !(db > silence_db); });
}

void paint_spectrum(const gui::Painter& painter, gui::Rect rect, std::span<const float> values,
                    gui::Color color) {
  if (values.size() != spectrum::band_count) return;
  const float step = rect.width() / static_cast<float>(spectrum::band_count);
  const float bottom = rect.bottom();
  const gui::Color foot = color.faded(0.05f);
  gui::Mesh area;
  area.vertices.reserve(2 * values.size());
  area.indices.reserve(6 * (values.size() - 1));
  std::vector<gui::Vec2> tops(values.size());
  for (std::size_t j = 0; j < values.size(); ++j) {
    const float v = std::isfinite(values[j]) ? values[j] : 0;
    const float x = rect.left() + step * (static_cast<float>(j) + 0.5f);
    // A full value of 1 reaches 92% of the height, which leaves a little room above the peak.
    tops[j] = {x, bottom - v * rect.height() * 0.92f};
    area.add_vertex(tops[j], color.faded(0.55f).faded(0.4f + 0.6f * std::clamp(v, 0.0f, 1.0f)));
    area.add_vertex({x, bottom}, foot);
    if (j > 0) {
      // Each band adds its top vertex, then its foot, so tops have even indices. For j = 1 the
      // quad is 0, 2, 3, 1, joining it to band 0.
      const auto top = static_cast<std::uint32_t>(2 * j);
      area.add_quad(top - 2, top, top + 1, top - 1);
    }
  }
  painter.mesh(std::move(area));
  painter.polyline(tops, {3, color.faded(0.18f)});
  painter.polyline(tops, {1.3f, color.faded(0.85f)});
}

}  // namespace zov::player::ui::stripeq
