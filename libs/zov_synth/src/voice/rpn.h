// Registered parameters: which one a channel's data entry addresses, and what the song has entered so far.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace zov::synth {

class RegisteredParameters {
 public:
  // The parameters that the engine knows, by their numbers.
  enum Number : std::uint16_t { bend_range, fine_tuning, coarse_tuning, known_count };
  static constexpr std::uint16_t none = 0x3FFF;

  struct Entry {
    std::optional<std::uint8_t> msb;
    std::optional<std::uint8_t> lsb;
  };

  // False for a controller that is neither a selection nor a data entry.
  bool take(std::uint8_t controller, std::uint8_t value);
  void deselect() { selected_ = none; }

  std::uint16_t selected() const { return selected_; }
  const Entry& entry(std::size_t number) const { return entries_[number]; }

  // Nothing until the song sets one.
  std::optional<float> bend_semitones() const;
  float tuning_cents() const;

 private:
  std::uint16_t selected_ = none;
  std::array<Entry, known_count> entries_{};
};

}  // namespace zov::synth
