// Strips, groups and the master section. Each setter limits its value, stores it and tells the engine.
// A strip, group or slot that does not exist is ignored.
#pragma once

#include <vector>

#include "zov_synth/params.h"

#include <optional>
#include <span>

#include "synth/synth_control.h"

namespace zov::player {

enum class StripKind { channel, piece };

struct AutoLevel {
  bool on = false;
  float target_db = -18;

  bool operator==(const AutoLevel&) const = default;
};

struct MasterEq {
  std::vector<float> gains;  // dB
  std::vector<float> qs;
  bool on = false;
};

struct Mixer {
  PerChannel<synth::StripParams> channels{};
  PerPiece<synth::StripParams> kit{};
  std::array<synth::GroupParams, mixer_group_count> groups{};
  synth::InsertSlots<synth::master_slot_count> inserts{};
  synth::FxParams fx;
  MasterEq master_eq;
  float volume = 0.8f;                      // 0 to 1
  std::optional<float> volume_before_mute;  // what turning the sound on again brings back; not sent
  AutoLevel auto_level;
  float midi_loud = 0;
  bool melody_off = false;
  bool lowspec = false;
  std::uint8_t enhance_mode = 0;
  std::uint8_t audio_steady = 0;       // also sets the buffer of the next output
  PerPiece<std::int32_t> kit_tune{};   // cents
  PerPiece<std::int32_t> kit_decay{};  // milliseconds
};

// Null when there is no such strip.
const synth::StripParams* find_strip(const SynthControl& synth, StripKind kind, std::size_t index);
void set_strip(SynthControl& synth, StripKind kind, std::size_t index, const synth::StripParams& strip);
// Strips beyond the end of a list keep their values.
void load_strips(SynthControl& synth, std::span<const synth::StripParams> channels,
                 std::span<const synth::StripParams> kit);
// The channels go back to their defaults and lose their pins. The drum pieces stay.
void reset_strips(SynthControl& synth);
void set_melody_off(SynthControl& synth, bool off);
bool any_strip_muted_or_soloed(const SynthControl& synth);

void set_group(SynthControl& synth, std::size_t group, const synth::GroupParams& params);

// These send what is stored.
void push_strip(SynthControl& synth, StripKind kind, std::size_t index);
void push_all_strips(SynthControl& synth);
void push_group(SynthControl& synth, std::size_t group);
void push_master_fx(SynthControl& synth, std::size_t slot);
void push_engine_settings(SynthControl& synth);  // all that belongs to no strip and no group

void set_master_fx(SynthControl& synth, std::size_t slot, const synth::InsertSlot& insert);
void set_send_fx(SynthControl& synth, const synth::FxParams& fx);
void set_master_volume(SynthControl& synth, float volume);
void set_master_eq(SynthControl& synth, std::span<const float> gains, std::span<const float> qs, bool on);
void set_kit_tune(SynthControl& synth, const PerPiece<std::int32_t>& cents);
void set_kit_decay(SynthControl& synth, const PerPiece<std::int32_t>& milliseconds);
void set_audio_steady(SynthControl& synth, std::uint8_t level);
void set_midi_loud(SynthControl& synth, float loudness);

// These send nothing when nothing changes, so they may be called every frame.
void set_low_spec(SynthControl& synth, bool on);
void set_auto_level(SynthControl& synth, AutoLevel level);
void set_enhance_mode(SynthControl& synth, std::uint8_t mode);

}  // namespace zov::player
