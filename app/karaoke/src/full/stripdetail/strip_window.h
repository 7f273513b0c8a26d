// The detail window of one channel or drum-piece strip: level and pan, the EQ, a drum piece's tuning, meters
// with the live sound, the notes or the kit, and the strip's effects. It edits a copy of the strip every
// frame and sends the copy when it differs, unless the song's mix is locked.
#pragma once

#include <cstddef>
#include <optional>

#include "gear/insert_catalogue.h"
#include "mix/mixer_window.h"
#include "synth/synth_control.h"
#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::stripdetail {

// Drum pieces and the drum channel are drums; other channels by the program they play now.
player::gear::InsertFamily strip_family(const SynthControl& synth, StripRef target);

// The tuning and ring of a piece as its knobs show them: a stored decay of 0 (the sample's own) at the top.
struct PieceSound {
  float tune = 0;   // cents
  float ring = 0;   // ms
  float punch = 0;  // dB, of the strip's first punch effect
};
PieceSound piece_sound(const SynthControl& synth, const synth::StripParams& strip, std::size_t piece);
// What the knobs moved, written back: the tuning and decay of the piece into the kit's, the punch into the
// strip's effects. A value that no knob moved keeps what was stored, even where the knobs cannot show it.
void write_piece_sound(const PieceSound& before, const PieceSound& after, std::size_t piece,
                       PerPiece<std::int32_t>& tunings, PerPiece<std::int32_t>& decays,
                       synth::StripParams& strip);
// The lowest key of the default drum map that plays the piece.
std::uint8_t piece_key(std::size_t piece);

void show_strip_window(gui::Context& ctx, App& app);
void strip_window_content(gui::Ui& ui, App& app, StripRef target);
void strip_body(gui::Ui& ui, App& app, StripRef target);
void strip_header(gui::Ui& ui, App& app, StripRef target);
void strip_columns(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited);
void strip_sound_section(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited);
void strip_eq_row(gui::Ui& ui, App& app, StripRef target, synth::StripParams& edited);
void drum_piece_row(gui::Ui& ui, App& app, std::size_t piece, PerPiece<std::int32_t>& tunings,
                    PerPiece<std::int32_t>& decays, synth::StripParams& edited);
void strip_meter_section(gui::Ui& ui, App& app, StripRef target);
void strip_reset_row(gui::Ui& ui, const synth::StripParams& before, synth::StripParams& edited);

}  // namespace zov::player::ui::stripdetail
