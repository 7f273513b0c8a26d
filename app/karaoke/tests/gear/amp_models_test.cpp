/*
 * Checks the way from an amp model to a rig and back: rig_from_model fills the slots of a rig, and
 * match_model names the model at the smallest distance from a rig and says whether it fits
 * exactly. In amp_models and match_model the flag picks the list of models; in rig_from_model it
 * cuts the rig down to head and EQ. A rig changed by hand still gets its nearest model, but one
 * without a head gets none.
 */
#include "gear/amp_models.h"

#include <gmock/gmock.h>

#include <limits>

namespace zov::player::gear {
namespace {

using enum synth::InsertKind;
using synth::InsertParams;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

TEST(AmpModels, EachModelsRigIsMatchedToItExactly) {
  for (const bool bass : {false, true}) {
    const auto models = amp_models(bass);
    for (std::size_t index = 0; index < models.size(); ++index) {
      // Two models of one list that gave the same rig would fail here, since only one index can
      // come back for a rig.
      EXPECT_EQ(match_model(rig_from_model(models[index], bass), bass), (ModelMatch{index, true}))
          << models[index].name;
    }
  }
}

TEST(AmpModels, ARigHoldsTheModelsPartsInTheirPlaces) {
  const Rig tweed = rig_from_model(AMP_MODELS[3], false);
  EXPECT_EQ(tweed[rig_slot::head], (InsertParams{amp_crunch, false, {5.5f, 4, 6, 5}}));
  EXPECT_EQ(tweed[rig_slot::eq], (InsertParams{eq, false, {0, 2.5f, 800, 1}}));
  EXPECT_FALSE(tweed[rig_slot::loop]);
  EXPECT_EQ(tweed[rig_slot::spring], (InsertParams{reverb, false, {35, 30, 70, 6}}));
  // The tremolo is in its slot but bypassed, as the second member says, while the loop above has
  // no insert at all.
  EXPECT_EQ(tweed[rig_slot::tremolo], (InsertParams{tremolo, true, {4.5f, 40, 0, 0}}));
  EXPECT_EQ(tweed[rig_slot::cabinet], (InsertParams{cabinet, false, {4, 6.5f, 6, 0}}));

  const Rig bass_amp_only = rig_from_model(BASS_AMP_MODELS[0], true);
  EXPECT_EQ(bass_amp_only[rig_slot::head], (InsertParams{amp_bass, false, {3.5f, 6, 4, 5}}));
  EXPECT_EQ(bass_amp_only[rig_slot::eq], (InsertParams{eq, false, {0, 0, 600, 0}}));
  // Head and EQ are filled, and the four empty slots make up the six of a rig.
  EXPECT_EQ(std::ranges::count(bass_amp_only, synth::InsertSlot{}), 4);

  // Without a spring of its own the reverb waits, bypassed; a cabinet of no speakers has one.
  const Rig bass_whole = rig_from_model(BASS_AMP_MODELS[0], false);
  EXPECT_EQ(bass_whole[rig_slot::spring], (InsertParams{reverb, true, {35, 30, 70, 15}}));
  EXPECT_EQ(bass_whole[rig_slot::cabinet]->values[0], 1);
}

TEST(AmpModels, AHeadOfAnotherKindIsNearestToTheModelThatSharesItsKind) {
  Rig rig = rig_from_model(AMP_MODELS[3], false);
  rig[rig_slot::head]->kind = amp_clean;
  // Only the head's kind was changed, so the 100 for model 3, the rig's own, is what another kind
  // costs. Model 2 differs in its settings but comes to just 18.86, and wins.
  const float expected[] = {50.11f, 27.01f, 18.86f, 100};
  for (std::size_t model = 0; model < std::size(expected); ++model) {
    EXPECT_NEAR(model_distance(AMP_MODELS[model], rig), expected[model], 1e-3) << model;
  }
  EXPECT_EQ(match_model(rig, false), (ModelMatch{2, false}));
}

TEST(AmpModels, WhatIsMissingOrDamagedNeverWins) {
  Rig rig = rig_from_model(AMP_MODELS[3], false);
  rig[rig_slot::eq].reset();
  // All other parts still fit and add nothing, so the distance is the model's 2.5 dB against 0,
  // squared: 6.25.
  EXPECT_FLOAT_EQ(model_distance(AMP_MODELS[3], rig), 2.5f * 2.5f);  // an EQ's middle of 0 dB
  EXPECT_EQ(match_model(rig, false), (ModelMatch{3, false}));
  rig[rig_slot::head].reset();
  EXPECT_EQ(match_model(rig, false), std::nullopt);

  struct Case {
    std::vector<float> distances;
    std::size_t nearest;
  };
  // Equal distances go to the first of them, and NaN loses to any number wherever it stands. With
  // nothing to choose from the answer is 0, so it can still be used as an index.
  for (const auto& [distances, nearest] : std::vector<Case>{{{4, 4, 5}, 0},
                                                            {{4, 3, 3}, 1},
                                                            {{nan, 5, 3, nan}, 2},
                                                            {{-nan, 5}, 1},
                                                            {{nan, nan}, 0},
                                                            {{inf, inf, nan}, 0}}) {
    EXPECT_EQ(nearest_by_distance(distances), nearest) << testing::PrintToString(distances);
  }

  // A head that is not a number, or of a kind that is no amp, is still matched, never exactly.
  for (const InsertParams& head :
       {InsertParams{amp_lead, false, {nan, 6, 6, 8.6f}}, InsertParams{amp_lead, false, {inf, 6, 6, 8.6f}},
        InsertParams{reverb, false, {8, 6, 6, 8.6f}}}) {
    rig[rig_slot::head] = head;
    const auto match = match_model(rig, false);
    ASSERT_TRUE(match);
    EXPECT_FALSE(match->exact);
    EXPECT_LT(match->index, AMP_MODELS.size());
  }
}

}  // namespace
}  // namespace zov::player::gear
