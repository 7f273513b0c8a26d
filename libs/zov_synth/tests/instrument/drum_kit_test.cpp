/*
 * Checks how a folder of WAV files becomes a drum kit, from numbered files, a kit.sfz, chosen
 * pieces and a fallback bank. Each test writes files of distinct lengths, loads the folder and
 * reads the lengths back to see which file landed on which key. Loading starts afresh from the
 * folder and the options each time, so files and options added between loads add up within a test.
 */
#include "zov_synth/instrument/drum_kit.h"

#include <gmock/gmock.h>

#include "zov_base/text.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth::drumkit {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StartsWith;

// A sound is known by its length: "36=5-200" is key 36 playing the file of 5 frames, 200 cents down.
std::vector<std::string> layout_of(const Instrument& kit) {
  std::vector<std::string> variants;
  for (const auto& preset : kit.presets) {
    std::vector<std::string> keys;
    for (const auto& region : preset.regions) {
      // Shows the lowest key alone, so a region that spans several keys appears once.
      keys.push_back(fmt::format("{}={}", region.lokey, region.end) +
                     (region.tune != 0 ? fmt::format("{:+}", region.tune) : ""));
    }
    variants.push_back(join(keys, " "));
  }
  return variants;
}

class DrumKit : public testing::Test {
 protected:
  std::string sound(const std::string& name, std::size_t frames) {
    return folder.write("Rock/" + name, fixtures::wav_file(fixtures::Pcm(frames)));
  }
  void choose(DrumPiece piece, std::size_t frames) {
    // The name does not begin with a number, so the file cannot also be taken for a key's own
    // sample.
    options.piece_files[index_of(piece)] = sound(fmt::format("chosen {}.wav", frames), frames);
  }
  Result<Instrument> load_kit() { return load(folder / "Rock", options); }

  test::TempFolder folder;
  Options options;
};

TEST_F(DrumKit, MakesThreeVariantsOfNumberedFiles) {
  sound("36 Kick.wav", 2);
  // Shares key 36 with the file above and comes first in the kit. The second variant takes the
  // other file, and the third uses that one again at another tuning.
  sound("036.WAV", 1);
  sound("42.wav", 3);
  sound("48.wav", 4);
  sound("51.wav", 5);
  // The last two names create folders called 37.wav and kit.sfz, which must not be taken for
  // files.
  for (const auto* ignored : {"Kick36.wav", "128.wav", "36.aif", "37.wav/x", "kit.sfz/x"}) sound(ignored, 9);
  folder.write("Rock/38.wav", "junk");

  const auto kit = must(load_kit());
  EXPECT_THAT(layout_of(kit), ElementsAre("36=1 42=3 48=4 51=5", "36=2-200 42=3 48=4-300 51=5-150",
                                          "36=2+100 42=3 48=4+250 51=5+150"));
  EXPECT_THAT(kit.warnings, ElementsAre(testing::EndsWith("38.wav: not a RIFF/WAVE file")));
  // Two bytes for each of 1 + 2 + 3 + 4 + 5 = 15 frames: samples shared between variants count
  // once.
  EXPECT_EQ(kit.sample_bytes, 30u);
  const auto& last = kit.presets[2];
  EXPECT_THAT(std::tie(last.name, last.bank, last.program), FieldsAre("Rock (3)", 128, 2));
  const auto& hi_hat = last.regions[1];
  // The hi-hat is in group 1 and is cut off by group 1, so its strokes silence one another.
  EXPECT_THAT(std::tie(hi_hat.group, hi_hat.off_by, hi_hat.gain, hi_hat.loop_mode, hi_hat.pitch_keytrack),
              FieldsAre(1, 1, 1.875f, LoopMode::one_shot, 0));
}

