/*
 * Builds small MIDI songs in memory and checks what FretMap::update makes of them, then checks
 * place_on_frets by itself. song_of turns a list of Part into one parsed song, which the first two
 * tests pass to update with a song number and a transposition; the map's fields then show the
 * channel, kind and notes it settled on. The placement tests leave MIDI out and hand over bare
 * start times and pitches, and expect_playable holds the rules a fingering must meet.
 */
#include "full/notes/fret_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "zov_fixtures/midi.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

constexpr std::uint32_t ticks_per_second = 960;  // 480 a beat at 120 beats a minute

struct Part {
  int channel = 0;
  int program = 0;
  std::vector<int> keys;  // one a second, from `from`
  double from = 0;
  double spacing = 1;
};

synth::Smf song_of(const std::vector<Part>& parts) {
  fixtures::MidiTrack track;
  for (const auto& part : parts) {
    track.program(0, part.channel, part.program);
    for (std::size_t i = 0; i < part.keys.size(); ++i) {
      // With from 0.5 and the default spacing, the third key starts at 2.5 s, tick 2400. A note
      // lasts half a second, so it ends before the next one of its channel starts.
      const auto tick = static_cast<std::uint32_t>((part.from + i * part.spacing) * ticks_per_second);
      track.note(tick, ticks_per_second / 2, part.channel, part.keys[i]);
    }
  }
  // The result is dereferenced at once, so the parts must make a file that the parser accepts.
  return *synth::smf::parse(fixtures::midi_file({track}));
}

TEST(FretMap, ChoosesTheKindAndTheBusiestLaterChannelAndForgetsTheChoiceWithTheSong) {
  const auto song = song_of({
      {.channel = 0, .program = 25, .keys = {50, 52, 54}},
      {.channel = 1, .program = 0, .keys = {60, 62, 64, 65, 67}},
      {.channel = 2, .program = 26, .keys = {50, 52, 54, 55}, .from = 0.5},
      {.channel = 3, .program = 27, .keys = {50, 52, 54, 55}, .from = 0.7},
      {.channel = 9, .keys = {36, 38, 36, 38}},
  });
  FretMap map;
  // Channels 2 and 3 tie at four notes and the later one wins. The piano's five notes do not
  // count, since guitar is the kind until another is chosen.
  map.update(&song, 1, 0);
  EXPECT_EQ(map.stats.size(), 4u) << "three notes are too few";
  EXPECT_EQ(map.kind, NoteKind::guitar);
  EXPECT_TRUE(map.found);
  EXPECT_EQ(map.channel, 3);
  EXPECT_EQ(map.frets.size(), 4u);

  map.channel_choice = 2;
  map.update(&song, 1, 0);
  EXPECT_EQ(map.channel, 2);
  map.kind_choice = NoteKind::piano;
  // The choice of channel 2 is dropped so that the map finds the piano's channel itself.
  map.channel_choice.reset();
  map.update(&song, 1, 0);
  EXPECT_EQ(map.channel, 1);
  EXPECT_EQ(map.notes.size(), 5u);
  EXPECT_TRUE(map.frets.empty());
  // No channel plays an organ, and the piano's notes must not linger in the map.
  map.kind_choice = NoteKind::organ;
  map.update(&song, 1, 0);
  EXPECT_FALSE(map.found);
  EXPECT_TRUE(map.notes.empty());

  map.update(&song, 2, 0);  // the same file started again is another song
  EXPECT_FALSE(map.kind_choice);
  EXPECT_EQ(map.kind, NoteKind::guitar);
  map.update(nullptr, 0, 0);
  EXPECT_FALSE(map.found);
  EXPECT_TRUE(map.stats.empty() && map.frets.empty() && map.notes.empty());
}

