// How a slot starts and ends its voices.
#include <utility>

#include "voice/slot.h"

namespace zov::synth {
namespace {

// note_on() raises the count before matching, so the first note has count 1. With a length of 3,
// notes 1 to 4 get positions 1, 2, 3, 1. Lengths 0 and 1 match every time, which also keeps 0 out
// of the modulo.
bool has_its_turn(const Region& region, std::uint32_t note_count) {
  return region.seq_length < 2 || (note_count - 1) % region.seq_length + 1 == region.seq_position;
}

// The upper bound is excluded, so regions from 0 to 0.5 and from 0.5 to 1 never both match: a draw
// of 0.5 goes to the second.
bool wins_the_draw(const Region& region, float chance) {
  return chance >= region.lorand && (chance < region.hirand || region.hirand >= 1);
}

}  // namespace

void Slot::note_on(const Keystroke& stroke, float rate) {
  // A refused key leaves no velocity in held_ and does not advance the round robin, so its
  // note-off starts no release voices either.
  if (!accepts(stroke)) return;
  held_[stroke.channel][stroke.key] = stroke.velocity;
  ++note_count_;
  start_voices(stroke, rate);
}

void Slot::note_off(std::uint8_t channel, std::uint8_t key, float rate) {
  voices_.for_each_on(channel, [&](Voice& voice) {
    if (voice.note().key == key) voice.key_up(channels_[channel].sustain);
  });
  // Taking the velocity out marks the key as up, so a repeated note-off starts nothing. Zero can
  // stand for up because midi() passes no note-on with velocity 0.
  if (const auto velocity = std::exchange(held_[channel][key], 0)) {
    start_voices({.channel = channel, .key = key, .velocity = velocity, .trigger = Trigger::note_off}, rate);
  }
}

bool Slot::accepts(const Keystroke& stroke) const {
  const ChannelState& channel = channels_[stroke.channel];
  if (layout_.program_channels[stroke.channel] && !layout_.programs[channel.program.value_or(0)])
    return false;
  if (stroke.key < layout_.key_low || stroke.key > layout_.key_high) return false;
  if (stroke.velocity < layout_.vel_low || stroke.velocity > layout_.vel_high) return false;
  return !channel.drum || layout_.drum_keys[stroke.key];
}

void Slot::start_voices(const Keystroke& stroke, float rate) {
  // One draw serves all regions of the stroke, so layers that split the range agree on it.
  const float chance = next_random();
  const auto preset = preset_for(stroke.channel);
  if (preset >= instrument_->presets.size()) return;
  const Note note = note_for(stroke);
  const auto regions = match_regions(instrument_->presets[preset], note, stroke.trigger, chance);

  // All cuts come first, or the layers of one note would cut each other.
  for (const Region* region : regions) {
    if (region->group == 0) continue;
    voices_.for_each_on(note.channel, [&](Voice& voice) {
      if (voice.off_by() == region->group) voice.release_quickly();
    });
  }
  for (const Region* region : regions) voices_.start(*region, note, rate);
}

Note Slot::note_for(const Keystroke& stroke) const {
  const ChannelState& channel = channels_[stroke.channel];
  // Key 120 transposed by 12 stops at 127. The untransposed key stays in the note, as note_off()
  // finds voices by it.
  const auto transposed = std::clamp<std::int64_t>(std::int64_t{stroke.key} + layout_.transpose, 0, 127);
  Note note{.channel = stroke.channel,
            .key = stroke.key,
            .sounding_key = static_cast<std::uint8_t>(transposed),
            .velocity = stroke.velocity,
            .strip = stroke.channel,
            .drum = channel.drum,
            .cents = layout_.tune + channel.rpn.tuning_cents(),
            .pan = channel.pan_position() + stroke.pan};
  if (stroke.channel == midi::drum_channel && drums_.on) {
    note.strip = static_cast<std::uint8_t>(first_piece_strip + index_of(drums_.piece_of(stroke.key)));
  }
  if (channel.drum) {
    const auto piece = index_of(drums_.piece_of(note.sounding_key));
    note.cents += settings_.piece_tune[piece];
    note.forced_decay = settings_.piece_decay[piece];
  }
  return note;
}

std::span<const Region* const> Slot::match_regions(const Preset& preset, const Note& note, Trigger trigger,
                                                   float chance) {
  std::size_t count = 0;
  for (const Region& region : preset.regions) {
    if (region.trigger != trigger || !region.holds_key(note.sounding_key)) continue;
    if (note.velocity < region.lovel || note.velocity > region.hivel) continue;
    if (!has_its_turn(region, note_count_) || !wins_the_draw(region, chance)) continue;
    // The result is a view of this shared array, valid until the next match. Once it is full,
    // further regions are left out.
    matched_[count++] = &region;
    if (count == matched_.size()) break;
  }
  return std::span(matched_).first(count);
}

// From 0 up to 1, by xorshift: the same song makes the same choices every time.
float Slot::next_random() {
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The upper 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and never
  // rounds up to 1.
  return static_cast<float>(random_ >> 8) / (1 << 24);
}

void Slot::set_sustain(std::size_t channel, bool down) {
  // The flag changes before the voices are visited; keys still held down are not marked as
  // sustained and sound on.
  channels_[channel].sustain = down;
  if (down) return;
  voices_.for_each_on(channel, [](Voice& voice) {
    if (voice.sustained()) voice.release();
  });
}

void Slot::all_notes_off(std::size_t channel) {
  channels_[channel].sustain = false;
  // With the velocities gone, a late note-off starts no release voices. Calling release() directly
  // also reaches one-shot voices, which ignore key_up().
  held_[channel] = {};
  voices_.for_each_on(channel, [](Voice& voice) { voice.release(); });
}

void Slot::release_all() {
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) all_notes_off(channel);
}

void Slot::fade_out() {
  release_all();
  voices_.for_each_active([](Voice& voice) { voice.release_quickly(); });
}

void Slot::cut_all() {
  release_all();
  voices_.for_each_active([](Voice& voice) { voice.stop(); });
}

}  // namespace zov::synth
