#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/life_cycle.h"
#include "app/screen_actions.h"
#include "command/command.h"
#include "command/command_list.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "flow/start_song.h"
#include "full/bar/bar_panel.h"
#include "full/mixer/mixer.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_column.h"
#include "full/mixer/strip_widgets.h"
#include "i18n/language.h"
#include "library/library.h"
#include "mix/genre.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "mix/strip_list.h"
#include "search/overlay.h"
#include "sound/sound_actions.h"
#include "sound/sound_windows.h"
#include "stems/stems.h"
#include "support/band_music.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/stem_mixer.h"
#include "synth/synth_control.h"
#include "ui/root/window_ids.h"
#include "zov_base/file.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_song/song_doc.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player {
namespace {

using testing::ElementsAre;
namespace mixer = ui::mixer;

constexpr std::string_view fader_tip = "ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น · คลิกขวาดูเมนู";
constexpr std::string_view lock_tip = "ล็อคมิกซ์ชุดนี้ไว้กับเพลงนี้เท่านั้น";
constexpr std::string_view input_fader_tip =
    "ความดังของแถบนี้ · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น (0 dB)";
constexpr std::string_view stem_fader_tip = "ลากเพื่อปรับความดังของแทรกนี้ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น";
constexpr std::string_view reset_label = "รีเซ็ตค่าเริ่มต้น";

TEST(FaderLaw, PlacesGainsOnTheFaderAndReadsThemBack) {
  const std::pair<float, float> places[] = {{12, 1}, {0, 25.0f / 36}, {-12, 4.0f / 9}, {-60, 0}, {-90, 0}};
  for (const auto& [db, position] : places) EXPECT_NEAR(mixer::fader_position(db), position, 1e-6f) << db;
  const std::pair<float, std::string_view> texts[] = {{12, "+12.0"},    {0, "+0.0"},      {-0.04f, "+0.0"},
                                                      {-6.54f, "-6.5"}, {-60, "-\u221E"}, {-90, "-\u221E"}};
  for (const auto& [db, text] : texts) EXPECT_EQ(mixer::gain_text(db), text) << db;
  EXPECT_EQ(mixer::fader_position(std::nanf("")), 0);
  const std::pair<std::string_view, std::optional<double>> typed[] = {
      {"-6", -6}, {" +3.5 dB", 3.5}, {"\u22126", -6}, {"-\u221E", -60}, {"loud", std::nullopt}};
  for (const auto& [text, gain] : typed) EXPECT_EQ(mixer::typed_gain(text), gain) << text;
  // The master's volume: 0.8 is 0 dB, the same place on the scale as a channel's 0 dB; 1 is its top.
  EXPECT_FLOAT_EQ(mixer::master_gain(0.8f), 0);
  EXPECT_NEAR(mixer::master_top_db(), 3.876, 0.001);
  EXPECT_FLOAT_EQ(mixer::master_volume(mixer::master_gain(0.5f)), 0.5f);
  EXPECT_EQ(mixer::master_gain(0), -60);
  EXPECT_EQ(mixer::master_volume(-60), 0);
  EXPECT_EQ(mixer::master_volume(12), 1);
  EXPECT_EQ(mixer::settings_caption(39.9f), "ปรับ");
  EXPECT_EQ(mixer::settings_caption(40), "ตั้งค่า");
}

struct Mixer_ : testing::Test {
  void SetUp() override {
    player->settings.mixer.docked = true;
    player->settings.ui.advanced = true;
    player->settings.style.preset = true;
    start_song(player, song);
    player.advance(0.5);
    open_mixer(player);
    screen().settle();
  }

  gui::Harness& screen() { return player.screen(); }
  // The faders stand in strip order: the melody, piano, guitar and bass, the two pieces, six buses, the
  // master.
  gui::Rect fader(int nth) { return screen().rect_of({fader_tip, nth}); }
  gui::Vec2 at(gui::Rect fader, float position) {
    return {fader.center().x, fader.bottom() - position * fader.height()};
  }
  // The M and S buttons stand above the fader, in the strip's top row.
  gui::Vec2 letter(gui::Rect fader, bool solo) {
    const float left = fader.left() - 4;
    const float right = fader.right() + 4;
    const float b = std::min((right - left - 18) / 2, 30.0f);
    return {solo ? right - 6 - b / 2 : left + 6 + b / 2, fader.top() - 50 + 15};
  }
  const synth::StripParams& channel(std::size_t index) { return player->synth.mixer.channels[index]; }