TEST(FretMap, TransposesAndFoldsTheNotesButNotTheDrums) {
  const auto song = song_of({
      {.channel = 0, .program = 24, .keys = {30, 30, 30, 30}},
      {.channel = 1, .program = 33, .keys = {100, 100, 100, 100}},
      {.channel = 2, .program = 1, .keys = {126, 126, 126, 126}},
      {.channel = 9, .keys = {36, 38, 42, 46}},
  });
  // 30 goes up one octave to 42, 100 comes down three to 64, 126 + 2 = 128 stops at 127, and the
  // drum key 36 ignores its transposition of 5.
  const struct {
    NoteKind kind;
    int transpose;
    int pitch;
  } cases[] = {{NoteKind::guitar, 0, 42},
               {NoteKind::bass, 0, 64},
               {NoteKind::piano, 2, 127},
               {NoteKind::drums, 5, 36}};
  for (const auto& [kind, transpose, pitch] : cases) {
    FretMap map;
    // A new song clears kind_choice, so the kind is set only after this first update; the second
    // one, with the same song number, applies it.
    map.update(&song, 1, transpose);
    map.kind_choice = kind;
    map.update(&song, 1, transpose);
    ASSERT_TRUE(map.found);
    if (kind == NoteKind::drums) {
      ASSERT_EQ(map.hits.size(), 4u);
      EXPECT_EQ(map.hits[0].key, pitch);
      EXPECT_TRUE(map.notes.empty());
    } else if (kind == NoteKind::piano) {
      EXPECT_EQ(map.notes[0].key, pitch);
    } else {
      EXPECT_EQ(map.frets[0].pitch, pitch);
      EXPECT_EQ(map.strings, kind == NoteKind::bass ? 4u : 6u);
    }
  }
}

// Every note sounds where it is fretted, and no string plays twice among those that start together.
void expect_playable(const std::vector<FretNote>& frets, std::span<const std::uint8_t> tuning) {
  // Keyed by the exact start: notes form a chord only when their times are equal. insert reports
  // false for a string already taken at that time.
  std::map<double, std::set<int>> strings_at;
  for (const auto& note : frets) {
    EXPECT_EQ(tuning[note.string] + note.fret, note.pitch) << note.start;
    EXPECT_LE(note.fret, highest_fret);
    EXPECT_TRUE(strings_at[note.start].insert(note.string).second) << note.start;
  }
}

std::size_t strings_used(const std::vector<FretNote>& frets, std::size_t count) {
  std::set<int> strings;
  for (std::size_t i = 0; i < count; ++i) strings.insert(frets[i].string);
  return strings.size();
}

TEST(FretPlacement, KeepsTheHandStillAndPlaysEachNoteWhereItSounds) {
  const auto notes_at = [](std::vector<std::pair<double, int>> played) {
    std::vector<FretNote> notes;
    for (const auto& [start, pitch] : played) {
      // Ending after 0.4 s keeps notes that start half a second apart from overlapping.
      notes.push_back({.start = start, .end = start + 0.4, .pitch = static_cast<std::uint8_t>(pitch)});
    }
    return notes;
  };
  // A C major scale from the A string: one hand position, no open strings.
  const auto scale =
      place_on_frets(notes_at({{0, 48}, {0.5, 50}, {1, 52}, {1.5, 53}, {2, 55}, {2.5, 57}}), guitar_tuning);
  expect_playable(scale, guitar_tuning);
  std::set<int> frets;
  for (const auto& note : scale) frets.insert(note.fret);
  EXPECT_LE(*frets.rbegin() - *frets.begin(), 4);
  EXPECT_NE(*frets.begin(), 0);

  // Seven notes at once: a chord of six on six strings, and one note after it.
  const auto seven = place_on_frets(notes_at({{0, 40}, {0, 45}, {0, 50}, {0, 55}, {0, 59}, {0, 64}, {0, 69}}),
                                    guitar_tuning);
  ASSERT_EQ(seven.size(), 7u);
  // expect_playable would fail here: seven notes that start together cannot each have one of six
  // strings.
  for (const auto& note : seven) EXPECT_EQ(guitar_tuning[note.string] + note.fret, note.pitch);
  std::vector<FretNote> chord;
  std::ranges::copy_if(seven, std::back_inserter(chord),
                       [](const FretNote& note) { return note.pitch < 69; });
  EXPECT_EQ(strings_used(chord, chord.size()), 6u);

  // Notes that no hand position holds together fall back to the lowest frets.
  const auto apart = place_on_frets(notes_at({{0, 41}, {0, 85}}), guitar_tuning);
  // In standard tuning 41 is fret 1 of the low E string and 85 is fret 21 of the high one, far
  // beyond one hand's reach.
  expect_playable(apart, guitar_tuning);
  // 30 lies below the lowest string, so no fret sounds it; only the fret is compared, not the
  // pitch.
  EXPECT_EQ(place_on_frets(notes_at({{0, 30}}), guitar_tuning)[0].fret, 0);

  // A huge pile of equal notes at one instant must come back whole, with none dropped for want of
  // a string.
  std::vector<FretNote> many(100'000, FretNote{.start = 1, .end = 2, .pitch = 52});
  EXPECT_EQ(place_on_frets(std::move(many), guitar_tuning).size(), 100'000u);
}

}  // namespace
}  // namespace zov::player
