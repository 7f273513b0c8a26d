/*
 * Turns one zone and its sample header into a region, clamping each integer generator and then
 * converting it to the engine's units. `resolve` drives it: the setters each read the zone and
 * fill their own fields of one region that they share. Positions come first, because a zone with
 * nothing to play ends there. The note modulations have to be in place before the filter, which is
 * left out or kept partly by what they move.
 */
#include "instrument/sf2/resolve.h"

#include <algorithm>
#include <cmath>

#include "instrument/sf2/modulators.h"

namespace zov::synth::sf2 {
namespace {

constexpr std::int64_t coarse_offset_frames = 32768;
constexpr int longest_timecents = 8000;
constexpr int deepest_modulation_cents = 12000;
constexpr int silence_centibels = 1440;
constexpr int loudest_resonance = 960;  // centibels
constexpr float shortest_release = 0.005f;
// Banks are voiced for hardware that applies only this share of the attenuation they ask for.
constexpr float attenuation_share = 0.4f;

float limited(int value, int low, int high) {
  return static_cast<float>(std::clamp(value, low, high));
}

float within(int value, int reach) {
  return limited(value, -reach, reach);
}

// 1200 timecents double the time and 0 is one second, so -1200 gives 0.5 s; the upper limit of
// 8000 gives about 102 s. From `instant_timecents` down the result is exactly 0, not a tiny
// positive time.
float seconds(int timecents) {
  if (timecents <= instant_timecents) return 0;
  return std::exp2(static_cast<float>(std::min(timecents, longest_timecents)) / 1200);
}

float hertz(float cents) {
  return lowest_key_hz * std::exp2(cents / 1200);
}

float lfo_hertz(int cents) {
  return hertz(limited(cents, -16000, 4500));
}

// 200 centibels are a factor of ten in amplitude: 0 gives 1.0, 200 gives 0.1.
float attenuated(float centibels) {
  return std::pow(10.0f, -centibels / 200);
}

// Only the two lowest bits count, which keeps the index inside the table for any value; 2 plays
// unlooped, as 0 does.
LoopMode loop_mode(int sample_modes) {
  constexpr LoopMode modes[] = {LoopMode::none, LoopMode::continuous, LoopMode::none, LoopMode::while_held};
  return modes[sample_modes & 3];
}

void set_positions(Region& region, const Zone& zone, const SampleHeader& header) {
  const auto frames = static_cast<std::int64_t>(region.sample->frames);
  // The sum is signed and 64 bits wide, so a negative offset cannot wrap before the clamp. A
  // position of 1000 with a fine offset of -200 and a coarse one of 1 lands on frame 33568. The
  // upper limit is the length of the whole pool, not of this sample.
  const auto moved = [&](std::uint64_t position, Gen fine, Gen coarse) {
    const auto frame = static_cast<std::int64_t>(position) + zone[fine] + coarse_offset_frames * zone[coarse];
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>(frame, 0, frames));
  };
  region.offset = moved(header.start, Gen::start_offset, Gen::start_coarse_offset);
  region.end = moved(header.end, Gen::end_offset, Gen::end_coarse_offset);
  region.loop_start = moved(header.loop_start, Gen::loop_start_offset, Gen::loop_start_coarse_offset);
  region.loop_end = moved(header.loop_end, Gen::loop_end_offset, Gen::loop_end_coarse_offset);
  region.loop_mode = loop_mode(zone[Gen::sample_modes]);
}

void set_triggering(Region& region, const Zone& zone) {
  const auto keys = zone.range(Gen::key_range);
  const auto velocities = zone.range(Gen::velocity_range);
  region.lokey = keys.low;
  region.hikey = std::min<std::uint8_t>(keys.high, 127);
  // A MIDI note-on with velocity 0 is a note-off, so the range starts at 1 at the lowest.
  region.lovel = std::max<std::uint8_t>(velocities.low, 1);
  region.hivel = std::min<std::uint8_t>(velocities.high, 127);
  // A negative class becomes 0 before the cast, which would turn it into a huge group number.
  region.group = region.off_by = static_cast<std::uint32_t>(std::max(zone[Gen::exclusive_class], 0));
}

void set_pitch(Region& region, const Zone& zone, const SampleHeader& header) {
  if (header.key <= 127) region.pitch_keycenter = header.key;
  // The zone's root key wins over the header's, so it has to be written second. With neither
  // usable, the region keeps its default.
  if (zone[Gen::root_key] >= 0) region.pitch_keycenter = static_cast<float>(zone[Gen::root_key]);
  // In cents: a coarse tune of 2, a fine tune of -15 and a correction of 5 make 190.
  region.tune = static_cast<float>(100 * zone[Gen::coarse_tune] + zone[Gen::fine_tune] + header.correction);
  region.pitch_keytrack = static_cast<float>(zone[Gen::scale_tuning]);
  region.sample_rate = static_cast<float>(std::max(header.rate, 1u));
}

float pan(const Zone& zone, const SampleHeader& header) {
  // A pan that the zone sets, even to the centre, overrides the side that the header names.
  if (zone.is_set(Gen::pan)) return within(zone[Gen::pan], 500) / 500;
  return header.is_left() ? -1.0f : header.is_right() ? 1.0f : 0.0f;
}

void set_volume(Region& region, const Zone& zone) {
  // The clamp comes before the share: 200 centibels count as 80, a gain of about 0.4. The sustain
  // level below is not scaled this way.
  region.gain = attenuated(attenuation_share * limited(zone[Gen::attenuation], 0, silence_centibels));
  region.ampeg_delay = seconds(zone[Gen::vol_env_delay]);
  region.ampeg_attack = seconds(zone[Gen::vol_env_attack]);
  region.ampeg_hold = seconds(zone[Gen::vol_env_hold]);
  region.ampeg_decay = seconds(zone[Gen::vol_env_decay]);
  region.ampeg_sustain = attenuated(limited(zone[Gen::vol_env_sustain], 0, silence_centibels));
  region.ampeg_release = std::max(seconds(zone[Gen::vol_env_release]), shortest_release);
  region.keynum_to_hold = within(zone[Gen::key_to_vol_env_hold], 1200);
  region.keynum_to_decay = within(zone[Gen::key_to_vol_env_decay], 1200);
}

void set_modulation_envelope(Region& region, const Zone& zone) {
  region.modeg_delay = seconds(zone[Gen::mod_env_delay]);
  region.modeg_attack = seconds(zone[Gen::mod_env_attack]);
  region.modeg_hold = seconds(zone[Gen::mod_env_hold]);
  region.modeg_decay = seconds(zone[Gen::mod_env_decay]);
  // The generator states the drop from full level in thousandths, so 250 sustains at 0.75.
  region.modeg_sustain = 1 - limited(zone[Gen::mod_env_sustain], 0, 1000) / 1000;
  region.modeg_release = seconds(zone[Gen::mod_env_release]);
  region.mod_env_to_pitch = within(zone[Gen::mod_env_to_pitch], deepest_modulation_cents);
  region.mod_env_to_cutoff = within(zone[Gen::mod_env_to_cutoff], deepest_modulation_cents);
}

void set_lfos(Region& region, const Zone& zone) {
  region.mod_lfo_delay = seconds(zone[Gen::mod_lfo_delay]);
  region.mod_lfo_freq = lfo_hertz(zone[Gen::mod_lfo_freq]);
  region.mod_lfo_to_pitch = within(zone[Gen::mod_lfo_to_pitch], deepest_modulation_cents);
  region.mod_lfo_to_cutoff = within(zone[Gen::mod_lfo_to_cutoff], deepest_modulation_cents);
  region.mod_lfo_to_volume = within(zone[Gen::mod_lfo_to_volume], 960);
  region.vib_lfo_delay = seconds(zone[Gen::vib_lfo_delay]);
  region.vib_lfo_freq = lfo_hertz(zone[Gen::vib_lfo_freq]);
  region.vib_lfo_to_pitch = within(zone[Gen::vib_lfo_to_pitch], deepest_modulation_cents);
}

void set_note_modulations(Region& region, const Zone& zone) {
  for (const auto& modulator : zone.modulators()) {
    auto modulation = note_modulation(modulator);
    // An amount of 0 is dropped here, as it would otherwise count as moving the cutoff and keep an
    // open filter alive.
    if (!modulation || modulation->amount == 0) continue;
    const bool on_resonance = modulation->target == NoteTarget::resonance;
    // The limit depends on the target's unit: centibels for resonance, cents for the other two.
    modulation->amount =
        within(modulator.amount, on_resonance ? loudest_resonance : deepest_modulation_cents);
    region.note_modulations.push_back(*modulation);
  }
}

// A modulation of the envelope's depth counts too, even where the zone's own depth is 0, since a
// note can raise it.
bool moves_cutoff(const Region& region) {
  return std::ranges::any_of(region.note_modulations, [](const auto& modulation) {
    return modulation.target != NoteTarget::resonance;
  });
}

// A filter that is wide open and never moves is left out, which spares the voice its work.
void set_filter(Region& region, const Zone& zone) {
  const bool moves =
      zone[Gen::mod_lfo_to_cutoff] != 0 || zone[Gen::mod_env_to_cutoff] != 0 || moves_cutoff(region);
  if (zone[Gen::cutoff] >= filter_open_cents && !moves) return;
  region.cutoff = hertz(limited(zone[Gen::cutoff], 1500, filter_open_cents));
  // From centibels to decibels, so at most 96.
  region.resonance = limited(zone[Gen::resonance], 0, loudest_resonance) / 10;
}

}  // namespace

std::optional<Region> resolve(const Zone& zone, const SampleHeader& header, const SharedSample& pool) {
  Region region{.sample = pool, .pan = pan(zone, header)};
  set_positions(region, zone, header);
  // Tested after clamping, so it also catches a start pushed past the end of the pool.
  if (region.offset >= region.end) return std::nullopt;
  set_triggering(region, zone);
  set_pitch(region, zone, header);
  set_volume(region, zone);
  set_modulation_envelope(region, zone);
  set_lfos(region, zone);
  set_note_modulations(region, zone);
  set_filter(region, zone);
  normalise(region);
  return region;
}

}  // namespace zov::synth::sf2
