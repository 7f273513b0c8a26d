/*
 * Pins down how a bank and program request is matched to a preset, and how a sample is read at and
 * beyond its ends. Most expectations are an index into a hand-made preset list plus a flag that
 * says whether the match is a substitute, so the order of each list matters. Two tests pop presets
 * off the end to uncover the next choice in line.
 */
#include "zov_synth/instrument/preset_lookup.h"

#include <gmock/gmock.h>

namespace zov::synth {
namespace {

Preset preset(std::uint16_t bank, std::uint8_t program, std::uint8_t key = 36) {
  return {.regions = {{.lokey = key, .hikey = key}}, .bank = bank, .program = program};
}

TEST(PresetLookup, TriesEachReadingOfABankBeforeASubstitute) {
  Instrument bank{.presets = {preset(0, 11), preset(128, 10), preset(7, 10), preset(0, 10), preset(2, 10),
                              preset(130, 10), preset(1, 10)}};
  EXPECT_EQ(find_preset(bank, false, 0, 2, 10), (PresetMatch{4, false}));
  EXPECT_EQ(find_preset(bank, false, 0, 0, 10), (PresetMatch{3, false}));
  // Bank bytes 1 and 2 are tried as bank 1, then 1 * 128 + 2 = 130, then 2. After those come
  // substitutes: bank 0, then bank 7. The drum bank 128 is left over and is not used.
  for (const bool substitute : {false, false, false, true, true}) {
    EXPECT_EQ(find_preset(bank, false, 1, 2, 10), (PresetMatch{bank.presets.size() - 1, substitute}));
    bank.presets.pop_back();
  }
  EXPECT_EQ(find_preset(bank, false, 1, 2, 10), std::nullopt);
}

TEST(PresetLookup, FindsTheNearestKitForDrums) {
  // The kit at 23 has only key 45, so it answers its own number but does not stand in for others.
  // For 24, kits 16 and 32 are equally near and the lower wins; for 25, 32 is nearer.
  const Instrument bank{.presets = {preset(0, 24), preset(127, 5), preset(128, 32, 38), preset(128, 16, 42),
                                    preset(128, 23, 45)}};
  EXPECT_EQ(find_preset(bank, true, 0, 0, 23), (PresetMatch{4, false}));
  EXPECT_EQ(find_preset(bank, true, 0, 0, 24), (PresetMatch{3, true}));
  EXPECT_EQ(find_preset(bank, true, 0, 0, 25), (PresetMatch{2, true}));
  EXPECT_EQ(find_preset(bank, false, 127, 0, 5), (PresetMatch{1, false}));
  // A high bank byte of 120 asks for drums even on a channel that is not a drum channel.
  EXPECT_EQ(find_preset(bank, false, 120, 0, 5), (PresetMatch{3, true}));
}

TEST(PresetLookup, MakesDoWithKitsOfTomsAlone) {
  Instrument bank{.presets = {preset(0, 0), preset(128, 8, 45), preset(128, 0, 45)}};
  EXPECT_EQ(find_drum_preset(bank.presets, 0), std::nullopt);
  for (const std::size_t index : {2, 1}) {
    // When no kit has more than toms, kit 0 is taken before kit 8, though 8 is nearer to 9.
    EXPECT_EQ(find_preset(bank, true, 0, 0, 9), (PresetMatch{index, true}));
    bank.presets.pop_back();
  }
  EXPECT_EQ(find_preset(bank, true, 0, 0, 0), std::nullopt);
}

TEST(SampleAt, WrapsOnceAtTheLoopAndHoldsAtTheEnds) {
  const auto stereo = make_sample(std::vector<std::int16_t>{0, 0, 8192, -8192, 16384, -32768, 0, 4096}, 2);
  const SampleCursor once{.data = stereo.get(), .first = 1, .last = 3};
  // Positions before the first frame hold frame 1, and 8192 / 32768 = 0.25.
  EXPECT_THAT(sample_at(once, -5), testing::FieldsAre(0.25f, -0.25f));
  EXPECT_THAT(sample_at(once, 5000), testing::FieldsAre(0, 0.125f));

  const auto mono = make_sample(std::vector<float>{0, 0.1f, 0.2f, 0.3f});
  const SampleCursor looped{.data = mono.get(), .last = 3, .looping = true, .loop_end = 3, .loop_length = 2};
  EXPECT_THAT(sample_at(looped, 2), testing::FieldsAre(0.2f, 0.2f));
  // loop_end is one past the loop's last frame, so 3 wraps to 3 - 2 = 1.
  EXPECT_THAT(sample_at(looped, 3), testing::FieldsAre(0.1f, 0.1f));
}

}  // namespace
}  // namespace zov::synth
