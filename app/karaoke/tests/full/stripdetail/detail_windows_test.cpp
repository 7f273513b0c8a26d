/*
 * Opens the detail windows of strips and buses from the docked mixer while a band song plays, and
 * checks what they show and what they write to the synth. A click on a pill sets which strip or
 * bus is shown, the controls change the stored strip, group or kit values, and the tests read
 * those back. Where a window must stay quiet, the command queue is emptied and then counted. The
 * last tests record the sound card, to show that a tuning or a turned knob is really heard. The
 * PieceSound tests call the conversion functions without a window.
 */
#include <gmock/gmock.h>

#include "command/command.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "full/stripdetail/strip_window.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "support/band_music.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/send.h"
#include "zov_synth/engine/engine_link.h"

namespace zov::player {
namespace {

using synth::InsertKind;
using synth::InsertParams;
using synth::StripParams;
using ui::stripdetail::PieceSound;
using Family = gear::InsertFamily;

constexpr std::string_view strip_pill = "ปรับละเอียดของช่องนี้: ความดัง แพน อีควอไลเซอร์ และเอฟเฟกต์";
constexpr std::string_view bus_pill = "ปรับละเอียดของบัสนี้: ความดังรวม และเอฟเฟกต์ที่ใส่ให้ทั้งกลุ่ม";

// Empties the queue and tells how many commands were in it. Tests call it once to throw away what
// the setup queued and again after the frames under test, when 0 means that nothing was sent.
// Commands taken here no longer reach the engine.
std::size_t drain(SynthControl& synth) {
  std::size_t count = 0;
  while (command_queue(synth)->try_pop()) ++count;
  return count;
}

struct DetailWindows : testing::Test {
  void SetUp() override {
    player->settings.mixer.docked = true;
    player->settings.ui.advanced = true;
    start_song(player, song);
    player.advance(0.5);
    open_mixer(player);
    screen().settle();
  }

  gui::Harness& screen() { return player.screen(); }
  MixerWindow& windows() { return player->mixer_window; }
  // Returns a reference to the live strip. Tests that compare before and after, or edit a strip
  // before storing it, take a copy of it first.
  const StripParams& channel(std::size_t index) { return player->synth.mixer.channels[index]; }

