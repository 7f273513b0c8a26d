/*
 * Checks how a written song is turned into a played one: note timing, velocity, length and pitch
 * bends. Tracks are built in ticks, parsed as MIDI files, humanized and read back as notes or bend
 * values. Where chance plays a part, the tests average many repeats or allow a margin; elsewhere
 * they ask for exact results, since the same song must give the same performance.
 */
#include "zov_synth/feel/human_feel.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_fixtures/midi.h"
#include "zov_test/packaged_data.h"
#include "zov_test/results.h"

namespace zov::synth::human {
namespace {

using fixtures::MidiTrack;
using test::must;
using testing::ElementsAre;

constexpr Amounts full{1, 1, 1, 1, 1, 1, 1, 1};
constexpr int piano = 0, marimba = 12, guitar = 25, bass = 33, violin = 40, harp = 46, flute = 73;

// A tick is a millisecond, and a beat 500 of them.
Smf song_of(const MidiTrack& track) {
  return must(smf::parse(fixtures::midi_file({track}, 500)));
}

MidiTrack playing(int program) {
  return MidiTrack().program(0, 0, program);
}

// Needs a track that humanizing changes, as there is no value to take otherwise.
std::vector<MidiNote> performance_of(const MidiTrack& track) {
  return midi_notes(humanize(song_of(track), full).value());
}

std::vector<int> keys_of(const std::vector<MidiNote>& notes) {
  std::vector<int> keys;
  for (const auto& note : notes) keys.push_back(note.key);
  return keys;
}

std::vector<int> bends_of(const Smf& song) {
  std::vector<int> bends;
  // Joins the two seven-bit halves, high one in data2, and takes off the centre, so that 0 means
  // in tune. Channels are not told apart.
  for (const auto& event : song.events) {
    if (event.kind() == midi::pitch_bend)
      bends.push_back(event.data2 * 128 + event.data1 - midi::bend_centre);
  }
  return bends;
}

// The mean velocity of each of `period` places in a repeating pattern, which evens out chance.
std::vector<double> mean_velocities(const std::vector<MidiNote>& notes, std::size_t period) {
  // Place is taken from position in the list, so notes must come back in their written order and
  // their number must be a multiple of `period`. With 800 notes in 4 places, each place sums 200
  // velocities weighted 4 / 800.
  std::vector<double> means(period);
  for (std::size_t i = 0; i < notes.size(); ++i)
    means[i % period] += 1.0 * notes[i].velocity * period / notes.size();
  return means;
}

TEST(HumanFeel, GivesNothingWhenNoNoteWouldChange) {
  const auto keys = song_of(playing(piano).note(0, 100, 0, 60));
  EXPECT_FALSE(humanize(keys, {}));
  // One amount that is not a number is enough to leave the song alone, even with the others at
  // full.
  EXPECT_FALSE(humanize(keys, {1, 1, std::nanf(""), 1, 1, 1, 1, 1}));
  EXPECT_FALSE(humanize(song_of(playing(harp).note(0, 100, 0, 60)), full));
  EXPECT_FALSE(humanize(song_of(MidiTrack().program(0, 8, flute).note(0, 100, 8, 60)), full));
}

TEST(HumanFeel, LocksTheBassToWhereTheKickReallyFalls) {
  const auto track = playing(bass).note(1000, 50, 9, 36).note(1020, 200, 0, 40);
  const auto kicks = kick_jitter(midi_notes(song_of(track)), 5);
  ASSERT_EQ(kicks.size(), 1u);
  // About 2 ms late; the performance below must place the kick by exactly this offset.
  EXPECT_NEAR(kicks[0].offset, 0.678349 * 0.003, 1e-8);

  const auto locked = performance_of(track);
  EXPECT_DOUBLE_EQ(locked.at(0).start, 1 + kicks[0].offset);
  // Written 20 ms after the kick, the bass note is drawn in to about 3 ms behind it. At 40 ms, in
  // the next check, it is too far off and stays near its written place.
  EXPECT_NEAR(locked.at(1).start - locked[0].start, 0.003, 0.002);
  EXPECT_NEAR(performance_of(playing(bass).note(1000, 50, 9, 36).note(1040, 200, 0, 40)).at(1).start, 1.043,
              0.004);
}

TEST(HumanFeel, SpreadsAChordAsItsInstrumentWould) {
  const auto order = [](int program, std::uint32_t tick) {
    // The keys are written neither rising nor falling, so either order in the result must come
    // from the spread.
    return keys_of(performance_of(
        playing(program).note(tick, 200, 0, 55).note(tick, 200, 0, 59).note(tick, 200, 0, 52)));
  };
  EXPECT_THAT(order(guitar, 1000), ElementsAre(52, 55, 59));
  // Tick 1250 lies halfway through a beat, where the guitar strums from the top down; the piano
  // below rolls upwards even there.
  EXPECT_THAT(order(guitar, 1250), ElementsAre(59, 55, 52));
  EXPECT_THAT(order(piano, 1250), ElementsAre(52, 55, 59));
  EXPECT_EQ(order(marimba, 1000).at(0), 59);
}

TEST(HumanFeel, AccentsByPlaceInTheBeat) {
  const struct {
    const char* what;
    int program;
    int channel;
    std::vector<int> keys;  // evenly over one beat
    std::uint32_t length;
    std::vector<double> velocities;
  } cases[] = {
      {"hi-hat, hands alternating", 0, 9, {42, 42, 42, 42}, 20, {88, 66, 80, 66}},
      {"ride and kick", 0, 9, {51, 36, 36, 59}, 20, {85, 80, 74, 77}},
      {"picked guitar", guitar, 0, {50, 60}, 100, {84, 76}},
      {"slurred guitar", guitar, 0, {50, 52}, 240, {72, 64}},
      {"bass, fingers alternating", bass, 0, {40, 40, 40, 40}, 60, {88, 72, 83, 72}},
      {"piano", piano, 0, {60, 60}, 100, {83, 80}},
      {"marimba roll", marimba, 0, {60, 60, 60, 60}, 60, {82, 75, 78, 75}},
  };
  for (const auto& [what, program, channel, keys, length, velocities] : cases) {
    auto track = playing(program);
    // Plays the pattern for 200 beats. Four keys fall 125 ms apart: note 5 starts at 500 + 625 =
    // 1125, the second place of the second beat.
    for (std::uint32_t i = 0; i < 200 * keys.size(); ++i) {
      track.note(500 + i * 500 / keys.size(), length, channel, keys[i % keys.size()], 80);
    }
    // Every note is written at velocity 80, so the differences come from the accents alone.
    EXPECT_THAT(mean_velocities(performance_of(track), keys.size()),
                testing::Pointwise(testing::DoubleNear(0.7), velocities))
        << what;
  }
}

TEST(HumanFeel, ShapesSustainedNotesIntoPhrases) {
  const auto phrases = [](int program) {
    auto track = playing(program);
    // Each phrase is three notes a beat apart and a beat of rest: starts at 500, 1000 and 1500,
    // then 2500.
    for (std::uint32_t i = 0; i < 600; ++i)
      track.note(500 + i / 3 * 2000 + i % 3 * 500, 480, 0, 60 + i % 3, 80);
    return performance_of(track);
  };
  const auto winds = phrases(flute);
  // The middle note is the peak of the phrase and both ends are softer than written.
  EXPECT_THAT(mean_velocities(winds, 3), testing::Pointwise(testing::DoubleNear(0.7), {74.0, 90.7, 74.0}));
  EXPECT_NEAR(winds[1].end, 1.48, 0.004);
  EXPECT_NEAR(winds[2].end, 1.98 - 0.035, 0.004) << "a breath";
  // Written to end at 0.98 s, the note is held 20 ms past the start of the next one at 1 s.
  EXPECT_DOUBLE_EQ(phrases(violin)[0].end, 1.02) << "legato";
}

TEST(HumanFeel, HearsSwingInTheCymbals) {
  const auto swing = [](std::uint32_t second_eighth, std::uint32_t beats) {
    MidiTrack track;
    for (std::uint32_t i = 0; i < beats; ++i)
      track.note(i * 500, 10, 9, 42).note(i * 500 + second_eighth, 10, 9, 42);
    const auto song = song_of(track);
    const auto ratio = swing_ratio(midi_notes(song), song.beats, 0.3);
    // The same ratio must come out without a beat list when 0.5, the length of this song's beat in
    // seconds, is given instead.
    EXPECT_EQ(swing_ratio(midi_notes(song), {}, 0.5), ratio);
    return ratio;
  };
  EXPECT_EQ(swing(250, 12), 0.5f);
  // The ratio is the off-beat's place within the beat: 290 / 500 = 0.58.
  EXPECT_EQ(swing(290, 12), 0.58f);
  EXPECT_EQ(swing(333, 12), 0.667f);
  // The same swing over 11 beats is too little evidence and reads as straight.
  EXPECT_EQ(swing(333, 11), 0.5f);
}

TEST(HumanFeel, BendsOnlyLoneNotesOnChannelsThatDoNotBendThemselves) {
  const auto bends = [](const MidiTrack& track) { return bends_of(humanize(song_of(track), full).value()); };
  const auto held = playing(violin).note(500, 2000, 0, 60);
  const auto vibrato = bends(held);
  EXPECT_NEAR(std::ranges::max(vibrato), 520, 15);
  EXPECT_NEAR(std::ranges::min(vibrato), -520, 15);
  // The last bend must return to the centre, or whatever follows on the channel would sound out of
  // tune.
  EXPECT_EQ(vibrato.back(), 0);
  // The copy keeps `held` as it was for the next check. A second note at the same time rules
  // vibrato out, as a bend moves the whole channel.
  EXPECT_THAT(bends(MidiTrack(held).note(500, 2000, 0, 64)), testing::IsEmpty());
  EXPECT_THAT(bends(MidiTrack(held).control(0, 0, midi::cc::data_entry_msb, 12)), testing::IsEmpty());

  auto plucks = playing(guitar);
  for (std::uint32_t i = 1; i <= 100; ++i) plucks.note(i * 1000, 300, 0, 60);
  const auto scoops = bends(plucks);
  // A scoop is seven bends, so this counts scooped notes: about 76 of the 100 plucks.
  EXPECT_NEAR(scoops.size() / 7.0, 76, 12);
  EXPECT_NEAR(scoops.at(0), -4096, 1639);
  // The seventh bend ends the first scoop at the written pitch, after a start near -4096.
  EXPECT_EQ(scoops.at(6), 0);
}

TEST(HumanFeel, AddsNoVibratoToASongOfDamagedLength) {
  // The note is never switched off, so it lasts as long as the song claims to. Vibrato over 1e12 s
  // would need an unbounded number of events.
  auto song = song_of(playing(violin).event(500, {0x90, 60, 100}));
  song.duration = 1e12;
  EXPECT_THAT(bends_of(humanize(song, full).value()), testing::IsEmpty());
}

TEST(HumanFeel, NeverMovesANoteBeforeItsProgramOrIntoItsPredecessor) {
  MidiTrack track;
  for (std::uint32_t i = 0; i < 100; ++i) {
    // Channel 0 changes program on the very tick of each note, so a note moved earlier would sound
    // with the previous program. On channel 1 the same key repeats with no gap, so any overlap
    // would let one note's end cut off the next.
    track.program(i * 100, 0, i % 8).note(i * 100, 50, 0, 60).note(i * 100, 100, 1, 60);
  }
  std::vector<MidiNote> channels[2];
  for (const auto& note : performance_of(track)) channels[note.channel].push_back(note);
  for (std::size_t i = 1; i < 100; ++i) {
    EXPECT_EQ(channels[0].at(i).program, i % 8);
    EXPECT_LT(channels[1].at(i - 1).end, channels[1].at(i).start);
  }
}

TEST(HumanFeel, PlaysRealSongsWholeAndTheSameEveryTime) {
  int songs = 0;
  for (const auto& path : walk_files(test::real_midi_folder)) {
    // Files with another extension are skipped before the count, so at most eight songs are
    // played.
    if (!path::has_extension(path, "mid") || ++songs > 8) continue;
    const auto song = must(smf::parse(must(read_file(path))));
    const auto played = humanize(song, full).value();
    EXPECT_TRUE(played.events == humanize(song, full)->events) << path;
    EXPECT_TRUE(std::ranges::is_sorted(played.events, {}, &SmfEvent::time)) << path;
    EXPECT_EQ(midi_notes(played).size(), midi_notes(song).size()) << path;
    EXPECT_NEAR(played.duration, song.duration, 0.1) << path;
  }
  // Without this an empty folder would pass.
  EXPECT_GT(songs, 0);
}

}  // namespace
}  // namespace zov::synth::human