  TestScreen player{{}, {1920, 1080}};
  songdb::Song song = player.write_song("band", band_music());
};

TEST_F(Mixer_, AFaderStoresTheGainOfWhereItIsLeftAndComesBackToZeroOnADoubleClick) {
  const gui::Rect melody = fader(0);
  screen().drag(at(melody, 25.0f / 36), at(melody, 0.25f));
  EXPECT_FLOAT_EQ(channel(8).gain_db, -24);
  EXPECT_TRUE(screen().shows("-24.0"));
  screen().double_click(at(melody, 0.5f));
  EXPECT_FLOAT_EQ(channel(8).gain_db, 0);

  // The wheel moves by a decibel for 40 points from the rounded gain, a fifth of that with Ctrl.
  auto strip = channel(0);
  strip.gain_db = -3.04f;
  set_strip(player->synth, StripKind::channel, 0, strip);
  screen().wheel(fader(1).center(), 40 / gui::points_per_notch);
  EXPECT_FLOAT_EQ(channel(0).gain_db, -2);
  screen().next_input().modifiers.ctrl = true;
  screen().wheel(fader(1).center(), -40 / gui::points_per_notch);
  EXPECT_FLOAT_EQ(channel(0).gain_db, -2.2f);

  strip.gain_db = -59.6f;
  set_strip(player->synth, StripKind::channel, 0, strip);
  screen().wheel(fader(1).center(), -40 / gui::points_per_notch);
  EXPECT_EQ(channel(0).gain_db, -60);
}

// Every level fader of the mixer moves through the same core: a press that does not drag leaves it, the
// arrow keys step it by a decibel once it has the keyboard and Ctrl by a fifth of that, a double click puts
// it back, and Enter lets a gain be typed.
struct FaderPath {
  std::string_view name;
  gui::Target fader;
  std::function<float()> gain;
  std::function<void(float)> set;
  float reset = 0;
  float floor = -60;  // where a drag to the bottom leaves it
};

void moves_through_the_core(gui::Harness& screen, const FaderPath& path) {
  SCOPED_TRACE(path.name);
  path.set(-6);
  screen.settle();
  const gui::Rect rect = screen.rect_of(path.fader);
  const gui::Vec2 high = {rect.center().x, rect.top() + 0.1f * rect.height()};
  screen.click(high);
  EXPECT_NEAR(path.gain(), -6, 0.01) << "a press moved it";
  screen.press(gui::Key::up);
  EXPECT_NEAR(path.gain(), -5, 0.01);
  screen.press(gui::Key::down, gui::ctrl);
  EXPECT_NEAR(path.gain(), -5.2, 0.01);
  screen.press(gui::Key::enter);
  screen.type("-12.5");
  screen.press(gui::Key::enter);
  EXPECT_NEAR(path.gain(), -12.5, 0.01);
  screen.double_click(high);
  EXPECT_FLOAT_EQ(path.gain(), path.reset);  // as it stands, between the faders' tenths or not
  screen.drag(screen.rect_of(path.fader).center(), {rect.center().x, rect.bottom()});
  EXPECT_EQ(path.gain(), path.floor);
}

TEST_F(Mixer_, EveryKindOfFaderMovesThroughTheSameCore) {
  SynthControl& synth = player->synth;
  synth::MicShared& mic = *synth.live.mic;
  const auto channel_gain = [&](std::size_t index) { return channel(index).gain_db; };
  const FaderPath paths[] = {
      {"a channel's strip", gui::Target{fader_tip, 1}, [&] { return channel_gain(0); },
       [&](float db) {
         auto strip = channel(0);
         strip.gain_db = db;
         set_strip(synth, StripKind::channel, 0, strip);
       }},
      {"a bus", gui::Target{fader_tip, 6}, [&] { return synth.mixer.groups[0].gain_db; },
       [&](float db) {
         auto bus = synth.mixer.groups[0];
         bus.gain_db = db;
         set_group(synth, 0, bus);
       }},
      {"the master", gui::Target{fader_tip, 12}, [&] { return mixer::master_gain(synth.mixer.volume); },
       [&](float db) { set_master_volume(synth, mixer::master_volume(db)); }},
      {"the microphone's strip", gui::Target{input_fader_tip},
       [&] { return mic.param(synth::voice_strip, synth::MicParam::gain_db); },
       [&](float db) { mic.set_param(synth::voice_strip, synth::MicParam::gain_db, db); }, 0, -40},
  };
  for (const FaderPath& path : paths) moves_through_the_core(screen(), path);
}

// The master's cap stands on its scale where its value says: at unity on the 0 dB mark, as a channel's does.
TEST_F(Mixer_, TheMastersCapStandsOnItsScaleWhereItsValueSays) {
  for (const float volume : {0.8f, 0.5f}) {
    SCOPED_TRACE(volume);
    set_master_volume(player->synth, volume);
    screen().settle();
    const gui::Rect master = fader(12);
    const gui::Image image = screen().render();
    // The cap's dark middle line, with its light face above and below.
    const int x = static_cast<int>(master.left() + 12);
    const auto bright = [&](int y) {
      const auto [r, g, b, a] = image.at(x, y).straight();
      return r + g + b > 300;
    };
    std::optional<int> line;
    for (int y = static_cast<int>(master.top()) + 8; y < static_cast<int>(master.bottom()) - 8 && !line;
         ++y) {
      const auto [r, g, b, a] = image.at(x, y).straight();
      if (r + g + b < 90 && bright(y - 6) && bright(y + 6)) line = y;
    }
    ASSERT_TRUE(line);
    const float gain = mixer::master_gain(volume);
    EXPECT_NEAR(*line, master.bottom() - mixer::fader_position(gain) * master.height(), 2);
    EXPECT_TRUE(screen().shows(mixer::gain_text(gain)));
  }
}

// The microphone's meter bars stand beside its fader on a scale of their own, -48 dB at the foot to +6 dB at
// the top, and glide to a new level over a tenth of a second.
TEST_F(Mixer_, TheMicrophonesMeterEasesToItsLevelFromMinus48ToPlus6Db) {
  synth::MicShared& mic = *player->synth.live.mic;
  mic.set_param(synth::voice_strip, synth::MicParam::on, 1);
  const gui::Rect fader = screen().rect_of(input_fader_tip);
  // The top of the lit part of the left bar, green, yellow or red, as a share of the fader's height.
  const auto lit = [&] {
    const gui::Image image = screen().render();
    const int x = static_cast<int>(fader.right() - 12);
    for (int y = static_cast<int>(fader.top()); y < static_cast<int>(fader.bottom()); ++y) {
      const auto [r, g, b, a] = image.at(x, y).straight();
      if (std::max({r, g, b}) > 150 && std::min({r, g, b}) < 110)
        return (fader.bottom() - static_cast<float>(y)) / fader.height();
    }
    return 0.0f;
  };
  const auto level = [&](float dbfs) { mic.strip_meters[synth::voice_strip] = db_to_gain(dbfs); };
  const float tolerance = 4 / fader.height();
  // On the fader's own law these would light 0.08, 0.17, 0.44 and 0.69 of it.
  const std::pair<float, float> settled[] = {
      {-40, 8.0f / 54}, {-30, 18.0f / 54}, {-12, 36.0f / 54}, {0, 48.0f / 54}};
  for (const auto& [dbfs, share] : settled) {
    level(dbfs);
    screen().step();
    screen().advance(0.2);
    EXPECT_NEAR(lit(), share, tolerance) << dbfs;
  }
  // From 0 dBFS down to -30: halfway there after half the glide, all the way after the whole.
  level(-30);
  screen().step(0.01);
  screen().step(0.05);
  EXPECT_NEAR(lit(), (48.0f + 18) / 2 / 54, tolerance);
  screen().step(0.05);
  EXPECT_NEAR(lit(), 18.0f / 54, tolerance);
}

// The inputs' faders take the wheel in fifths with Shift, not Ctrl.
TEST_F(Mixer_, TheMicrophonesWheelStepsFinelyWithShift) {
  synth::MicShared& mic = *player->synth.live.mic;
  const auto gain = [&] { return mic.param(synth::voice_strip, synth::MicParam::gain_db); };
  mic.set_param(synth::voice_strip, synth::MicParam::gain_db, -6);
  screen().settle();
  const gui::Vec2 centre = screen().rect_of(input_fader_tip).center();
  screen().wheel(centre, 40 / gui::points_per_notch);
  EXPECT_NEAR(gain(), -5, 0.01);
  screen().next_input().modifiers.shift = true;
  screen().wheel(centre, 40 / gui::points_per_notch);
  EXPECT_NEAR(gain(), -4.8, 0.01);
  screen().next_input().modifiers.ctrl = true;
  screen().wheel(centre, -40 / gui::points_per_notch);
  EXPECT_NEAR(gain(), -5.8, 0.01);
}

TEST_F(Mixer_, MAndSSwitchTheirChannelAndTheBussMSwitchesTheBus) {
  const gui::Rect bass = fader(3);
  screen().click(letter(bass, false));
  EXPECT_TRUE(channel(2).mute);
  screen().click(letter(bass, true));
  EXPECT_TRUE(channel(2).solo);
  screen().click(letter(bass, false));
  EXPECT_FALSE(channel(2).mute);

  const gui::Rect drums_bus = fader(6);
  screen().click({drums_bus.center().x, drums_bus.top() - 50 + 15});
  EXPECT_TRUE(player->synth.mixer.groups[0].mute);
}

TEST_F(Mixer_, ALockedMixTakesNoEditsAndCannotBeReset) {
  auto strip = channel(0);
  strip.gain_db = -6;
  set_strip(player->synth, StripKind::channel, 0, strip);
  screen().click(lock_tip);
  ASSERT_TRUE(is_mix_locked(player));
  const gui::Rect piano = fader(1);
  screen().drag(at(piano, mixer::fader_position(-6)), at(piano, 0.2f));
  screen().click(letter(piano, false));
  screen().click(reset_label);
  EXPECT_EQ(channel(0).gain_db, -6);
  EXPECT_FALSE(channel(0).mute);

  // Quit and start again: the song's mix comes back, locked.
  run_command(player, Command::stop);
  save(player);
  player.start();
  start_song(player, song);
  player.advance(0.5);
  open_mixer(player);
  EXPECT_TRUE(is_mix_locked(player));
  EXPECT_EQ(channel(0).gain_db, -6);

  screen().click("ล็อคอยู่ — กดเพื่อปลดล็อคก่อนแก้ไข");
  EXPECT_FALSE(is_mix_locked(player));
  screen().click(reset_label);
  EXPECT_EQ(channel(0).gain_db, 0);
}

// The options menu switches with on/off chips and says what each of its buttons does; the reset of hanging
// notes is not offered to a song that plays from its recorded stems.
TEST_F(Mixer_, TheOptionsMenuSwitchesWithChipsAndExplainsEachButton) {
  const auto green_in = [&](std::string_view label) {
    const gui::Rect chip = screen().rect_of(label).expand(8);
    const gui::Image image = screen().render();
    int green = 0;
    for (int y = static_cast<int>(chip.top()); y < static_cast<int>(chip.bottom()); ++y) {
      for (int x = static_cast<int>(chip.left()); x < static_cast<int>(chip.right()); ++x) {
        const auto pixel = image.at(x, y).straight();
        green += pixel[1] > 180 && pixel[0] < 90 && pixel[2] < 150;
      }
    }
    return green;
  };
  const struct {
    std::string_view label;
    std::string_view hover;
  } rows[] = {
      {"ย่อขนาดมิกเซอร์", "ย่อมิกเซอร์ให้เตี้ยลง: ซ่อนแถบเลือกแนวเพลง"},
      {"ค้างไว้: ปิด", "เปิดมิกเซอร์ค้างไว้เสมอ: เปิดโปรแกรมมาก็เห็นมิกเซอร์"},
      {"ลอยเป็นหน้าต่าง", "ให้มิกเซอร์ลอยทับหน้าจอเป็นหน้าต่าง ลากย้ายได้"},
      {"รีเซ็ตเสียงค้าง",
       "ใช้เฉพาะตอนมีปัญหาเท่านั้น: เสียงค้างไม่หยุด (โน้ตลากยาวไม่ยอมจบ) หรือซาวด์ฟอนต์เพี้ยนผิดปกติ\n"
       "คลิกซ้าย = ตัดเสียงที่ค้างอยู่ทั้งหมดทันที (Ctrl+Backspace)\n"
       "คลิกขวา = โหลดเครื่องดนตรีใหม่ทั้งชุด ใช้เมื่อคลิกซ้ายแล้วยังเพี้ยน (Ctrl+Alt+Backspace)\n"
       "เพลงที่กำลังเล่นไม่หยุด ไม่ต้องกดในยามปกติ"},
  };
  for (const auto& row : rows) {
    screen().click("เพิ่มเติม");
    screen().hover(row.label);
    screen().advance(1);
    EXPECT_TRUE(screen().shows(row.hover)) << row.label;
    screen().press(gui::Key::escape);
  }

  // The reset is a plain button, its words alone: only the placement button carries a glyph.
  screen().click("เพิ่มเติม");
  EXPECT_THAT(screen().texts(), testing::Contains("รีเซ็ตเสียงค้าง"));
  screen().press(gui::Key::escape);

  screen().click("เพิ่มเติม");
  EXPECT_EQ(green_in("ย่อขนาดมิกเซอร์"), 0);
  screen().click("ย่อขนาดมิกเซอร์");
  EXPECT_TRUE(player->settings.mixer.compact);
  EXPECT_FALSE(screen().shows("ค้างไว้: ปิด")) << "the menu stayed open";
  screen().click("เพิ่มเติม");
  EXPECT_GT(green_in("ย่อขนาดมิกเซอร์: เปิด"), 20);
  EXPECT_TRUE(screen().shows("ปักไว้ด้านล่าง") || screen().shows("ลอยเป็นหน้าต่าง"));
  screen().press(gui::Key::escape);

  player->stems.stem_song_on = true;
  set_stem_mode(player->synth, true);
  screen().click("เพิ่มเติม");
  EXPECT_TRUE(screen().shows("ค้างไว้: ปิด"));
  EXPECT_FALSE(screen().shows("รีเซ็ตเสียงค้าง"));
}

// Beside the pills of a wide row, a box shows the current style's own sound font, "Default" while it has
// none, and its list chooses one.
TEST_F(Mixer_, TheGenreRowOffersTheStylesOwnSoundFontBesideThePills) {
  constexpr std::string_view hover = "SoundFont ประจำแนวเพลงนี้ (เลือกจาก SoundFont ที่ใส่ไว้แล้ว)";
  const auto box = screen().find(std::string(hover));
  ASSERT_TRUE(box) << "no sound font box beside the genre pills";
  EXPECT_GT(box->left(), screen().rect_of("9. ลูกกรุง").right());
  ASSERT_FALSE(player->synth.rack.entries.empty());
  const std::string font = display_name(player->synth.rack.entries.front());

  screen().click(std::string(hover));
  EXPECT_TRUE(screen().shows("— ไม่เลือก —"));
  screen().click(font);
  const auto& fonts = player->settings.style.fonts;
  const std::size_t genre = current_genre(player);
  ASSERT_GT(fonts.size(), genre);
  ASSERT_TRUE(fonts[genre]);
  EXPECT_TRUE(path::equal(*fonts[genre], player->synth.rack.entries.front().path));
  screen().settle();
  EXPECT_TRUE(screen().shows_whole(font));
}

// The box takes the room that the pills leave wherever it shows "Default" whole, as at the player's first
// size, and stays out of a row that the pills fill.
TEST(MixerGenreRow, TheSoundFontBoxStandsWhereverItsDefaultShowsWhole) {
  for (const auto& [size, shown] :
       {std::pair{gui::Vec2{1280, 780}, true}, std::pair{gui::Vec2{1000, 700}, false}}) {
    SCOPED_TRACE(size.x);
    TestScreen player(
        {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }}, size);
    player->settings.mixer.docked = true;
    start_song(player, player.write_song("band", band_music()));
    player.advance(0.5);
    open_mixer(player);
    player.screen().settle();
    const std::string hover(tr("SoundFont ประจำแนวเพลงนี้ (เลือกจาก SoundFont ที่ใส่ไว้แล้ว)"));
    ASSERT_EQ(player.screen().find(hover).has_value(), shown);
    if (shown) {
      EXPECT_LE(player.screen().rect_of(hover).right(), size.x);
      EXPECT_TRUE(player.screen().shows_whole("Default"));
    }
  }
  use_language(config::Lang::thai);
}

