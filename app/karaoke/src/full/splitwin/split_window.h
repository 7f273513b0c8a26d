// The output split: parts of the MIDI music sent to outputs of their own on a card with many, for an
// outside mixing desk. The window also picks the sound card and how many of its channels are opened.
#pragma once

#include <array>
#include <cstdint>

#include "zov_gui/context.h"
#include "zov_synth/params.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

void split_window(gui::Context& ctx, App& app);

namespace splitwin {

struct SplitPreset {
  std::uint16_t keys, guitars, bass, orchestra, synths, kit, melody;
  std::uint16_t channels;  // that the card must have
};

// Everything on 1/2, then more and more apart.
extern const std::array<SplitPreset, 5> split_presets;
synth::SplitMap preset_map(std::size_t preset);

// Whether any sound goes to a pair that the card lacks now.
bool sends_past(const synth::SplitMap& map, std::size_t pairs);

// What plays on pair k, as the summary lists it; empty when nothing does.
std::string pair_summary(const synth::SplitMap& map, std::size_t pair);

}  // namespace splitwin
}  // namespace zov::player::ui
