/*
 * Calls the mixer's setters and compares the commands they queue for the engine with what was
 * asked. A setter fills the queue, then `sent` takes out one kind of command and throws away the
 * rest, so two kinds cannot be read from one call. What the settings store is checked apart from
 * what the engine is told. The last test plays a song and reads the strips back.
 */
#include "synth/mixer.h"

#include "synth/readings.h"
#include "synth/stem_mixer.h"
#include "synth_rig.h"

namespace zov::player {
namespace {

using synth::InsertKind;
using synth::InsertParams;
using synth::StripParams;
using testing::IsEmpty;
using testing::SizeIs;

struct Mixer : SynthRig {
  Mixer() {
    add_fonts(1);
    // The engine takes the rack's commands while it plays, so none are left over for a test's
    // first look at the queue.
    play_for(0.01);
  }

  const InsertParams reverb = InsertParams::of(InsertKind::reverb);
  const InsertParams gate = InsertParams::of(InsertKind::gate);
};

TEST_F(Mixer, BuildsAnEffectOnlyWhenItsKindChanges) {
  StripParams strip;
  strip.rig[1] = reverb;
  set_strip(synth, StripKind::channel, 0, strip);
  const auto built = sent<cmd::SetStripInsert>();
  ASSERT_THAT(built, SizeIs(1));
  EXPECT_EQ(built[0].position, 6);

  strip.rig[1]->values[0] += 1;
  set_strip(synth, StripKind::channel, 0, strip);
  EXPECT_THAT(sent<cmd::SetStripInsert>(), IsEmpty());
  rebuild_slots(synth);
  EXPECT_THAT(sent<cmd::SetStripInsert>(), SizeIs(1)) << "new slots have no effects";
  set_strip(synth, StripKind::channel, 0, {});
  EXPECT_EQ(sent<cmd::SetStripInsert>().at(0).insert, nullptr);

  set_master_fx(synth, 3, reverb);
  EXPECT_THAT(sent<cmd::SetMasterInsert>(), SizeIs(1));
  set_master_fx(synth, 3, strip.rig[1]);
  EXPECT_EQ(sent<cmd::SetMasterInsertParams>().at(0).params, strip.rig[1]);

  set_stem_fx(synth, 2, {.fx = {.rig = {reverb}}});
  EXPECT_EQ(sent<cmd::SetStemInsert>().at(0).position, 4);
  set_stem_fx(synth, 2, {.fx = {.rig = {strip.rig[1]}}});
  EXPECT_THAT(sent<cmd::SetStemInsertParams>(), SizeIs(1));
}

TEST_F(Mixer, ANewEngineGetsEveryEffectAgain) {
  set_group(synth, 1, {.fx = {gate}});
  set_stem_fx(synth, 0, {.fx = {.chain = {gate}}});
  start_output(synth, {});
  EXPECT_THAT(sent<cmd::SetGroupInsert>(), SizeIs(1));
  // A second start is needed because the search for group effects has already thrown the stem
  // commands away.
  start_output(synth, {});
  EXPECT_THAT(sent<cmd::SetStemInsert>(), SizeIs(1));
}

TEST_F(Mixer, ADrumPieceIsHeardThroughTheDrumChannel) {
  set_strip(synth, StripKind::piece, 0, {.gain_db = 6, .pan = 0.5f, .fx = {std::nullopt, gate}});
  forget_sent();
  const auto kick_under = [&](const StripParams& drums) {
    set_strip(synth, StripKind::channel, drum_channel, drums);
    return sent<cmd::SetStrip>().at(1).params;
  };
  // Gains add up and are held, so 6 + 10 = 16 becomes 12; pans too, so 0.5 + 0.75 = 1.25 becomes
  // 1. The channel's reverb fills the piece's empty first place, but the piece's own gate keeps
  // the second.
  EXPECT_EQ(kick_under({.gain_db = 10, .pan = 0.75f, .mute = true, .fx = {reverb, reverb}}),
            (StripParams{.gain_db = 12, .pan = 1, .mute = true, .fx = {reverb, gate}}));
  // A channel at -60 is not simply added to: 6 - 60 would give -54.
  EXPECT_EQ(kick_under({.gain_db = -60}).gain_db, -60);
  EXPECT_FALSE(synth.mixer.kit[0].mute);
}

TEST_F(Mixer, MelodyOffAndLowSpecLeaveTheStoredStripAlone) {
  const StripParams stored{.fx = {reverb, gate}};
  set_strip(synth, StripKind::channel, melody_channel, stored);
  set_master_fx(synth, 0, reverb);
  forget_sent();
  set_low_spec(synth, true);
  EXPECT_TRUE(sent<cmd::SetMasterInsert>().at(0).insert->bypass());

  // Low spec is still on, so one command shows both: melody off mutes the strip, low spec bypasses
  // the reverb, and the gate runs on.
  set_melody_off(synth, true);
  const auto heard = sent<cmd::SetStrip>().at(0).params;
  EXPECT_EQ(std::tuple(heard.mute, heard.fx[0]->bypass, heard.fx[1]->bypass), std::tuple(true, true, false));
  EXPECT_EQ(synth.mixer.channels[melody_channel], stored);
  EXPECT_FALSE(any_strip_muted_or_soloed(synth));
}

TEST_F(Mixer, TurnsSettingsIntoTheEnginesUnits) {
  // Volume is held to 1, divided by 0.8 and squared: 0.4 gives 0.5 squared, 0.25, and 1.5 counts
  // as 1, giving 1.5625. The ratio is compared because a difference of 1e-4 would hide a wrong
  // value near 1e-6.
  for (const auto& [volume, gain] : {std::pair(0.8f, 1.0f), {0.4f, 0.25f}, {1.5f, 1.5625f}, {NAN, 1e-6f}}) {
    set_master_volume(synth, volume);
    EXPECT_NEAR(sent<cmd::SetMasterGain>().at(0).gain / gain, 1, 1e-4) << volume;
  }
  set_master_eq(synth, std::vector<float>(60, 2), {}, true);
  const auto eq = sent<cmd::SetMasterEq>().at(0);
  EXPECT_EQ(std::pair(eq.gains.back(), eq.qs.back()), std::pair(2.0f, 0.7f));
  set_kit_decay(synth, {250, 99999, -5});
  EXPECT_EQ(sent<cmd::SetPieceDecay>().at(0).seconds, (synth::PieceValues{0.25f, 3, 0}));
  set_audio_steady(synth, 5);
  EXPECT_EQ(sent<cmd::SetVoiceLimit>().at(0).limit, 32);
}

TEST_F(Mixer, IgnoresPlacesThatDoNotExist) {
  set_strip(synth, StripKind::piece, 14, {});
  set_strip(synth, StripKind::channel, 16, {});
  set_group(synth, 6, {});
  set_master_fx(synth, 10, reverb);
  set_stem_fx(synth, 16, {});
  set_stem_level(synth, 0, {});
  EXPECT_TRUE(sent_nothing());
  EXPECT_EQ(channel_pan(synth, 200), 0);
  EXPECT_EQ(strip_peaks(synth, StripKind::piece, 200).left, 0);
}

TEST_F(Mixer, ReadsWhatTheSongDoesOnEachStrip) {
  // Controller 10 is pan, so 0 is hard left. Key 38 on channel 9 is the General MIDI snare, read
  // below as piece 1.
  set_song(synth, song_of(fixtures::MidiTrack().control(0, 2, 10, 0).program(0, 2, 40).note(0, 960, 9, 38)),
           nullptr);
  play(synth);
  play_for(0.05);
  EXPECT_EQ(channel_pan(synth, 2), -1);
  EXPECT_EQ(channel_live_program(synth, 2), LiveProgram{40});
  EXPECT_EQ(channel_live_program(synth, 3), std::nullopt);
  const float snare = strip_peaks(synth, StripKind::piece, 1).left;
  EXPECT_GT(snare, 0);
  EXPECT_EQ(strip_peaks(synth, StripKind::channel, drum_channel).left, snare);
  EXPECT_EQ(strip_peaks(synth, StripKind::piece, 0).left, 0);
}

}  // namespace
}  // namespace zov::player
