// A slot's set-up, its channel messages and its rendering. Notes are in slot_notes.cpp.
#include "voice/slot.h"

#include "zov_base/numeric.h"
#include "zov_base/panic.h"
#include "zov_synth/instrument/preset_lookup.h"

namespace zov::synth {
namespace {

constexpr float loudest_slot = 100;
constexpr std::uint8_t pedal_down_from = 64;

}  // namespace

void SlotDeleter::operator()(Slot* slot) const {
  delete slot;
}

SlotPtr make_slot(SharedInstrument instrument, std::size_t preset, const SlotLayout& layout,
                  std::span<const StripParams> strips, const DrumMap& drums) {
  return SlotPtr(new Slot(std::move(instrument), preset, layout, strips, drums));
}

Slot::Slot(SharedInstrument instrument, std::size_t preset, const SlotLayout& layout,
           std::span<const StripParams> strips, const DrumMap& drums)
    : instrument_(std::move(instrument)), preset_(preset), drums_(drums) {
  // The members are already moved in, but nothing has read through the instrument yet; the next
  // line does.
  ensure(instrument_ != nullptr, "a slot needs an instrument");
  if (instrument_->kind == InstrumentKind::sound_font) {
    drum_preset_ = find_any_drum_preset(instrument_->presets, 0);
  }
  program_map_.fill(unmapped_program);
  set_layout(layout);
  reset_channels();
  // Surplus parameters are ignored, and strips beyond the given ones keep their initial state.
  for (std::size_t i = 0; i < std::min(strips.size(), strips_.size()); ++i) strips_[i].update(strips[i]);
}

void Slot::configure(const VoiceSettings& settings) {
  settings_ = settings;
  voices_.set_limit(settings.voice_limit);
}

void Slot::set_layout(const SlotLayout& layout) {
  // serves() still answers from the old layout here, so this loop has to run before layout_ is
  // replaced. Otherwise no channel would look given up and its notes would sound on.
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (serves(channel) && !layout.channels[channel]) all_notes_off(channel);
  }
  layout_ = layout;
  layout_.gain = bounded(layout.gain, 0, loudest_slot);
  layout_.pan = finite_or(layout.pan, 0);
}

void Slot::pin_preset(std::size_t index, std::optional<std::size_t> preset) {
  ChannelState& channel = channels_[index];
  const bool was_pinned = channel.fixed_preset.has_value();
  // An empty optional compares less than any number, so it passes the test and stays empty. An
  // index of 12 among 10 presets fails it and becomes empty too.
  channel.fixed_preset = preset < instrument_->presets.size() ? preset : std::nullopt;
  channel.substituted = false;
  // Only a real unpinning looks the preset up again, from the program and bank the channel holds
  // by now. If no program has been sent, the channel falls back to the slot's own preset.
  if (was_pinned && !channel.fixed_preset) {
    channel.chosen_preset.reset();
    follow_program(channel);
  }
}

void Slot::midi(MidiMessage message, float rate, float note_pan) {
  const auto [status, data1, data2] = message.masked();
  const auto channel = message.channel();
  switch (message.kind()) {
    case midi::note_on:
      // A note-on with velocity 0 is a key coming up, so it falls through to the note-off.
      if (data2 > 0)
        return note_on({.channel = channel, .key = data1, .velocity = data2, .pan = note_pan}, rate);
      [[fallthrough]];
    case midi::note_off: note_off(channel, data1, rate); break;
    case midi::control_change: control_change(channel, data1, data2); break;
    case midi::program_change:
      // The program is kept even when no preset matches it, since accepts() and preset_for() read
      // it as well.
      channels_[channel].program = data1;
      follow_program(channels_[channel]);
      break;
    // Two 7-bit halves make 14 bits: data2 of 64 and data1 of 0 give 8192, the middle of the
    // range.
    case midi::pitch_bend: channels_[channel].bend = static_cast<std::uint16_t>(data2 << 7 | data1); break;
    case midi::system: system_event(message); break;
    default: break;
  }
}

void Slot::control_change(std::size_t channel, std::uint8_t controller, std::uint8_t value) {
  switch (controller) {
    case midi::cc::sustain: set_sustain(channel, value >= pedal_down_from); break;
    case midi::cc::all_sound_off:
      voices_.for_each_on(channel, [](Voice& voice) { voice.release_quickly(); });
      break;
    case midi::cc::all_notes_off: all_notes_off(channel); break;
    case midi::cc::reset_controllers:
      // Lifting the pedal this way also releases the voices it was holding, which clearing the
      // flag alone would not do.
      set_sustain(channel, false);
      channels_[channel].reset_controllers();
      break;
    default: channels_[channel].set_controller(controller, value);
  }
}

void Slot::system_event(MidiMessage message) {
  if (message.data1 == midi::system_reset) {
    release_all();
    reset_channels();
  } else if (message.data1 == midi::drum_mode) {
    ChannelState& channel = channels_[message.data2 & 0x0F];
    channel.drum = (message.data2 & midi::drum_mode_on) != 0;
    // The chosen preset was looked up under the former drum mode. Without it the channel uses the
    // fallbacks of preset_for() until a program change finds another.
    channel.chosen_preset.reset();
    channel.substituted = false;
  }
}

