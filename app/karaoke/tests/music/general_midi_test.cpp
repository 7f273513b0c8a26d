/*
 * Checks the search for General MIDI programs by name or number and the family name of a program.
 * The search is tried on all 128 programs, so an expected list is the full set of hits.
 */
#include "music/general_midi.h"

#include <gmock/gmock.h>

#include <vector>

namespace zov::player {
namespace {

using testing::ElementsAre;

std::vector<int> found(std::string_view query) {
  std::vector<int> programs;
  for (int program = 0; program < 128; ++program) {
    // Programs count from 0 but are shown from 1, so "28" finds program 27.
    if (gm_program_matches(query, static_cast<std::uint8_t>(program))) programs.push_back(program + 1);
  }
  return programs;
}

TEST(GeneralMidi, FindsProgramsByNameOrShownNumber) {
  EXPECT_THAT(found("sax"), ElementsAre(65, 66, 67, 68));
  // Number 121 is Guitar Fret Noise, a sound effect with the word in its name.
  EXPECT_THAT(found("guitar"), ElementsAre(25, 26, 27, 28, 29, 30, 31, 32, 121));
  EXPECT_THAT(found("28"), ElementsAre(28));
  EXPECT_THAT(found("129"), ElementsAre());
  EXPECT_THAT(found("0"), ElementsAre());
  EXPECT_THAT(found("1").front(), 1);  // by number, and every name that holds a 1
  EXPECT_THAT(found(""), ElementsAre());
}

TEST(GeneralMidi, NamesAFamilyForEveryEightPrograms) {
  EXPECT_EQ(general_midi_family(0), "Piano");
  EXPECT_EQ(general_midi_family(24), "Guitar");
  EXPECT_EQ(general_midi_family(127), "Sound Effects");
}

}  // namespace
}  // namespace zov::player
