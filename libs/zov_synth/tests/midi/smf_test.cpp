/*
 * Builds small MIDI files in memory, many of them damaged, and checks the events, times, beats and
 * names that the parser makes of them. Events come out as a time in seconds, three message bytes
 * and the message's length. The last tests go on from there: system exclusive messages shrink to
 * short reset or drum messages, and the parsed events are paired into notes.
 */
#include "zov_synth/midi/smf.h"

#include <gmock/gmock.h>

#include "zov_fixtures/midi.h"
#include "zov_ncnparser/midi_events.h"
#include "zov_synth/midi/notes.h"
#include "zov_test/results.h"

namespace zov::synth {
namespace {

using fixtures::midi_file;
using fixtures::MidiTrack;
using fixtures::raw_midi_file;
using test::error_of;
using test::must;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

const auto one_note = MidiTrack().note(480, 480, 0, 60);

TEST(Smf, TimesEveryTrackByTheTempoOfAny) {
  // At 480 ticks to the quarter the first tempo gives 0.6 s a beat. The tempo of 0 is ignored, so
  // the beat at tick 960 falls at 1.2 s; from there a beat lasts 0.3 s and tick 1440 falls at 1.5
  // s.
  const auto file = midi_file({MidiTrack().tempo(0, 600'000).tempo(480, 0).tempo(960, 300'000),
                               MidiTrack().note(480, 960, 2, 60), MidiTrack().note(0, 1, 5, 60, 0)});
  const auto song = must(smf::parse(file));
  EXPECT_EQ(song.bpm, 100);
  EXPECT_EQ(song.tracks, 3u);
  // Channel 5 is missing from the mask because its only note-on has velocity 0, which means a
  // note-off.
  EXPECT_EQ(song.note_channels, 1 << 2);
  EXPECT_THAT(song.events[2], FieldsAre(DoubleEq(0.6), 0x92, 60, 100, 3));
  EXPECT_THAT(song.beats, ElementsAre(0, DoubleEq(0.6), DoubleEq(1.2), DoubleEq(1.5)));
  EXPECT_DOUBLE_EQ(song.duration, 1.5);
  EXPECT_EQ(must(smf::parse(fixtures::rmid_file(file))).events, song.events);
}

TEST(Smf, CountsTimeCodeInFrames) {
  const auto track = MidiTrack(one_note).tempo(0, 1'000'000);
  // The high byte 0xE7 is -25, for 25 frames a second, and 0x28 is 40 ticks a frame. That makes
  // 1000 ticks a second, so tick 480 is at 0.48 s whatever the tempo says.
  const auto song = must(smf::parse(midi_file({track}, 0xE728)));
  EXPECT_DOUBLE_EQ(song.events[0].time, 0.48);
  EXPECT_TRUE(song.beats.empty());
  // 0xE3 is -29, which stands for 29.97 frames a second. With 2 ticks a frame, tick 480 is frame
  // 240.
  EXPECT_DOUBLE_EQ(must(smf::parse(midi_file({track}, 0xE302))).events[0].time, 240 / 29.97);
}

TEST(Smf, PutsSettingsFirstAndNoteOnsLastWithinATick) {
  const auto song =
      must(smf::parse(midi_file({MidiTrack().event(0, {0x90, 60, 100}), MidiTrack().event(0, {0x90, 60, 0}),
                                 MidiTrack().program(0, 0, 5).event(0, {0xF0, 5, 0x7E, 0x7F, 9, 1, 0xF7})})));
  EXPECT_THAT(song.events, ElementsAre(FieldsAre(0, 0xC0, 5, 0, 2), FieldsAre(0, 0xF0, 1, 0, 3),
                                       FieldsAre(0, 0x90, 60, 0, 3), FieldsAre(0, 0x90, 60, 100, 3)));
}

TEST(Smf, EndsOnlyTheTrackThatIsDamaged) {
  const struct {
    const char* what;
    // These bytes follow a note-on for 60, whose status byte is the running status at that point.
    Bytes after_first_note;
    std::size_t more_events;
  } cases[] = {
      {"running status", {0, 61, 100}, 1},
      {"running status over system messages", {0, 0xF2, 1, 2, 0, 0xF3, 1, 0, 0xF8, 0, 61, 100}, 1},
      {"running status after a meta event", {0, 0xFF, 1, 0, 0, 61, 100}, 0},
      {"escape", {0, 0xF7, 2, 0x90, 1, 0, 0x90, 61, 100}, 1},
      {"five-byte delta", {0x81, 0x81, 0x81, 0x81, 0, 0x90, 61, 100}, 0},
      {"cut message", {0, 0x90, 61}, 0},
      {"events after the end mark", {0, 0xFF, 0x2F, 0, 0, 0x90, 61, 100}, 0},
      {"overlong block", {0, 0xF0, 0x7F, 0, 0x90, 61, 100}, 0},
  };
  for (const auto& [what, rest, more_events] : cases) {
    Bytes track{0, 0x90, 60, 100};
    std::ranges::copy(rest, std::back_inserter(track));
    // The 3 are the opening note-on of the damaged track and the note-on and note-off of the sound
    // track behind it.
    EXPECT_EQ(must(smf::parse(raw_midi_file({track, one_note.bytes()}))).events.size(), 3 + more_events)
        << what;
  }
}

// Time code, song position and song select in a damaged file: the lyric side's reader of the same file counts
// their data bytes as the synth does, so that the words keep the music's ticks.
TEST(Smf, SystemCommonBytesCostBothReadersTheSameTicks) {
  const Bytes track{0,  0x90, 60,   100,                         // tick 0
                    10, 0xF1, 0x20, 5,    0x90, 62,   100,       // 10, then 15
                    20, 0xF2, 0x10, 0x20, 7,    0x90, 64,  100,  // 35, then 42
                    30, 0xF3, 0x05, 9,    0x80, 60,   0,         // 72, then 81
                    40, 0xB0, 7,    90,                          // 121
                    0,  0xFF, 0x2F, 0};
  const Bytes file = raw_midi_file({track});
  struct ChannelTicks : ncn::MidiListener {
    std::vector<std::uint32_t> ticks;
    bool on_event(const ncn::MidiEvent& event) override {
      if (event.is_channel_message()) ticks.push_back(event.tick);
      return true;
    }
  } lyric_side;
  EXPECT_EQ(must(ncn::parse_midi(file, lyric_side)).length, 121u);

  std::vector<std::uint32_t> synth_side;
  constexpr double ticks_per_second = 960;  // 480 to the quarter at 120 beats a minute
  for (const SmfEvent& event : must(smf::parse(file)).events) {
    // Times are in seconds, so multiplying and rounding brings back the tick: 15 ticks are
    // 0.015625 s, and times 960 that is 15 again.
    synth_side.push_back(static_cast<std::uint32_t>(std::lround(event.time * ticks_per_second)));
  }
  EXPECT_THAT(synth_side, ElementsAre(0, 15, 42, 81, 121));
  EXPECT_EQ(lyric_side.ticks, synth_side);
}

TEST(Smf, MasksDataBytesToSevenBits) {
  EXPECT_THAT(must(smf::parse(raw_midi_file({{0, 0xB0, 0x87, 0xFF}}))).events,
              ElementsAre(FieldsAre(0, 0xB0, 7, 127, 3)));
}

TEST(Smf, LimitsTracksAndBeats) {
  auto file = midi_file(std::vector(6, one_note));
  // Byte 11 is the low byte of the header's track count. The header now promises one track, the
  // file holds six, and four are read.
  file[11] = 1;
  EXPECT_EQ(must(smf::parse(file)).tracks, 4u);
  // At 480 ticks a beat, 200'000 ticks would make only some 417 beats. The division of 0 makes
  // enough of them to reach the limit.
  EXPECT_EQ(must(smf::parse(midi_file({MidiTrack().note(200'000, 1, 0, 60)}, 0))).beats.size(), 50'000u);
}

TEST(Smf, TakesItsNameFromTheFirstTrack) {
  const std::pair<const char*, const char*> names[] = {{" Song ", "Song"},
                                                       {"เพลง", "เพลง"},
                                                       {"\xE0\xBE\xC5\xA7\xA0\x93", "เพลง ?"},
                                                       {"\xC3\xA1", "รก"},
                                                       {"", "file"}};
  for (const auto& [stored, name] : names) {
    const auto file = midi_file({MidiTrack().meta(0, 3, stored), MidiTrack(one_note).meta(0, 3, "Bass")});
    EXPECT_EQ(must(smf::parse(file, "file")).name, name);
  }
}

TEST(Smf, SaysWhyAFileIsNoSong) {
  auto file = midi_file({one_note});
  EXPECT_EQ(error_of(smf::parse(ByteSpan(file).first(13))), "not a Standard MIDI File");
  EXPECT_EQ(error_of(smf::parse(ByteSpan(file).subspan(1))), "not a Standard MIDI File");
  // The header takes 14 bytes and a track's own header 8, so 21 bytes cut the first track header
  // one byte short.
  EXPECT_EQ(error_of(smf::parse(ByteSpan(file).first(21))), "no MTrk chunks");
  file[7] = 5;
  EXPECT_EQ(error_of(smf::parse(file)), "bad MThd length");
  EXPECT_EQ(error_of(smf::parse(midi_file({MidiTrack().tempo(0, 1)}))), "file contains no channel events");
}

TEST(SystemExclusive, BecomesAResetOrADrumMode) {
  using Short = std::array<std::uint8_t, 3>;
  constexpr Short reset{0xF0, 1, 0};
  // A drum mode message carries the channel in the low four bits of its last byte, and 0x10 when
  // drums are on. The 0x41 messages number the parts differently: part 0 is channel 9, parts 1 to
  // 9 are channels 0 to 8, and from 10 on they agree. Part 0x19 with mode 1 thus gives 0x10 + 8 =
  // 0x18.
  const std::pair<Bytes, std::optional<Short>> cases[] = {
      {{0xF0, 0x7E, 0x10, 9, 3}, reset},
      {{0xF0, 0x7E, 0x7F, 9, 4, 0xF7}, {}},
      {{0xF0, 0x7E, 0x7F, 9, 0xF7}, {}},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0, 0x7F, 0, 0x41, 0xF7}, reset},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x15, 2, 0x10, 0xF7}, Short{0xF0, 2, 0x1A}},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x10, 0x15, 0}, Short{0xF0, 2, 9}},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x19, 0x15, 1}, Short{0xF0, 2, 0x18}},
      {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x19, 0x15, 0xF7}, {}},
      {{0xF0, 0x43, 0x10, 0x4C, 0, 0, 0x7E, 0, 0xF7}, reset},
      {{0xF0, 0x43, 0x10, 0x4C, 8, 3, 7, 2, 0xF7}, Short{0xF0, 2, 0x13}},
      {{0xF0, 0x43, 0x10, 0x4C, 8, 16, 7, 2, 0xF7}, {}},
      {{}, {}},
  };
  for (const auto& [message, expected] : cases) {
    EXPECT_EQ(sysex_reset_kind(message), expected) << testing::PrintToString(message);
  }
}

TEST(MidiNotes, EndInTheOrderTheyBegan) {
  auto track = MidiTrack().note(0, 1920, 0, 60).program(480, 0, 24).note(480, 480, 0, 60);
  track.event(0, {0x80, 1, 0}).event(960, {0x99, 36, 90}).event(960, {0x91, 50, 80});
  EXPECT_THAT(midi_notes(must(smf::parse(midi_file({track})))),
              ElementsAre(FieldsAre(1, 4, 0, 1, 0, 60, 100, 0), FieldsAre(3, 7, 0.5, 2, 0, 60, 100, 24),
                          FieldsAre(5, std::nullopt, 1, 1.05, 9, 36, 90, 255),
                          FieldsAre(6, std::nullopt, 1, 2, 1, 50, 80, 0)));
}

}  // namespace
}  // namespace zov::synth