// From style 0 to 5 a guitar rises 1.5 dB, from 5 to 9 it falls 2.5 dB; the melody and the drums stay.
TEST_F(Mixer_, TheGenrePillsMoveEachFamilyByTheStylesSteps) {
  screen().click("5. ร็อค");
  EXPECT_EQ(current_genre(player), 5u);
  EXPECT_NEAR(channel(3).gain_db, 1.5f, 1e-4f);
  screen().click("9. ลูกกรุง");
  EXPECT_EQ(current_genre(player), 9u);
  EXPECT_NEAR(channel(3).gain_db, -1, 1e-4f);
  EXPECT_EQ(channel(8).gain_db, 0);
  EXPECT_EQ(channel(9).gain_db, 0);
}

// The tuning window shows the engine's tunings unless a row is in the hand, so a reset is never sent back.
TEST_F(Mixer_, TheDrumTuningWindowFollowsAResetMadeElsewhere) {
  screen().click("กลอง");
  screen().click("จูนหนังกลอง");
  PerPiece<std::int32_t> tuned{};
  tuned[0] = 300;
  set_kit_tune(player->synth, tuned);
  screen().settle();
  EXPECT_TRUE(screen().shows("300 ct"));
  screen().click(reset_label);
  screen().settle();
  EXPECT_FALSE(screen().shows("300 ct"));
  EXPECT_EQ(player->synth.mixer.kit_tune[0], 0);
}

