// The live spectrum behind an EQ graph: the engine copies one strip's sound while a graph asks for it, and
// the graph shows that sound as a filled area of 280 bands.
#pragma once

#include <span>

#include "app/app.h"
#include "synth/spectrum.h"
#include "ui/kit.h"
#include "ui/memory_id.h"

namespace zov::player::ui::stripeq {

// What the tap copies: a channel, a drum piece, a group bus or a stem layer.
inline constexpr std::uint32_t piece_tap(std::size_t piece) {
  return static_cast<std::uint32_t>(16 + piece);
}
inline constexpr std::uint32_t group_tap(std::size_t group) {
  return static_cast<std::uint32_t>(100 + group);
}
inline constexpr std::uint32_t stem_tap(std::size_t layer) {
  return static_cast<std::uint32_t>(200 + layer);
}

using SpectrumMemory = MemoryId<std::optional<spectrum::SpectrumState>>;

// Asks the engine for the strip's sound for the next 400 blocks, analyses what came since the last frame,
// and gives the 280 bands from 0 to 1. Graphs that share `memory` share one analyser. Asks for the next
// frame at once, so that the picture keeps moving.
spectrum::Bands live_spectrum(App& app, gui::Ui& ui, std::uint32_t tap, SpectrumMemory memory);

// Whether the strip has brought no sound: every band of the analyser at `memory` shows digital silence,
// which reads below -100 dB however the bands are tilted.
bool spectrum_silent(gui::Context& ctx, SpectrumMemory memory);

// Draws the bands as an area over `rect`, in `color`; a list of any other length draws nothing.
void paint_spectrum(const gui::Painter& painter, gui::Rect rect, std::span<const float> values,
                    gui::Color color);

}  // namespace zov::player::ui::stripeq
