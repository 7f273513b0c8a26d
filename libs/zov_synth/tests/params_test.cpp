/*
 * Checks how wild or stored parameters are brought into range, by clamp() on inserts, groups and
 * effects and by EqCurve::from_saved() on saved curves. Finite values move to the nearest limit,
 * while NaN and infinity give way to a default. The limits and defaults are written out here, so
 * changing one breaks these tests.
 */
#include "zov_synth/params.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zov::synth {
namespace {

using testing::ElementsAre;

TEST(Params, AnInsertIsHeldToTheKnobsThatItsKindHas) {
  const InsertParams filter{.kind = InsertKind::filter, .bypass = true, .values = {5, 50000, 123, -7}};
  EXPECT_EQ(filter.clamp(), (InsertParams{InsertKind::filter, true, {20, 20000, 123, -7}}));
  const InsertParams delay{.kind = InsertKind::delay, .values = {NAN, INFINITY, 101, 0}};
  EXPECT_THAT(delay.clamp().values, ElementsAre(350, 35, 100, 1000));
  EXPECT_THAT(InsertParams::of(InsertKind::punch).values, ElementsAre(4, 0, 0, 0));
}

TEST(Params, AGroupIsLimitedDownToItsStripAndItsSlots) {
  const InsertParams too_wide{.kind = InsertKind::width, .values = {900}};
  const InsertParams widest{.kind = InsertKind::width, .values = {200}};
  GroupParams wild{.gain_db = 20, .mute = true, .fx = {std::nullopt, too_wide}};
  wild.eq = {.gain_db = -100,
             .eq_low_db = INFINITY,
             .eq_mid_hz = 50,
             .eq_mid_q = NAN,
             .output = 9,
             .rig = {too_wide},
             .eq_x_hz = {INFINITY, 1, 20000, 500}};

  // Fields left out here, such as eq_low_db and eq_mid_q, must come back at their defaults.
  GroupParams tame{.gain_db = 12, .mute = true, .fx = {std::nullopt, widest}};
  tame.eq = {
      .gain_db = -60, .eq_mid_hz = 100, .output = 7, .rig = {widest}, .eq_x_hz = {1000, 30, 18000, 500}};
  EXPECT_EQ(wild.clamp(), tame);
  EXPECT_EQ((FxParams{.reverb_return = 3, .reverb_room = NAN, .chorus_rate = 0}.clamp()),
            (FxParams{.reverb_return = 2, .chorus_rate = 0.05f}));
}

TEST(Params, AStoredCurveOfFourBandsIsSpreadOverEight) {
  const auto curve =
      EqCurve::from_saved(std::array{3.f, -2.f, 1.f, 4.f}, std::array{100.f, 500.f, 2500.f, 12000.f});
  // The stored bands land at indexes 0, 2, 5 and 7; those between get gain 0.
  EXPECT_THAT(curve.gains, ElementsAre(3, 0, -2, 0, 0, 1, 0, 4));
  EXPECT_THAT(curve.freqs, ElementsAre(100, 200, 500, 800, 1600, 2500, 6400, 12000));
}

TEST(Params, AnyOtherStoredCurveIsCopiedBandByBandAndLimited) {
  // Each band has its own range: 5 rises to 40 in the fifth, 500 to 1000 in the eighth. The ninth
  // is dropped.
  const std::vector<float> freqs{20, 1, 99999, NAN, 5, 6000, 7000, 500, 9};
  const auto curve = EqCurve::from_saved(std::array{20.f, -30.f, NAN, 4.f}, freqs);
  EXPECT_THAT(curve.gains, ElementsAre(12, -12, 0, 4, 0, 0, 0, 0));
  EXPECT_THAT(curve.freqs, ElementsAre(30, 40, 16000, 800, 40, 6000, 7000, 1000));
  EXPECT_EQ(EqCurve::from_saved({}, {}), EqCurve{});
}

}  // namespace
}  // namespace zov::synth
