// The sound that a stem of each role starts with: the full preset of its role, and a plainer one that
// follows the music style.
#pragma once

#include <array>
#include <cstddef>

#include "zov_synth/params.h"

namespace zov::player::gear {

// The roles of a studio song's stems. The first six are the drum pieces.
namespace role {
inline constexpr std::size_t kick = 0;
inline constexpr std::size_t snare = 1;
inline constexpr std::size_t tom1 = 2;
inline constexpr std::size_t tom2 = 3;
inline constexpr std::size_t hihat = 4;
inline constexpr std::size_t cymbals = 5;
inline constexpr std::size_t bass = 6;
inline constexpr std::size_t guitar1 = 7;  // electric
inline constexpr std::size_t guitar2 = 8;  // acoustic
inline constexpr std::size_t keys = 9;
inline constexpr std::size_t strings = 10;
inline constexpr std::size_t brass = 11;
inline constexpr std::size_t perc = 12;
inline constexpr std::size_t other = 13;
inline constexpr std::size_t lead = 14;  // the lead vocal
inline constexpr std::size_t backing = 15;
inline constexpr std::size_t count = 16;
}  // namespace role

// A whole stem strip: its EQ, level change in dB, pan from -1 to 1, and effects with their amp.
struct AmpPreset {
  synth::EqCurve eq;
  float gain_db = 0;
  float pan = 0;
  synth::StemFx fx;

  bool operator==(const AmpPreset&) const = default;
};

// The plain, balanced sound of a role.
struct RoleVoicing {
  bool comp = false;
  float thr_db = -18;  // these two count only with `comp`
  float ratio = 3;
  float gain_db = 0;
  std::array<float, 4> eq_db{};  // at 100, 400, 2500 and 8000 Hz
  float reverb = 0;              // the send, 0 to 1

  // Those four on bands 0, 2, 5 and 7; the others flat at 200, 800, 1600 and 6400 Hz.
  synth::EqCurve curve() const;
};

// In role order.
inline constexpr std::array<RoleVoicing, role::count> ROLE_BASE = {{
    {true, -16, 2.5f, 2, {2, -1, 0.5f, 0}, 0},          // kick
    {true, -16, 2.5f, 1.5f, {0, 0, 1.5f, 1}, 0.04f},    // snare
    {false, -18, 3, -1, {1, 0, 1, 0}, 0.04f},           // tom1
    {false, -18, 3, -1, {1, 0, 1, 0}, 0.04f},           // tom2
    {false, -18, 3, -4, {0, 0, 0, 1.5f}, 0},            // hihat
    {false, -18, 3, -4, {0, 0, 0, 1.5f}, 0.03f},        // cymbals
    {true, -20, 3, 1.5f, {1.5f, -0.5f, 0, 0}, 0},       // bass
    {false, -18, 3, -2, {0, -1.5f, 1, 1}, 0.06f},       // guitar1
    {false, -18, 3, -2, {0, -1.5f, 1, 1}, 0.06f},       // guitar2
    {false, -18, 3, -3, {0, -1, 0.5f, 1}, 0.06f},       // keys
    {false, -18, 3, -4, {0, -1, 0, 1.5f}, 0.1f},        // strings
    {false, -18, 3, -3, {0, -1, 1, 1}, 0.08f},          // brass
    {false, -18, 3, -5, {0, 0, 0, 1}, 0.05f},           // perc
    {false, -18, 3, -5, {0, -1, 0, 0.5f}, 0.06f},       // other
    {true, -22, 3.5f, 3, {-1, 0, 1.5f, 2}, 0.1f},       // lead
    {true, -20, 3, -4, {0, -1.5f, 0.5f, 1.5f}, 0.15f},  // backing
}};

// Where each role stands, from -1 (left) to 1, before the style widens or narrows the stage.
inline constexpr std::array<float, role::count> ROLE_PAN = {0,    0,     -0.3f, 0.3f, 0.25f, 0,      0, -0.4f,
                                                            0.4f, 0.25f, -0.3f, 0.3f, 0.35f, -0.35f, 0, 0};

// The full preset of a role, with its chain of effects and, for bass and electric guitar, an amp. A role
// past the last has a flat, dry one.
AmpPreset amp_preset(std::size_t role);

// The role's plain sound, as the music style (the setting `genre`) changes it. Only the lead gets an
// effect: a delay. A role past the last is taken as backing; a style past the last as none.
AmpPreset default_rig(std::size_t genre, std::size_t role);

}  // namespace zov::player::gear
