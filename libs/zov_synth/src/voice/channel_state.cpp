/*
 * Files incoming controller values into plain fields and turns them into the factors that drive a
 * channel's voices.
 */
#include "voice/channel_state.h"

#include <cmath>

namespace zov::synth {
namespace {

// The full 127 gives 1, and 64 gives about 0.25, roughly 12 dB down.
float squared_gain(std::uint8_t value) {
  const float share = value / 127.0f;
  return share * share;
}

}  // namespace

void ChannelState::set_controller(std::uint8_t controller, std::uint8_t value) {
  switch (controller) {
    case midi::cc::bank_msb: bank_msb = value; break;
    case midi::cc::bank_lsb: bank_lsb = value; break;
    case midi::cc::modulation: modulation = value; break;
    case midi::cc::volume: volume = value; break;
    case midi::cc::pan: pan = value; break;
    case midi::cc::expression: expression = value; break;
    case midi::cc::reverb_send: reverb = value; break;
    case midi::cc::chorus_send: chorus = value; break;
    default: rpn.take(controller, value);
  }
}

void ChannelState::reset_controllers() {
  bend = midi::bend_centre;
  modulation = 0;
  expression = 127;
  reverb = default_reverb;
  chorus = 0;
  rpn.deselect();
}

ChannelDrive ChannelState::drive(float default_bend_range) const {
  // The wheel is -1 at a bend of 0 and 0 at the centre. With a range of 2 semitones, -1 gives
  // 2^(-2/12), about 0.891. A range set on the channel takes precedence over the default.
  const double wheel = (bend - midi::bend_centre) / double{midi::bend_centre};
  const double semitones = wheel * rpn.bend_semitones().value_or(default_bend_range);
  return {.bend_ratio = wheel == 0 ? 1 : std::exp2(semitones / 12),
          .gain = squared_gain(volume) * squared_gain(expression),
          .mod_wheel = modulation / 127.0f};
}

}  // namespace zov::synth