void Slot::reset_channels() {
  // Everything but the pin returns to its default, drum flags included, so the drum channel has to
  // be marked again afterwards.
  for (auto& channel : channels_) channel = {.fixed_preset = channel.fixed_preset};
  channels_[midi::drum_channel].drum = true;
}

void Slot::follow_program(ChannelState& channel) {
  if (!channel.program || instrument_->kind != InstrumentKind::sound_font) return;
  const auto match =
      find_preset(*instrument_, channel.drum, channel.bank_msb, channel.bank_lsb, *channel.program);
  // Without a match the channel keeps the preset it had. With one, a slot on several channels
  // changes this channel alone, while a slot on a single channel changes its own preset_.
  if (!match) return;
  channel.substituted = match->substitute;
  if (is_multi_channel()) {
    channel.chosen_preset = match->index;
  } else {
    preset_ = match->index;
  }
}

// The first that applies wins: the pin, the program map, the preset found for the song's program,
// then the slot's default. A channel that has had no program counts as program 0 in the map. The
// last fallback is not checked against the preset count, so start_voices() checks the result
// before it indexes.
std::size_t Slot::preset_for(std::size_t index) const {
  const ChannelState& channel = channels_[index];
  if (channel.fixed_preset) return *channel.fixed_preset;
  if (layout_.program_channels[index]) {
    const auto mapped = program_map_[channel.program.value_or(0)];
    if (mapped != unmapped_program && mapped < instrument_->presets.size()) return mapped;
  }
  if (channel.chosen_preset) return *channel.chosen_preset;
  return channel.drum && is_multi_channel() ? drum_preset_.value_or(preset_) : preset_;
}

ChannelSnapshot Slot::channel_snapshot(std::size_t index, std::uint8_t voice_count) const {
  const ChannelState& channel = channels_[index];
  return {.preset = saturate<std::uint16_t>(preset_for(index)),
          .program = channel.program.value_or(ChannelSnapshot::no_program),
          .bank_msb = channel.bank_msb,
          .bank_lsb = channel.bank_lsb,
          .volume = channel.volume,
          .pan = channel.pan,
          .expression = channel.expression,
          .bend = channel.bend,
          .sustain = channel.sustain,
          .substituted = channel.substituted,
          .has_selection = channel.fixed_preset || channel.chosen_preset,
          .drum = channel.drum,
          .fixed = channel.fixed_preset.has_value(),
          .voices = voice_count,
          .reverb_send = channel.reverb,
          .chorus_send = channel.chorus};
}

void Slot::render(std::size_t frames) {
  ensure(frames <= max_sub_block_frames, "a sub-block is longer than the strip buffers");
  std::array<std::optional<ChannelDrive>, midi::channel_count> drives;
  // Works out a channel's drive when its first voice asks, then hands the same one to all its
  // voices in this sub-block, both for begin() and for mix().
  const auto drive_of = [&](const Voice& voice) -> const ChannelDrive& {
    auto& drive = drives[voice.note().channel];
    if (!drive) drive = channels_[voice.note().channel].drive(layout_.bend_range);
    return *drive;
  };
  const auto mix = [&](Voice& voice, VoiceTake& take) {
    voice.mix(strips_[voice.note().strip].input(frames), drive_of(voice), take);
  };
  // A mono voice for the filter waits for the next one, so that the two are filtered side by side. Each is
  // still mixed in its turn, as strips add up their voices in order.
  Voice* waiting = nullptr;
  voices_.for_each_active([&](Voice& voice) {
    // The waiting voice's signal stays in take 0 until it is mixed, so the voice after it must
    // work in take 1.
    VoiceTake& take = scratch_.takes[waiting ? 1 : 0];
    voice.begin(frames, drive_of(voice), settings_.cheap_interp, scratch_, take);
    // Say A and C can pair but B cannot. A waits; B arrives, so A and B are filtered separately
    // and mixed in that order. C then waits in take 0, and if no voice follows, it is finished
    // after the loop.
    if (waiting && voice.pairs(take)) {
      Voice::filter_side_by_side(*waiting, scratch_.takes[0], voice, take);
    } else {
      if (waiting) waiting->filter(scratch_.takes[0]);
      if (!waiting && voice.pairs(take)) {
        waiting = &voice;
        return;
      }
      voice.filter(take);
    }
    // The exchange clears the pointer, which frees take 0 for the next voice. The older voice is
    // mixed first to keep the order.
    if (waiting) mix(*std::exchange(waiting, nullptr), scratch_.takes[0]);
    mix(voice, take);
  });
  if (waiting) {
    waiting->filter(scratch_.takes[0]);
    mix(*waiting, scratch_.takes[0]);
  }
}

}  // namespace zov::synth
