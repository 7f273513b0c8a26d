// The eight-point EQ of one mixer strip or group bus: a response graph with draggable points over the strip's
// live spectrum, and a table of every band and both cut filters. The strip and group EQ windows hold it.
#pragma once

#include <cstddef>
#include <string>

#include "app/app.h"
#include "mix/mixer_window.h"
#include "ui/kit.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stripeq {

enum class EqKind : std::uint8_t { channel, piece, group };

struct EqTarget {
  EqKind kind = EqKind::channel;
  std::size_t index = 0;  // channel 0 to 15, drum piece 0 to 13, group 0 to 5
};

EqTarget eq_target(StripRef strip);

// The whole editor, top to bottom; it sends what changed this frame, and nothing otherwise.
void eq_graph(App& app, gui::Ui& ui, EqTarget target);

// "แชนแนล 3  ·  Piano", or "ชุดกลอง  ·  Kick" for a drum piece.
std::string strip_title(const App& app, StripKind kind, std::size_t index);

// The strip's EQ with every band back at its start and the cut filters off; gains, pan, sends, inserts and
// the EQ switch stay.
synth::StripParams with_eq_reset(synth::StripParams strip);
// No gain away from 0 dB, and neither cut filter on.
bool eq_is_flat(const synth::StripParams& strip);

// The band grid: cut filters, the four main bands and the four extra points. True when a field changed.
bool eq_band_table(gui::Ui& ui, synth::StripParams& strip);

// One row of the band grid: the label, the frequency, the gain and, when given, the Q. It edits in place
// and ends the row; true when a field changed.
bool band_slider(gui::Ui& ui, std::string_view label, float& hz, float lowest_hz, float highest_hz, float& db,
                 float* q);
// The cells of a cut filter: a button that switches it on while it is off, else its frequency and a button
// that switches it off. True when it changed.
bool cut_filter(gui::Ui& ui, float& hz, float lowest_hz, float highest_hz, bool off, float on_hz,
                float off_hz);

}  // namespace zov::player::ui::stripeq
