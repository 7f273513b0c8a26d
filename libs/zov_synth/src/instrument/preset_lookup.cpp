/*
 * Finds the preset for a channel's bank and program numbers. It first tries the possible readings
 * of the bank for an exact match, in order of preference. Failing that, it settles for a related
 * preset and marks it as a substitute, so the caller can tell the two apart.
 */
#include "zov_synth/instrument/preset_lookup.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace zov::synth {
namespace {

constexpr int kick_key = 36;
constexpr int snare_key = 38;
constexpr int closed_hi_hat_key = 42;

// The banks in which to look for a program, best reading first.
using BankReadings = std::array<std::optional<int>, 3>;

bool selects_drums(int bank_msb) {
  return bank_msb == 120 || bank_msb == 126 || bank_msb == 127;
}

BankReadings drum_readings(int msb) {
  if (msb == 0) return {drum_bank};
  return {drum_bank, msb};
}

BankReadings melodic_readings(int msb, int lsb) {
  if (lsb == 0) return {msb};
  if (msb == 0) return {lsb};
  // MSB 1 with LSB 2 tries banks 1, 130 and 2. When either byte is 0, a single reading is enough.
  return {msb, msb * 128 + lsb, lsb};
}

std::optional<std::size_t> first_where(std::span<const Preset> presets, auto matches) {
  const auto found = std::ranges::find_if(presets, matches);
  if (found == presets.end()) return std::nullopt;
  return found - presets.begin();
}

std::optional<std::size_t> find_exact(std::span<const Preset> presets, int bank, int program) {
  return first_where(presets, [=](const Preset& p) { return p.bank == bank && p.program == program; });
}

// Bank 0 is preferred; otherwise the first preset with this program outside the drum bank will do.
std::optional<std::size_t> find_any_melodic_preset(std::span<const Preset> presets, int program) {
  if (const auto general = find_exact(presets, 0, program)) return general;
  return first_where(presets, [=](const Preset& p) { return p.bank < drum_bank && p.program == program; });
}

// The bank number alone isn't enough: some region must hold the kick, snare or closed hi-hat key.
bool is_drum_kit(const Preset& preset) {
  return preset.bank == drum_bank && std::ranges::any_of(preset.regions, [](const Region& region) {
           return region.holds_key(kick_key) || region.holds_key(snare_key) ||
                  region.holds_key(closed_hi_hat_key);
         });
}

}  // namespace

std::optional<PresetMatch> find_preset(const Instrument& instrument, bool drum_channel, std::uint8_t bank_msb,
                                       std::uint8_t bank_lsb, std::uint8_t program) {
  const auto& presets = instrument.presets;
  // Certain bank numbers select drums on a melodic channel too.
  const bool drums = drum_channel || selects_drums(bank_msb);
  for (const auto bank : drums ? drum_readings(bank_msb) : melodic_readings(bank_msb, bank_lsb)) {
    if (!bank) break;
    if (const auto index = find_exact(presets, *bank, program)) return PresetMatch{.index = *index};
  }
  const auto index =
      drums ? find_any_drum_preset(presets, program) : find_any_melodic_preset(presets, program);
  if (!index) return std::nullopt;
  return PresetMatch{.index = *index, .substitute = true};
}

std::optional<std::size_t> find_drum_preset(std::span<const Preset> presets, std::uint8_t program) {
  // Compares by distance first, then by lower program. For program 10, kits 8 and 12 are equally
  // near, and 8 wins.
  const auto rank = [&](std::size_t i) {
    return std::pair(std::abs(presets[i].program - program), presets[i].program);
  };
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (is_drum_kit(presets[i]) && (!best || rank(i) < rank(*best))) best = i;
  }
  return best;
}

// Goes from strict to lenient: the nearest real kit, then program 0 of the drum bank, then
// anything in that bank.
std::optional<std::size_t> find_any_drum_preset(std::span<const Preset> presets, std::uint8_t program) {
  if (const auto kit = find_drum_preset(presets, program)) return kit;
  if (const auto standard = find_exact(presets, drum_bank, 0)) return standard;
  return first_where(presets, [](const Preset& preset) { return preset.bank == drum_bank; });
}

}  // namespace zov::synth
