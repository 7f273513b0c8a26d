/*
 * Follows a song from its start to its end: whether it opens, where it begins, the key and speed
 * it takes, how it is sought and cut, and what is worked out from its notes. The playback tests
 * write small tunes with known beats, so that positions can be reckoned by hand, and move the
 * player's clock with advance. The SongStudy tests need no player: they parse a MIDI file built in
 * memory and check the melody, marks, drum notes and chords found in it.
 */
#include <gmock/gmock.h>

#include "flow/song_study.h"
#include "flow_player.h"
#include "library/library.h"
#include "search/overlay.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(SongStart, CountsThePlayOnTheDisk) {
  FlowPlayer player;
  const auto song = player.write_song("A1");
  player.scan_songs();
  start_song(player, song);
  start_song(player, song);

  // Starts the player anew, so the count of 2 has to come from what was stored.
  player.start();
  EXPECT_EQ(player->library.db().stats().at("A1").plays, 2u);
}

// As on a slow computer that is given a song at its start: the song waits, and none of it goes by unheard.
TEST(SongStart, WaitsForTheSoundFilesThatAreStillBeingRead) {
  FlowPlayer player;
  player.write_tune("A1");
  player.start({.song = player.folder / "songs/A1.zov"});
  ASSERT_EQ(player.current(), "A1");

  // Only a frame's logic takes what the loader has read; till then the engine plays on by itself.
  for (int block = 0; block < 200; ++block) player.sound_card.play_block();
  // The engine has been asked for 200 blocks and the song counts as playing, yet it stands at 0
  // until its sounds are there.
  EXPECT_EQ(player.position(), 0);
  EXPECT_EQ(player->synth.transport.play_state, PlayState::playing);

  player.finish_starting();
  player.advance(1);
  EXPECT_GT(player.sound_card.peak, 0.01);
  // One second after the sounds arrive the song is at 1 s, so the wait cost none of it.
  EXPECT_NEAR(player.position(), 1, 0.05);
}

TEST(SongStart, ASongThatWillNotOpenLeavesTheCurrentOnePlaying) {
  FlowPlayer player;
  start_song(player, player.write_song("A1"));
  auto no_music = fixtures::song_doc();
  // The song file itself is whole, but its MIDI has no tracks: it fails at a later point than the
  // three stray bytes of "CUT".
  no_music.midi = fixtures::raw_midi_file({});

  EXPECT_FALSE(start_song(player, player.write_file("CUT", {1, 2, 3})));
  EXPECT_FALSE(start_song(player, player.write_file("MUTE", fixtures::zov_file(no_music))));
  // The song's code, then the reader's own words, once.
  const auto named = [](const std::string& code) {
    // Refuses "! CUT: CUT: ...", which would come of putting the code before a message that
    // already has it.
    return AllOf(StartsWith("! " + code + ": "), Not(HasSubstr(code + ": " + code)));
  };
  EXPECT_THAT(player.take_toasts(), ElementsAre(named("CUT"), named("MUTE")));

  // A sound file that asks for a newer program: it is refused for its version, and the About page
  // opens.
  const auto future =
      fixtures::zov_file(fixtures::song_doc(), {.minimum_program = *song::parse_version("99.1")});
  EXPECT_FALSE(start_song(player, player.write_file("NEW", future)));
  EXPECT_THAT(player.take_toasts(), ElementsAre(HasSubstr("เพลง NEW ต้องใช้โปรแกรมเวอร์ชัน 99.1")));
  EXPECT_EQ(player->overlay.open.value().page, OverlayPage::about);

  player.advance(1);
  EXPECT_EQ(player.current(), "A1");
  // A refused start must neither stop, pause nor restart the current song, so it has simply played
  // its one second.
  EXPECT_NEAR(player.position(), 1, 0.02);
}