// A piece is tuned once its slider is let go, not at each value that the drag passes.
TEST_F(Mixer_, TheDrumTuningIsSentWhenTheSliderIsLetGo) {
  screen().click("กลอง");
  screen().click("จูนหนังกลอง");
  const gui::Rect kick = screen().rect_of({"0 ct", 0});
  screen().pointer_down(kick.center());
  screen().hover(gui::Vec2{kick.right() + 40, kick.center().y});
  screen().hover(gui::Vec2{kick.right() + 60, kick.center().y});
  EXPECT_EQ(player->synth.mixer.kit_tune[0], 0);
  screen().pointer_up();
  screen().settle();
  EXPECT_GT(player->synth.mixer.kit_tune[0], 0);
}

// The kit-wide buttons move every piece by 100 cents, never past the slider's ends.
TEST_F(Mixer_, TheKitButtonsMoveEveryPieceWithinTheTuningRange) {
  screen().click("กลอง");
  screen().click("จูนหนังกลอง");
  PerPiece<std::int32_t> tuned{};
  tuned[0] = -550;
  tuned[1] = 580;
  set_kit_tune(player->synth, tuned);
  screen().settle();
  screen().click("ทุ้มทั้งชุด");
  EXPECT_EQ(player->synth.mixer.kit_tune[0], -600);
  EXPECT_EQ(player->synth.mixer.kit_tune[2], -100);
  screen().click("แหลมทั้งชุด");
  screen().click("แหลมทั้งชุด");
  EXPECT_EQ(player->synth.mixer.kit_tune[1], 600);
  EXPECT_EQ(player->synth.mixer.kit_tune[2], 100);
  screen().click("รีเซ็ตทั้งชุด");
  EXPECT_EQ(player->synth.mixer.kit_tune, PerPiece<std::int32_t>{});
}

// Beside the title, where the row has room: what the strips do with a song that plays.
TEST_F(Mixer_, TheTitleRowSaysWhatTheStripsDoWhereThereIsRoom) {
  constexpr std::string_view hint = "ลากเพื่อปรับความดัง · EQ / FX = เปิด/ปิด · ปรับ FX = ปรับเอฟเฟกต์และค่าอื่นๆ ของช่อง";
  EXPECT_TRUE(screen().shows(hint));

  TestScreen idle{{}, {1920, 1080}};
  idle->settings.mixer.docked = true;
  open_mixer(idle);
  idle.screen().settle();
  EXPECT_TRUE(idle.screen().shows("เปิดเพลงเพื่อดูเครื่องดนตรีของเพลงนั้น"));
  // A narrow mixer keeps its row for the controls.
  TestScreen narrow{{}, {690, 560}};
  narrow->settings.mixer.docked = true;
  open_mixer(narrow);
  narrow.screen().settle();
  EXPECT_FALSE(narrow.screen().shows("เปิดเพลงเพื่อดูเครื่องดนตรีของเพลงนั้น"));
  EXPECT_TRUE(narrow.screen().shows("มิกเซอร์"));
}

