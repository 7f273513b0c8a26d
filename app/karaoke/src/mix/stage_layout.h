// The stage layout: each channel and drum piece of a MIDI song gets a place left to right and a distance,
// which becomes more reverb and a softer treble. Every change is noted, so that it can be taken back
// without losing what the user has changed by hand since.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/mixer.h"
#include "zov_synth/params.h"

namespace zov::player {

class App;
struct MixerState;

inline constexpr std::size_t stage_layout_count = 6;
// "ไม่จัดตำแหน่ง" to "สเตอริโอกว้าง", for `tr`.
extern const std::array<std::string_view, stage_layout_count> stage_layout_names;

struct StagePlacement {
  StripKind kind = StripKind::channel;
  std::size_t index = 0;
  float pan = 0;    // -1 to 1
  float depth = 0;  // -1 to 1
};

struct StageUndo {
  StripKind kind = StripKind::channel;
  std::size_t index = 0;
  synth::StripParams before;
  synth::StripParams after;
};

struct StageLog {
  std::optional<std::string> uid;  // of the song that was placed
  std::vector<StageUndo> undo;
  double wait_since = 0;  // while the song's instruments are still being chosen
};

struct StageSpot {
  float pan = 0;
  float depth = 0;
};

// The `index`th of `count` channels of a family, as a full band stands.
StageSpot stage_spot(std::size_t count, std::size_t index, std::size_t family);
// 0 the melody channel, 1 pianos … 16 percussive and effects, and any channel without a known program.
std::size_t stage_family(std::size_t channel, std::optional<std::uint8_t> program);
// Where the song's channels and drum pieces stand in a layout; none for layout 0.
std::vector<StagePlacement> stage_placements(const App& app, std::size_t layout);
// The strip as a placement leaves it.
synth::StripParams placed_strip(const synth::StripParams& strip, const StagePlacement& placement);

// Stores the layout, takes the last placement back and places the song anew.
void apply_stage_layout(App& app, std::size_t layout);
void undo_stage_layout(App& app);
// Takes a placement back from a mix, as `undo_stage_layout` does from the live one.
void undo_stage_layout(MixerState& mix, const StageLog& log);
// Once a frame: places a song without a locked mix once its instruments are known, or after a second.
void auto_stage_layout(App& app);

}  // namespace zov::player
