/*
 * Checks that recorded stems play along with the song's clock, pass through their own strips and
 * stand in for MIDI channels. Stems are set and switched on before the song starts, and later
 * commands change them while it runs. Constant stems let a strip's gain be read from the last
 * frame, while noise and tones show position and pace.
 */
#include "engine/rig.h"
#include "zov_base/numeric.h"
#include "zov_synth/dsp/limiter.h"

namespace zov::synth::rig {
namespace {

Stem steady_stem() {
  // With the right side left empty, the left is heard on both.
  return {.left = signals::Mono(5 * 48000, steady_level)};
}

void play_stems(Rig& rig, StemSet stems, std::shared_ptr<const Smf> song = song_of(10, {})) {
  rig.send(cmd::SetStems{std::make_shared<const StemSet>(std::move(stems))});
  rig.send(cmd::SetStemsOn{true});
  rig.play(std::move(song));
}

TEST(Stems, PlayUntouchedFromTheirOffsetAndFollowASeek) {
  // The left side lasts 1 s and the right 0.5 s, so the stem ends after 24000 frames.
  const Stem stem{.left = signals::noise(0.3f, 1), .right = signals::noise(0.3f, 0.5f, 2), .offset = 0.25};
  Rig rig;
  play_stems(rig, {stem});
  auto sound = rig.render(1);
  // The offset of 0.25 s is 12000 frames, and the limiter delays the output by its look-ahead.
  const std::size_t start = 12000 + Limiter::look_ahead;
  EXPECT_EQ(sound.left[start - 1], 0);
  for (const std::size_t i : {0, 1, 777, 23998}) {
    EXPECT_NEAR(sound.left[start + i], stem.left[i], 1e-6f) << i;
    EXPECT_NEAR(sound.right[start + i], stem.right[i], 1e-6f) << i;
  }
  EXPECT_EQ(sound.left[start + 24000], 0) << "as long as its shorter side";

  rig.send(cmd::Seek{0.5});
  // Song time 0.5 less the offset of 0.25 is 0.25 s into the stem, its frame 12000.
  EXPECT_NEAR(rig.render(0.01f).left[Limiter::look_ahead], stem.left[12000], 1e-6f);
}

TEST(Stems, AreReadAtTheSongsPace) {
  struct Case {
    double speed, tempo, pitch;
    float hz;
  };
  // The frequency is 1000 * speed / tempo * pitch, so a stem recorded at tempo 1.25 and played at
  // speed 1.25 keeps its 1000 Hz.
  const Case cases[] = {{1, 1, 1, 1000}, {1.5, 1, 1, 1500}, {1.25, 1.25, 1, 1000}, {1, 1, 0.75, 750}};
  for (const auto& [speed, tempo, pitch, hz] : cases) {
    Rig rig;
    play_stems(rig, {{.left = signals::tone(1000, 0.2f, 1, 44100), .rate = 44100}});
    rig.send(cmd::SetSpeed{speed});
    rig.send(cmd::SetStemTempo{tempo});
    rig.send(cmd::SetStemPitch{pitch});
    EXPECT_NEAR(rig.hertz(), hz, 0.1f);
  }
}

TEST(Stems, ObeyTheirStrips) {
  // The stem stands at -12.04 dB: 5.96 dB over the threshold, of which two thirds go, before 4.8 dB of
  // make-up.
  const float compressed = db_to_gain(4.8f - 5.959f * 2 / 3);
  EqCurve bass_cut;
  // A constant level lies at 0 Hz, where cutting this band by 6.02 dB halves it.
  bass_cut.gains[0] = -6.0206f;
  std::tuple<const char*, EngineCmd, testing::Matcher<Frame>> cases[] = {
      {"gain", cmd::SetStemGain{.gain = 0.5f}, is_gain(0.5f)},
      {"mute", cmd::SetStemGain{.mute = true}, is_gain(0)},
      {"pan", cmd::SetStemPan{.pan = 1}, is_gain(0, 1)},
      {"another stem's solo", cmd::SetStemPan{.stem = 1, .solo = true}, is_gain(0)},
      {"the solo of a stem that is not there", cmd::SetStemPan{.stem = 2, .solo = true}, is_gain(1)},
      {"a MIDI strip's solo", cmd::SetStrip{.params = {.solo = true}}, is_gain(0)},
      {"compressor", cmd::SetStemFx{.fx = {.on = true, .comp = true}}, is_gain(compressed)},
      {"effects off", cmd::SetStemFx{.fx = {.comp = true}}, is_gain(1)},
      {"its equaliser", cmd::SetStemEq{bass_cut}, is_gain(0.5f)},
      {"the equaliser of all", cmd::SetStemBusEq{bass_cut}, is_gain(0.5f)},
      {"paused", cmd::Pause{}, is_gain(0)},
  };
  for (auto& [name, command, level] : cases) {
    Rig rig(instrument_of({}));
    // The second stem is silent but present: its solo mutes the first, while a solo on index 2
    // finds no stem and changes nothing.
    play_stems(rig, {steady_stem(), Stem()});
    rig.send(std::move(command));
    EXPECT_THAT(rig.level(), level) << name;
  }
}

TEST(Stems, TakeTheirChannelsPlaceOnlyWhileHeard) {
  Rig rig(instrument_of({steady_region()}));
  const Messages both = {note_on(2), note_on(3)};
  const auto voices_after_next_notes = [&] {
    rig.render(0.1f);
    return rig.live.voices.load();
  };
  // The four renders end at 0.1, 0.2, 0.3 and 0.4 s. No note is ever switched off, so voices pile
  // up.
  play_stems(rig, {{.replaces_channel = 2}}, song_of(1, {{0.05, both}, {0.15, both}, {0.35, both}}));
  EXPECT_EQ(voices_after_next_notes(), 1u);
  rig.send(cmd::SetStemGain{.mute = true});
  // Muted, the stem gives channel 2 back: two new voices join the one already held on channel 3.
  EXPECT_EQ(voices_after_next_notes(), 3u);
  rig.send(cmd::SetStemGain{.mute = false});
  EXPECT_EQ(voices_after_next_notes(), 2u) << "its sounding note is released";
  rig.send(cmd::SetStemsOnly{true});
  // The notes at 0.35 s fall in this stretch and must stay silent along with those already
  // sounding.
  EXPECT_EQ(voices_after_next_notes(), 0u);
}

TEST(Stems, AreMatchedToTheLoudnessOfTheLastMidiSong) {
  Rig rig(instrument_of({steady_region()}));
  rig.live.midi_loudness.store(0.5f);
  rig.play(song_of(10, {}));
  rig.render(0.1f);
  // A song without notes must leave the stored loudness alone.
  EXPECT_EQ(rig.live.midi_loudness.load(), 0.5f) << "nothing learnt, nothing lost";

  rig.send(cmd::SetMidiLoudness{0.25f});
  play_stems(rig, {steady_stem()});
  rig.render(2);
  EXPECT_NEAR(rig.level().left, 0.5f, 0.02f);
  // The stem's own 0.25 is doubled to reach the 0.5 measured above.
  EXPECT_NEAR(rig.live.stem_level.load(), 2, 0.08f);
}

}  // namespace
}  // namespace zov::synth::rig
