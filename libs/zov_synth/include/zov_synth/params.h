// The plain mixer settings that the settings file stores and the engine plays.
// Values are kept as they were read; `clamp()` gives the copy that the signal code may rely on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zov::synth {

enum class InsertKind : std::uint8_t {
  eq,
  compressor,
  limiter,
  delay,
  reverb,
  chorus,
  drive,
  filter,
  width,
  gate,
  de_esser,
  flanger,
  phaser,
  tremolo,
  exciter,
  pitch,
  amp_clean,
  amp_crunch,
  amp_lead,
  amp_bass,
  cabinet,
  overdrive,
  distortion,
  fuzz,
  wah,
  tape,
  punch,
};

inline constexpr std::size_t insert_kind_count = 27;

// The names under which files store the kinds, in the order of the enumeration.
inline constexpr std::array<std::string_view, insert_kind_count> insert_kind_names = {
    "Eq",        "Compressor", "Limiter",  "Delay",     "Reverb",  "Chorus",  "Drive",
    "Filter",    "Width",      "Gate",     "DeEsser",   "Flanger", "Phaser",  "Tremolo",
    "Exciter",   "Pitch",      "AmpClean", "AmpCrunch", "AmpLead", "AmpBass", "Cabinet",
    "Overdrive", "Distortion", "Fuzz",     "Wah",       "Tape",    "Punch"};

using InsertValues = std::array<float, 4>;

struct InsertParams {
  InsertKind kind = InsertKind::eq;
  bool bypass = false;
  InsertValues values{};  // effects/param_specs.h says what each one means

  // The kind with every knob at its default.
  static InsertParams of(InsertKind kind);
  [[nodiscard]] InsertParams clamp() const;
  bool operator==(const InsertParams&) const = default;
};

using InsertSlot = std::optional<InsertParams>;
template <std::size_t N>
using InsertSlots = std::array<InsertSlot, N>;

inline constexpr std::size_t fx_slot_count = 5;
inline constexpr std::size_t rig_slot_count = 6;
inline constexpr std::size_t stem_chain_slot_count = 4;
inline constexpr std::size_t master_slot_count = 10;

struct StripParams {
  float gain_db = 0;
  float pan = 0;  // 0 follows the song
  bool mute = false;
  bool solo = false;
  float eq_low_hz = 200;
  float eq_low_db = 0;
  float eq_mid_hz = 1000;
  float eq_mid_q = 0.9f;
  float eq_mid_db = 0;
  float eq_hmid_hz = 3500;
  float eq_hmid_q = 0.9f;
  float eq_hmid_db = 0;
  float eq_high_hz = 5000;
  float eq_high_db = 0;
  float hpf_hz = 20;
  float lpf_hz = 20000;
  float reverb = 1;  // scales the song's send
  float chorus = 1;
  float reverb_add = 0;  // is added to the song's send
  float chorus_add = 0;
  std::uint8_t output = 0;  // 0: through a group; 1 to 7: straight to that bus
  bool fx_off = true;       // no reverb and chorus sends
  bool eq_off = true;
  InsertSlots<fx_slot_count> fx{};
  bool fx_bypass = false;  // passes by both `fx` and `rig`
  InsertSlots<rig_slot_count> rig{};
  std::array<float, 4> eq_x_hz{100, 500, 2000, 8000};
  std::array<float, 4> eq_x_q{1, 1, 1, 1};
  std::array<float, 4> eq_x_db{};

  [[nodiscard]] StripParams clamp() const;
  bool operator==(const StripParams&) const = default;
};

struct GroupParams {
  float gain_db = 0;
  bool mute = false;
  bool fx_bypass = false;
  InsertSlots<fx_slot_count> fx{};
  StripParams eq{};  // only its EQ and filter fields are heard

  [[nodiscard]] GroupParams clamp() const;
  bool operator==(const GroupParams&) const = default;
};

// The shared reverb and chorus.
struct FxParams {
  float reverb_return = 0;
  float reverb_room = 0.6f;
  float reverb_damp = 0.4f;
  float reverb_width = 1;
  float chorus_return = 0;
  float chorus_rate = 0.8f;  // Hz
  float chorus_depth = 3;    // ms
  float chorus_delay = 12;   // ms

  [[nodiscard]] FxParams clamp() const;
  bool operator==(const FxParams&) const = default;
};

struct StemFx {
  bool on = false;
  bool comp = false;
  float thr_db = -18;
  float ratio = 3;
  float reverb = 0;
  InsertSlots<stem_chain_slot_count> chain{};
  InsertSlots<rig_slot_count> rig{};

  bool operator==(const StemFx&) const = default;
};

// Which device channels each sound goes to: bit n of a mask is channel n + 1.
struct SplitMap {
  static constexpr std::uint16_t first_pair = 0b11;

  template <std::size_t N>
  static constexpr std::array<std::uint16_t, N> all_to_first_pair() {
    std::array<std::uint16_t, N> masks{};
    masks.fill(first_pair);
    return masks;
  }

  bool on = false;
  std::array<std::uint16_t, 18> family_mask = all_to_first_pair<18>();
  std::array<std::uint16_t, 16> kit_mask = all_to_first_pair<16>();
  std::uint16_t melody_mask = first_pair;

  bool operator==(const SplitMap&) const = default;
};

// Eight bands: a low shelf, six peaks of Q 1 and a high shelf.
struct EqCurve {
  static constexpr std::size_t band_count = 8;

  std::array<float, band_count> gains{};  // dB
  std::array<float, band_count> freqs{80, 200, 400, 800, 1600, 3200, 6400, 10000};

  // From stored lists of any length; four values in each are the older four-band form.
  static EqCurve from_saved(std::span<const float> gains, std::span<const float> freqs);
  [[nodiscard]] EqCurve clamp() const;
  float response_db(float rate, float freq) const;
  bool operator==(const EqCurve&) const = default;
};

enum class ClickRoute : std::uint8_t {
  mixed,   // with the music, in the middle
  split,   // music left, click right
  pair,    // outputs 3 and 4
  device,  // a sound card of its own
};

}  // namespace zov::synth
