/*
 * Tests the equalizer windows of channel strips, group buses and the master against a running test
 * player, along with the helpers behind them for reset, flatness and labels. A window opens when
 * its field in mixer_window is set and the screen settles. Clicks and drags then change the mixer
 * or the master settings, which the tests read back directly, and the command queue shows what was
 * sent to the engine. The last part follows the scope, through which the engine hands the sound of
 * the open strip to the graph.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "config/settings.h"
#include "flow/start_song.h"
#include "full/eqwin/master_eq.h"
#include "full/mixer/mixer_ids.h"
#include "full/stripeq/eq_editor.h"
#include "full/stripeq/stripeq_ids.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/send.h"
#include "synth/synth_control.h"
#include "zov_fixtures/midi.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/strip_eq.h"

namespace zov::player {
namespace {

namespace stripeq = ui::stripeq;

// A piano on channel 1 that holds middle C for the whole song: the test bank's sine of 441 Hz as it stands.
Bytes held_note() {
  fixtures::MidiTrack track;
  track.program(0, 0, 0).note(0, 96000, 0, 60);
  return fixtures::midi_file({track});
}

// Throws away what is waiting in the queue. Tests call it just before the step they measure, so
// that commands from opening a window are not counted.
std::size_t drain(SynthControl& synth) {
  std::size_t count = 0;
  while (command_queue(synth)->try_pop()) ++count;
  return count;
}

TEST(EqReset, PutsTheBandsBackAndKeepsEverythingElse) {
  synth::StripParams strip;
  strip.gain_db = -4;
  strip.pan = 0.5f;
  strip.mute = true;
  strip.eq_off = false;
  // Which kind the zero value stands for does not matter here; the slot only has to be filled so
  // that losing it would show.
  strip.fx[0] = synth::InsertParams::of(synth::InsertKind{});
  strip.eq_mid_db = 6;
  strip.eq_x_hz[2] = 300;
  strip.hpf_hz = 120;
  const synth::StripParams reset = stripeq::with_eq_reset(strip);
  EXPECT_EQ(reset.gain_db, -4);
  EXPECT_EQ(reset.pan, 0.5f);
  EXPECT_TRUE(reset.mute);
  EXPECT_FALSE(reset.eq_off);
  EXPECT_EQ(reset.fx, strip.fx);
  // Once the five kept fields are put back to their defaults, the rest must equal a fresh strip.
  // An EQ field that the reset missed fails here without being named.
  synth::StripParams fresh = reset;
  fresh.gain_db = 0;
  fresh.pan = 0;
  fresh.mute = false;
  fresh.eq_off = true;
  fresh.fx = {};
  EXPECT_EQ(fresh, synth::StripParams{});
  EXPECT_TRUE(stripeq::eq_is_flat(reset));

  // Each row makes one change to a default strip and says whether it still counts as flat. A cut
  // moved by a single hertz or set to NaN does not, while a changed Q does, because a band without
  // gain has no effect whatever its width.
  const std::pair<void (*)(synth::StripParams&), bool> flatness[] = {
      {[](synth::StripParams&) {}, true},
      {[](synth::StripParams& s) { s.eq_x_db[3] = 0.5f; }, false},
      {[](synth::StripParams& s) { s.hpf_hz = 21; }, false},
      {[](synth::StripParams& s) { s.lpf_hz = 19999; }, false},
      {[](synth::StripParams& s) { s.lpf_hz = std::nanf(""); }, false},
      {[](synth::StripParams& s) { s.eq_mid_q = 5; }, true},
  };
  for (const auto& [change, flat] : flatness) {
    synth::StripParams s;
    change(s);
    EXPECT_EQ(stripeq::eq_is_flat(s), flat);
  }
}

TEST(MasterEqLabels, NameTheBandsAndRoundDraggedGains) {
  // Bands count from 0 to 47. Frequencies below 1000 Hz are written whole, and from band 24 on in
  // thousands with one decimal.
  EXPECT_EQ(ui::eqwin::band_label(0), "20");
  EXPECT_EQ(ui::eqwin::band_label(23), "900");
  EXPECT_EQ(ui::eqwin::band_label(24), "1.0k");
  EXPECT_EQ(ui::eqwin::band_label(42), "12.5k");
  EXPECT_EQ(ui::eqwin::band_label(47), "18.0k");
  // The pairs fit 10 dB for a fraction of 1, rounded to half decibels with halves away from zero:
  // 0.125 is 1.25 dB and gives 1.5, 0.024 is 0.24 dB and gives 0. Beyond 1 either way the gain is
  // held at 10 dB, and NaN gives 0.
  const std::pair<float, float> gains[] = {{0.125f, 1.5f}, {0.024f, 0}, {-0.025f, -0.5f},
                                           {2, 10},        {-3, -10},   {std::nanf(""), 0}};
  for (const auto& [fraction, db] : gains) EXPECT_EQ(ui::eqwin::dragged_gain(fraction), db) << fraction;
}

// Starts each test with the held note playing. The song is declared after the player because the
// player writes its file.
struct EqWindow : testing::Test {
  void SetUp() override {
    player->settings.ui.advanced = true;
    start_song(player, song);
    player.advance(0.3);
  }

  gui::Harness& screen() { return player.screen(); }
  synth::StripParams& channel(std::size_t index) { return player->synth.mixer.channels[index]; }
  // Where a frequency and a level lie on the graph, from its grid labels.
  gui::Vec2 on_graph(double hz, double db) {
    // The labels stand 3 points right of the plot's edge and 1 above their grid line, and these
    // offsets undo that. If the labels are placed differently, the drags below miss their handles.
    const gui::Rect zero = screen().rect_of("+0");
    const gui::Rect top = screen().rect_of("+12");
    const float left = zero.left() - 3;
    const float middle = zero.bottom() + 1;
    const float per_db = (middle - (top.bottom() + 1)) / 12;
    // The frequency axis is logarithmic, so the distance from 1k to 10k is one decade. 3000 Hz
    // lies log10(3), about 0.48 of that distance, to the right of 1k.
    const float x1k = screen().rect_of("1.0k").left() - 2;
    const float per_decade = screen().rect_of("10.0k").left() - 2 - x1k;
    const float x = hz <= 20 ? left : x1k + static_cast<float>(std::log10(hz / 1000)) * per_decade;
    return {x, middle - static_cast<float>(db) * per_db};
  }

  TestScreen player{{}, {1920, 1080}};
  songdb::Song song = player.write_song("held", held_note());
};

TEST_F(EqWindow, DraggingMidOfABypassedEqRaisesItAndSwitchesItOn) {
  ASSERT_TRUE(channel(0).eq_off);
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  screen().settle();
  EXPECT_TRUE(screen().shows("อีควอไลเซอร์ช่อง"));
  EXPECT_TRUE(screen().shows("แชนแนล 1"));
  // The nearest half decibel to 11.9 is 12, so the gain can be checked exactly. The frequency
  // comes from a position on the screen and gets a tolerance.
  screen().drag(on_graph(1000, 0), on_graph(1000, 11.9));
  EXPECT_EQ(channel(0).eq_mid_db, 12);
  EXPECT_NEAR(channel(0).eq_mid_hz, 1000, 30);
  EXPECT_FALSE(channel(0).eq_off);
  // What the curve draws is what the engine plays.
  EXPECT_NEAR(synth::strip_eq_response_db(channel(0), 48000, channel(0).eq_mid_hz), 12, 0.5);

  // Starts at 12 dB, where the first drag left the handle; 3.3 then rounds up to 3.5.
  screen().drag(on_graph(1000, 12), on_graph(3000, 3.3));
  EXPECT_EQ(channel(0).eq_mid_db, 3.5f);  // to the half decibel
  // The double click has to hit the handle, so it is aimed with the stored frequency rather than
  // the 3000 Hz of the drag.
  screen().double_click(on_graph(channel(0).eq_mid_hz, 3.5));
  EXPECT_EQ(channel(0).eq_mid_db, 0);

  // The reset leaves the switch as it is.
  screen().click("รีเซ็ตอีคิว");
  EXPECT_EQ(channel(0).eq_mid_hz, 1000);
  EXPECT_FALSE(channel(0).eq_off);
  // The button's text names the present state, so clicking the one that says on switches the EQ
  // off.
  screen().click("อีคิว: เปิด");
  EXPECT_TRUE(channel(0).eq_off);
  screen().click(icon::close);
  EXPECT_FALSE(player->mixer_window.strip_eq_window);
}

TEST_F(EqWindow, CutFiltersSwitchOnAndOffAtTheirSetFrequencies) {
  player->mixer_window.group_eq_window = 2;
  screen().settle();
  EXPECT_TRUE(screen().shows("อีควอไลเซอร์บัส"));
  EXPECT_TRUE(screen().shows("ทำนอง"));
  // Finds a filter's button where the frequency column crosses the filter's row, 12 points in from
  // the column's left edge.
  const auto cut_button = [&](std::string_view row) {
    return gui::Vec2{screen().rect_of("ความถี่").left() + 12, screen().rect_of(row).center().y};
  };
  screen().click(cut_button("ตัดเสียงต่ำ (HPF)"));
  screen().click(cut_button("ตัดเสียงสูง (LPF)"));
  // Held by reference, so the checks after the later click read the bus as it is then.
  const synth::StripParams& eq = player->synth.mixer.groups[2].eq;
  EXPECT_EQ(eq.hpf_hz, 80);
  EXPECT_EQ(eq.lpf_hz, 12000);
  EXPECT_FALSE(eq.eq_off);  // shaped, so switched on
  // With both filters on, two buttons carry this text; index 0 is the high-pass. Switching it off
  // returns it to 20 Hz, the value that means no cut.
  screen().click({"ปิดการตัดเสียงนี้", 0});
  EXPECT_EQ(eq.hpf_hz, 20);
  EXPECT_TRUE(screen().shows("ปิด"));
}

TEST_F(EqWindow, ALockedMixShowsTheStripButTakesNoEditWhileABusStaysOpen) {
  lock_song_mix(player);
  ASSERT_TRUE(is_mix_locked(player));
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  screen().settle();
  EXPECT_TRUE(screen().shows("มิกซ์ล็อคอยู่"));
  // A full copy lets one comparison show that neither the drag nor the switch changed a field of
  // the strip.
  const synth::StripParams before = channel(0);
  screen().drag(on_graph(1000, 0), on_graph(1000, 9));
  screen().click("อีคิว: ปิด");
  EXPECT_EQ(channel(0), before);

  // The strip's window is closed first, so the missing lock notice and the EQ switch clicked below
  // belong to the bus window.
  player->mixer_window.strip_eq_window.reset();
  player->mixer_window.group_eq_window = 0;
  screen().settle();
  EXPECT_FALSE(screen().shows("มิกซ์ล็อคอยู่"));
  screen().click("อีคิว: ปิด");
  EXPECT_FALSE(player->synth.mixer.groups[0].eq.eq_off);
}

TEST_F(EqWindow, TypedValuesStayWithinTheirField) {
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  screen().settle();
  for (const std::string_view typed : {"1e9", "-nan", "inf", "", "12,5", "50"}) {
    screen().click({"1000 Hz", 0});
    // Selects the old text so that what is typed replaces it. With the empty string nothing is
    // typed before enter.
    screen().press(gui::Key::a, gui::ctrl);
    screen().type(typed);
    screen().press(gui::Key::enter);
    const float hz = channel(0).eq_mid_hz;
    // A NaN would fail as well, because comparisons with it are false.
    EXPECT_TRUE(hz >= 100 && hz <= 10000) << typed << " gave " << hz;
    // Puts the strip back to its defaults, so that the next round finds its field by the text 1000
    // Hz again.
    set_strip(player->synth, StripKind::channel, 0, {});
    screen().settle();
  }
}

TEST_F(EqWindow, AToneShowsInItsBandAndSilenceSaysSo) {
  // The song plays on channel 0 alone, so the strip at index 1 stays silent.
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 1};
  player.advance(0.5);
  EXPECT_TRUE(screen().shows("ยังไม่มีเสียงในช่องนี้"));
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  player.advance(0.5);
  EXPECT_FALSE(screen().shows("ยังไม่มีเสียงในช่องนี้"));
  EXPECT_EQ(player->synth.live.scope.source.load(), 0u);
  // The tone is loudest in the band that holds it.
  const auto* state = ui::kept::strip_eq_spectrum.find(screen().ctx());
  ASSERT_TRUE(state && *state);
  const auto& display = (*state)->display;
  const auto loudest = static_cast<std::size_t>(std::ranges::max_element(display) - display.begin());
  // The margin of 3 percent allows for a tone close to a band edge: the loudest band may start as
  // high as 454 Hz or end as low as 428 Hz.
  EXPECT_LE(spectrum::band_edge_hz(loudest), 441 * 1.03);
  EXPECT_GE(spectrum::band_edge_hz(loudest + 1), 441 / 1.03);
}

// Stored values beyond every control's range, and no number at all: each window draws them, and none of the
// windows writes them back or sends anything while nobody touches it.
TEST_F(EqWindow, UntouchedWindowsOnOddValuesSendNothing) {
  open_mixer(player);
  player.advance(3);
  synth::StripParams odd;
  odd.eq_mid_q = 0;
  odd.eq_mid_hz = 0;
  odd.eq_hmid_hz = 1e9f;
  odd.hpf_hz = 5;
  odd.lpf_hz = 30000;
  odd.eq_low_db = std::nanf("");
  odd.eq_x_q[1] = std::nanf("");
  odd.eq_x_db[2] = 400;
  player->synth.mixer.channels[0] = odd;
  player->synth.mixer.groups[3].eq = odd;
  // Both lists are shorter than the 48 bands. The window has to fill them up, with 0.7 for a
  // missing Q, as the last two checks show.
  player->settings.master.eq_gains = {std::nanf(""), 30, -30};
  player->settings.master.eq_q.clear();
  screen().settle();
  // The mixer keeps its strips in range; the windows open on whatever it left.
  const synth::StripParams strip = player->synth.mixer.channels[0];
  const synth::StripParams bus = player->synth.mixer.groups[3].eq;
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  player->mixer_window.group_eq_window = 3;
  player->mixer_window.master_eq_window = true;
  screen().settle();
  // Opening the windows may send commands of its own; only what the following 600 frames send is
  // of interest.
  drain(player->synth);
  std::vector<std::size_t> sent;
  for (int frame = 0; frame < 600; ++frame) {
    player.frame();
    while (auto command = command_queue(player->synth)->try_pop()) sent.push_back(command->index());
  }
  EXPECT_TRUE(sent.empty()) << "sent commands of kinds " << ::testing::PrintToString(sent);
  // Compares bytes because the strip may hold NaN, which is unequal to itself and would make an
  // untouched strip look changed.
  EXPECT_EQ(std::memcmp(&player->synth.mixer.channels[0], &strip, sizeof strip), 0);
  EXPECT_EQ(std::memcmp(&player->synth.mixer.groups[3].eq, &bus, sizeof bus), 0);
  EXPECT_EQ(player->settings.master.eq_gains.size(), 48u);
  EXPECT_EQ(player->settings.master.eq_q, std::vector<float>(48, 0.7f));
}

TEST_F(EqWindow, MasterEqSendsAllBandsOnceForAReset) {
  player->settings.master.eq_gains = {3, 4};
  player->mixer_window.master_eq_window = true;
  screen().settle();
  EXPECT_TRUE(screen().shows("1.0k"));
  EXPECT_TRUE(screen().shows("18.0k"));
  screen().click("เสียงต่ำ 20–900 Hz");
  EXPECT_TRUE(screen().shows("900"));
  drain(player->synth);
  screen().click("รีเซ็ตทั้งหมด");
  std::size_t resets = 0;
  // Other commands may pass, but the master EQ must come once with the gains of all bands, not
  // once per band.
  while (auto command = command_queue(player->synth)->try_pop()) {
    if (const auto* eq = std::get_if<synth::cmd::SetMasterEq>(&*command)) {
      ++resets;
      EXPECT_THAT(eq->gains, testing::Each(0.0f));
    }
  }
  EXPECT_EQ(resets, 1u);
  EXPECT_EQ(player->settings.master.eq_gains, std::vector<float>(48, 0));

  // A drag above the plot gives the top gain; with the switch off nothing moves.
  // Band 2's column, over the whole graph above its frequency.
  const gui::Rect label = screen().rect_of("30");
  const float x = label.center().x;
  const float bottom = label.center().y - 10;
  screen().drag({x, bottom - 130}, {x, bottom - 300});
  EXPECT_EQ(player->settings.master.eq_gains[1], 10);
  screen().click("อีคิว: เปิด");
  EXPECT_FALSE(player->settings.master.eq_on);
  // On an active graph a double click puts a band back to 0, so the gain staying at 10 shows that
  // the edit was refused.
  screen().double_click({x, bottom - 130});
  EXPECT_EQ(player->settings.master.eq_gains[1], 10);
}

TEST_F(EqWindow, TheEngineStopsCopyingOnceTheLastGraphCloses) {
  player->mixer_window.strip_eq_window = StripRef{StripKind::channel, 0};
  player.advance(0.2);
  EXPECT_EQ(player->synth.live.scope.source.load(), 0u);
  player->mixer_window.strip_eq_window.reset();
  synth::ScopeLive& scope = player->synth.live.scope;
  // The engine stops some time after the window closes. The position is read only once blocks is
  // 0, since a block copied later would still move it; half a second of further playing must then
  // leave it alone.
  ASSERT_TRUE(player.advance_until([&] { return scope.blocks.load() == 0; }, 30));
  const std::uint32_t pos = scope.pos.load();
  player.advance(0.5);
  EXPECT_EQ(scope.pos.load(), pos);
}

}  // namespace
}  // namespace zov::player
