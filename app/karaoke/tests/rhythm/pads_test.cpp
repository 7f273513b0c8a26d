/*
 * Checks the two ways to reach a drum pad: by key and by a point on the picture of the kit. A
 * point gives a spot, the spot carries a key label, and the label leads to the pad, so the labels
 * must agree between both tables.
 */
#include "rhythm/pads.h"

#include <gtest/gtest.h>

namespace zov::player {
namespace {

TEST(DrumPads, EighteenLettersAndShiftPlayThePads) {
  std::string letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (const auto pad = pad_for_letter(letter)) {
      letters += letter;
      EXPECT_EQ(pad, pad_for_label(std::string(1, letter)));
      // Small letters play the same pad as capitals.
      EXPECT_EQ(pad, pad_for_letter(static_cast<char>(letter - 'A' + 'a')));
    }
  }
  EXPECT_EQ(letters, "ABCDEFGHNQRSTVWXYZ");
  EXPECT_EQ(pad_for_label("Shift"), 1u);
  // Note 36 is the bass drum in General MIDI.
  EXPECT_EQ(drum_pads()[1].note, 36);
  EXPECT_FALSE(pad_for_label("K"));
  EXPECT_FALSE(pad_for_letter(0));
}

TEST(KitSpots, TheInnerSpotWinsAndEverySpotNamesAPad) {
  // Points are given for a picture 1536 wide and scaled by the frame's width.
  const auto label_at = [](float x, float y, KitFrame frame = {.left = 0, .top = 0, .width = 1536}) {
    const auto spot = spot_at(x, y, frame);
    return spot ? std::string(kit_spots()[*spot].key_label) : std::string();
  };
  EXPECT_EQ(label_at(180, 412), "V");
  EXPECT_EQ(label_at(30, 412), "N");
  EXPECT_EQ(label_at(555, 590), "X");
  EXPECT_EQ(label_at(555, 740), "C");
  EXPECT_EQ(label_at(1222, 118), "R");
  EXPECT_EQ(label_at(1222, 240), "E");
  EXPECT_EQ(label_at(1500, 1000), "");
  // The same hi-hat on a picture shown 768 points wide, 100 points in; outside it nothing is hit.
  const KitFrame half{.left = 100, .top = 50, .width = 768};
  // Half of 180 and 412, moved by the frame's corner, which is the point that gave V above.
  EXPECT_EQ(label_at(100 + 90, 50 + 206, half), "V");
  EXPECT_EQ(label_at(99, 50 + 206, half), "");
  EXPECT_EQ(label_at(300, 50 + 513, half), "");
  for (const auto& spot : kit_spots()) EXPECT_TRUE(pad_for_label(spot.key_label)) << spot.key_label;
}

}  // namespace
}  // namespace zov::player