TEST(SongStart, PlaysAnNcnSongWithItsLinesChordsAndKey) {
  FlowPlayer player;
  fixtures::write_ncn_song(player.folder / "songs", {.id = "N1"});
  // Writing the files gives the library nothing yet; the scan makes the entry that is looked up by
  // its uid.
  player.scan_songs();
  ASSERT_TRUE(start_song(player, *player->library.song_by_uid("N1")));

  player.advance(1);
  EXPECT_GT(player.sound_card.peak, 0);
  const CurrentSong& song = *player->playing.current;
  EXPECT_EQ(song.timeline.lines.size(), 2u);
  EXPECT_FALSE(song.chords.empty());
  EXPECT_EQ(song.key, (song::Key{.tonic = 0}));
}

TEST(SongStart, KeyAndSpeedComeFromTheLastWhoHasASay) {
  FlowPlayer player;
  const auto plain = player.write_tune("A1");
  // 0.75 is exact in a float as well as in a double, so the pairs below can be compared with ==.
  const auto with_mix = player.write_tune("B2", {.mix = {.key = -3, .speed = 0.75f}});
  const auto key_and_speed = [&] {
    return std::pair(player->synth.transport.key, player->synth.transport.speed);
  };

  start_song(player, with_mix);
  EXPECT_EQ(key_and_speed(), std::pair(-3, 0.75));
  // The plain song has no key or speed of its own, so with this on it takes over -3 and 0.75 from
  // the song before; with it off it starts at 0 and 1.0.
  player->settings.show.keep_key_speed = true;
  start_song(player, plain);
  EXPECT_EQ(key_and_speed(), std::pair(-3, 0.75));
  player->settings.show.keep_key_speed = false;
  start_song(player, plain);
  EXPECT_EQ(key_and_speed(), std::pair(0, 1.0));
  // What was chosen for the song in the queue goes before its file's own -3 and 0.75.
  player->queue.queued_key_speed["B2"] = {.key = 2, .speed = 1.1};
  start_song(player, with_mix);
  EXPECT_EQ(key_and_speed(), std::pair(2, 1.1));
}

TEST(SongStart, StartsAndStopsAtTheCutOrAFewBarsBeforeTheFirstNote) {
  struct Case {
    std::uint32_t first_note;  // beats, two to the second
    std::uint32_t lead_bars;
    double cut;
    double start;
  };
  FlowPlayer player;
  player->settings.show.start_trim = true;
  // A bar of four beats lasts 2 s here. A first note at beat 20 comes at 10 s, so two bars of lead
  // start the song at 10 - 4 = 6, while twelve bars would fall before the beginning and give 0.
  // With a lead of 0 the song still starts 2 s ahead: beat 10 is 5 s, which gives 3. A cut at 5.8
  // is used as it is in place of the lead, and one at -1 gives 0.
  for (const auto [first_note, lead_bars, cut, start] :
       {Case{10, 0, 0, 3}, {4, 0, 0, 0}, {20, 2, 0, 6}, {20, 12, 0, 0}, {20, 2, 5.8, 5.8}, {0, 2, -1, 0}}) {
    player->settings.show.lead_bars = lead_bars;
    // Set before the start, which is when the song's beginning is worked out.
    player->settings.songs.cuts = {{.uid = "A1", .start = cut}};
    start_song(player, player.write_tune("A1", {.first_note = first_note, .last_note = 40}));
    player.advance(0.5);
    EXPECT_NEAR(player.position(), start + 0.5, 0.02);
    stop(player.app());
    player.advance(0.5);
    // Stopping goes back to the trimmed start, not to 0.
    EXPECT_NEAR(player.position(), start, 0.001);
  }
}

TEST(Playback, EndsAtTheCutUnlessItIsTooShort) {
  // A cut from 1 to 2.5 lets 1.5 s be heard. One from 1 to 1.9 would leave 0.9 s, which is too
  // short: its end is ignored and the song plays on for 3 s, still from 1.
  for (const auto& [cut_end, seconds] : {std::pair(2.5, 1.5), std::pair(1.9, 3.0)}) {
    FlowPlayer player;
    player->settings.songs.cuts = {{.uid = "A1", .start = 1, .end = cut_end}};
    for (const auto* id : {"A1", "B2"}) queue_song(player, player.write_tune(id));
    ASSERT_TRUE(player.advance_to_song("B2"));
    EXPECT_NEAR(player->now, seconds, 0.1);
  }
}

