/*
 * Checks the parsing of chord names, the finding of chords in played notes and the estimate of a
 * key. A string of names becomes spans and the spans become notes, from which the finder must
 * recover the same spans. The key tests skip the notes and hand the spans straight to the
 * estimator.
 */
#include "zov_song/chordfind.h"

#include <gmock/gmock.h>

#include <cmath>

#include "zov_base/unicode.h"

namespace zov::song::chordfind {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two seconds for each name.
std::vector<ChordSpan> progression(std::string_view names) {
  std::vector<ChordSpan> spans;
  for (const auto name : split_whitespace(names)) {
    const auto chord = parse_chord(name).value();
    const double start = 2.0 * spans.size();
    spans.push_back({start, start + 2, chord.kind, chord.root});
  }
  return spans;
}

std::vector<ChordNote> played(const std::vector<ChordSpan>& spans) {
  std::vector<ChordNote> notes;
  for (const auto& span : spans) {
    const auto add = [&](int key) {
      notes.push_back({span.start, span.end, static_cast<std::uint8_t>(key), 100});
    };
    // The root is doubled two octaves below the chord: C7 gives the keys 36, 60, 64, 67 and 70.
    add(36 + span.root);
    for (const auto interval : chord_intervals(span.kind)) add(60 + span.root + interval);
  }
  return notes;
}

TEST(ChordNames, EveryUsualSpellingMapsToALabel) {
  // Some spellings are simplified rather than refused: "Bbb" stays B and "C6" is plain C. Case
  // matters for the diminished sign, so "Ao" is diminished but "CO" is major.
  const std::pair<const char*, const char*> cases[] = {
      {"C", "C CM CMaj C/E C6 Cadd9 Caug C+ B# CO"},
      {"B", "Cb Bbb"},
      {"C#", "Db d♭ C♯"},
      {"F#m", "f#m F#min F#Min F#- F#mi F#m6"},
      {"A#7", "Bb7 bb9 Bb11 Bb13"},
      {"Dm7", "Dm7 Dmin9 D-7 DmM7 Dm11"},
      {"Emaj7", "EM7 Emaj9 EMaj13"},
      {"Gsus4", "Gsus2 Gsus"},
      {"Adim", "Adim7 A°7 Ao Am7b5"},
  };
  for (const auto& [label, spellings] : cases) {
    for (const auto spelling : split_whitespace(spellings)) {
      const auto chord = parse_chord(" " + std::string(spelling) + " ").value();
      // A root an octave too high must still give the same label.
      EXPECT_EQ(chord_label(chord.kind, chord.root + 12), label) << spelling;
    }
  }
  for (const auto* text : {"", "hm7", "/G", "ก"}) EXPECT_EQ(parse_chord(text), std::nullopt) << text;
}

TEST(ChordFinder, HearsEveryKindOfChord) {
  // The names cover all seven kinds, and at two seconds each they fill the 16 seconds exactly.
  const auto chords = progression("C Am Fmaj7 Dm7 Gsus4 G7 Bdim C");
  EXPECT_EQ(find_chords(played(chords), 120, 16), chords);
}

TEST(ChordFinder, HoldsAChordThroughPassingNotesAndRests) {
  // The D and F in the middle of the first chord and the rest from 7 to 9 must not split the span,
  // and nothing may be found before 4.
  auto notes = played({{.start = 4, .end = 7}, {.start = 9, .end = 10.5}});
  notes.push_back({5, 5.5, 74, 100});
  notes.push_back({5.5, 6, 77, 100});
  EXPECT_THAT(find_chords(notes, 120, 10.5), ElementsAre(ChordSpan{.start = 4, .end = 10.5}));
}

TEST(ChordFinder, AWindowIsTwoBeatsWithinLimits) {
  // Two beats at 100 last 1.2 s. At 200 they would last 0.6 s and are held at 0.8, while 20 and a
  // tempo that is no number both give 1.0.
  for (const auto& [bpm, window] : {std::pair{100.0, 1.2}, {200.0, 0.8}, {20.0, 1.0}, {double{NAN}, 1.0}}) {
    EXPECT_THAT(find_chords(played(progression("C")), bpm, 0), ElementsAre(ChordSpan{.end = window})) << bpm;
  }
}

TEST(ChordFinder, FindsNothingInNearSilenceOrInASongOfDamagedLength) {
  // The only note ends before it starts, so it must count for nothing.
  EXPECT_THAT(find_chords(std::vector<ChordNote>{{1, 0, 60, 127}}, 120, 4), IsEmpty());
  // The first length is one second over six hours.
  for (const double duration : {6 * 3600.0 + 1, 1e15, double{INFINITY}}) {
    EXPECT_THAT(find_chords(played(progression("C")), 120, duration), IsEmpty());
  }
}

TEST(KeyEstimate, FollowsTheChords) {
  EXPECT_EQ(key_from_chords(progression("C F G C")), (Key{0, false}));
  // E7 brings in G#, which the natural minor scale lacks, and the key must still be A minor.
  EXPECT_EQ(key_from_chords(progression("Am Dm E7 Am")), (Key{9, true}));
  EXPECT_EQ(key_from_chords(progression("Eb Cm Ab Bb7 Eb")), (Key{3, false}));
  EXPECT_EQ(key_from_chords({}), std::nullopt);
  // A span that ends before it starts has no length, so there is a chord but nothing to weigh.
  EXPECT_EQ(key_from_chords(std::vector<ChordSpan>{{.start = 2, .end = 1}}), std::nullopt);
}

}  // namespace
}  // namespace zov::song::chordfind