  TestScreen player{{}, {1920, 1080}};
  // Must stay below player: members are initialised in the order they are declared, and this one
  // writes its song through the player.
  songdb::Song song = player.write_song("band", band_music());
};

TEST_F(DetailWindows, EachStripGetsTheEffectsOfItsInstrument) {
  const auto family = [&](StripKind kind, std::size_t index) {
    return ui::stripdetail::strip_family(player->synth, {kind, index});
  };
  // Indexes count from 0, so channel 3 is the one whose window is titled as channel 4. Index 9 is
  // MIDI channel 10, the usual drum channel.
  EXPECT_EQ(family(StripKind::channel, 3), Family::guitar);
  EXPECT_EQ(family(StripKind::channel, 2), Family::bass);
  EXPECT_EQ(family(StripKind::channel, 0), Family::none);
  EXPECT_EQ(family(StripKind::channel, 9), Family::drums);
  EXPECT_EQ(family(StripKind::piece, 4), Family::drums);
  EXPECT_EQ(family(StripKind::channel, 12), Family::none);  // plays nothing

  // The pills stand in strip order: the melody, piano, guitar and bass.
  screen().click({strip_pill, 2});
  EXPECT_EQ(windows().strip_detail_window, (StripRef{StripKind::channel, 3}));
  EXPECT_TRUE(screen().shows("แชนแนล 4"));
  screen().click("ร็อก");
  // The rock preset fills all five slots: a crunch amp in the second, an effect in the last, and
  // the count on screen agrees with 5/5.
  EXPECT_EQ(channel(3).fx[1]->kind, InsertKind::amp_crunch);
  EXPECT_TRUE(channel(3).fx[4]);
  EXPECT_TRUE(screen().shows("ใช้อยู่ 5/5"));
  // The same pill closes the window when that strip is already shown.
  screen().click({strip_pill, 2});
  EXPECT_FALSE(windows().strip_detail_window);

  // A piano shows the keys that it plays and offers no chains.
  windows().strip_detail_window = StripRef{StripKind::channel, 0};
  screen().settle();
  // The preset line is missing because the piano's family is none.
  EXPECT_FALSE(screen().shows("เสียงสำเร็จรูป:"));
  EXPECT_TRUE(screen().shows("20 kHz"));
}

// The live graph of a strip gives way to an EQ window that shows another strip or a bus, and to low-spec
// mode.
TEST_F(DetailWindows, TheGraphBoxTellsWhatHidesTheGraph) {
  constexpr std::string_view close_eq = "ปิดหน้าต่างอีควอไลเซอร์ก่อน จึงจะเห็นกราฟของช่องนี้";
  constexpr std::string_view low_spec = "ปิดอยู่ในโหมดเครื่องสเปคต่ำ";
  windows().strip_detail_window = StripRef{StripKind::channel, 0};
  // An EQ window on the very same strip does not hide the graph, so the notice must stay away.
  windows().strip_eq_window = StripRef{StripKind::channel, 0};
  screen().settle();
  EXPECT_FALSE(screen().shows(close_eq));
  // The index is the same but the kind is not, so the comparison has to look at both parts of the
  // StripRef.
  windows().strip_eq_window = StripRef{StripKind::piece, 0};
  screen().settle();
  EXPECT_TRUE(screen().shows(close_eq));
  windows().strip_eq_window.reset();
  // The strip's EQ window is closed first, so the notice can now come only from the bus's.
  windows().group_eq_window = 3;
  screen().settle();
  EXPECT_TRUE(screen().shows(close_eq));
  // The bus EQ is still open, so both reasons hold at once, and the low-spec line must be the one
  // shown.
  player->settings.engine.lowspec = true;
  screen().settle();
  EXPECT_TRUE(screen().shows(low_spec));
  EXPECT_FALSE(screen().shows(close_eq));
}

TEST_F(DetailWindows, ALockedMixShowsTheLineAndSendsNothing) {
  lock_song_mix(player);
  ASSERT_TRUE(is_mix_locked(player));
  windows().strip_detail_window = StripRef{StripKind::channel, 3};
  screen().settle();
  EXPECT_TRUE(screen().shows("มิกซ์ล็อคอยู่ — ปลดล็อคที่มิกเซอร์ก่อนแก้ไข"));
  // A copy, since channel returns a reference and would otherwise be compared with itself. The
  // window still opens under the lock, but neither the preset nor the EQ switch may change the
  // strip.
  const StripParams before = channel(3);
  screen().click("ร็อก");
  screen().click("EQ ปิด");
  EXPECT_EQ(channel(3), before);
}

TEST_F(DetailWindows, TheResetTakesTheStripBackButLeavesTheDrumsTuning) {
  auto piece = player->synth.mixer.kit[1];
  piece.gain_db = -5;
  piece.fx[0] = InsertParams{.kind = InsertKind::punch, .values = {4, 0, 0, 0}};
  piece.mute = true;
  set_strip(player->synth, StripKind::piece, 1, piece);
  // The braces set all tunings to 0, so only piece 1 gets one. set_kit_tune takes the whole set of
  // pieces, not a single one.
  PerPiece<std::int32_t> tunes{};
  tunes[1] = 300;
  set_kit_tune(player->synth, tunes);
  windows().strip_detail_window = StripRef{StripKind::piece, 1};
  screen().settle();
  screen().hover("รีเซ็ตช่องนี้ทั้งหมด");
  EXPECT_TRUE(screen().shows("ช่องนี้ถูกปิดเสียงอยู่"));
  screen().click("รีเซ็ตช่องนี้ทั้งหมด");
  // Gain, effect and mute all go back to their defaults with the strip. The tuning is stored apart
  // in kit_tune, so it survives until its own clear button is pressed.
  EXPECT_EQ(player->synth.mixer.kit[1], StripParams{});
  EXPECT_EQ(player->synth.mixer.kit_tune[1], 300);
  screen().click("ล้างค่า");
  EXPECT_EQ(player->synth.mixer.kit_tune[1], 0);

  // The test hit strikes the lowest key of the piece.
  drain(player->synth);
  screen().click("ตีทดลอง");
  bool struck = false;
  // The queue was drained just before, so the commands read here come from the click. Each DrumHit
  // overwrites the result, so the last one decides; key 37 is the lowest of piece 1, and pan 0 is
  // the centre.
  while (auto command = command_queue(player->synth)->try_pop()) {
    if (const auto* hit = std::get_if<cmd::DrumHit>(&*command))
      struck = hit->key == 37 && hit->velocity == 105 && hit->pan == 0;
  }
  EXPECT_TRUE(struck);
}

// A tuning or decay that the knobs cannot show stays as it is until a knob is turned.
TEST_F(DetailWindows, ADrumPiecesStoredSoundOutsideTheKnobsIsKept) {
  PerPiece<std::int32_t> tunes{};
  PerPiece<std::int32_t> decays{};
  tunes[2] = -1100;
  decays[2] = 2600;
  set_kit_tune(player->synth, tunes);
  set_kit_decay(player->synth, decays);
  windows().strip_detail_window = StripRef{StripKind::piece, 2};
  screen().settle();
  // Drawing alone must not write a value back, so some more frames run without any input before
  // the stored numbers are read.
  for (int frame = 0; frame < 10; ++frame) screen().step();
  EXPECT_EQ(player->synth.mixer.kit_tune[2], -1100);
  EXPECT_EQ(player->synth.mixer.kit_decay[2], 2600);
}

TEST(PieceSound, KnobsWriteBackOnlyWhatTheyMoved) {
  // This stands for what the knobs showed before the turn. A value that is equal in shown and
  // turned counts as not moved and leaves its stored number alone, even one outside the knob's
  // range.
  const PieceSound shown{.tune = 1100, .ring = 2600, .punch = 0};
  struct Case {
    PieceSound turned;
    std::int32_t tune, decay;
  };
  // A turned tune of 640 is stored as 600 and a NaN as 0. A turned ring of 1490 is stored as 0,
  // and 212.6 is rounded to 213. In each case the knob that was not turned keeps its 1100 or 2600.
  for (const auto& [turned, tune, decay] : {
           Case{shown, 1100, 2600},
           Case{{.tune = 640, .ring = 2600}, 600, 2600},
           Case{{.tune = NAN, .ring = 2600}, 0, 2600},
           Case{{.tune = 1100, .ring = 1490}, 1100, 0},
           Case{{.tune = 1100, .ring = 212.6f}, 1100, 213},
       }) {
    PerPiece<std::int32_t> tunes{};
    PerPiece<std::int32_t> decays{};
    tunes[0] = 1100;
    decays[0] = 2600;
    StripParams strip;
    ui::stripdetail::write_piece_sound(shown, turned, 0, tunes, decays, strip);
    EXPECT_EQ(tunes[0], tune) << turned.tune;
    EXPECT_EQ(decays[0], decay) << turned.ring;
    // The punch did not move in any of these cases, so the strip's effects must stay untouched.
    EXPECT_EQ(strip, StripParams{});
  }
}

TEST(PieceSound, ThePunchKnobAddsAndRemovesThePunchEffect) {
  PerPiece<std::int32_t> tunes{};
  PerPiece<std::int32_t> decays{};
  // The punch before the turn is 0.5, which differs from each target used below, so each call
  // counts as a move. The ring is the same on both sides and does not.
  const auto turn = [&](StripParams& strip, float to) {
    const PieceSound before{.ring = 1500, .punch = 0.5f};
    ui::stripdetail::write_piece_sound(before, {.ring = 1500, .punch = to}, 0, tunes, decays, strip);
  };
  StripParams strip;
  // With the first slot taken, the new punch has to go into the next free one, slot 1.
  strip.fx[0] = InsertParams::of(InsertKind::reverb);
  turn(strip, 5);
  ASSERT_TRUE(strip.fx[1]);
  EXPECT_EQ(strip.fx[1]->kind, InsertKind::punch);
  EXPECT_EQ(strip.fx[1]->values, (synth::InsertValues{5, 0, 0, 0}));
  // A second punch is added and the first bypassed. Turning to 7 writes the first one and lifts
  // its bypass, so that the knob is heard again.
  strip.fx[3] = InsertParams::of(InsertKind::punch);
  strip.fx[1]->bypass = true;
  turn(strip, 7);
  EXPECT_EQ(strip.fx[1]->values[0], 7);
  EXPECT_FALSE(strip.fx[1]->bypass);
  // A turn to 0.05 counts as off. It removes both punch effects and leaves the reverb in slot 0
  // where it was.
  turn(strip, 0.05f);
  EXPECT_FALSE(strip.fx[1] || strip.fx[3]);
  EXPECT_TRUE(strip.fx[0]);

  StripParams full;
  // With all slots taken there is no room for a punch, so the turn changes nothing and does not
  // push out an effect.
  full.fx.fill(InsertParams::of(InsertKind::chorus));
  const StripParams before = full;
  turn(full, 6);
  EXPECT_EQ(full, before);
  EXPECT_EQ(tunes, PerPiece<std::int32_t>{});
  // The key is the lowest one that plays the piece: 35 for piece 0 and 42 for piece 2.
  EXPECT_EQ(ui::stripdetail::piece_key(0), 35);
  EXPECT_EQ(ui::stripdetail::piece_key(2), 42);
}

TEST_F(DetailWindows, TheBusWindowMutesAndResetsItsBus) {
  screen().click({bus_pill, 2});
  ASSERT_EQ(windows().group_detail_window, 2u);
  EXPECT_TRUE(screen().shows("ช่อง 9"));
  screen().click("เสียง เปิด");
  EXPECT_TRUE(player->synth.mixer.groups[2].mute);
  // The neighbouring bus is checked as well, to show that the mute went to the right index.
  EXPECT_FALSE(player->synth.mixer.groups[1].mute);

  screen().click("เอฟเฟกต์ เปิด");
  EXPECT_TRUE(player->synth.mixer.groups[2].fx_bypass);
  // The copy already carries the mute and the bypass. With a delay and a changed EQ width added,
  // the reset has four different things to undo.
  auto group = player->synth.mixer.groups[2];
  group.fx[0] = InsertParams::of(InsertKind::delay);
  group.eq.eq_x_q[2] = 2;
  set_group(player->synth, 2, group);
  screen().settle();
  screen().click("รีเซ็ตบัสนี้");
  EXPECT_EQ(player->synth.mixer.groups[2], synth::GroupParams{});
  screen().click({bus_pill, 2});
  EXPECT_FALSE(windows().group_detail_window);
}

TEST_F(DetailWindows, OpenWindowsOnUntouchedStripsSendNothing) {
  auto guitar = channel(3);
  guitar.fx = {InsertParams::of(InsertKind::compressor), InsertParams::of(InsertKind::overdrive),
               InsertParams::of(InsertKind::amp_lead), InsertParams::of(InsertKind::cabinet),
               InsertParams::of(InsertKind::delay)};
  guitar.fx[4]->values[1] = 90;
  // Stored values at the ends of the controls, or that they cannot show: an EQ and an amp head in the
  // chain, a cabinet of a size between two pictures.
  guitar.gain_db = 12;
  guitar.pan = -1;
  guitar.fx[0] = InsertParams::of(InsertKind::eq);
  guitar.rig[0] = InsertParams::of(InsertKind::amp_clean);
  guitar.rig[1] = InsertParams{.kind = InsertKind::cabinet, .values = {3, 5, 5, 0}};
  set_strip(player->synth, StripKind::channel, 3, guitar);
  // Taken after set_strip, so it holds the strip as the mixer really stored it, and only later
  // changes count as a difference.
  const StripParams stored = channel(3);
  auto drum = player->synth.mixer.kit[0];
  drum.fx[0] = InsertParams{.kind = InsertKind::punch, .values = {3, 0, 0, 0}};
  set_strip(player->synth, StripKind::piece, 0, drum);
  PerPiece<std::int32_t> decays{};
  decays[0] = 2900;
  set_kit_decay(player->synth, decays);
  windows().strip_detail_window = StripRef{StripKind::channel, 3};
  // A bus window stays open beside the strip window, so both are held to silence in the same run.
  windows().group_detail_window = 0;
  screen().settle();
  for (int frame = 0; frame < 20; ++frame) screen().step();
  // Commands from storing the strips and opening the windows are thrown away here. What is left
  // after the 600 frames can only come from drawing.
  drain(player->synth);
  for (int frame = 0; frame < 600; ++frame) screen().step();
  EXPECT_EQ(drain(player->synth), 0u);
  EXPECT_EQ(channel(3), stored);

  windows().strip_detail_window = StripRef{StripKind::piece, 0};
  screen().settle();
  // The second round needs a drain of its own, because changing to the drum piece may queue
  // commands. The decay of 2900 must come through the same way.
  drain(player->synth);
  for (int frame = 0; frame < 600; ++frame) screen().step();
  EXPECT_EQ(drain(player->synth), 0u);
  EXPECT_EQ(player->synth.mixer.kit_decay[0], 2900);
}

}  // namespace
}  // namespace zov::player

