#include "engine/channel_chase.h"

namespace zov::synth {
namespace {

namespace cc = midi::cc;

bool selects_rpn(std::uint8_t controller) {
  return controller == cc::rpn_msb || controller == cc::rpn_lsb;
}

bool selects_nrpn(std::uint8_t controller) {
  return controller == cc::nrpn_msb || controller == cc::nrpn_lsb;
}

// These mean something only in their place in the song: a pedal replayed would hang on to the next notes,
// and data would land on whichever parameter happened to be selected.
bool is_momentary(std::uint8_t controller) {
  return controller == cc::sustain || controller == cc::data_increment || controller == cc::data_decrement;
}

}  // namespace

void ChannelChase::take(MidiMessage message) {
  switch (message.kind()) {
    case midi::control_change: take_controller(message.data1, message.data2); break;
    case midi::program_change: program_ = message; break;
    case midi::pitch_bend: bend_ = message; break;
    default: break;
  }
}

void ChannelChase::take_controller(std::uint8_t controller, std::uint8_t value) {
  if (controller == cc::reset_controllers) return forget_reset_controllers();
  if (controller >= controllers_.size() || is_momentary(controller)) return;
  if (selects_rpn(controller) || selects_nrpn(controller)) {
    selection_touched_ = true;
    nrpn_selected_ = selects_nrpn(controller);
  }
  if (!rpn_.take(controller, value) || selects_nrpn(controller)) controllers_[controller] = value;
}

void ChannelChase::forget_reset_controllers() {
  for (const auto controller : {cc::modulation, cc::expression, cc::reverb_send, cc::chorus_send}) {
    controllers_[controller].reset();
  }
  bend_.reset();
  rpn_.deselect();
  nrpn_selected_ = false;
}

void ChannelChase::replay(std::size_t channel, Send send) const {
  const auto replay_controller = [&](std::uint8_t controller) {
    if (const auto value = controllers_[controller]) send(MidiMessage::control(channel, controller, *value));
  };
  // The bank counts only when it is there before the program.
  replay_controller(cc::bank_msb);
  replay_controller(cc::bank_lsb);
  if (program_) send(*program_);
  for (std::uint8_t controller = 1; controller < controllers_.size(); ++controller) {
    if (controller != cc::bank_lsb && !selects_nrpn(controller)) replay_controller(controller);
  }
  replay_parameters(channel, send);
  if (nrpn_selected_) {
    replay_controller(cc::nrpn_msb);
    replay_controller(cc::nrpn_lsb);
  }
  if (bend_) send(*bend_);
}

// Each parameter as its selection and its data, and then the selection that the song will go on with.
void ChannelChase::replay_parameters(std::size_t channel, Send send) const {
  const auto select = [&](std::uint16_t number) {
    send(MidiMessage::control(channel, cc::rpn_msb, static_cast<std::uint8_t>(number >> 7)));
    send(MidiMessage::control(channel, cc::rpn_lsb, number & 0x7F));
  };
  for (std::uint16_t number = 0; number < RegisteredParameters::known_count; ++number) {
    const auto& [msb, lsb] = rpn_.entry(number);
    if (msb || lsb) select(number);
    if (msb) send(MidiMessage::control(channel, cc::data_entry_msb, *msb));
    if (lsb) send(MidiMessage::control(channel, cc::data_entry_lsb, *lsb));
  }
  if (selection_touched_) select(rpn_.selected());
}

}  // namespace zov::synth