// The drum source chips show in advanced mode whatever plays the drums, also a SoundFont.
TEST_F(Mixer_, TheDrumSourceChipsShowWithSoundFontDrums) {
  ASSERT_FALSE(uses_wav_drums(player));
  EXPECT_TRUE(screen().shows("ไฟล์ WAV"));
  EXPECT_TRUE(screen().shows("SoundFont"));
}

// With WAV drums the chip row of a kit of two pieces is wider than their strips: the section widens to hold
// it, so that its last chip neither runs into the buses' note nor lies beyond the strips' scrolling.
TEST_F(Mixer_, TheDrumSectionWidensToHoldItsChips) {
  player.folder.write("program/zov Drums/36 Kick.wav", "RIFF");
  toggle_wav_drums(player, true);
  ASSERT_TRUE(uses_wav_drums(player));
  screen().settle();
  const gui::Rect mix = screen().rect_of("ผสม SF");
  const gui::Rect buses = screen().rect_of("บัสกรุ๊ป: รวมเสียงเป็นกลุ่ม");
  EXPECT_LT(mix.right(), buses.left());
  screen().click("ผสม SF");
  EXPECT_TRUE(player->synth.rack.kit_mix);
}

// A genre's sound-font menu names each rack file as the rest of the program does, by the bank's own name.
TEST_F(Mixer_, AGenresSoundFontMenuNamesTheRacksFilesByTheirBanks) {
  fixtures::FontSketch bank;
  bank.name = "Temple Bells";
  const auto slot =
      load_soundfonts(player->synth, player.folder.write("bells_v2.sf2", fixtures::sound_font_file(bank)));
  ASSERT_TRUE(slot) << slot.error().message;
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  screen().right_click(screen().rect_of("5. ร็อค").center());
  EXPECT_TRUE(screen().shows("Temple Bells"));
  EXPECT_FALSE(screen().shows("bells_v2.sf2"));
  screen().click("Temple Bells");
  ASSERT_GT(player->settings.style.fonts.size(), 5u);
  EXPECT_EQ(player->settings.style.fonts[5], player->synth.rack.entries[*slot].path);
  // The pill's hover names it so too.
  screen().hover("5. ร็อค");
  screen().advance(1);
  EXPECT_TRUE(
      screen().shows("เลือกแนวเพลง: ทุกช่องจะใช้ SoundFont ประจำแนวนี้ · ซาวด์ฟอนต์ของแนวนี้: Temple Bells · "
                     "คลิกขวาเพื่อเลือกซาวด์ฟอนต์ของแนวนี้"));
}

// The frame keeps 16 points on either side, which the header's width already leaves out, and 4 above the
// title row, whose close button is its tallest control.
TEST_F(Mixer_, TheFrameKeepsSixteenPointsOnEitherSideAndFourAboveTheTitleRow) {
  player->settings.mixer.docked = false;
  screen().settle();
  ASSERT_TRUE(player->mixer_window.floating);
  const MixerWindow::Place window = *player->mixer_window.floating;
  const gui::Rect close = screen().rect_of("ปิดมิกเซอร์ (Ctrl+↓)");
  EXPECT_NEAR(window.right - close.right(), 16, 1);
  EXPECT_NEAR(close.top() - window.top, 4, 1);
  EXPECT_NEAR(fader(0).left() - 4 - window.left, 16, 1);
}

TEST_F(Mixer_, AStripsMenuLeadsToItsSoundOnTheRightPage) {
  screen().right_click(fader(1).center());
  screen().click("เสียงและ SoundFont ของแชนแนล…");
  ASSERT_TRUE(player->sound_windows.panel);
  EXPECT_EQ(player->sound_windows.panel->page, SoundPage::channels);
  EXPECT_FALSE(player->mixer_window.open);

  close_sound_panel(player);
  open_mixer(player);
  screen().settle();
  screen().right_click(fader(4).center());
  screen().click("ชุดกลองและ SoundFont กลอง…");
  ASSERT_TRUE(player->sound_windows.panel);
  EXPECT_EQ(player->sound_windows.panel->page, SoundPage::drums);
}

TEST_F(Mixer_, OpensFromTheCommandListOnlyInAdvancedMode) {
  EXPECT_EQ(command_label(player, Command::mixer), "ปิดมิกเซอร์");
  run_command(player, Command::mixer);
  EXPECT_FALSE(player->mixer_window.open);
  EXPECT_EQ(command_label(player, Command::mixer), "เปิดมิกเซอร์");
  EXPECT_THAT(matching_commands(player, "mixer"), testing::Contains(Command::mixer));
  player->settings.ui.advanced = false;
  EXPECT_THAT(matching_commands(player, "mixer"), testing::Not(testing::Contains(Command::mixer)));
  screen().press(gui::Key::up, {.ctrl = true});
  EXPECT_TRUE(player->mixer_window.open);
  screen().press(gui::Key::escape);
  EXPECT_FALSE(player->mixer_window.open);

  // It steps aside for the overlay unless it is kept.
  open_mixer(player);
  open_overlay(player, OverlayPage::about);
  player->mixer_window.open = true;
  EXPECT_EQ(mixer::mixer_place(player), mixer::MixerPlace::hidden);
  player->settings.mixer.keep = true;
  EXPECT_EQ(mixer::mixer_place(player), mixer::MixerPlace::docked);
}

// A pill's label is drawn twice for a bolder look: wherever the pill stands, between whole points or on one,
// the label comes out the same, not bold in one pill and plain in its neighbour.
TEST(MixerPills, LabelsAreEquallyBoldWhereverThePillStands) {
  std::vector<int> inked;
  for (const float offset : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
    gui::Harness screen(
        [&](gui::Ui& ui) {
          mixer::pill_switch(ui, gui::Rect::sized({10 + offset, 10}, {90, 24}), "pill", "ฮอลล์เล็ก", false, "");
        },
        {120, 50});
    screen.settle();
    const gui::Image image = screen.render();
    int count = 0;
    for (int y = 13; y < 31; ++y) {
      for (int x = 16; x < 94; ++x) {
        const auto [r, g, b, a] = image.at(x, y).straight();
        count += r + g + b > 300;
      }
    }
    inked.push_back(count);
  }
  EXPECT_GT(inked.front(), 20);
  EXPECT_THAT(inked, testing::Each(inked.front()));
}