namespace zov::player {
namespace {

// The loudest frequency of a stretch of the tape's left side, by counting its rising zero crossings.
double crossing_hz(const std::vector<float>& tape) {
  std::size_t rises = 0;
  std::optional<std::size_t> first, last;
  // Left and right samples alternate, so a step of 2 stays on the left side, and starting at 2
  // leaves a sample before the first one to compare with.
  for (std::size_t i = 2; i + 1 < tape.size(); i += 2) {
    // A sample of exactly 0 counts as risen, so a wave that touches 0 on its way up is counted
    // once and not twice.
    if (tape[i - 2] < 0 && tape[i] >= 0) {
      ++rises;
      if (!first) first = i;
      last = i;
    }
  }
  // Too few crossings give no usable pitch, so the result is 0. The check also makes sure that
  // first and last are set before they are read.
  if (rises < 3) return 0;
  // A number of rises spans one period fewer. At a rate of 48000, 11 rises that lie 9600 samples
  // apart cover 4800 frames, or 0.1 s, so 10 periods give 100 Hz.
  return (rises - 1) * double(TestSoundCard::rate) / (double(*last - *first) / 2);
}

TEST_F(DetailWindows, ATestHitAHundredCentsUpIsASemitoneHigher) {
  // The song is stopped and given a second to die away, so that its notes do not add crossings to
  // the tape.
  run_command(player, Command::stop);
  player.advance(1);
  windows().strip_detail_window = StripRef{StripKind::piece, 2};
  screen().settle();
  const auto hit = [&] {
    player.sound_card.tape.clear();
    player.sound_card.taping = true;
    screen().click("ตีทดลอง");
    player.advance(0.15);
    player.sound_card.taping = false;
    return crossing_hz(player.sound_card.tape);
  };
  const double plain = hit();
  // This lets the first hit ring out, or its tail would mix with the second and blur the count.
  player.advance(1);
  PerPiece<std::int32_t> tunes{};
  tunes[2] = 100;
  set_kit_tune(player->synth, tunes);
  const double raised = hit();
  // A silent hit measures as 0, and dividing by it would make the ratio below meaningless.
  ASSERT_GT(plain, 0);
  // A hundred cents are one semitone, a ratio of about 1.0595, so the second hit passes between
  // 1.0495 and 1.0695 times the first.
  EXPECT_NEAR(raised / plain, std::pow(2.0, 1.0 / 12), 0.01) << plain << " " << raised;
}

}  // namespace
}  // namespace zov::player

