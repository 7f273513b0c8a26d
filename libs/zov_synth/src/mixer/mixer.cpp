/*
 * Gathers the sound of all slots into the output pairs, block by block. begin_block clears the
 * buses and sends, render_slots adds one stretch of the block at a given offset, finish_music runs
 * the shared effects, and limit ends the block. Within a stretch, each strip's signal passes its
 * fader and goes either to a group or straight to output pairs, and then feeds the reverb and
 * chorus sends. The groups fold into the main pair once every slot has been added. Meter and scope
 * readings leave through the shared live record.
 */
#include "mixer/mixer.h"

#include "mixer/meters.h"
#include "voice/slot.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/routing.h"

namespace zov::synth {
namespace {

// A route mask holds one of these for each output pair, in two bits.
enum class PairRoute { none, mono_left, mono_right, stereo };

// The shift binds tighter than the mask. With a mask of 0b1101, pair 0 gives 0b01, mono_left, and
// pair 1 gives 0b11, stereo.
PairRoute route_to(std::uint16_t mask, std::size_t pair) {
  return static_cast<PairRoute>(mask >> (2 * pair) & 0b11);
}

// Half of each side keeps the level of a centred sound: 0.6 on both sides adds 0.3 + 0.3 = 0.6.
void add_as_mono(std::span<float> to, StereoSpan from) {
  add_scaled(to, from.left, 0.5f);
  add_scaled(to, from.right, 0.5f);
}

// The send spans the whole block and the signal only its stretch, hence the offset. An amount can
// fall below zero, as with an addition of -0.5 and a send of 0.3, and then nothing is added.
void feed_send(StereoSpan send, std::size_t offset, StereoSpan signal, float amount) {
  if (amount > 0) add_scaled(send.subspan(offset, signal.size()), signal, amount);
}

}  // namespace

// There must be at least one pair, because the groups, both effects and the main meter use pair 0
// unconditionally.
Mixer::Mixer(EngineLive& live, float rate, std::size_t bus_count)
    : live_(live),
      rate_(rate),
      buses_(bus_count),
      limiters_(bus_count, Limiter(rate)),
      reverb_(rate),
      chorus_(rate) {
  // limit() writes only the meters of existing pairs, so the others keep the value stored here.
  for (auto& meter : live_.bus_peaks) meter.store({});
}

// The frame count has to be set first: the send accessors below cut their spans to it. Peaks are
// reset here and not in render_slots, which handles just a stretch of the block.
void Mixer::begin_block(std::span<const SlotPtr> slots, std::size_t frames) {
  frames_ = frames;
  for (auto& bus : buses_) bus.first(frames).clear();
  reverb_send().clear();
  chorus_send().clear();
  for (auto& group : groups_) group.reset_peak();
  for (const auto& slot : slots) {
    for (auto& strip : slot->strips()) strip.reset_peak();
  }
}

void Mixer::render_slots(std::span<const SlotPtr> slots, std::size_t offset, std::size_t frames,
                         bool any_solo) {
  // Group inputs hold one stretch, counted from its own start, so they are cleared on each call,
  // while buses and sends are cleared once per block. The send gates move on before mix_strip
  // reads them.
  for (auto& group : groups_) {
    group.input(frames).clear();
    group.advance_send_gate(frames);
  }
  for (const auto& slot : slots) {
    slot->render(frames);
    for (std::size_t index = 0; index < strips_per_slot; ++index) {
      const auto signal = slot->strips()[index].process(frames, rate_);
      if (signal) {
        mix_strip(*slot, index, *signal, offset, any_solo);
      } else {
        // A fader that glided only under sound would let a part muted in silence through at its next note.
        const auto [gain, audible] = fader_target(*slot, index, any_solo);
        slot->strips()[index].settle_fader(gain, audible);
      }
    }
  }
  // This has to wait until the last slot has added its strips to the group inputs.
  mix_groups(offset, frames);
}

// The pans of strip and slot add up before they are bounded, so 0.8 and 0.5 give 1. A mute on
// either level wins over any solo; a solo on either level is enough to stay audible while
// something is soloed.
Mixer::FaderTarget Mixer::fader_target(const Slot& slot, std::size_t index, bool any_solo) {
  const StripParams& params = slot.strips()[index].params();
  const SlotLayout& layout = slot.layout();
  return {.gain = balance(bounded(params.pan + layout.pan, -1, 1)) *
                  (Fader::gain_of(params.gain_db) * layout.gain),
          .audible = (params.solo || layout.solo || !any_solo) && !params.mute && !layout.mute};
}

void Mixer::mix_strip(Slot& slot, std::size_t index, StereoSpan signal, std::size_t offset, bool any_solo) {
  ChannelStrip& strip = slot.strips()[index];
  const StripParams& params = strip.params();
  // Strips of single drum pieces have no channel of their own and follow the controllers of the
  // drum channel.
  const ChannelState& channel = slot.channel(index < first_piece_strip ? index : midi::drum_channel);
  // The scope is fed before the fader, so it shows a strip even while that strip is muted.
  feed_scope(live_.scope, index, signal);

  const auto [gain, audible] = fader_target(slot, index, any_solo);
  strip.apply_fader(signal, gain, audible);

  const auto program = channel.program.value_or(0);
  Ramp<float> sends_open;
  // An active split overrides the strip's own output, and output 0 means the way through a group.
  // Only that way takes over the group's send gate.
  if (split_.on) {
    send_to_pairs(split_mask(split_, index, program), signal, offset);
  } else if (params.output != 0) {
    // Each pair takes two bits, so output 2 moves the mask of the first pair up by 4 bits.
    send_to_pairs(static_cast<std::uint16_t>(SplitMap::first_pair << (2 * params.output)), signal, offset);
  } else {
    GroupStrip& group = groups_[static_cast<std::size_t>(group_of(index, program))];
    add_scaled(group.input(signal.size()), signal);
    sends_open = group.send_gate();
  }

  // A gate that is shut from start to end of the stretch leaves nothing to send.
  if (params.fx_off || (sends_open.from == 0 && sends_open.to == 0)) return;
  // The signal has reached its destination, so what the sends take may be shaped in place.
  if (sends_open.from != 1 || sends_open.to != 1) {
    apply_ramp(signal.left, sends_open);
    apply_ramp(signal.right, sends_open);
  }
  feed_send(reverb_send(), offset, signal, params.reverb_add + params.reverb * channel.reverb_send());
  feed_send(chorus_send(), offset, signal, params.chorus_add + params.chorus * channel.chorus_send());
}

// A sound whose pairs the device lacks is still heard, on the main pair.
void Mixer::send_to_pairs(std::uint16_t mask, StereoSpan signal, std::size_t offset) {
  // With two pairs this is 0b1111. A mask of 0b110000 has no bit in common with it and falls back
  // to the main pair; a mask that also names an existing pair just loses the missing ones.
  const unsigned on_device = (1u << (2 * buses_.size())) - 1;
  if ((mask & on_device) == 0) mask = SplitMap::first_pair;
  for (std::size_t pair = 0; pair < buses_.size(); ++pair) {
    const auto out = bus(pair).subspan(offset, signal.size());
    switch (route_to(mask, pair)) {
      case PairRoute::none: break;
      case PairRoute::mono_left: add_as_mono(out.left, signal); break;
      case PairRoute::mono_right: add_as_mono(out.right, signal); break;
      case PairRoute::stereo: add_scaled(out, signal); break;
    }
  }
}

void Mixer::mix_groups(std::size_t offset, std::size_t frames) {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    // The scope gets the group's processed signal before fade_into brings it to the main pair.
    feed_scope(live_.scope, ScopeLive::first_group + i, groups_[i].process(frames, rate_));
    groups_[i].fade_into(bus(0).subspan(offset, frames));
  }
}