TEST_F(DrumKit, VariesTheSnareBySampleWhenItCan) {
  sound("38 a.wav", 1);
  // A lone sample can differ between variants only by its tuning.
  EXPECT_THAT(layout_of(must(load_kit())), ElementsAre("38=1", "38=1-100", "38=1+150"));
  sound("38 b.wav", 2);
  sound("40.wav", 3);
  EXPECT_THAT(layout_of(must(load_kit())),
              ElementsAre("37=1 38=1 39=1 40=1", "37=3 38=3 39=3 40=3", "37=2 38=2 39=2 40=2"));
  choose(DrumPiece::snare, 7);
  // A chosen file takes all four snare keys in every variant, with no change of tuning.
  EXPECT_THAT(layout_of(must(load_kit())), testing::Each("37=7 38=7 39=7 40=7"));
}

TEST_F(DrumKit, PrefersKitSfzAndLaysChosenFilesOverIt) {
  sound("36.wav", 1);
  folder.write("Rock/kit.sfz",
               "<group> sample=36.wav tune=5 group=9 <region> key=36 <region> key=41 <region> key=46");
  choose(DrumPiece::low_tom, 7);

  const auto kit = must(load_kit());
  // The variant's -200 adds to the file's own +5 on key 36. The chosen tom replaces the region on
  // 41 and takes 43, 45 and 47 as well.
  EXPECT_EQ(layout_of(kit).at(1), "36=1-195 46=1+5 41=7 43=7 45=7 47=7");
  const auto& regions = kit.presets[1].regions;
  // Key 36 keeps group 9 from the file, but 46 is moved to the hi-hat's group 1.
  EXPECT_THAT(std::tie(regions[0].group, regions[1].group, regions[1].off_by), FieldsAre(9, 1, 1));
  // The tom follows the keyboard around key 45, so one file gives four pitches.
  EXPECT_THAT(std::tie(regions[2].pitch_keycenter, regions[2].pitch_keytrack), FieldsAre(45, 100));
  EXPECT_EQ(kit.sample_bytes, 16u);
}

TEST_F(DrumKit, FillsSilentKeysFromTheBank) {
  const auto keys = [](std::uint8_t low, std::uint8_t high) {
    return Region{.lokey = low, .hikey = high, .end = 99};
  };
  options.fallback = std::make_shared<Instrument>(Instrument{
      .presets = {{.regions = {keys(1, 1)}},
                  {.regions = {keys(2, 2)}, .bank = 128, .program = 9},
                  {.regions = {keys(30, 35), keys(38, 38), keys(38, 40)}, .bank = 128, .program = 8}}});
  // Leaves the numbered 38.wav unused, so key 38 must come from the bank.
  options.pieces_only = true;
  sound("38.wav", 1);
  choose(DrumPiece::kick, 7);

  const auto kit = must(load_kit());
  // The bank's region from 30 to 35 reaches into key 35, held by the chosen kick, and does not
  // appear at all. The two regions that start at 38 both stay.
  EXPECT_THAT(layout_of(kit), ElementsAre("35=7 36=7 38=99 38=99"));
  EXPECT_EQ(kit.presets[0].name, "Rock");
  EXPECT_EQ(kit.presets[0].regions.back().gain, 1.875f);
}

TEST_F(DrumKit, SaysWhyAFolderIsNoKit) {
  // Nothing has been written yet, so the folder itself does not exist.
  EXPECT_TRUE(load_kit().error().code);
  sound("kick.wav", 1);
  EXPECT_THAT(error_of(load_kit()), StartsWith("no numbered WAV files in " + folder.path()));
  folder.write("Rock/36.wav", "junk");
  EXPECT_EQ(error_of(load_kit()), "none of the WAV files could be read");
  options.pieces_only = true;
  // With pieces only and none chosen, the result is a single variant without regions, not an
  // error.
  EXPECT_THAT(layout_of(must(load_kit())), ElementsAre(""));
  folder.write("Rock/kit.sfz", "");
  // An empty kit.sfz is an error even while `pieces_only` is still set.
  EXPECT_EQ(error_of(load_kit()), "no playable regions");
}

}  // namespace
}  // namespace zov::synth::drumkit