namespace zov::player {
namespace {

// Gives the mean power of both channels in dB. An empty tape is divided by 1 and not by 0, and the
// small constant turns silence into -200 dB in place of minus infinity.
double tape_db(const std::vector<float>& tape) {
  double sum = 0;
  for (const float sample : tape) sum += double(sample) * sample;
  return 10 * std::log10(sum / double(std::max<std::size_t>(tape.size(), 1)) + 1e-20);
}

// Turning the compressor's threshold on the guitar's pedal changes how loud the guitar is heard.
TEST_F(DetailWindows, ATurnedCompressorKnobChangesTheSound) {
  auto guitar = channel(3);
  // Solo keeps the rest of the band off the tape, where it would hide the change in the guitar.
  guitar.solo = true;
  guitar.fx[0] = InsertParams{.kind = InsertKind::compressor, .values = {-40, 20, 1, 50}};
  set_strip(player->synth, StripKind::channel, 3, guitar);
  windows().strip_detail_window = StripRef{StripKind::channel, 3};
  screen().settle();
  screen().drag(gui::Vec2{500, 519}, gui::Vec2{500, 1075});  // the window's foot, down to the pedals
  const auto level = [&] {
    // This half second is not recorded. It gives the sound time to settle after a change, so that
    // the tape holds only the new level.
    player.advance(0.5);
    player.sound_card.tape.clear();
    player.sound_card.taping = true;
    player.advance(0.5);
    player.sound_card.taping = false;
    return tape_db(player.sound_card.tape);
  };
  const double squeezed = level();
  // The knob is found from its label, 16 above the middle of the word. Dragging it up by 80 raises
  // the value.
  const gui::Vec2 knob = screen().rect_of("THRESHOLD").center() - gui::Vec2{0, 16};
  screen().drag(knob, knob - gui::Vec2{0, 80});
  // Confirms that the drag really reached the knob, with the threshold up from -40 to above -30.
  // Without that, comparing the two levels would mean nothing.
  ASSERT_GT(channel(3).fx[0]->values[0], -30);
  const double open = level();
  // A higher threshold leaves more of the sound uncompressed, and 3 dB is about twice the power.
  EXPECT_GT(open - squeezed, 3) << squeezed << " dB, then " << open << " dB";
}

}  // namespace
}  // namespace zov::player