TEST(Playback, SeeksByBarsNudgesByBeatsPerMinuteAndPauses) {
  FlowPlayer player;
  start_song(player, player.write_tune("A1", {.bpm = 100, .last_note = 40}));
  // Paused, so that the clock moved after each seek does not move the position too.
  play_pause(player);
  // At 100 beats a minute a bar lasts 4 * 0.6 = 2.4 s. Two bars on is 4.8, one back is 2.4, and
  // five back stops at 0.
  for (const auto& [bars, position] : {std::pair(2, 4.8), {-1, 2.4}, {-5, 0.0}}) {
    seek_bars(player, bars);
    player.advance(0.1);
    EXPECT_NEAR(player.position(), position, 0.001);
  }
  nudge_tempo(player, 5);
  EXPECT_NEAR(current_bpm(player).value(), 105, 0.001);
}

TEST(SongStudy, FindsTheMelodyTheMarksAndTheDrumNotes) {
  fixtures::MidiTrack track;
  // 960 ticks make a second here, so tick 480 is 0.5 s and tick 2880 is 3 s.
  track.note(480, 480, 0, 40).note(960, 120, drum_channel, 36).note(2880, 480, drum_channel, 49);
  // The notes begun by a bare 0x98 have no note-off. The first ends at 1.5 s, when its key is
  // struck again; the last has nothing after it and lasts to the end of the file.
  track.event(960, {0x98, 60, 100}).note(1440, 480, melody_channel, 60).event(2400, {0x98, 62, 100});
  track.event(960, {0x99, 0xFF, 100});  // a damaged note number
  const auto midi = test::must(synth::smf::parse(fixtures::midi_file({track})));

  EXPECT_THAT(melody_of(midi), ElementsAre(NoteSegment{1, 1.5, 60}, NoteSegment{1.5, 2, 60},
                                           NoteSegment{2.5, midi.duration, 62}));
  const SongMarks marks = song_marks(midi);
  EXPECT_EQ(marks.first_note, 0.5);
  EXPECT_EQ(marks.first_drum_hit, 1);
  EXPECT_EQ(marks.last_drum_hit, 3);
  // The melody's end is that of the note ended at 2 s; the unended one from 2.5 s does not move
  // it.
  EXPECT_EQ(marks.melody_end, 2);
  EXPECT_EQ(marks.music_end, 3.5);
  // The damaged number 0xFF is cut to seven bits and counts as 127, which keeps it within the 128
  // bits.
  EXPECT_EQ(drum_notes_of(midi), std::bitset<128>().set(36).set(49).set(127));
}

// The melody and the drums play a louder F sharp major over the accompaniment's C major, and so does another
// part for an instant that note-ons at velocity 0 end: only C major is found.
TEST(SongStudy, FindsChordsInTheAccompanimentAlone) {
  constexpr std::uint32_t song_end = 7680;  // 8 s
  fixtures::MidiTrack track;
  for (const int key : {60, 64, 67}) track.note(0, song_end, 0, key);
  for (const int channel : {melody_channel, drum_channel}) {
    for (const int key : {66, 70, 73}) track.note(0, song_end, channel, key, 127);
  }
  // Sounds F sharp major on channel 1 for 48 ticks, 0.05 s. A reader that missed that velocity 0
  // ends a note would hold it against the C major for the whole song.
  for (const std::uint8_t key : {66, 70, 73}) track.event(0, {0x91, key, 127}).event(48, {0x91, key, 0});
  const auto chords = chords_of(test::must(synth::smf::parse(fixtures::midi_file({track}))));

  // Each holds for an empty list, so without this line finding no chords would pass.
  ASSERT_THAT(chords, Not(IsEmpty()));
  EXPECT_THAT(chords, Each(Field(&song::ChordSpan::root, 0)));
  EXPECT_THAT(chords, Each(Field(&song::ChordSpan::kind, song::ChordKind::major)));
}

}  // namespace
}  // namespace zov::player
