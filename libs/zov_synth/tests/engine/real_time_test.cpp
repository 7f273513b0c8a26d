// The promises that keep a show going: no heap on the audio thread, and no input that silences or blasts it.
#include <limits>

#include "allocation_watch.h"
#include "engine/rig.h"
#include "zov_base/file.h"
#include "zov_synth/instrument/load.h"
#include "zov_test/packaged_data.h"
#include "zov_test/results.h"

namespace zov::synth::rig {
namespace {

using test::must;

SharedInstrument real_bank() {
  return std::make_shared<const Instrument>(must(instrument::load(test::real_sf2_bank)));
}

std::shared_ptr<const Smf> real_song() {
  const auto bytes = must(read_file(fmt::format("{}/keep_on_rolling.mid", test::real_midi_folder)));
  return std::make_shared<const Smf>(must(smf::parse(bytes)));
}

SharedStems stems_of(StemSet stems) {
  return std::make_shared<const StemSet>(std::move(stems));
}

// At every place that takes one, and at some that do not exist.
void send_insert_everywhere(Rig& rig, const InsertParams& params) {
  // A new insert is made for each command, since the command owns the one it carries.
  const auto insert = [&] { return std::make_unique<Insert>(params, rate); };
  for (const std::size_t position : {0, 99}) {
    rig.send(cmd::SetStripInsert{0, 0, position, insert()});
    rig.send(cmd::SetGroupInsert{0, position, insert()});
    rig.send(cmd::SetMasterInsert{position, insert()});
    rig.send(cmd::SetStemInsert{0, position, insert()});
  }
  // The strip and the group also take inserts as parameters in their settings, a second way in
  // beside the ready-made ones above.
  rig.send(cmd::SetStrip{0, 0, {.eq_mid_db = 3, .fx_off = false, .eq_off = false, .fx = {params}}});
  rig.send(cmd::SetGroup{0, {.fx = {params}}});
  // These reach inserts that the loop has already put in place, and so exercise a change of knobs
  // on a live one.
  rig.send(cmd::SetMasterInsertParams{0, params});
  rig.send(cmd::SetStemInsertParams{0, 0, params});
  rig.send(cmd::SetStemFx{0, {.on = true, .comp = true, .reverb = 1}});
}

// A filter that each note opens as hard as it is struck.
SharedInstrument struck_filter() {
  Region region = sine_region();
  region.cutoff = 300;
  region.resonance = 6;
  // The curves turn a note's key and velocity into filter settings, so starting a note has this
  // work to do as well.
  region.note_modulations = {
      {.target = NoteTarget::cutoff, .amount = 1929, .curve = {.value = NoteValue::key, .bipolar = true}},
      {.target = NoteTarget::mod_env_to_cutoff, .amount = 6500, .curve = {.value = NoteValue::velocity}},
      {.target = NoteTarget::resonance, .amount = -160, .curve = {.value = NoteValue::velocity}}};
  return instrument_of({region});
}

TEST(RealTime, RenderingNeverTouchesTheHeap) {
  // Checks the counter itself first: one vector made and dropped is one allocation and one
  // release. If the watch did not count, the zeros below would prove nothing.
  ASSERT_EQ(heap_calls_during([] { signals::impulse(1); }), 2u);
  const auto bank = real_bank();
  Rig rig(bank, {}, 2);
  rig.send(cmd::AddSlot{make_slot(struck_filter())});
  rig.live.midi_out_on.store(true);
  rig.send(cmd::SetFx{{.reverb_return = 1, .chorus_return = 1}});
  rig.send(cmd::SetLeveler{.on = true});
  rig.send(cmd::SetEnhancerMode{2});
  rig.send(cmd::SetStemsOn{true});

  // The engine always holds the last reference to what it is sent.
  for (std::size_t kind = 0; kind < insert_kind_count; ++kind) {
    rig.play(real_song());
    // The song position and the stem's offset move together, 5 s for each kind, so the stem is due
    // just where the song is. Its 44100 Hz differs from the engine's rate and calls for
    // resampling.
    rig.send(cmd::Seek{5.0 * kind});
    rig.send(
        cmd::SetStems{stems_of({{.left = signals::noise(0.1f, 0.2f), .offset = 5.0 * kind, .rate = 44100}})});
    send_insert_everywhere(rig, InsertParams::of(static_cast<InsertKind>(kind)));
    // Slots 0 and 1 were there before the loop, so the new one is slot 2 and its removal brings
    // the rig back to two for the next round.
    rig.send(cmd::AddSlot{make_slot(bank)});
    rig.send(cmd::RemoveSlot{2});
    rig.send(cmd::SetProgramMap{std::make_unique<ProgramMap>(), kind % 4});
    rig.send(cmd::SetCheapInterp{kind % 2 == 1});
    rig.send(cmd::PlaySample{std::make_shared<const std::vector<float>>(1000, 0.1f)});
    // A queue of 100 is too small for a whole click of 2400 frames, so the device route also has
    // to cope with a full queue.
    rig.send(cmd::SetClickQueue{std::make_shared<ClickQueue>(100)});
    // The remainder takes the click through its four routes in turn.
    rig.send(cmd::SetClickRoute{static_cast<ClickRoute>(kind % 4)});
    rig.send(cmd::Click{});
    rig.midi({note_on(0), note_on(9, 38)});
    // The watch covers the render alone; building the commands above may allocate freely.
    EXPECT_EQ(heap_calls_during([&] { rig.engine.render(5000); }), 0u) << insert_kind_names[kind];
    // Of the 5000 frames asked for the bus holds one largest block, so an oversized request is cut
    // rather than answered with a larger buffer.
    EXPECT_EQ(rig.engine.bus(0).left.size(), max_block_frames);
    // A silent render could pass the heap check without doing the work.
    EXPECT_GT(signals::peak(rig.engine.bus(0).left), 0);
    // Releases what the engine has let go of, outside the watched call.
    rig.take_garbage();
  }
}

TEST(RealTime, ARealSongRendersTheSameEveryTime) {
  // Each call builds a rig of its own over one shared bank, so a difference would show that a
  // render depends on leftover state or has changed the bank.
  const auto render = [bank = real_bank()] {
    Rig rig(bank);
    rig.play(real_song());
    rig.send(cmd::Seek{30});
    return rig.render(1);
  };
  const auto first = render();
  // Rules out that the two renders agree because both are silent.
  EXPECT_GT(signals::peak(first.left), 0.1f);
  EXPECT_TRUE(render() == first);
}

// One region with `value` in its sample, and one with it in each of its settings in turn.
SharedInstrument damaged_instrument(float value) {
  using R = Region;
  // The sample's own values are damaged here, and the cutoff with them; the regions added below
  // keep a good sine and get one bad setting each.
  std::vector<Region> regions = {whole_sample_region(make_sample(signals::Mono(500, value)), rate)};
  regions[0].cutoff = value;
  for (const auto setting : {&R::sample_rate,
                             &R::pitch_keycenter,
                             &R::tune,
                             &R::gain,
                             &R::pan,
                             &R::amp_veltrack,
                             &R::ampeg_delay,
                             &R::ampeg_attack,
                             &R::ampeg_hold,
                             &R::ampeg_decay,
                             &R::ampeg_sustain,
                             &R::keynum_to_decay,
                             &R::resonance,
                             &R::modeg_attack,
                             &R::modeg_sustain,
                             &R::mod_env_to_pitch,
                             &R::mod_env_to_cutoff,
                             &R::mod_lfo_freq,
                             &R::mod_lfo_delay,
                             &R::mod_lfo_to_volume,
                             &R::vib_lfo_to_pitch,
                             &R::ampeg_release}) {
    // The reference lasts until the next emplace_back, which may move the regions, so it is not
    // kept beyond this pass.
    Region& region = regions.emplace_back(sine_region());
    region.cutoff = 2000;
    // Amounts other than zero put the envelope and the LFO to work, so that a bad time or rate
    // among their settings has something to act on.
    region.mod_env_to_pitch = region.mod_lfo_to_cutoff = region.mod_lfo_to_volume = 100;
    // Must come after the defaults above, since some of the settings in the list are among them
    // and would be overwritten.
    region.*setting = value;
  }
  return instrument_of(regions);
}

void send_damaged_settings(Rig& rig, float value) {
  // Fills an array of whatever length the command takes, so the bad value stands in all its
  // places.
  const auto all = [value]<class Values>(Values values) {
    values.fill(value);
    return values;
  };
  // The low band keeps a sound gain of 3 dB, so that its bad frequency belongs to a band that is
  // at work.
  const StripParams strip{.gain_db = value,
                          .pan = value,
                          .eq_low_hz = value,
                          .eq_low_db = 3,
                          .eq_mid_q = value,
                          .eq_mid_db = value,
                          .hpf_hz = value,
                          .reverb = value,
                          .fx_off = false,
                          .eq_off = false};
  const EqCurve curve{all(EqCurve().gains), all(EqCurve().freqs)};
  // Three stems part the ways in: bad samples, a bad offset and a bad rate. The commands below
  // with index 1 go to the second.
  rig.send(cmd::SetStems{stems_of({{.left = signals::Mono(9000, value)},
                                   {.left = signals::noise(1, 0.1f), .offset = value},
                                   {.left = signals::noise(1, 0.1f), .rate = value}})});
  send_insert_everywhere(rig, {.kind = InsertKind::delay, .values = all(InsertValues())});
  rig.send(cmd::SetStemsOn{true});
  rig.send(cmd::SetStemGain{1, value});
  rig.send(cmd::SetStemPan{1, value});
  rig.send(cmd::SetStemFx{1, {true, true, value, value, value}});
  rig.send(cmd::SetStemEq{curve, 1});
  rig.send(cmd::SetStemBusEq{curve});
  rig.send(cmd::SetStemTempo{value});
  rig.send(cmd::SetSlotLayout{{.gain = value, .pan = value, .tune = value, .bend_range = value}, 1});
  rig.send(cmd::SetStrip{0, 1, strip});
  rig.send(cmd::SetGroup{0, {.gain_db = value, .eq = strip}});
  rig.send(cmd::SetPieceTune{all(PieceValues())});
  rig.send(cmd::SetPieceDecay{all(PieceValues())});
  rig.send(cmd::SetFx{{1, value, value, value, 1, value, value, value}});
  rig.send(cmd::SetMasterEq{all(MasterEqValues()), all(MasterEqValues()), true});
  rig.send(cmd::SetMasterGain{value});
  rig.send(cmd::SetLeveler{value, true});
  rig.send(cmd::SetEnhancerMode{2});
  rig.send(cmd::SetSpeed{value});
  rig.send(cmd::Seek{value});
  rig.send(cmd::PlaySample{std::make_shared<const std::vector<float>>(500, value), value});
  rig.send(cmd::Click{value});
  rig.send(cmd::DrumHit{value, 200, 200});
}

TEST(RealTime, NoValueMakesTheOutputNonFiniteTooLoudOrSilentForGood) {
  using Limits = std::numeric_limits<float>;
  // Besides NaN and the infinities there are finite values that overflow once multiplied, one that
  // is merely far too large, and -1 for settings where a negative number makes no sense.
  for (const float value : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(),
                            Limits::lowest(), 9e5f, -1.0f}) {
    Rig rig(damaged_instrument(value));
    // A second slot with a healthy instrument plays beside the damaged one, and its layout is then
    // damaged too.
    rig.send(cmd::AddSlot{make_slot(instrument_of({sine_region()}))});
    rig.play(song_of(10, {}));
    send_damaged_settings(rig, value);
    // Sent after the damage, so that playback starts with the bad speed and position already
    // given.
    rig.send(cmd::Play{});
    rig.midi({bend(1, 5000), note_on(0), note_on(1)});
    const auto sound = rig.render(0.2f);
    for (const auto& side : {sound.left, sound.right}) {
      // The comparison is false for NaN, so this one limit catches non-finite samples as well as
      // loud ones.
      ASSERT_TRUE(std::ranges::all_of(side, [](float sample) { return std::abs(sample) <= 1; })) << value;
    }

    // Puts back the master gain and equalizer and cuts the notes; the damaged inserts, strips and
    // stems stay. A new note must be heard even so, which fails if a bad value has stuck in some
    // filter or follower.
    rig.send(cmd::SetMasterGain{1});
    rig.send(cmd::SetMasterEq{});
    rig.send(cmd::CutAllNotes{});
    rig.midi({note_on(0)});
    // Listening to the second half gives the output 100 ms to recover.
    EXPECT_GT(signals::peak(signals::second_half(rig.render(0.2f).left)), 0.01f) << value;
  }
}

}  // namespace
}  // namespace zov::synth::rig