// A strip's name shortens its long words, then shrinks to 9.5 points at the least, and then ends in "…"; a
// word of the table inside a longer one stays whole. What the band does not show whole its hover text has.
TEST(StripNames, ShrinkNoFurtherThanTheSmallestSizeAndThenEndInAnEllipsis) {
  struct Case {
    std::string_view name;
    float width;
    std::string_view text;
    float size;
    bool shortened;
  };
  const Case cases[] = {
      {"Flute", 70, "Flute", 12, false},
      {"Acoustic Grand Piano", 95, "Ac. Grand Piano", 12, true},
      {"Instruments", 200, "Instruments", 12, false},
      {"Instruments", 50, "Instrum…", 9.5f, true},
      {"Steel String Guitar Harmonics", 72, "Steel Str…", 9.5f, true},
  };
  std::vector<mixer::FittedName> fitted;
  gui::Harness screen([&](gui::Ui& ui) {
    fitted.clear();
    for (const Case& c : cases) fitted.push_back(mixer::fit_name(ui.painter(), c.name, c.width));
  });
  screen.settle();
  ASSERT_EQ(fitted.size(), std::size(cases));
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(testing::Message() << c.name << " in " << c.width);
    EXPECT_EQ(fitted[n].size, c.size);
    EXPECT_EQ(fitted[n].shortened, c.shortened);
    EXPECT_EQ(fitted[n].text.ends_with("…"), c.text.ends_with("…"));
    EXPECT_FALSE(fitted[n].text.ends_with(" …"));
    if (!c.text.ends_with("…")) {
      EXPECT_EQ(fitted[n].text, c.text);
    }
    EXPECT_EQ(std::string_view(mixer::name_tooltip(c.name, fitted[n], "Tip")),
              c.shortened ? fmt::format("{}\nTip", c.name) : std::string("Tip"));
  }
}

// The genre pills are drawn at one size; a name too long for its pill ends in "…" and its hover text has it.
TEST(MixerPills, ALongGenreNameEndsInAnEllipsisAtTheSizeOfItsNeighbours) {
  gui::Harness screen(
      [&](gui::Ui& ui) {
        mixer::genre_pill(ui, gui::Rect::sized({10, 10}, {70, 24}), "short", "1. Rock", false, "Tip");
        mixer::genre_pill(ui, gui::Rect::sized({90, 10}, {70, 24}), "long", "3. Phleng phuea chiwit", false,
                          "Tip");
      },
      {200, 50});
  screen.settle();
  const std::vector<std::string> texts = screen.texts();
  const auto found = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("…"); });
  ASSERT_NE(found, texts.end());
  const std::string cut = *found;
  EXPECT_TRUE(cut.starts_with("3. Ph"));
  EXPECT_NEAR(screen.rect_of(cut).height(), screen.rect_of("1. Rock").height(), 0.5f);
  screen.hover(cut);
  screen.advance(1);
  EXPECT_TRUE(screen.shows("3. Phleng phuea chiwit")) << testing::PrintToString(screen.texts());
}

// On a small screen the floating mixer reaches under the corner where the key and volume box stands. That box
// is part of the stage and comes anew with each song, yet the mixer stays over it and takes the clicks there.
// Starts the song file FILE of the test folder, of these bytes, with the docked mixer open once its
// recordings are read; gives whether it started.
bool sing_with_the_mixer(TestScreen& player, const std::string& id, const std::string& file,
                         const Bytes& bytes) {
  auto song = player.write_song(id);
  song.location = songdb::ZovLocation{player.folder.write(file, bytes)};
  player->settings.mixer.docked = true;
  if (!start_song(player, song)) return false;
  player.wait_for([&] { return !player->stems.job; });
  open_mixer(player);
  player.screen().settle();
  return true;
}

// A song whose recorded guitar plays the part of its one channel: the title row switches the recording, and
// with it the live strips and the badge on the channel it replaces.
TEST(LiveGuitarMixer, TheTitleRowSwitchesTheRecordedGuitar) {
  TestScreen player{{}, {1280, 780}};
  song::SongDoc doc = fixtures::song_doc({.id = "G1"});
  const Bytes tone = fixtures::wav_file(fixtures::sine_pcm(330, 48000, 20 * 48000), {.rate = 48000});
  doc.stems.push_back({.info = {.name = "Guitar", .ch = 0}, .audio = tone});
  ASSERT_TRUE(sing_with_the_mixer(player, "G1", "songs/G1.zov", fixtures::zov_file(doc)));
  gui::Harness& screen = player.screen();
  ASSERT_TRUE(screen.shows("เสียงอัดจริง: เปิด"));
  EXPECT_TRUE(screen.shows("กีต้าร์สด · เสียงอัดจริง"));
  EXPECT_TRUE(screen.shows("สดแทน"));

  screen.click("เสียงอัดจริง: เปิด");
  // Away from the switch, whose hover text names the badge.
  screen.hover(gui::Vec2{960, 20});
  screen.settle();
  EXPECT_FALSE(player->synth.stems.on);
  EXPECT_TRUE(screen.shows("เสียงอัดจริง: ปิด"));
  EXPECT_FALSE(screen.shows("สดแทน"));
  EXPECT_FALSE(screen.shows("กีต้าร์สด · เสียงอัดจริง"));

  screen.click("เสียงอัดจริง: ปิด");
  EXPECT_TRUE(player->synth.stems.on);

  const auto stem_gain = [&] { return player->synth.stems.levels[0].gain_db; };
  // A song's own gain for its stem lies between the faders' tenths, where a double click brings it back.
  player->stems.gains.at(0) = -3.27f;
  moves_through_the_core(screen, {"a stem's strip", gui::Target{stem_fader_tip}, stem_gain,
                                  [&](float db) {
                                    StemLevel level = player->synth.stems.levels[0];
                                    level.gain_db = db;
                                    set_stem_level(player->synth, 0, level);
                                  },
                                  player->stems.gains.at(0)});

  // The title's hint gives way to the switch.
  const gui::Rect hint =
      screen.rect_of("ลากเพื่อปรับความดัง · EQ / FX = เปิด/ปิด · ปรับ FX = ปรับเอฟเฟกต์และค่าอื่นๆ ของช่อง");
  EXPECT_LT(hint.right(), screen.rect_of("เสียงอัดจริง: เปิด").left());
}

