#include <algorithm>
#include <numeric>

#include "engine/rig.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/routing.h"
#include "zov_synth/engine/strip_eq.h"

namespace zov::synth::rig {
namespace {

const InsertParams to_mono{.kind = InsertKind::width, .values = {0}};

std::unique_ptr<Insert> insert_of(const InsertParams& params) {
  return std::make_unique<Insert>(params, rate);
}

float gain_db_of_sine(Rig& rig) {
  return gain_to_db(signals::peak(signals::second_half(rig.render(0.4f).left)) / steady_level);
}

TEST(Mixer, AppliesFaderPanMuteAndSolo) {
  struct Case {
    const char* name;
    StripParams strip;
    SlotLayout layout;
    StripParams neighbour;
    Frame gain;
  };
  const Case cases[] = {
      {.name = "fader", .strip = {.gain_db = -6.0206f}, .layout = {.gain = 0.5f}, .gain = {0.25f, 0.25f}},
      {.name = "bottom of the fader", .strip = {.gain_db = -60}},
      {.name = "pans add up", .strip = {.pan = 0.25f}, .layout = {.pan = 0.5f}, .gain = {0.25f, 1}},
      {.name = "mute beats solo", .strip = {.mute = true, .solo = true}},
      {.name = "slot mute", .layout = {.mute = true}},
      {.name = "another's solo", .neighbour = {.solo = true}},
      {.name = "both soloed", .layout = {.solo = true}, .neighbour = {.solo = true}, .gain = {1, 1}},
  };
  for (const auto& [name, strip, layout, neighbour, gain] : cases) {
    Rig rig(instrument_of({steady_region()}), layout);
    rig.send(cmd::SetStrip{.strip = 0, .params = strip});
    rig.send(cmd::SetStrip{.strip = 1, .params = neighbour});
    rig.midi({note_on(0)});
    EXPECT_THAT(rig.level(), is_gain(gain.left, gain.right)) << name;
  }
}

TEST(Mixer, MutesWithoutAClickAndKeepsMetering) {
  Rig rig(instrument_of({steady_region()}));
  rig.live.scope.source.store(0);
  rig.live.scope.blocks.store(2);
  rig.midi({note_on(0)});
  rig.level();
  rig.send(cmd::SetStrip{.params = {.mute = true}});
  const auto sound = rig.render(0.2f).left;
  for (std::size_t i = 1; i < sound.size(); ++i) ASSERT_NEAR(sound[i], sound[i - 1], 0.001f);
  EXPECT_EQ(sound.back(), 0);
  EXPECT_THAT(rig.live.slots[0].strip_peaks[0].load(), is_gain(1));
  EXPECT_EQ(rig.live.scope.pos.load(), 1024u);
  EXPECT_NEAR(rig.live.scope.samples[1000].load(), steady_level, 1e-4f);
}

// A part muted or brought back between its notes, as between two songs, is so from its next note's first
// sample: a fader that waited for sound to glide let the first beat through at nearly its full level.
TEST(Mixer, AFaderMovedInSilenceStandsThereAtTheNextNote) {
  Rig rig(instrument_of({steady_region()}));
  const auto first_moment = [&] {
    rig.midi({note_on(0)});
    const float heard = signals::peak(rig.render(0.005f).left);
    rig.midi({note_off(0)});
    rig.render(0.5f);
    return heard;
  };
  first_moment();
  rig.send(cmd::SetStrip{.params = {.mute = true}});
  rig.render(0.1f);
  EXPECT_EQ(first_moment(), 0);
  rig.send(cmd::SetStrip{.params = {}});
  rig.render(0.1f);
  EXPECT_NEAR(first_moment(), steady_level, 0.01f);
}

TEST(Mixer, SortsStripsIntoGroupsAndFamilies) {
  using enum Group;
  const std::tuple<int, int, Group, int> cases[] = {
      {0, 0, keys, 0},     {0, 22, winds, 2}, {0, 25, plucked, 3}, {0, 28, plucked, 4},   {0, 29, plucked, 5},
      {0, 44, strings, 7}, {0, 47, keys, 7},  {0, 79, winds, 11},  {0, 110, strings, 15}, {0, 127, keys, 17},
      {8, 33, melody, 6},  {9, 33, drums, 6}, {31, 0, drums, 0}};
  for (const auto& [strip, number, group, family] : cases) {
    EXPECT_EQ(group_of(strip, number), group) << number;
    EXPECT_EQ(program_family(number), family) << number;
  }

  Rig rig(instrument_of({steady_region()}));
  rig.send(cmd::SetGroup{static_cast<std::size_t>(plucked), {.gain_db = -20}});
  rig.midi({program(0, 33), note_on(0), note_on(1)});
  EXPECT_THAT(rig.level(), is_gain(1.1f));
  EXPECT_THAT(rig.live.group_peaks[static_cast<std::size_t>(keys)].load(), is_gain(1));
}

TEST(Mixer, RoutesStripsToOutputPairs) {
  const auto split = [](std::uint16_t mask) {
    SplitMap map{.on = true};
    map.family_mask[0] = mask;
    return map;
  };
  const std::tuple<const char*, std::uint8_t, SplitMap, Frame, Frame> cases[] = {
      {"its own output", 1, {}, {}, {1, 0}},
      {"an output that the device lacks", 5, {}, {1, 0}, {}},
      {"the split overrules the output", 1, split(0b0011), {1, 0}, {}},
      {"mono on two pairs", 0, split(0b0110), {0, 0.5f}, {0.5f, 0}},
      {"an empty mask", 0, split(0), {1, 0}, {}},
  };
  for (const auto& [name, output, map, first, second] : cases) {
    Rig rig(instrument_of({steady_region()}), {}, 2);
    rig.send(cmd::SetGroup{static_cast<std::size_t>(Group::keys), {.mute = true}});
    rig.send(cmd::SetStrip{.params = {.pan = -1, .output = output}});
    rig.send(cmd::SetOutputSplit{map});
    rig.midi({note_on(0)});
    EXPECT_THAT(rig.level(0), is_gain(first.left, first.right)) << name;
    EXPECT_THAT(rig.level(1), is_gain(second.left, second.right)) << name;
  }
}

TEST(Mixer, EqualisesAsTheCurveIsDrawn) {
  StripParams eq{.eq_low_db = -6, .eq_mid_hz = 500, .eq_mid_db = 4, .hpf_hz = 300, .lpf_hz = 900};
  eq.eq_x_db[1] = -3;
  const float drawn = strip_eq_response_db(eq, rate, 440);
  Rig rig(instrument_of({sine_region()}));
  rig.midi({note_on(0)});
  rig.send(cmd::SetStrip{.params = eq});
  EXPECT_NEAR(gain_db_of_sine(rig), 0, 0.02f) << "off by default";
  eq.eq_off = false;
  rig.send(cmd::SetStrip{.params = eq});
  EXPECT_NEAR(gain_db_of_sine(rig), drawn, 0.02f);
  rig.send(cmd::SetGroup{static_cast<std::size_t>(Group::keys), {.eq = eq}});
  EXPECT_NEAR(gain_db_of_sine(rig), 2 * drawn, 0.02f);
}

TEST(Mixer, MasterSectionColoursEverythingButAStemSong) {
  Rig rig(instrument_of({sine_region()}));
  rig.midi({note_on(0)});
  cmd::SetMasterEq eq{.on = true};
  eq.qs.fill(0.7f);
  eq.gains[18] = -40;  // 450 Hz
  rig.send(eq);
  EXPECT_NEAR(gain_db_of_sine(rig), -12, 0.1f);
  rig.send(cmd::SetStemsOnly{true});
  rig.send(cmd::SetMasterGain{0.5f});
  EXPECT_NEAR(gain_db_of_sine(rig), -6.02f, 0.02f);
}

TEST(Mixer, RunsAnInsertOnlyWhileItsSettingsAskForIt) {
  Rig rig(instrument_of({steady_region()}));
  rig.midi({control(0, cc::pan, 0), note_on(0)});
  rig.send(cmd::SetStripInsert{.position = fx_slot_count, .insert = insert_of(to_mono)});
  EXPECT_THAT(rig.level(), is_gain(1, 0));
  rig.send(cmd::SetStrip{.params = {.rig = {to_mono}}});
  EXPECT_THAT(rig.level(), is_gain(0.5f));
  rig.send(cmd::SetStrip{.params = {.fx_bypass = true, .rig = {to_mono}}});
  EXPECT_THAT(rig.level(), is_gain(1, 0));

  rig.send(cmd::SetMasterInsert{9, insert_of(InsertParams::of(InsertKind::width))});
  rig.send(cmd::SetMasterInsertParams{9, to_mono});
  rig.send(cmd::SetMasterInsertParams{9, InsertParams::of(InsertKind::fuzz)});
  EXPECT_THAT(rig.level(), is_gain(0.5f));
}

TEST(Mixer, LetsEchoesAndReverbOutlastTheNote) {
  const auto echo = InsertParams::of(InsertKind::delay);
  const std::tuple<const char*, StripParams, bool> cases[] = {
      {"sends are off by default", {}, false},
      {"the song's reverb send", {.fx_off = false}, true},
      {"the send taken back", {.reverb_add = -1, .fx_off = false}, false},
      {"an echo after a silence", {.fx = {echo}}, true},
  };
  for (const auto& [name, strip, rings_on] : cases) {
    Rig rig(instrument_of({sine_region()}));
    rig.send(cmd::SetFx{{.reverb_return = 1}});
    rig.send(cmd::SetStripInsert{.insert = insert_of(echo)});
    rig.send(cmd::SetStrip{.params = strip});
    rig.play(song_of(1, {{0, {note_on(0)}}, {0.05, {note_off(0)}}}));
    EXPECT_EQ(signals::peak(signals::second_half(rig.render(0.6f).left)) > 1e-3f, rings_on) << name;
  }
}

// The largest bend of the wave between three frames in a row: small for a tone, as large as a step for a
// step.
float largest_bend(std::span<const float> sound) {
  float largest = 0;
  for (std::size_t i = 2; i < sound.size(); ++i)
    largest = std::max(largest, std::abs(sound[i] - 2 * sound[i - 1] + sound[i - 2]));
  return largest;
}

// A guitar's equaliser and amp chain switched in at once on a sounding strip, and an equaliser alone, each
// at several places of the wave: the sound dips around the change and comes back through the new chain,
// without a bend between three frames larger than the tone itself makes before or after.
TEST(Mixer, SwitchesAChainInOnASoundingStripWithoutAClick) {
  const std::vector<InsertParams> amp_chain{{.kind = InsertKind::compressor, .values = {-20, 3, 12, 140}},
                                            {.kind = InsertKind::amp_clean, .values = {3, 5, 6, 5}},
                                            {.kind = InsertKind::cabinet, .values = {2, 5, 5, 0}}};
  const std::pair<std::vector<InsertParams>, StripParams> changes[] = {
      {amp_chain, {.eq_low_db = 6, .eq_hmid_db = 6, .eq_off = false}},
      {{}, {.eq_mid_hz = 440, .eq_mid_db = 9, .eq_off = false}}};
  for (const auto& [chain, eq] : changes) {
    StripParams strip = eq;
    std::ranges::copy(chain, strip.fx.begin());
    for (const float lead_in : {0.2f, 0.2003f, 0.2007f, 0.2011f, 0.2016f}) {
      Rig rig(instrument_of({sine_region()}));
      rig.midi({note_on(0)});
      const auto lead = rig.render(lead_in).left;
      const auto before = signals::between(lead, 0.1f, lead_in);
      for (std::size_t slot = 0; slot < chain.size(); ++slot)
        rig.send(cmd::SetStripInsert{.position = slot, .insert = insert_of(chain[slot])});
      rig.send(cmd::SetStrip{.params = strip});
      const auto after = rig.render(0.3f).left;
      // A compressor lets its first milliseconds through louder: the tone is taken from them.
      const float tone_bend =
          std::max(largest_bend(before), largest_bend(signals::between(after, 0.012f, 0.05f)));
      EXPECT_LT(largest_bend(signals::between(after, 0, 0.012f)), 1.5f * tone_bend)
          << chain.size() << " inserts, after " << lead_in << " s";
      // The new chain is heard once the dip is over.
      EXPECT_GT(gain_to_db(signals::peak(signals::between(after, 0.2f, 0.3f)) / signals::peak(before)), 3)
          << chain.size() << " inserts, after " << lead_in << " s";
    }
  }
}

// Muting a bus silences all it gathers, what the strips send to the reverb too; a strip routed past the
// buses keeps its send. The main pair carries the reverb alone here, as the strip itself goes to the second.
TEST(Mixer, AMutedBusTakesTheSendsOfItsStripsWithIt) {
  const std::tuple<const char*, std::uint8_t, bool> cases[] = {
      {"through its bus", 0, false},
      {"straight to an output, past the bus", 1, true},
  };
  for (const auto& [name, output, heard] : cases) {
    Rig rig(instrument_of({steady_region()}), {}, 2);
    rig.send(cmd::SetFx{{.reverb_return = 1}});
    rig.send(cmd::SetStrip{.params = {.output = output, .fx_off = false}});
    rig.midi({note_on(0)});
    rig.render(0.2f);
    rig.send(cmd::SetGroup{static_cast<std::size_t>(Group::keys), {.mute = true}});
    const auto sound = rig.render(3.0f).left;
    const float tail = signals::peak(std::span(sound).last(sound.size() / 4));
    if (heard) {
      EXPECT_GT(tail, 1e-3f) << name;
    } else {
      EXPECT_LT(tail, 1e-4f) << name;
      for (std::size_t i = 1; i < sound.size(); ++i) ASSERT_NEAR(sound[i], sound[i - 1], 0.02f) << name;
    }
  }
}

// A distorted guitar's chain: compressor, cabinet and reverb. What the cabinet takes off the top stays off in
// every moment of a note, its onset too, also when the strip wakes from its sleep for the note.
TEST(Mixer, ACabinetKeepsTheTopEndOffThroughoutANote) {
  Region bright = whole_sample_region(make_sample(signals::noise(steady_level, 0.1f)), rate);
  bright.loop_mode = LoopMode::continuous;
  bright.pitch_keycenter = a440;
  const std::array<InsertParams, 3> chain{{{.kind = InsertKind::compressor, .values = {-18, 4, 10, 120}},
                                           {.kind = InsertKind::cabinet, .values = {4, 5, 5, 0}},
                                           {.kind = InsertKind::reverb, .values = {30, 45, 100, 12}}}};
  // The second note comes after the strip has fallen asleep.
  const auto song =
      song_of(6, {{0, {note_on(0)}}, {0.3, {note_off(0)}}, {5, {note_on(0)}}, {5.3, {note_off(0)}}});
  // The level above 10 kHz in dB of each 5 ms while a note sounds.
  const auto top_end = [&song](Rig& rig) {
    rig.play(song);
    signals::Mono sound = rig.render(5.4f).left;
    std::array<EqStage, 4> above_10k;
    above_10k.fill(EqStage::high_pass(rate, 10000, 0.707f));
    for (float& x : sound) x = tick_chain(std::span(above_10k), x);
    std::vector<float> levels;
    for (const float onset : {0.0f, 5.0f}) {
      for (float at = onset; at < onset + 0.295f; at += 0.005f) {
        const auto window = signals::between(sound, at, at + 0.005f);
        const double energy = std::transform_reduce(window.begin(), window.end(), 0.0, std::plus<>(),
                                                    [](float x) { return double(x) * x; });
        levels.push_back(float(10 * std::log10(energy / double(window.size()) + 1e-30)));
      }
    }
    return levels;
  };
  const auto middle = [](std::vector<float> levels) {
    std::ranges::nth_element(levels, levels.begin() + std::ssize(levels) / 2);
    return levels[levels.size() / 2];
  };

  Rig plain(instrument_of({bright}));
  const float plain_db = middle(top_end(plain));
  Rig amped(instrument_of({bright}));
  StripParams strip;
  for (std::size_t slot = 0; slot < chain.size(); ++slot) {
    strip.fx[slot] = chain[slot];
    amped.send(cmd::SetStripInsert{.position = slot, .insert = insert_of(chain[slot])});
  }
  amped.send(cmd::SetStrip{.params = strip});
  const auto amped_db = top_end(amped);
  EXPECT_LT(middle(amped_db), plain_db - 20);
  EXPECT_LT(std::ranges::max(amped_db), middle(amped_db) + 6);
}

}  // namespace
}  // namespace zov::synth::rig
