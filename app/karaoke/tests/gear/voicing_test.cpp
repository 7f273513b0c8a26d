/*
 * Tests two sources of an AmpPreset: default_rig, which shifts a role's base values by the style
 * of the music, and amp_preset, which gives a role its full chain and, for bass and first guitar,
 * an amp rig. The first adds no insert except a delay on the lead. They also differ for a role
 * past the last: default_rig treats it as backing, amp_preset leaves it flat.
 */
#include "gear/voicing.h"

#include <gmock/gmock.h>

#include "gear/amp_models.h"

namespace zov::player::gear {
namespace {

using enum synth::InsertKind;
using synth::InsertParams;

// Takes a span so that it can count both chains and rigs, whatever their lengths.
std::size_t filled(std::span<const synth::InsertSlot> slots) {
  return slots.size() - std::ranges::count(slots, synth::InsertSlot{});
}

TEST(DefaultRig, TheStyleMovesLevelsPansAndSends) {
  struct Case {
    std::size_t genre, role;
    float gain_db, pan, reverb, lowest_band_db;
  };
  // Read the two kick rows together: going from style 0 to style 5 raises the gain from 2 to 4 dB
  // and the lowest band from 2 to 3.5 dB.
  for (const auto& [genre, role, gain_db, pan, reverb, lowest_band_db] : {
           Case{0, role::kick, 2, 0, 0, 2},
           Case{5, role::guitar1, 0, -0.5f, 0.048f, 0},  // rock
           Case{5, role::kick, 4, 0, 0, 3.5f},
           Case{4, role::snare, 1.5f, 0, 0.3f, 0},  // the 80s
           Case{2, role::tom1, 0, -0.33f, 0.04f, 1},
           Case{7, role::lead, 5, 0, 0.156f, -1},
       }) {
    const AmpPreset preset = default_rig(genre, role);
    EXPECT_FLOAT_EQ(preset.gain_db, gain_db) << genre << ' ' << role;
    EXPECT_FLOAT_EQ(preset.pan, pan) << genre << ' ' << role;
    EXPECT_FLOAT_EQ(preset.fx.reverb, reverb) << genre << ' ' << role;
    EXPECT_FLOAT_EQ(preset.eq.gains[0], lowest_band_db) << genre << ' ' << role;
    EXPECT_TRUE(preset.fx.on);
  }
}

TEST(DefaultRig, OnlyTheLeadGetsAnEffectAndItIsTheStylesDelay) {
  // Indexed by genre, so it needs one pair for each of the genres 0 to 10 in the loop below.
  const std::pair<float, float> delays[] = {{320, 10}, {300, 16}, {280, 12}, {260, 8},  {360, 16}, {340, 10},
                                            {280, 18}, {300, 6},  {320, 12}, {380, 14}, {320, 10}};
  for (std::size_t genre = 0; genre <= 10; ++genre) {
    for (std::size_t role = 0; role < role::count; ++role) {
      const AmpPreset preset = default_rig(genre, role);
      EXPECT_EQ(filled(preset.fx.rig), 0u);
      EXPECT_EQ(filled(preset.fx.chain), role == role::lead ? 1u : 0u) << genre << ' ' << role;
      EXPECT_LE(preset.fx.reverb, 1);
    }
    const auto [time, mix] = delays[genre];
    // Only the first and third values follow the style; 18 and 4500 are the same for all.
    EXPECT_EQ(default_rig(genre, role::lead).fx.chain[0],
              (InsertParams{delay, false, {time, 18, mix, 4500}}));
  }
}

TEST(DefaultRig, NumbersPastTheTablesFallBack) {
  EXPECT_EQ(default_rig(255, role::bass), default_rig(0, role::bass));
  // Genre 10 still has its place in the delay table above, but sounds like genre 0 here.
  EXPECT_EQ(default_rig(10, role::keys), default_rig(0, role::keys));
  for (const std::size_t role : {16, 255}) EXPECT_EQ(default_rig(3, role), default_rig(3, role::backing));
  EXPECT_EQ(ROLE_BASE[role::lead].curve().freqs,
            (std::array<float, 8>{100, 200, 400, 800, 1600, 2500, 6400, 8000}));
}

TEST(AmpPreset, GivesEachRoleItsChainAndTheStringedOnesAnAmp) {
  for (std::size_t role = 0; role < role::count; ++role) {
    const AmpPreset preset = amp_preset(role);
    EXPECT_TRUE(preset.fx.on);
    EXPECT_GE(filled(preset.fx.chain), 1u) << role;
    // The bass rig has head and EQ only. The guitar's fills five of six slots, as its model has
    // nothing in the loop.
    EXPECT_EQ(filled(preset.fx.rig), role == role::bass ? 2u : role == role::guitar1 ? 5u : 0u) << role;
  }
  const AmpPreset kick = amp_preset(role::kick);
  EXPECT_EQ(kick.fx.chain[3], (InsertParams{punch, false, {4, -2, 0, 0}}));
  EXPECT_EQ(kick.eq.freqs[2], 350);
  EXPECT_EQ(amp_preset(role::tom2).fx.chain[1], (InsertParams{filter, false, {50, 15000}}));
  EXPECT_EQ(amp_preset(role::bass).eq.freqs[5], 900);  // the bands need not be in order
  EXPECT_EQ(amp_preset(role::bass).fx.rig, rig_from_model(BASS_AMP_MODELS[0], true));
  EXPECT_EQ(amp_preset(role::guitar1).fx.rig, rig_from_model(AMP_MODELS[3], false));

  const AmpPreset lead = amp_preset(role::lead);
  EXPECT_TRUE(lead.fx.comp);
  EXPECT_EQ(lead.fx.ratio, 2.5f);
  // The same delay as the lead gets from default_rig in style 0, but in the fourth slot, behind
  // three other inserts.
  EXPECT_EQ(lead.fx.chain[3], (InsertParams{delay, false, {320, 18, 10, 4500}}));
}

TEST(AmpPreset, ARolePastTheLastIsFlatAndDry) {
  for (const std::size_t role : {16, 255}) {
    const AmpPreset preset = amp_preset(role);
    EXPECT_EQ(preset.eq, (synth::EqCurve{}));
    EXPECT_EQ(preset.gain_db, 0);
    // The effects stay switched on although there is nothing in them, so inserts added later are
    // not held back by this switch.
    EXPECT_EQ(preset.fx, (synth::StemFx{.on = true}));
  }
}

}  // namespace
}  // namespace zov::player::gear
