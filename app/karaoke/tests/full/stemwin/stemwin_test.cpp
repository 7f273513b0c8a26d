/*
 * Plays songs with recorded stems in a test player and works the stems window and the stem effects
 * window as a user would, by their texts and tips. Each test loads a song, waits until its stems
 * are open, acts on the screen and then reads the levels and strips that the synth holds. One test
 * also records the sound card to prove that an effect is heard, and the last counts on the command
 * queue staying empty. Two tests need no player and check the slot and role functions directly.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "config/settings.h"
#include "flow/start_song.h"
#include "full/stemwin/stem_fx_panel.h"
#include "full/stemwin/stems_window.h"
#include "full/stemwin/stemwin_ids.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "stems/stems.h"
#include "support/test_screen.h"
#include "synth/send.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_song/song_doc.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

namespace stemwin = ui::stemwin;
using synth::InsertKind;
using synth::InsertParams;

constexpr std::uint32_t audio_rate = 48000;
constexpr std::string_view gain_tip = "ความดังของชั้นนี้ · 0 = ตามที่อัดมา · ใช้ปรับให้เข้ากับเสียงร้องและเครื่องอื่น";
constexpr std::string_view maker_tip = "กลับไปความดังที่ผู้ทำเพลงตั้งไว้";
constexpr std::string_view kind_tip = "เลือกเอฟเฟกต์ของช่องนี้ (รายการแสดงเฉพาะเอฟเฟกต์ที่เหมาะกับเครื่องดนตรีของแทรก)";
constexpr std::string_view fx_tip =
    "เอฟเฟกต์ของแทรกนี้ (คอมเพรสเซอร์ ช่องเอฟเฟกต์ 4 ช่อง เช่น เกต แอมป์ ดีเอสเซอร์ ดีเลย์ และรีเวิร์บ) "
    "กดเพื่อเปิดหน้าต่างปรับ · ไฟเขียว = เปิดใช้อยู่";
constexpr std::string_view add_amp = "คลิกเพื่อใส่แอมป์";

// Gives 20 * 48000 = 960000 samples, or twenty seconds. The header carries the same rate that the
// sine was computed with; if the two differed, the pitch would shift and the harmonic measurement
// below would look in the wrong place.
Bytes tone(double hertz) {
  return fixtures::wav_file(fixtures::sine_pcm(hertz, audio_rate, 20 * audio_rate), {.rate = audio_rate});
}

// A MIDI song with a recorded guitar that stands in for channel 4 and two layers of the singer's own voice.
Bytes live_guitar_song() {
  song::SongDoc doc = fixtures::song_doc({.id = "G1"});
  // The order of these three calls sets the indexes used throughout: the guitar is stem 0 and the
  // voices are 1 and 2. The channel counts from 0, so 3 is the one the window calls MIDI 4.
  doc.stems.push_back({.info = {.name = "Guitar", .ch = 3, .gain_db = -2}, .audio = tone(330)});
  // The voices name no channel, so they play on top of the MIDI parts and replace none.
  doc.stems.push_back({.info = {.name = "zovS:lead:0:Vocal A"}, .audio = tone(440)});
  doc.stems.push_back({.info = {.name = "zovS:lead:0:Vocal B"}, .audio = tone(550)});
  return fixtures::zov_file(doc);
}

struct StemWindows : testing::Test {
  // Stores the bytes in the player's folder, points the song at them and starts it. The wait
  // matters: stems are opened by a job, and a test that went on before its end could find no stems
  // to work with. A failed ASSERT here leaves only this method, not the test that called it.
  void play(const std::string& file, const Bytes& bytes) {
    auto song = player.write_song(std::string(path_stem(file)));
    song.location = songdb::ZovLocation{player.folder.write("songs/" + file, bytes)};
    ASSERT_TRUE(start_song(player, song));
    player.wait_for([&] { return !player->stems.job; });
    screen().settle();
  }
  // Cuts at the first dot, so "G1.zov" gives "G1". A name without a dot comes back whole, since
  // substr takes npos as "to the end".
  static std::string path_stem(const std::string& file) { return file.substr(0, file.find('.')); }
  void play_live_guitar() { play("G1.zov", live_guitar_song()); }
  void open_stems() {
    player->mixer_window.stems = true;
    screen().settle();
  }
  gui::Harness& screen() { return player.screen(); }
  SynthControl& synth() { return player->synth; }

  TestScreen player{{}, {1280, 900}};
};

TEST_F(StemWindows, TheStemsWindowFirstOpensAtTheRightNearTheTop) {
  player->settings.ui.advanced = true;  // the live box's three rows, which reach below that place
  play_live_guitar();
  open_stems();
  auto& ctx = screen().ctx();
  const auto shown = ctx.area_rect(gui::Id("stem-window"));
  ASSERT_TRUE(shown);
  // On this fixture's screen, 1280 wide, the left edge comes to 1280 - 460 = 820.
  EXPECT_FLOAT_EQ(shown->left(), ctx.screen().right() - 460);
  EXPECT_FLOAT_EQ(shown->top(), ctx.screen().top() + 140);
}

TEST_F(StemWindows, ASongWithoutStemsShowsItsStatusAndTheSwitchAlone) {
  play("Z1.zov", fixtures::zov_file(fixtures::song_doc({.id = "Z1"})));
  open_stems();
  EXPECT_TRUE(screen().shows("เสียงสด (สเต็ม)"));
  EXPECT_TRUE(screen().shows("เพลงนี้ไม่มีเสียงสด (สเต็ม) — เพิ่มได้ในโปรแกรม ZOV Song Studio"));
  EXPECT_TRUE(screen().shows("ใช้เสียงสด: เปิด"));
  // The gain tip belongs to the row of a layer, so its absence shows that no row is drawn for a
  // song without stems.
  EXPECT_FALSE(screen().find(gain_tip));
  screen().click("ปิด");
  EXPECT_FALSE(player->mixer_window.stems);
  EXPECT_FALSE(screen().shows("เสียงสด (สเต็ม)"));
}

TEST_F(StemWindows, TheStatusFollowsTheSwitchAndTheKey) {
  play_live_guitar();
  open_stems();
  EXPECT_TRUE(screen().shows("เสียงสดกำลังเล่นพร้อม MIDI"));
  EXPECT_TRUE(screen().shows("ใช้แทนช่อง MIDI 4"));
  EXPECT_TRUE(screen().shows("เล่นเพิ่มจาก MIDI (ไม่ได้แทนช่องไหน)"));

  screen().click("ใช้เสียงสด: เปิด");
  EXPECT_FALSE(synth().stems.on);
  // The match fails for either of two reasons in this test: the switch is off, or the key is
  // moved. It holds again as soon as the switch is back on at the song's own key.
  EXPECT_FALSE(stem_rate_matches(synth()));
  EXPECT_TRUE(screen().shows("สวิตช์เสียงสดปิดอยู่ — เล่นด้วย MIDI ทั้งหมด"));
  screen().click("ใช้เสียงสด: ปิด");
  EXPECT_TRUE(stem_rate_matches(synth()));

  // The switch stays on here. The shifted key alone stops the stems and changes the status line.
  set_key(synth(), 2);
  screen().settle();
  EXPECT_TRUE(screen().shows("เปลี่ยนคีย์อยู่ — เสียงสดหยุดและ MIDI เล่นแทน"));
  EXPECT_FALSE(stem_rate_matches(synth()));

  // The key is still moved by 2 at this point, so this also shows that an error takes the status
  // line ahead of the key message.
  player->stems.error = "broken";
  screen().settle();
  EXPECT_TRUE(screen().shows("เปิดเสียงสดไม่ได้ เล่นด้วย MIDI แทน: broken"));
}

TEST_F(StemWindows, TheOriginalVocalSwitchesBothLayersAndALayerKeepsItsOwnLevel) {
  play_live_guitar();
  // One voice is silenced beforehand, at a level of its own, so that the two layers start out
  // different and a click that copied one onto the other would show.
  set_stem_level(synth(), 2, {.gain_db = -3, .muted = true});
  open_stems();
  // One of the two still sings, so the button is on; a click silences both and keeps their levels.
  const float first = synth().stems.levels[1].gain_db;
  screen().click("เสียงร้องต้นฉบับ: เปิด");
  EXPECT_EQ(synth().stems.levels[1], (StemLevel{first, true}));
  EXPECT_EQ(synth().stems.levels[2], (StemLevel{-3, true}));
  EXPECT_FALSE(synth().stems.levels[0].muted);
  screen().click("เสียงร้องต้นฉบับ: ปิด");
  // Switching on again unmutes both layers, including the one that was muted before the first
  // click. The earlier mixture is not brought back.
  EXPECT_FALSE(synth().stems.levels[1].muted || synth().stems.levels[2].muted);

  // The guitar's own switch, then its level back to where the song set it.
  const gui::Rect guitar = screen().rect_of("Guitar");
  // The switch is aimed at by position: 30 to the left of the layer's name, at the same height. A
  // change to the row's layout moves this target.
  screen().click(gui::Vec2{guitar.left() - 30, guitar.center().y});
  EXPECT_TRUE(synth().stems.levels[0].muted);
  // The level is moved and the mute left on, because the button must restore only the gain. Index
  // 0 in the click picks the first such button, the guitar's.
  set_stem_level(synth(), 0, {.gain_db = 5, .muted = true});
  screen().settle();
  screen().click({maker_tip, 0});
  EXPECT_EQ(synth().stems.levels[0], (StemLevel{player->stems.gains[0], true}));
}

TEST_F(StemWindows, ATypedLevelOutsideTheRangeIsHeldToItAndOneThatIsNoNumberChangesNothing) {
  play_live_guitar();
  open_stems();
  // The rows run in order on the same box, so a refused text shows the level left by the row
  // before. 1e9 is held to 12 and -99 to -30. "-nan" and "inf" read as floats but are not finite,
  // and the empty text and "12,5" are not numbers, so all four leave -7.5 standing.
  const std::pair<std::string_view, float> typed[] = {{"1e9", 12},    {"-7.5", -7.5f}, {"-nan", -7.5f},
                                                      {"inf", -7.5f}, {"", -7.5f},     {"12,5", -7.5f},
                                                      {"-99", -30}};
  for (const auto& [text, db] : typed) {
    const gui::Rect box = screen().rect_of({"dB", 0});
    screen().click(box.center());
    screen().type(text);
    screen().press(gui::Key::enter);
    EXPECT_FLOAT_EQ(synth().stems.levels[0].gain_db, db) << text;
  }
}

// The stem effects window opens from the strip's FX button and edits the stem's chain and rig.
struct StemFxWindow : StemWindows {
  // The song has to be playing before the mixer opens, since the FX button sits on a stem's strip.
  // The tests that follow expect the window to show stem 0, the guitar.
  void SetUp() override {
    play_live_guitar();
    player->settings.mixer.docked = true;
    open_mixer(player);
    screen().settle();
    screen().click(fx_tip);
  }
};

TEST_F(StemFxWindow, AKindPickedForASlotFillsItAndTheGuitarGetsItsRig) {
  ASSERT_TRUE(screen().shows("FX · "));
  EXPECT_TRUE(screen().find(add_amp));
  // While the stem's effects are off, its slots cannot be used.
  screen().click({kind_tip, 0});
  EXPECT_FALSE(screen().find("Compressor"));
  // The button's text tells the present state, so the one reading "off" is clicked to turn the
  // effects on.
  screen().click("เอฟเฟกต์: ปิด");
  EXPECT_TRUE(synth().stems.strips[0].fx.on);
  screen().click({kind_tip, 0});
  screen().click("Compressor");
  // Bound by reference, so it follows later edits. A picked kind arrives with its default values,
  // which is what InsertParams::of gives.
  const synth::StemFx& fx = synth().stems.strips[0].fx;
  EXPECT_EQ(fx.chain[0], InsertParams::of(InsertKind::compressor));
  screen().click(add_amp);
  EXPECT_TRUE(synth().stems.strips[0].fx.rig[player::gear::rig_slot::head]);

  // The default button clears the chain and the rig and also turns the effects off again, as the
  // strip must equal a newly made StemFx.
  screen().click("ค่าเริ่มต้น (ไม่ใส่เอฟเฟกต์)");
  EXPECT_EQ(synth().stems.strips[0].fx, synth::StemFx{});
}

// How loud the guitar stem's third harmonic plays, in dB: a pure tone has none until a drive bends it.
double third_harmonic_db(TestScreen& player) {
  // Clearing first leaves exactly the half second recorded below on the tape, with nothing from an
  // earlier measurement.
  player.sound_card.tape.clear();
  player.sound_card.taping = true;
  player.advance(0.5);
  player.sound_card.taping = false;
  const auto& tape = player.sound_card.tape;
  // 990 Hz is three times the guitar stem's 330 Hz. Change the tone in live_guitar_song and this
  // figure must follow.
  const double w = 2 * std::numbers::pi * 990 / TestSoundCard::rate;
  // The tape holds left and right samples in turn, so half its size is the number of frames. The
  // loop steps by 2 and hears the left side alone.
  const double n = static_cast<double>(tape.size() / 2);
  double s1 = 0;
  double s2 = 0;
  for (std::size_t i = 0; i < tape.size(); i += 2) {
    // The Hann window fades both ends of the stretch to nothing, which keeps the strong 330 Hz
    // tone from leaking into the much weaker reading at 990 Hz.
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i / 2) / n);
    // This is the Goertzel recursion: it measures one frequency with two kept values, where a full
    // transform would compute all of them.
    const double s0 = hann * tape[i] + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
  // The small constant keeps the logarithm finite on silence, which reads as -300 dB.
  return 10 * std::log10(power / n + 1e-30);
}

TEST_F(StemFxWindow, AChainInTheWindowChangesTheStemsSound) {
  // The singer's layers stay out of it.
  for (const std::size_t layer : {1, 2}) set_stem_level(synth(), layer, {.gain_db = 0, .muted = true});
  const double clean = third_harmonic_db(player);
  screen().click("เอฟเฟกต์: ปิด");
  screen().click({kind_tip, 0});
  screen().click("Drive");
  const double driven = third_harmonic_db(player);
  // A rise of 15 dB is about 32 times the power, far more than a chance difference between two
  // stretches of the same tone.
  EXPECT_GT(driven, clean + 15) << clean << " " << driven;
}

TEST_F(StemFxWindow, ClosesWhenTheStemIsGoneOrTheMixIsLocked) {
  ASSERT_TRUE(screen().shows("FX · "));
  lock_song_mix(player);
  screen().settle();
  EXPECT_FALSE(ui::kept::stem_fx_open.get(screen().ctx()));
  // The lock must be lifted first, or the window would close because of it and the next step would
  // prove nothing about a missing stem.
  unlock_song_mix(player, show_pass(player, LockedButton::forget_song_mix).value());
  // The kept value is a stem's role. No stem of this song has role 99, so the window must close
  // and forget the value too.
  ui::kept::stem_fx_open.set(screen().ctx(), 99);
  screen().settle();
  EXPECT_FALSE(ui::kept::stem_fx_open.get(screen().ctx()));
  EXPECT_FALSE(screen().shows("FX · "));
}

TEST(StemFxSlots, APickFillsEmptiesOrKeepsASlot) {
  // Bypass and values of its own make this slot differ from a fresh delay. That is how the cases
  // tell a slot that was kept from one that was filled anew.
  const InsertParams edited{.kind = InsertKind::delay, .bypass = true, .values = {100, 10, 10, 2000}};
  const struct {
    synth::InsertSlot slot;
    std::uint8_t pick;
    synth::InsertSlot becomes;
  } cases[] = {
      {std::nullopt, 1, InsertParams::of(InsertKind::compressor)},
      {edited, 255, std::nullopt},
      {edited, 3, edited},
      {edited, 4, InsertParams::of(InsertKind::reverb)},
      {std::nullopt, 255, std::nullopt},
      {edited, 200, edited},
  };
  // Picking 255 empties the slot, and 200, which is no kind, changes nothing. Picking 3, the kind
  // already there, keeps the edited values, while 4 replaces them with the defaults of a reverb.
  // The plus sign prints the pick as a number and not as a character.
  for (const auto& [slot, pick, becomes] : cases)
    EXPECT_EQ(stemwin::picked_slot(slot, pick), becomes) << +pick;
}

TEST(StemFxSlots, TheRoleGivesTheFamilyAndTheNote) {
  using enum player::gear::InsertFamily;
  // The position in this table is the role, so inserting an entry shifts the meaning of all that
  // follow. Roles 0 to 5 and 12 are drums, 6 is bass, and 7 and 8 are guitar.
  const player::gear::InsertFamily families[] = {drums,  drums, drums, drums, drums, drums, bass, guitar,
                                                 guitar, none,  none,  none,  drums, none,  none, none};
  for (std::size_t role = 0; role < 16; ++role)
    EXPECT_EQ(stemwin::stem_fx_family(role), families[role]) << role;
  EXPECT_EQ(stemwin::stem_chain_note(2), stemwin::stem_chain_note(3));
  // Role 16 lies just past the sixteen in the table and must give an empty note.
  EXPECT_TRUE(stemwin::stem_chain_note(16).empty());
}

// Left open on stems whose stored records lie outside every control's range, or are no numbers, the windows
// draw them and send nothing: nobody moved anything.
TEST_F(StemWindows, OpenOnUntouchedStemsTheySendNothing) {
  play_live_guitar();
  StemStripParams odd;
  odd.pan = std::nanf("");
  odd.eq.gains[2] = std::nanf("");
  odd.fx.thr_db = std::nanf("");
  odd.fx.on = true;
  odd.fx.chain[0] = InsertParams{.kind = InsertKind::eq, .values = {40, -40, 1e9f, std::nanf("")}};
  odd.fx.chain[1] = InsertParams{.kind = InsertKind::amp_lead, .values = {99, -5, 0, 0}};
  odd.fx.rig[0] = InsertParams{.kind = InsertKind::cabinet, .values = {3, 0, 0, 0}};
  // The record is written straight into the state and not through a setter, so the odd values stay
  // as they are and no command is queued for them.
  synth().stems.strips[0] = odd;
  synth().stems.levels[0].gain_db = std::nanf("");
  synth().stems.levels[1].gain_db = -50;

  TestApp& app = player;
  // A separate harness draws these two windows and nothing else, so a command found later can only
  // come from them. Setting the open stem in each frame keeps the effects window up.
  gui::Harness windows([&](gui::Ui& ui) {
    ui::kept::stem_fx_open.set(ui.ctx(), player->stems.roles[0]);
    stemwin::stems_window(ui.ctx(), app);
    stemwin::stem_fx_window(ui.ctx(), app);
  });
  player->mixer_window.stems = true;
  const auto engine = command_queue(synth());
  // Opening may queue commands, so the windows settle and the queue is emptied before the 600
  // frames that count.
  windows.settle();
  ASSERT_TRUE(windows.shows("FX · ") && windows.shows("เสียงสด (สเต็ม)"));
  while (engine->try_pop()) continue;
  for (int frame = 0; frame < 600; ++frame) windows.step();
  EXPECT_FALSE(engine->try_pop());
  // A NaN is not equal even to itself, so it needs isnan. The -50 lies below the -30 floor of the
  // typed range and must not be pulled up to it.
  EXPECT_TRUE(std::isnan(synth().stems.levels[0].gain_db));
  EXPECT_EQ(synth().stems.levels[1].gain_db, -50);
}

}  // namespace
}  // namespace zov::player