// The mixer's title is strong, beside its icon.
TEST(FloatingMixer, ItsTitleIsStrong) {
  TestScreen player({}, {1280, 780});
  open_mixer(player);
  gui::Harness& screen = player.screen();
  screen.settle();
  const std::string title = fmt::format("{}  {}", icon::sliders, "มิกเซอร์");
  const float shown = screen.rect_of(title).width();
  const float strong = screen.ctx().fonts().measure(title, gui::bold(15)).x;
  const float plain = screen.ctx().fonts().measure(title, 15).x;
  EXPECT_LT(std::abs(shown - strong), std::abs(shown - plain)) << shown << " " << strong << " " << plain;
}

// The painted song's card keeps 5 points beside its buttons and 8 above them.
TEST(PaintedSongMixer, TheCardsButtonsStandFivePointsInAndEightDown) {
  TestScreen player;
  player->stems.guide_vocal = false;
  player->stems.painted_layout = song::ChannelLayout::mix;
  const gui::Rect card{{10, 10}, {130, 200}};
  gui::Harness screen([&](gui::Ui& ui) { mixer::painted_song_controls(player, ui, card); }, {200, 220});
  screen.settle();
  const gui::Rect guide = screen.rect_of("ร้องต้นฉบับ: ปิด");
  EXPECT_NEAR(guide.center().x, card.center().x, 0.5f);
  EXPECT_NEAR(guide.center().y, card.top() + 8 + 38 / 2.0f, 0.5f);
  EXPECT_NEAR(screen.rect_of("ล้างค่าอีคิว").center().y, card.top() + 8 + 44 + 38 / 2.0f, 0.5f);
}

// A painted song's EQ graph says on its title how its dots move.
TEST(PaintedSongMixer, TheEqGraphSaysHowToDragItsDots) {
  for (const auto size : {gui::Vec2{1920, 1080}, gui::Vec2{900, 560}}) {
    TestScreen player{{}, size};
    const Bytes tone = fixtures::wav_file(fixtures::sine_pcm(220, 44100, 12 * 44100), {.rate = 44100});
    ASSERT_TRUE(sing_with_the_mixer(player, "P1", "songs/P1.zovm",
                                    fixtures::zovm_file(fixtures::painted_song({.id = "P1"}, tone))));
    gui::Harness& screen = player.screen();
    if (const char* folder = std::getenv("ZOV_SHOTS"))
      screen.save_png(fmt::format("{}/painted_eq_{}.png", folder, size.x));
    EXPECT_TRUE(screen.shows_whole("อีคิวเพลง · ลากจุดบนกราฟ ซ้าย-ขวา = ความถี่ ขึ้น-ลง = ระดับ")) << size.x;
    if (size.x < 1920) continue;  // the lower half of the strips lies below a small screen
    // The grid of the other equalisers, 50 Hz to 10 kHz, and dots that tell how to drag them.
    EXPECT_TRUE(screen.shows_whole("5.0k")) << size.x;
    EXPECT_FALSE(screen.shows_whole("3.0k")) << size.x;
    const gui::Rect title = screen.rect_of("อีคิวเพลง · ลากจุดบนกราฟ ซ้าย-ขวา = ความถี่ ขึ้น-ลง = ระดับ");
    const gui::Rect fifty = screen.rect_of("50");
    const float left = title.left();
    const float top = title.center().y - 11 + 24;
    const float bottom = fifty.bottom() + 2;
    const float width = (fifty.left() - 2 - left) * std::log(1000.0f) / std::log(2.5f);
    const float low_dot =
        left + std::log(player->stems.painted_prefs.eq.freqs[0] / 20) / std::log(1000.0f) * width;
    screen.hover(gui::Vec2{low_dot, (top + bottom) / 2});
    EXPECT_TRUE(screen.shows("ลากจุดนี้: ซ้าย-ขวา = ความถี่")) << size.x;
  }
}

// The painted song's EQ title and its card's captions show whole inside their cards, in every language and at
// every strip width of normal and slim strips, on the strips' least height: the title at 11 points on as many
// as three rows, the captions and the note on as many as their room holds, cut only between words. In the
// slimmest strips the guide caption, too wide for two rows at its size, fills its button's height rather
// than two rows of tiny letters.
TEST(PaintedSongMixer, ItsTextsShowWholeInsideTheirCardsAtEveryStripWidth) {
  constexpr float height = 228;
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    player->stems.painted_layout = song::ChannelLayout::mix;
    for (const float strip : {44.0f, 50.0f, 56.0f, 64.0f, 74.0f, 84.0f}) {
      for (const bool on : {false, true}) {
        player->stems.guide_vocal = on;
        const gui::Rect eq{{10, 10}, {10 + 3 * strip + 6, 10 + height}};
        const gui::Rect card{{eq.right() + 3, 10}, {eq.right() + 3 + strip, 10 + height}};
        gui::Harness screen(
            [&](gui::Ui& ui) {
              ui.painter().fill(ui.max_rect(), gui::black);
              mixer::painted_song_eq(player, ui, eq);
              mixer::painted_song_controls(player, ui, card);
            },
            {card.right() + 10, height + 20});
        screen.settle();
        const std::string where = fmt::format("language {}, strip {}, guide {}", int(language), strip, on);
        const std::string title(tr("อีคิวเพลง · ลากจุดบนกราฟ ซ้าย-ขวา = ความถี่ ขึ้น-ลง = ระดับ"));
        const std::string guide(on ? tr("ร้องต้นฉบับ: เปิด") : tr("ร้องต้นฉบับ: ปิด"));
        const std::string reset(tr("ล้างค่าอีคิว"));
        const std::string note(tr("กำลังเตรียมเสียงเพลง…"));
        const gui::Rect inner = card.shrink({5, 5, 8, 8});
        const gui::Rect guide_button{inner.min, {inner.max.x, inner.min.y + 38}};
        const gui::Rect reset_button = guide_button.translate({0, 44});
        const gui::Rect below{{inner.min.x, reset_button.top() + 44}, inner.max};
        for (const auto& [text, room] : {std::pair{title, eq}, std::pair{guide, guide_button},
                                         std::pair{reset, reset_button}, std::pair{note, below}}) {
          EXPECT_TRUE(screen.shows_whole(text)) << text << ", " << where;
          const gui::Rect shown = screen.rect_of(text);
          EXPECT_TRUE(room.contains(shown))
              << text << " at " << shown.left() << ".." << shown.right() << " x " << shown.top() << ".."
              << shown.bottom() << ", " << where;
        }
        if (strip == 44) {
          EXPECT_GE(screen.rect_of(guide).height(), 0.75f * guide_button.height()) << where;
        }
        EXPECT_THAT(screen.split_texts(), testing::IsEmpty()) << where;
        if (const char* folder = std::getenv("ZOV_SHOTS"))
          screen.save_png(fmt::format("{}/painted_texts_{}_{}_{}.png", folder, int(language), strip, on));
      }
    }
  }
  use_language(config::Lang::thai);
}

