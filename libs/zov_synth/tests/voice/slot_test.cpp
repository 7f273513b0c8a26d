/*
 * Drives a whole rig with MIDI messages and commands, then judges a slot by what is heard (level,
 * pitch) and by the live state it publishes. Most tests give each region a steady level of its
 * own, so that the summed level tells which voices sound. Commands and messages take effect in the
 * order sent, and a test that reads live state directly must first have the rig apply or render
 * them.
 */
#include "engine/rig.h"
#include "zov_fixtures/instruments.h"
#include "zov_sfpack/sfpack.h"
#include "zov_synth/instrument/load.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth::rig {
namespace {

using testing::ElementsAre;

Region steady_at(float gain) {
  Region region = steady_region();
  region.gain = gain;
  return region;
}

// Each preset is known by its gain: piano 1, strings 0.5, a variation of the strings 0.25, drums 0.75.
SharedInstrument small_bank() {
  return std::make_shared<const Instrument>(
      Instrument{.presets = {{.regions = {steady_at(1)}},
                             {.regions = {steady_at(0.5f)}, .program = 48},
                             {.regions = {steady_at(0.25f)}, .bank = 8, .program = 48},
                             {.regions = {steady_at(0.75f)}, .bank = drum_bank}}});
}

// Applies what is pending before it reads, so it can directly follow a send. The keys come out in
// ascending order, whatever order they were struck in.
std::vector<int> held_keys(Rig& rig) {
  rig.apply();
  std::vector<int> keys;
  for (int key = 0; key < midi::key_count; ++key) {
    if (rig.live.slots[0].held_any.load()[key]) keys.push_back(key);
  }
  return keys;
}

TEST(Slot, PlaysEveryKindOfInstrumentInTune) {
  using namespace fixtures;
  const test::TempFolder folder;
  const Pcm tone = sine_pcm(500, 32000, 32000);
  const auto font = sound_font_file({.samples = {{.values = tone, .rate = 32000}}});
  const auto packed_font = sound_font_file(
      {.samples = {{.values = {}, .rate = 32000, .type = 0x11, .stream = vorbis_file(tone, 32000)}}});
  const auto wav = wav_file(tone, {.rate = 32000});
  folder.write("kit/67.wav", wav);
  // Key 67 is seven semitones above the samples' root, key 60, so the 500 Hz tone should sound at
  // about 749 Hz. In the kit folder the file name 67.wav assigns the sample to that key, where it
  // plays at its own 500 Hz.
  const float fifth_up = 500 * std::exp2(7 / 12.0f);
  const std::tuple<std::string, int, float> cases[] = {
      {folder.write("a.sf2", font), 0, fifth_up},
      {folder.write("a.sf3", packed_font), 0, fifth_up},
      {folder.write("a.zovsf", sfpack::write(font, {})), 0, fifth_up},
      {folder.write("a.wav", wav), 0, fifth_up},
      {folder.write("a.sfz", "<region> sample=a.wav pitch_keycenter=c4"), 0, fifth_up},
      {folder / "kit", midi::drum_channel, 500},
  };
  for (const auto& [path, channel, hz] : cases) {
    Rig rig(std::make_shared<const Instrument>(test::must(instrument::load(path))));
    rig.midi({note_on(channel, 67)});
    const auto sound = rig.render(0.6f).left;
    const float in_tune = signals::amplitude_at(sound, hz);
    EXPECT_GT(in_tune, 0.05f) << path;
    // The factors are one cent down and up, 2^(-1/1200) and 2^(1/1200). The response must be
    // strongest at the exact pitch, which catches errors too small for a plain amplitude check.
    for (const float a_cent_off : {0.99942f, 1.00058f}) {
      EXPECT_LT(signals::amplitude_at(sound, hz * a_cent_off), in_tune) << path;
    }
  }
}

TEST(Slot, BendsAndTunesAsTheSongAsks) {
  const Messages full_bend = {bend(0, -8192)};
  // Selecting an NRPN must take data entry away from the bend range chosen before; otherwise the 3
  // would replace the 12 and the bend would reach only -3.
  const Messages nrpn_data = {control(0, cc::nrpn_msb, 1), control(0, cc::nrpn_lsb, 8),
                              control(0, cc::data_entry_msb, 3)};
  // Tuning data is centred on 64. Fine 112 gives (112 - 64) / 64 = 0.75 semitones, and stays there
  // when repeated because it sets the tuning instead of adding to it. Coarse 61 gives -3, so both
  // together make -2.25. Resetting the controllers clears the bend but keeps a coarse tuning of
  // +1; a system reset clears that too.
  const std::tuple<const char*, Messages, float> cases[] = {
      {"the layout's range", full_bend, -2},
      {"semitones and cents", rpn(0, 0, 12) + Messages{control(0, cc::data_entry_lsb, 50)} + full_bend,
       -12.5f},
      {"two octaves at most", rpn(0, 0, 30) + full_bend, -24},
      {"no parameter selected", Messages{control(0, cc::data_entry_msb, 12)} + full_bend, -2},
      {"data for an NRPN", rpn(0, 0, 12) + nrpn_data + full_bend, -12},
      {"fine tuning sent again", rpn(0, 1, 112) + rpn(0, 1, 112) + rpn(0, 1, 112), 0.75f},
      {"fine and coarse", rpn(0, 1, 112) + rpn(0, 2, 61), -2.25f},
      {"controllers reset", rpn(0, 2, 65) + full_bend + Messages{control(0, cc::reset_controllers, 0)}, 1},
      {"system reset", rpn(0, 2, 65) + Messages{system_reset}, 0},
  };
  for (const auto& [name, messages, semitones] : cases) {
    Rig rig(instrument_of({sine_region()}));
    rig.midi(messages + Messages{note_on(0)});
    EXPECT_NEAR(12 * std::log2(rig.hertz() / 440), semitones, 0.005f) << name;
  }
}

TEST(Slot, ChoosesPresetAndLevelFromTheChannel) {
  const MidiMessage make_drums{midi::system, midi::drum_mode, midi::drum_mode_on | 3};
  // Velocity, volume and expression each act as the square of value / 127: velocity 64 gives
  // 0.254, while volume and expression at 90 give 0.5022 each and 0.2522 together. Full pan
  // silences the left side without raising the right above 1. In the last case two notes sound,
  // and only the one on channel 1 is silenced.
  const std::tuple<const char*, Messages, testing::Matcher<Frame>> cases[] = {
      {"program", {program(0, 48), note_on(0)}, is_gain(0.5f)},
      {"bank", {control(0, cc::bank_msb, 8), program(0, 48), note_on(0)}, is_gain(0.25f)},
      {"a missing program keeps the last", {program(0, 48), program(0, 5), note_on(0)}, is_gain(0.5f)},
      {"another channel's program", {program(1, 48), note_on(0)}, is_gain(1)},
      {"drum channel", {note_on(9)}, is_gain(0.75f)},
      {"made a drum channel", {program(3, 48), make_drums, note_on(3)}, is_gain(0.75f)},
      {"velocity", {note_on(0, a440, 64)}, is_gain(0.254f)},
      {"volume and expression",
       {note_on(0), control(0, cc::volume, 90), control(0, cc::expression, 90)},
       is_gain(0.2522f)},
      {"pan", {control(0, cc::pan, 127), note_on(0)}, is_gain(0, 1)},
      {"velocity 0", {note_on(0), note_on(0, a440, 0)}, is_gain(0)},
      {"all sound off", {note_on(0), note_on(1), control(1, cc::all_sound_off, 0)}, is_gain(1)},
  };
  for (const auto& [name, messages, level] : cases) {
    // A new rig for each case keeps programs and controllers from leaking into the next.
    Rig rig(small_bank());
    rig.midi(messages);
    EXPECT_THAT(rig.level(), level) << name;
  }
}

TEST(Slot, PinBeatsProgramMapBeatsProgramChange) {
  Rig rig(small_bank(), {.program_channels = 1});
  const auto in_use = [&] {
    rig.apply();
    return rig.live.slots[0].channels[0].load();
  };
  // The pin is set first, so the system reset and the program change after it both have a chance
  // to undo it.
  rig.send(cmd::SetChannelPreset{.preset = 3});
  rig.midi({system_reset, control(0, cc::bank_msb, 5), program(0, 48)});
  EXPECT_TRUE(in_use().fixed);
  EXPECT_EQ(in_use().preset, 3);

  // There is no preset 99, so the channel falls back to its own program. Bank 5 is not in this
  // instrument either, so the plain strings, preset 1, stand in and are marked as substituted.
  rig.send(cmd::SetChannelPreset{.preset = 99});
  EXPECT_EQ(in_use().preset, 1);
  EXPECT_TRUE(in_use().substituted);

  auto map = std::make_unique<ProgramMap>();
  // Every program now leads to preset 2, while the channel still reports program 48, the one it
  // was sent.
  map->fill(2);
  rig.send(cmd::SetProgramMap{std::move(map)});
  EXPECT_EQ(in_use().preset, 2);
  EXPECT_EQ(in_use().program, 48);
}

TEST(Slot, PlaysOnlyWhatItsLayoutLetsThrough) {
  // Channel masks have bit 0 for channel 0: 0x203 lets through channels 0, 1 and 9, and
  // program_channels = 1 makes only channel 0 follow program changes.
  const SlotLayout layout{.programs = 1,
                          .drum_keys = KeySet().set(36),
                          .channels = 0x203,
                          .program_channels = 1,
                          .key_high = 80,
                          .vel_low = 20};
  Rig rig(small_bank(), layout);
  // Key 81 is too high, velocity 19 too soft, channel 2 closed and drum key 38 not chosen. Key 63
  // is lost because channel 0 has moved to program 48, which the layout leaves out; key 64 plays
  // because channel 1 ignores its program change.
  rig.midi({note_on(0, 60), note_on(0, 81), note_on(0, 61, 19), note_on(2, 62), note_on(9, 36),
            note_on(9, 38), program(0, 48), note_on(0, 63), program(1, 48), note_on(1, 64)});
  EXPECT_THAT(held_keys(rig), ElementsAre(36, 60, 64));
  // 0x201 closes channel 1, which must end the note already held there, key 64, and leave the
  // others sounding.
  rig.send(cmd::SetSlotLayout{{.channels = 0x201}});
  EXPECT_THAT(held_keys(rig), ElementsAre(36, 60));
}

TEST(Slot, EndsANoteThatBeganInAnotherKey) {
  Rig rig(instrument_of({sine_region()}), {.transpose = 12});
  rig.midi({note_on(0)});
  EXPECT_NEAR(rig.hertz(), 880, 0.2f);
  // The transposition goes away while the note is held. The note-off must still find the voice by
  // the key that was played, not by the one it would sound now.
  rig.send(cmd::SetSlotLayout{});
  rig.midi({note_off(0)});
  EXPECT_THAT(rig.level(), is_gain(0));
}

TEST(Slot, PedalHoldsNotesButNotTheirReleaseSounds) {
  Region thud = steady_at(0.5f);
  thud.trigger = Trigger::note_off;
  Rig rig(instrument_of({steady_region(), thud}));
  // Velocity 90 scales everything by 0.5022. The held note gives 1 and its release sound 0.5,
  // heard at the first note-off despite the pedal; the second note-off must not add another.
  rig.midi({control(0, cc::sustain, 127), note_on(0, a440, 90), note_off(0), note_off(0)});
  EXPECT_THAT(rig.level(), is_gain(1.5f * 0.5022f));
  rig.midi({control(0, cc::sustain, 0)});
  EXPECT_THAT(rig.level(), is_gain(0.5f * 0.5022f));
}

TEST(Slot, RegionsTakeTurnsAndAreCutByTheGroupTheyName) {
  std::vector<Region> turns = {steady_at(1), steady_at(0.5f)};
  for (std::uint32_t i = 0; i < 2; ++i) {
    turns[i].seq_length = 2;
    turns[i].seq_position = i + 1;
    // A release this long keeps a voice audible for the whole test unless it is cut.
    turns[i].ampeg_release = 10;
  }
  // The first region is cut by group 7, to which the second belongs, but nothing cuts the second.
  // So the levels run 1, then 0.5 as the second cuts the first, then 1.5 as both sound.
  turns[0].off_by = turns[1].group = 7;
  Rig rig(instrument_of(turns));
  for (const float gain : {1.0f, 0.5f, 1.5f}) {
    rig.midi({note_on(0)});
    EXPECT_THAT(rig.level(), is_gain(gain));
  }
}

TEST(Slot, StealsAReleasedVoiceBeforeTheOldest) {
  Region region = steady_at(0.01f);
  // Without a long release, key 5's voice could end by itself and nothing would need to be stolen
  // for key 9.
  region.ampeg_release = 10;
  Rig rig(instrument_of({region}));
  // A limit of 0 is raised to 8, as the voice count at the end shows.
  rig.send(cmd::SetVoiceLimit{0});
  for (int key = 1; key <= 8; ++key) rig.midi({note_on(0, key)});
  rig.render(0.01f);
  // Key 9 takes the voice of the released key 5, though key 1 is older; key 10 finds none released
  // and takes key 1.
  rig.midi({note_off(0, 5), note_on(0, 9), note_on(0, 10)});
  EXPECT_THAT(held_keys(rig), ElementsAre(2, 3, 4, 6, 7, 8, 9, 10));
  EXPECT_EQ(rig.live.voices.load(), 8u);
}

TEST(Slot, GivesEachDrumPieceItsStripTuningAndDecay) {
  constexpr auto hi_hat = index_of(DrumPiece::hi_hat);
  Region region = sine_region();
  // Without key tracking the region sounds at 440 Hz on any key, so 880 Hz can come only from the
  // piece's 1200 cents.
  region.pitch_keytrack = 0;
  Rig rig(instrument_of({region}));
  cmd::SetPieceTune tune;
  tune.cents[hi_hat] = 1200;
  cmd::SetPieceDecay decay;
  decay.seconds[hi_hat] = 1;
  rig.send(tune);
  rig.send(decay);
  rig.send(cmd::DrumHit{.pan = -1, .key = 42, .velocity = 127});
  EXPECT_NEAR(rig.hertz(), 880, 0.5f);
  // Comparing the whole mask shows that the hit reached the hi-hat's strip and no other.
  EXPECT_EQ(rig.live.slots[0].sounding.load(), 1u << (first_piece_strip + hi_hat));
  EXPECT_EQ(rig.live.main_peak.right.load(), 0);
  // No note-off is sent, so it is the decay that has to end the voice.
  rig.render(1.7f);
  EXPECT_EQ(rig.live.slots[0].sounding.load(), 0u) << "over a second after the decay's end";
}

}  // namespace
}  // namespace zov::synth::rig
