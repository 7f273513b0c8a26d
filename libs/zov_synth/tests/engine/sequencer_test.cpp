/*
 * Checks how a song is timed, paused, sought and routed, and how instrument slots take up or give
 * back their state. Each test queues commands on a rig, renders a known stretch of time and reads
 * the sound, the MIDI output or the live values. Rendered time adds up across calls, so expected
 * positions depend on every render before them. Applying commands renders no frames and leaves the
 * position where it is.
 */
#include "engine/rig.h"
#include "zov_synth/dsp/limiter.h"

namespace zov::synth::rig {
namespace {

using testing::ElementsAre;

// What a seek sends to the MIDI output after silencing it.
Messages replayed_by_seek(const Messages& past) {
  Rig rig;
  rig.send(cmd::LoadSong{song_of(3, {{1, past}, {2, {program(0, 99)}}})});
  // Loading is applied before the output opens, so that only the seek's messages are caught.
  rig.apply();
  rig.live.midi_out_on.store(true);
  rig.send(cmd::Seek{2});
  rig.apply();
  const auto sent = rig.take_midi_out();
  // The silencing takes two messages for each channel and is cut off here. The program change at 2
  // s must not appear, as it lies on the target and not before it.
  return {sent.begin() + 2 * midi::channel_count, sent.end()};
}

TEST(Sequencer, StartsEachNoteOnItsFrameWhateverTheBlockSize) {
  // The envelope's delay stage lasts one frame.
  constexpr std::size_t latency = Limiter::look_ahead + 1;
  // At 48000 Hz, 0.10001 s is frame 4800.48, so the note starts on 4801; at double speed 2400.24
  // gives 2401. The block sizes put that frame in different places within a block.
  for (const auto& [block, speed, frame] :
       {std::tuple{512, 1.0, 4801}, {4096, 1.0, 4801}, {100, 2.0, 2401}}) {
    Rig rig(instrument_of({steady_region()}));
    rig.send(cmd::SetSpeed{speed});
    rig.play(song_of(1, {{0.10001, {note_on(0)}}}));
    const auto sound = rig.render(0.2f, 0, block).left;
    EXPECT_EQ(std::ranges::find_if(sound, [](float x) { return x != 0; }) - sound.begin(), frame + latency);
  }
}

TEST(Sequencer, WalksThroughTheTransportStates) {
  Rig rig(instrument_of({steady_region()}));
  const auto expect = [&](Transport state, double position) {
    rig.apply();
    EXPECT_EQ(rig.live.transport.load().state, state);
    EXPECT_NEAR(rig.live.position.load(), position, 1e-4);
  };
  rig.send(cmd::Play{});
  expect(Transport::no_song, 0);
  // Volume 90 gives a gain of (90 / 127) squared, about 0.5022.
  rig.send(cmd::LoadSong{song_of(1, {{0, {control(0, cc::volume, 90), note_on(0)}}, {0.2, {note_on(0)}}})});
  expect(Transport::stopped, 0);
  rig.send(cmd::Play{});
  EXPECT_THAT(rig.level(), is_gain(0.5022f));
  expect(Transport::playing, 0.15);
  rig.send(cmd::Pause{});
  // The 0.15 s rendered here must not move the paused song.
  EXPECT_THAT(rig.level(), is_gain(0));
  expect(Transport::paused, 0.15);
  rig.send(cmd::Play{});
  // The song runs on to 0.3 s and strikes the note at 0.2 s. A gain for one note, not two, shows
  // that the note from before the pause does not come back.
  EXPECT_THAT(rig.level(), is_gain(0.5022f)) << "the channel keeps its volume";
  rig.send(cmd::CutAllNotes{});
  expect(Transport::paused, 0.3);
  EXPECT_EQ(rig.live.voices.load(), 0u);
  rig.send(cmd::Play{});
  // 0.3 + 0.69 stops just short of the end at 1 s; the next 0.02 s crosses it, which rewinds to 0.
  rig.render(0.69f);
  expect(Transport::playing, 0.99);
  rig.render(0.02f);
  expect(Transport::stopped, 0);
  // A target past the end is held to the duration, and Play from there starts over.
  rig.send(cmd::Seek{5});
  expect(Transport::paused, 1);
  rig.send(cmd::Play{});
  expect(Transport::playing, 0);
}

TEST(Sequencer, TellsWhichLoadItsStateBelongsTo) {
  Rig rig;
  rig.send(cmd::LoadSong{song_of(1, {}), 1});
  rig.send(cmd::Play{});
  rig.render(0.1f);
  rig.send(cmd::LoadSong{song_of(1, {}), 2});
  // The second load is still queued, so the state must go on naming the first.
  EXPECT_THAT(rig.live.transport.load(), testing::FieldsAre(Transport::playing, 1));
  rig.apply();
  EXPECT_THAT(rig.live.transport.load(), testing::FieldsAre(Transport::stopped, 2));
}

TEST(Sequencer, SendsTheSongWhereTheSwitchesSay) {
  Rig rig(instrument_of({steady_region()}));
  rig.play(song_of(1, {{0, {system_reset, note_on(2)}}, {0.2, {system_reset, note_on(3)}}}));
  // Starts the song with no frame rendered, so the events at 0 s are still to come when the
  // switches change.
  rig.apply();
  rig.live.synth_on.store(false);
  rig.live.midi_out_on.store(true);
  EXPECT_THAT(rig.level(), is_gain(0));
  EXPECT_THAT(rig.take_midi_out(), ElementsAre(note_on(2)));
  // The meter follows the song even with the synth off: after 0.15 s it has fallen to exp(-0.5).
  EXPECT_NEAR(rig.live.note_meters[2].load(), std::exp(-0.5f), 1e-3f);
  rig.live.sysex_out_on.store(true);
  rig.render(0.1f);
  EXPECT_THAT(rig.take_midi_out(), ElementsAre(system_reset, note_on(3)));
}

TEST(Seek, ReplaysWhatTheSongHadSet) {
  const Messages no_rpn = {control(0, cc::rpn_msb, 127), control(0, cc::rpn_lsb, 127)};
  const Messages nrpn = {control(0, cc::nrpn_msb, 1), control(0, cc::nrpn_lsb, 8)};
  // The replay has an order of its own: bank, program, controllers, then bend, and parameters by
  // number. The selection in force at the target comes last, so that later data entries land where
  // they would have.
  const std::tuple<const char*, Messages, Messages> cases[] = {
      {"the last values, bank first",
       {bend(0, 100), control(0, cc::volume, 100), program(0, 5), control(0, cc::volume, 50),
        control(0, cc::bank_lsb, 1)},
       {control(0, cc::bank_lsb, 1), program(0, 5), control(0, cc::volume, 50), bend(0, 100)}},
      {"no notes, pedals or modes",
       {note_on(0), control(0, cc::sustain, 127), control(0, cc::all_notes_off, 0)},
       {}},
      {"nothing from before a system reset", {program(0, 5), system_reset, program(1, 6)}, {program(1, 6)}},
      {"nothing that 121 has reset",
       {control(0, cc::expression, 9), control(0, cc::volume, 50), control(0, cc::modulation, 9), bend(0, 9),
        control(0, cc::reset_controllers, 0)},
       {control(0, cc::volume, 50)}},
      {"each parameter after its selection", rpn(0, 2, 60) + rpn(0, 0, 12) + no_rpn,
       rpn(0, 0, 12) + rpn(0, 2, 60) + no_rpn},
      {"no data that was meant for an NRPN",
       rpn(0, 0, 12) + nrpn + Messages{control(0, cc::data_entry_msb, 3)}, rpn(0, 0, 12) + no_rpn + nrpn},
  };
  for (const auto& [name, past, replayed] : cases) EXPECT_EQ(replayed_by_seek(past), replayed) << name;
}

TEST(Seek, GivesThePitchThatPlayingThroughGives) {
  // The bend range is set last and stays selected, so the fine data entry at 0.5 s adds 50 cents
  // to its 7 semitones.
  const auto song = song_of(3, {{0.1, rpn(0, 1, 100) + rpn(0, 2, 66) + rpn(0, 0, 7)},
                                {0.2, {bend(0, 4000)}},
                                {0.5, {control(0, cc::data_entry_lsb, 50), note_on(0)}}});
  Rig played(instrument_of({sine_region()}));
  played.play(song);
  played.render(0.5f);
  Rig sought(instrument_of({sine_region()}));
  sought.play(song);
  // Nothing is rendered between Play and Seek, so the earlier events can reach this rig only
  // through the replay.
  sought.send(cmd::Seek{0.5});
  // Coarse tuning gives 66 - 64 = 2 semitones, fine tuning (100 - 64) / 64, and the bend 4000 /
  // 8192 of 7.5: together about 630 Hz.
  const float expected = 440 * std::exp2((2 + 36 / 64.0f + 7.5f * 4000 / 8192) / 12);
  EXPECT_NEAR(played.hertz(), expected, 0.1f);
  EXPECT_NEAR(sought.hertz(), expected, 0.1f);
}

TEST(Seek, FadesTheOldNotesWithinMilliseconds) {
  Region region = steady_region();
  // A release of 10 s would still sound after 10 ms, so the silence must come from the seek's own
  // fade.
  region.ampeg_release = 10;
  Rig rig(instrument_of({region}));
  rig.play(song_of(9, {{0, {note_on(0)}}}));
  rig.level();
  rig.send(cmd::Seek{5});
  const auto sound = rig.render(0.01f).left;
  EXPECT_GT(sound[Limiter::look_ahead], 0.9f * steady_level);
  EXPECT_EQ(sound.back(), 0);
}

TEST(SlotRack, ALateSlotJoinsWithTheSettingsInForce) {
  Rig rig;
  rig.midi(
      {control(2, cc::volume, 10), system_reset, control(3, cc::volume, 90), program(3, 25), program(4, 7)});
  rig.send(cmd::AddSlot{make_slot(instrument_of({}), 0, {.channels = 0b1100})});
  rig.apply();
  const auto& channels = rig.live.slots[0].channels;
  // The reset wiped the volume of 10 that came before it.
  EXPECT_EQ(channels[2].load().volume, 127);
  EXPECT_EQ(channels[3].load().volume, 90);
  EXPECT_EQ(channels[3].load().program, 25);
  // The mask 0b1100 takes in channels 2 and 3, so the program sent on channel 4 does not show in
  // this slot.
  EXPECT_EQ(channels[4].load().program, ChannelSnapshot::no_program);
}

TEST(SlotRack, HandsBackWhatHasNoPlace) {
  Rig rig;
  for (std::size_t i = 0; i <= max_slots; ++i) rig.send(cmd::AddSlot{make_slot(instrument_of({}), i)});
  rig.send(cmd::RemoveSlot{max_slots});
  rig.send(cmd::RemoveSlot{0});
  rig.apply();
  // One is the slot that found the rack full, the other the removed slot 0; removing an index past
  // the end hands back nothing.
  EXPECT_EQ(rig.take_garbage(), 2u);
  // Each slot was made with its index as preset, so a 1 here shows that the others moved down.
  EXPECT_EQ(rig.live.slots[0].preset.load(), 1u);
}

}  // namespace
}  // namespace zov::synth::rig