// Effects with feedback come next, and would keep a damaged sample for ever: so all is scrubbed on the way.
void Mixer::finish_music(float decay) {
  scrub(reverb_send());
  scrub(chorus_send());
  feed_meter(live_.reverb_peak, peak_of(reverb_send()).peak(), decay);
  feed_meter(live_.chorus_peak, peak_of(chorus_send()).peak(), decay);
  for (std::size_t i = 0; i < groups_.size(); ++i) feed_meter(live_.group_peaks[i], groups_[i].peak(), decay);

  // With its return at zero an effect is not run at all, though its send is still metered above.
  if (fx_.reverb_return > 0) {
    reverb_.process(reverb_send(), bus(0),
                    {.room = fx_.reverb_room,
                     .damping = fx_.reverb_damp,
                     .width = fx_.reverb_width,
                     .wet = fx_.reverb_return});
  }
  if (fx_.chorus_return > 0) {
    chorus_.process(chorus_send(), bus(0),
                    {.rate_hz = fx_.chorus_rate,
                     .depth_ms = fx_.chorus_depth,
                     .delay_ms = fx_.chorus_delay,
                     .wet = fx_.chorus_return});
  }
  // The buses are scrubbed after the groups and effects have been added, and before the limiters
  // read them.
  for (auto& bus : buses_) scrub(bus.first(frames_));
}

void Mixer::limit(float master_gain, float decay) {
  for (std::size_t pair = 0; pair < buses_.size(); ++pair) {
    // The limiter works on the bus in place, and the peak that it returns feeds the meter.
    feed_meter(live_.bus_peaks[pair], limiters_[pair].process(bus(pair), master_gain), decay);
  }
  live_.main_peak.store(live_.bus_peaks[0].load());
}

}  // namespace zov::synth
