// The side of `SynthControl` that only this folder sees: the link, the streams, and what the engine holds.
#pragma once

#include <map>
#include "synth/loop_thread.h"

#include "synth/synth_control.h"
#include "zov_synth/device/audio_stream.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/engine/engine_link.h"
#include "zov_synth/params.h"

namespace zov::player {

// The kind of effect that was last built for each position of a chain.
using BuiltKinds = std::array<std::optional<synth::InsertKind>, synth::fx_slot_count + synth::rig_slot_count>;

// A strip of the engine, which has a full set in each slot.
struct EngineStrip {
  std::size_t slot = 0;
  std::size_t strip = 0;

  auto operator<=>(const EngineStrip&) const = default;
};

// Times are on the UI clock.
struct OutputWatch {
  std::uint32_t callbacks = 0;
  std::uint32_t errors = 0;
  double callback_seen_at = 0;
  double check_after = 0;
};

struct EngineHost {
  synth::audio::AudioBackend* backend = nullptr;
  synth::EngineLink link = synth::make_engine_link();
  std::shared_ptr<synth::ClickQueue> click_buffer =
      std::make_shared<synth::ClickQueue>(synth::click_queue_capacity);

  std::uint32_t load_serial = 0;  // of the last song sent
  double sought = 0;              // where that song will be once the engine has it
  std::map<EngineStrip, BuiltKinds> strip_kinds;
  std::array<BuiltKinds, mixer_group_count> group_kinds{};
  std::optional<OutputWatch> watch;  // none until the first frame of an output

  std::optional<LoopThread> garbage;
  std::optional<LoopThread> silent_engine;
  std::optional<synth::audio::AudioStream> stream;
  std::optional<synth::audio::AudioStream> click;
  std::optional<synth::audio::AudioStream> mic;
};

}  // namespace zov::player
