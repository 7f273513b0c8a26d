// MIDI learn: which knob or pad does what.
#pragma once

#include <cstdint>
#include <vector>

namespace zov::config {

struct Trigger {
  enum class Kind : std::uint8_t { cc, note };

  Kind kind = Kind::cc;
  std::uint8_t ch = 0;   // from 0
  std::uint8_t num = 0;  // controller or note

  bool operator==(const Trigger&) const = default;
};

struct Action {
  enum class Kind : std::uint8_t {
    master_volume,
    play_pause,
    stop,
    next,
    key_up,
    key_down,
    melody,
    record,
    channel_volume,
    channel_mute,
  };

  Kind kind = Kind::master_volume;
  std::uint8_t channel = 0;  // a strip, from 0; beyond the last strip it means the last

  constexpr bool has_channel() const { return kind == Kind::channel_volume || kind == Kind::channel_mute; }
  constexpr bool operator==(const Action& other) const {
    return kind == other.kind && (!has_channel() || channel == other.channel);
  }
};

struct Bind {
  Trigger trigger;
  Action action;

  bool operator==(const Bind&) const = default;
};

// Appends the binding, and drops those that had its trigger or its action.
void learn(std::vector<Bind>& binds, Bind bind);

}  // namespace zov::config