// A song started under the floating mixer does not bring the stage's key box back over it: the box stands
// aside while the mixer is open, and the mixer's chips where the box would be take their clicks.
TEST(FloatingMixer, LiesOverTheKeyBoxOfASongStartedAfterIt) {
  TestScreen player({}, {900, 560});
  player->settings.ui.advanced = true;
  player->settings.style.preset = true;
  const songdb::Song song = player.write_song("band", band_music());
  open_mixer(player);
  player.screen().settle();
  ASSERT_EQ(mixer::mixer_place(player), mixer::MixerPlace::floating);
  start_song(player, song);
  player.advance(0.5);
  ASSERT_FALSE(player.screen().shows("KEY"));
  player.screen().click("8. วาไรตี้");
  EXPECT_EQ(current_genre(player), 8u);
}

// On the smallest window the floating mixer opens at its first place, the whole width less 16 points either
// side, 8 points below the top and at least 0.6 of the window high (its strips may ask for more), which
// leaves the bar free. In show mode it opens below the banner, which lies over every window, as tall as it
// was, and goes back up once show mode ends.
TEST(FloatingMixer, OpensAboveTheBarAndBelowTheShowModeBanner) {
  TestScreen player({}, {900, 560});
  open_mixer(player);
  gui::Harness& screen = player.screen();
  screen.settle();
  const auto place = [&] {
    const MixerWindow::Place& shown = player->mixer_window.floating.value();
    return gui::Rect{{shown.left, shown.top}, {shown.right, shown.bottom}};
  };
  EXPECT_EQ(place().min, (gui::Vec2{16, 8}));
  EXPECT_EQ(place().width(), 868);
  const float height = place().height();
  EXPECT_GE(height, 336);
  EXPECT_LT(place().bottom(), 560 - ui::bar_height);

  set_show_lock(player, true);
  screen.settle();
  const gui::Rect unlock = screen.rect_of("ปลดล็อก");
  EXPECT_GT(place().top(), unlock.bottom() + 6) << "the banner's frame lies over the mixer's title row";
  EXPECT_EQ(place().height(), height);
  EXPECT_LT(place().bottom(), 560 - ui::bar_height);
  EXPECT_TRUE(screen.shows("รีเซ็ตค่าเริ่มต้น"));

  set_show_lock(player, false);
  screen.settle();
  EXPECT_EQ(place().top(), 8);
}

TEST(MixerStrips, TheFullBandTestSongStandsInFamilyOrderWithAPictureOnEveryStrip) {
  TestApp player(
      {.settings = [](auto& settings) { settings.library.test_songs_added = false; }, .started = false});
  player.start();
  player.finish_starting();
  save(player);
  player.start({.song = "ZOVTEST3"});
  // The melody first, then keys, guitar, bass, strings, brass and the sax, as their families stand, once the
  // song has given every channel its program.
  const std::vector<std::size_t> family_order = {8, 0, 2, 1, 3, 4, 5};
  // The song holds until the bank has been read, which takes its own time on a busy machine.
  player.wait_for([&] { return !is_rack_loading(player->synth); });
  player.advance_until([&] { return ordered_channels(player) == family_order; }, 10);
  EXPECT_THAT(ordered_channels(player), ElementsAre(8, 0, 2, 1, 3, 4, 5));
  EXPECT_THAT(used_drum_pieces(player), ElementsAre(0, 1, 2, 7, 8, 4, 9, 5));
  const auto list = strip_sections(player, {});
  for (const auto& section : list.sections) {
    for (const auto& strip : section.strips) {
      if (strip.kind == MixerStripKind::channel || strip.kind == MixerStripKind::drum_piece) {
        EXPECT_TRUE(strip.icon.has_value()) << strip.name;
      }
    }
  }
}

// A skin recolours the strips that wear the palette's accent and dim text; a slot left unset keeps its
// default.
TEST(MixerStrips, WearTheColoursOfTheSkinInUse) {
  const auto tints = mixer::palette_tints(ui::skin_palette(config::Skin::songkran));
  EXPECT_EQ(tints.accent, 0x3EE0FFFFu);
  EXPECT_NE(tints.dim, StripTints{}.dim);
  ui::Palette unset;
  unset.accent = gui::transparent;
  EXPECT_EQ(mixer::palette_tints(unset).accent, StripTints{}.accent);
}

std::vector<std::filesystem::path> settings_seeds() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZOV_SETTINGS_SEEDS))
    files.push_back(entry.path());
  std::ranges::sort(files);
  return files;
}

// Whatever the settings file holds, the mixer opens on it, reads it within range and shows every tab; a
// stored tab past the last reads as the last.
TEST(MixerSettings, OpensOnOutOfRangeAndOddValues) {
  const auto files = settings_seeds();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string text(text_of(read_file(file.string()).value()));
    // A file that the settings reader refuses would only open the mixer on the defaults.
    const auto read = config::settings_from_json(text, {});
    ASSERT_TRUE(read.has_value()) << read.error().message;
    TestScreen player({.started = false}, {900, 560});
    player.folder.write("data/config.json", text);
    player.start();
    player.finish_starting();
    player.wait_for([&] { return !player->library.is_busy(); });
    const songdb::Song* song = player->library.db().song_by_uid("ZOVTEST3");
    ASSERT_TRUE(song);
    start_song(player, *song);
    player->settings.ui.advanced = true;
    open_mixer(player);
    EXPECT_LT(current_genre(player), genre_count);
    // What the engine is given is a number, within its range.
    const auto& desk = player->synth.mixer;
    for (const auto& strip : desk.channels) EXPECT_EQ(strip, strip.clamp());
    for (const auto& strip : desk.kit) EXPECT_EQ(strip, strip.clamp());
    for (const auto& group : desk.groups) EXPECT_EQ(group, group.clamp());
    for (const std::uint8_t tab : {0, 1, 2, 3, 7}) {
      ui::kept::mixer_tab.set(player.screen().ctx(), tab);
      player.advance(0.1);
      EXPECT_TRUE(player.screen().shows("สมจริง"));
    }
    EXPECT_EQ(ui::mixer::mixer_tab(player.screen().ctx()), 3u);
  }
}

}  // namespace
}  // namespace zov::player
