/*
 * Assembles a 14-bit parameter number from two 7-bit controller values and files each data byte
 * under the selected parameter. A selection must come before its data; bytes for a number the
 * table lacks are accepted but dropped. The getters work out bend range and tuning from the stored
 * bytes, with defaults for those never entered.
 */
#include "voice/rpn.h"

#include <algorithm>

#include "zov_synth/midi/message.h"

namespace zov::synth {
namespace {

constexpr int usual_bend_semitones = 2;
constexpr int widest_bend_semitones = 24;
constexpr std::uint8_t in_tune = 64;

}  // namespace

bool RegisteredParameters::take(std::uint8_t controller, std::uint8_t value) {
  switch (controller) {
    // Each half keeps the other: from none, a low byte of 0 gives 0x3F80, still unknown until the
    // high byte arrives.
    case midi::cc::rpn_lsb: selected_ = static_cast<std::uint16_t>((selected_ & 0x3F80) | value); return true;
    case midi::cc::rpn_msb:
      selected_ = static_cast<std::uint16_t>((selected_ & 0x7F) | value << 7);
      return true;
    // The data that follows is meant for a non-registered parameter, of which the engine has none.
    case midi::cc::nrpn_lsb:
    case midi::cc::nrpn_msb: deselect(); return true;
    case midi::cc::data_entry_msb:
      if (selected_ < known_count) entries_[selected_].msb = value;
      return true;
    case midi::cc::data_entry_lsb:
      if (selected_ < known_count) entries_[selected_].lsb = value;
      return true;
    default: return false;
  }
}

std::optional<float> RegisteredParameters::bend_semitones() const {
  const auto& [semitones, cents] = entries_[bend_range];
  if (!semitones && !cents) return std::nullopt;
  return std::min<int>(semitones.value_or(usual_bend_semitones), widest_bend_semitones) +
         std::min<int>(cents.value_or(0), 99) / 100.0f;
}

float RegisteredParameters::tuning_cents() const {
  const int fine = entries_[fine_tuning].msb.value_or(in_tune) - in_tune;
  const int coarse = entries_[coarse_tuning].msb.value_or(in_tune) - in_tune;
  return 100 * (coarse + fine / 64.0f);
}

}  // namespace zov::synth
