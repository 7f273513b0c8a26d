// What a slot remembers of one MIDI channel. The defaults are the state after a reset.
#pragma once

#include <array>
#include <optional>

#include "voice/rpn.h"
#include "voice/voice.h"
#include "zov_synth/midi/message.h"

namespace zov::synth {

struct ChannelState {
  static constexpr std::uint8_t default_reverb = 40;

  std::optional<std::size_t> fixed_preset;   // pinned by the player; survives a reset
  std::optional<std::size_t> chosen_preset;  // by a program change
  std::optional<std::uint8_t> program;
  bool substituted = false;
  bool drum = false;
  bool sustain = false;

  // Controller values, as they were sent.
  std::uint8_t bank_msb = 0;
  std::uint8_t bank_lsb = 0;
  std::uint8_t modulation = 0;
  std::uint8_t volume = 127;
  std::uint8_t pan = 64;
  std::uint8_t expression = 127;
  std::uint8_t reverb = default_reverb;
  std::uint8_t chorus = 0;
  std::uint16_t bend = midi::bend_centre;
  RegisteredParameters rpn;

  // Stores a controller that acts on no voice directly; others are ignored.
  void set_controller(std::uint8_t controller, std::uint8_t value);
  // Leaves volume, pan, bank, program, bend range and tuning alone.
  void reset_controllers();

  float pan_position() const { return (pan - 64) / 63.0f; }
  float reverb_send() const { return reverb / 127.0f; }
  float chorus_send() const { return chorus / 127.0f; }
  ChannelDrive drive(float default_bend_range) const;
};

}  // namespace zov::synth
