// What the skipped part of a song has left set on one channel, and the few messages that set it again.
#pragma once

#include <array>
#include <optional>

#include "voice/rpn.h"
#include "zov_base/function_ref.h"
#include "zov_synth/engine/midi_message.h"

namespace zov::synth {

class ChannelChase {
 public:
  using Send = FunctionRef<void(MidiMessage)>;

  // A message of this channel, with its data bytes masked.
  void take(MidiMessage message);
  void replay(std::size_t channel, Send send) const;

 private:
  void take_controller(std::uint8_t controller, std::uint8_t value);
  void forget_reset_controllers();
  void replay_parameters(std::size_t channel, Send send) const;

  // The higher numbers are channel modes, which are acts and not settings.
  std::array<std::optional<std::uint8_t>, midi::cc::all_sound_off> controllers_{};
  std::optional<MidiMessage> program_;
  std::optional<MidiMessage> bend_;
  RegisteredParameters rpn_;
  bool selection_touched_ = false;
  bool nrpn_selected_ = false;
};

}  // namespace zov::synth
