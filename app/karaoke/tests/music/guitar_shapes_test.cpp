/*
 * Checks the guitar grips by working out the notes they sound and comparing them with the chord's
 * intervals, for twelve roots of each chord kind up to dim. A few well-known grips are then
 * checked fret by fret.
 */
#include "music/guitar_shapes.h"

#include <gtest/gtest.h>

#include <set>

namespace zov::player {
namespace {

using song::ChordKind;

TEST(GuitarShapes, EveryGripSoundsItsChordAndFitsItsDiagram) {
  // The open strings E A D G B E as semitones above C, lowest string first.
  constexpr GuitarShape tuning{4, 9, 2, 7, 11, 4};
  for (int kind = 0; kind <= static_cast<int>(ChordKind::dim); ++kind) {
    for (std::uint8_t root = 0; root < 12; ++root) {
      const song::Chord chord{static_cast<ChordKind>(kind), root};
      SCOPED_TRACE(song::chordfind::chord_label(chord.kind, root));
      const auto shape = guitar_shape(chord);
      std::set<int> heard;
      for (std::size_t string = 0; string < shape.size(); ++string) {
        const int fret = shape[string];
        // Adding 12 keeps the sum from going negative before the remainder. For G, root 7, the low
        // E string on fret 3 gives 4 + 3 + 12 - 7 = 12, so 0, the root.
        if (fret != muted_string) heard.insert((tuning[string] + fret + 12 - root) % 12);
        EXPECT_TRUE(fret <= 0 || (fret >= base_fret(shape) && fret < base_fret(shape) + 5));
      }
      // The open C7 goes without its fifth.
      if (chord == song::Chord{ChordKind::dominant7, 0}) heard.insert(7);
      const auto intervals = song::chordfind::chord_intervals(chord.kind);
      EXPECT_EQ(heard, std::set<int>(intervals.begin(), intervals.end()));
    }
  }
}

TEST(GuitarShapes, TheGripNearestTheNutIsChosen) {
  EXPECT_EQ(guitar_shape({ChordKind::major, 7}), (GuitarShape{3, 2, 0, 0, 0, 3}));
  EXPECT_EQ(guitar_shape({ChordKind::major, 5}), (GuitarShape{1, 3, 3, 2, 1, 1}));
  EXPECT_EQ(guitar_shape({ChordKind::minor, 0}), (GuitarShape{muted_string, 3, 5, 5, 4, 3}));
}

}  // namespace
}  // namespace zov::player
