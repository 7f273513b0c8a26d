/*
 * Turns drum samples into regions of one key, sets how variants are detuned, and fills silent keys
 * from another instrument. The drum map ties these together: the piece it gives for a key decides
 * the tuning, the choking and whether pitch follows the key.
 */
#include "instrument/kit/drum_regions.h"

#include <bitset>

namespace zov::synth::drumkit {
namespace {

constexpr DrumMap keys;
constexpr float release_seconds = 0.005f;
constexpr float tom_file_key = 45;
constexpr std::uint32_t hi_hat_group = 1;

using KeySet = std::bitset<256>;

bool is_tom(DrumPiece piece) {
  return piece == DrumPiece::high_tom || piece == DrumPiece::mid_tom || piece == DrumPiece::low_tom;
}

// In cents, by variant. The first is always 0, so variant 0 plays as recorded.
std::array<float, variant_count> tunings_of(DrumPiece piece) {
  if (is_tom(piece)) return {0, -300, 250};
  switch (piece) {
    case DrumPiece::kick: return {0, -200, 100};
    case DrumPiece::snare: return {0, -100, 150};
    case DrumPiece::hi_hat:
    case DrumPiece::cowbell:
    case DrumPiece::other: return {0, 0, 0};
    default: return {0, -150, 150};  // the cymbals
  }
}

KeySet keys_of(const Region& region) {
  KeySet set;
  for (int key = region.lokey; key <= region.hikey; ++key) set.set(key);
  return set;
}

const Preset* lowest_drum_preset(const Instrument& instrument) {
  const Preset* lowest = nullptr;
  for (const auto& preset : instrument.presets) {
    // The strict comparison keeps the first of several presets with the same program.
    if (preset.bank == drum_bank && (!lowest || preset.program < lowest->program)) lowest = &preset;
  }
  return lowest;
}

}  // namespace

Region drum_region(const wav::WavData& sound, int key) {
  auto region = whole_sample_region(sound.sample, static_cast<float>(sound.sample_rate));
  region.lokey = region.hikey = static_cast<std::uint8_t>(key);
  region.pitch_keycenter = static_cast<float>(key);
  region.pitch_keytrack = 0;
  region.loop_mode = LoopMode::one_shot;
  region.ampeg_release = release_seconds;
  choke_hi_hat(region);
  return region;
}

Region piece_region(const wav::WavData& sound, int key) {
  auto region = drum_region(sound, key);
  if (is_tom(keys.piece_of(key))) {
    // A tom file sounds as recorded on key 45 and moves 100 cents a key, so key 50 plays it five
    // semitones higher.
    region.pitch_keycenter = tom_file_key;
    region.pitch_keytrack = 100;
  }
  return region;
}

// The index isn't checked: `variant` must be below variant_count.
float variant_tuning(int key, std::size_t variant) {
  return tunings_of(keys.piece_of(key))[variant];
}

void choke_hi_hat(Region& region) {
  if (keys.piece_of(region.lokey) == DrumPiece::hi_hat) region.group = region.off_by = hi_hat_group;
}

void fill_silent_keys(std::vector<Region>& regions, const Instrument& fallback) {
  const auto* preset = lowest_drum_preset(fallback);
  if (!preset) return;
  // Gathered before anything is added, so several fallback regions on the same silent key, such as
  // velocity layers, all get in. If key 36 sounds, a fallback region on 35 to 36 is left out and
  // 35 stays silent.
  KeySet sounding;
  for (const auto& region : regions) sounding |= keys_of(region);
  for (const auto& region : preset->regions) {
    if ((keys_of(region) & sounding).none()) regions.push_back(region);
  }
}

}  // namespace zov::synth::drumkit
