#include <gmock/gmock.h>

#include <set>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "app/app.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_model.h"
#include "i18n/language.h"
#include "library/library.h"
#include "midi/midi_in.h"
#include "midi/midi_io.h"
#include "midi/test_ports.h"
#include "report/picture_watch.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/stored_rack.h"
#include "synth/synth_control.h"
#include "ui/background/background.h"
#include "ui/background/background_ids.h"
#include "ui/stage/stage_ids.h"
#include "ui/style/style.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_gui/containers.h"
#include "zov_gui/fonts.h"
#include "zov_i18n/tr.h"
#include "zov_media/picture.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using testing::Contains;
using testing::Not;

// Whether what the page did in its frame asks for the window to close.
bool asks_to_close(const std::vector<gui::WindowCommand>& commands) {
  return std::ranges::any_of(commands, [](const gui::WindowCommand& command) {
    return std::holds_alternative<gui::command::Close>(command);
  });
}

class SettingsPage : public testing::Test {
 protected:
  explicit SettingsPage(const TestAppOptions& options = {}) : player(options) {}

  // Ctrl , opens the page on its first section.
  gui::Harness& open() {
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    return screen;
  }

  TestScreen player;
};

// The section's heading and the search results' heading in its place are plain, at 18 points.
TEST_F(SettingsPage, ItsHeadingsArePlain) {
  auto& screen = open();
  const auto is_plain = [&](std::string_view heading, int nth) {
    const float shown = screen.rect_of({heading, nth}).width();
    const float plain = screen.ctx().fonts().measure(heading, 18).x;
    const float strong = screen.ctx().fonts().measure(heading, gui::bold(18)).x;
    EXPECT_LT(std::abs(shown - plain), std::abs(shown - strong)) << heading << ": " << shown << " " << plain;
  };
  is_plain("ตั้งค่าทั่วไป", 1);  // the first is the section's own in the column
  screen.click("ค้นหาการตั้งค่า");
  screen.type("NCN zov");
  is_plain("ผลการค้นหาการตั้งค่า", 0);
}

TEST_F(SettingsPage, OpensByItsKeyAndFindsASettingFromAnyWord) {
  auto& screen = open();
  ASSERT_TRUE(player->overlay.open);
  EXPECT_TRUE(screen.shows("สิ่งที่ใช้บ่อยในการร้องทุกวัน"));

  screen.click("ค้นหาการตั้งค่า");
  screen.type("NCN zov");
  EXPECT_TRUE(screen.shows("ผลการค้นหาการตั้งค่า"));
  EXPECT_FALSE(screen.shows("อุปกรณ์เสียง"));
  screen.click({"คลังเพลง", 1});  // the row; the first is the section's own in the column
  EXPECT_EQ(player->overlay.open->settings_section, 1);
  EXPECT_TRUE(screen.shows("เพิ่มและสแกนเพลง"));
  EXPECT_FALSE(screen.shows("ncn"));
  EXPECT_FALSE(screen.shows("ผลการค้นหาการตั้งค่า"));
}

TEST_F(SettingsPage, KeepsTheDataFilesForAdvancedMode) {
  player->settings.ui.advanced = false;
  auto& screen = open();
  EXPECT_FALSE(screen.shows("ไฟล์ข้อมูล"));
  screen.click("ค้นหาการตั้งค่า");
  screen.type("config");
  EXPECT_TRUE(screen.shows("ไม่พบการตั้งค่าที่ตรงกัน"));
}

TEST_F(SettingsPage, RemovesAFolderButNotItsFiles) {
  const auto song = player.write_song("A1");
  player.scan_songs();
  ASSERT_EQ(player->library.db().sources().size(), 1U);
  auto& screen = open();
  screen.click("คลังเพลง");
  EXPECT_TRUE(screen.shows("1 เพลง  ·  "));
  // The folder's count follows a rescan that finds another song.
  player.write_song("A2");
  player.scan_songs();
  screen.settle();
  EXPECT_TRUE(screen.shows("2 เพลง  ·  "));
  screen.click("เอาออกจากคลัง (ไม่ลบไฟล์)");
  EXPECT_TRUE(player->library.db().sources().empty());
  EXPECT_TRUE(player->library.db().songs().empty());
  EXPECT_TRUE(is_file(songdb::main_path(song.location)));
  EXPECT_TRUE(screen.shows("ยังไม่มีโฟลเดอร์เพลง"));
}

// A job shows its progress though the scan card runs past the bottom of the page. Drawn alone, the section is
// never polled for the job's end, so the job's last step stays on it.
TEST_F(SettingsPage, ScrollsAJobsProgressIntoView) {
  player.write_song("A1");
  player.scan_songs();
  gui::Harness page(
      [&](gui::Ui& ui) {
        gui::scroll_area(ui, "section", {.max_height = 260},
                         [&](gui::Ui& cards) { ui::settings::library_section(cards, player.app()); });
      },
      {900, 280});
  page.settle();
  ASSERT_TRUE(page.shows("เพิ่มและสแกนเพลง"));
  test::must(player->library.start_scan(std::nullopt, false));
  page.settle();
  EXPECT_TRUE(page.shows("กำลังอ่านเพลง") || page.shows("กำลังค้นหาไฟล์เพลง") || page.shows("กำลังคัดเพลงซ้ำออก"))
      << testing::PrintToString(page.texts());
}

// A machine whose MIDI system cannot start says why on the MIDI card, not that no device is plugged in.
TEST(SettingsMidiCard, SaysWhyTheMidiSystemCannotStart) {
  TestPorts ports;
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.advanced = true; }, .started = false});
  player.host.midi = &ports;
  ports.fail_to_list("MidiInAlsa::initialize: error creating ALSA sequencer client object.");
  player.start();
  gui::Harness& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  screen.click("เสียงออก");
  const std::string said =
      "ระบบ MIDI ใช้ไม่ได้ — MidiInAlsa::initialize: error creating ALSA sequencer client object.";
  screen.hover(said);  // which scrolls it into view
  EXPECT_TRUE(screen.shows(said));
  EXPECT_FALSE(screen.shows("ไม่พบอุปกรณ์ MIDI"));
}

TEST_F(SettingsPage, ChoosesOneRecordingTypeAndGreysTheMp3QualityForTheOthers) {
  auto& screen = open();
  screen.click("เสียงออก");
  screen.click("WAV");
  screen.click("FLAC");
  EXPECT_EQ(player->settings.recording.format(), record::Format::flac);
  screen.click("256 kbps");  // greyed: nothing happens
  EXPECT_EQ(player->settings.recording.kbps, 192U);
  screen.click("MP3");
  screen.click("256 kbps");
  EXPECT_EQ(player->settings.recording.format(), record::Format::mp3);
  EXPECT_EQ(player->settings.recording.kbps, 256U);
}

// The test card plays at 48000 Hz alone: a rate it cannot take falls back to its own, and the page says so.
TEST_F(SettingsPage, SaysWhenTheAskedSampleRateCannotBeUsed) {
  auto& screen = open();
  screen.click("เสียงออก");
  screen.click("96000");
  EXPECT_EQ(player->settings.outputs.sample_rate, 96000U);
  EXPECT_EQ(player->synth.outputs.rate, 48000.0f);
  const std::string said = "ตอนนี้ใช้ 48000 Hz (ขอ 96000 Hz แต่ใช้ไม่ได้)";
  screen.hover(said);
  EXPECT_TRUE(screen.shows(said));

  screen.click("48000");
  EXPECT_TRUE(screen.shows("ตอนนี้ใช้ 48000 Hz"));
  EXPECT_FALSE(screen.shows(said));
}

// A forgotten control plays its notes again: every binding of its trigger goes, whatever it did.
TEST_F(SettingsPage, ForgetsEveryBindingOfAControl) {
  const config::Trigger knob{.kind = config::Trigger::Kind::cc, .ch = 0, .num = 7};
  const config::Trigger pad{.kind = config::Trigger::Kind::note, .ch = 9, .num = 36};
  using Kind = config::Action::Kind;
  player->settings.midi.binds = {
      {knob, {Kind::master_volume}}, {pad, {Kind::play_pause}}, {knob, {Kind::next}}};
  auto& screen = open();
  screen.click("เสียงออก");
  screen.hover("MIDI ช่อง 10 · โน้ต/แพด 36");
  // The forget buttons stand at the end of their rows, one under the other, whatever their rows say.
  const std::string_view forget = "เลิกใช้ปุ่มนี้ (ปุ่มจะกลับไปส่งเสียงโน้ตตามปกติ)";
  EXPECT_EQ(screen.rect_of({forget, 0}).right(), screen.rect_of({forget, 1}).right());
  const gui::Rect pad_text = screen.rect_of("MIDI ช่อง 10 · โน้ต/แพด 36");
  EXPECT_GT(screen.rect_of({forget, 1}).left(), pad_text.right() + 100);
  EXPECT_NEAR(screen.rect_of({forget, 1}).center().y, pad_text.center().y, 4);
  screen.click({forget, 0});
  ASSERT_EQ(player->settings.midi.binds.size(), 1U);
  EXPECT_EQ(player->settings.midi.binds[0].trigger, pad);
}

TEST_F(SettingsPage, TeachesOnlyWithAnInputOpen) {
  auto& screen = open();
  screen.click("เสียงออก");
  screen.click("สอน");
  EXPECT_FALSE(player->midi.learning);
  EXPECT_THAT(player.take_toasts(), Contains("! ยังไม่ได้เปิดอุปกรณ์ MIDI Input — เปิดสวิตช์ของอุปกรณ์ด้านบนก่อน"));
}

// A port that could not be opened again is still named, but the learn card says no input is open and does not
// wait for a signal.
TEST(SettingsMidiCard, TeachesOnlyWhileAPortIsReallyOpen) {
  TestPorts ports;
  TestScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.ui.advanced = true;
                           settings.midi.ins = {"Keys"};
                         },
                     .started = false});
  player.host.midi = &ports;
  player.start();
  ASSERT_TRUE(any_input_open(player->midi));
  ports.unplug("Keys");
  // which opens the inputs again
  open_midi_out(player.app(), "Module", show_pass(player.app(), LockedButton::sound_output).value());
  ASSERT_FALSE(any_input_open(player->midi));
  ASSERT_THAT(player->settings.midi.ins, testing::ElementsAre("Keys"));

  gui::Harness& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  screen.click("เสียงออก");
  screen.hover("ยังไม่ได้เปิดอุปกรณ์ MIDI Input ด้านบน (เปิดสวิตช์ของอุปกรณ์ก่อน)");
  EXPECT_FALSE(screen.shows("ยังไม่ได้รับสัญญาณ"));
  screen.click("สอน");
  EXPECT_FALSE(player->midi.learning);
  EXPECT_FALSE(player->midi.midi_in->learning);
  EXPECT_THAT(player.take_toasts(), Contains("! ยังไม่ได้เปิดอุปกรณ์ MIDI Input — เปิดสวิตช์ของอุปกรณ์ด้านบนก่อน"));
}

TEST_F(SettingsPage, ResetsTheSearchTimeOutToFiveSeconds) {
  auto& screen = open();
  screen.click("กลับเป็น 5 วินาที");
  EXPECT_EQ(player->settings.library.search_timeout_secs, 5U);
  screen.click("กลับเป็น 5 วินาที");   // now disabled
  screen.click("กลับเป็น 15 วินาที");  // the queue's is already 15: disabled too
  EXPECT_EQ(player->settings.library.queue_timeout_secs, 15U);
}

// The button says what it will do, and the notice after it what is now so, though both read alike in Thai.
TEST(SettingsPageSound, TellsThatTheProgramsOwnSoundIsInUse) {
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }});
  auto& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  player.take_toasts();
  // A bank that was not there at the start is let go with the rest: the host has chosen the program's own.
  player->synth.rack.absent.paths = {player.folder / "usb/bank.sf2"};
  screen.click("Use the program's sound");
  EXPECT_THAT(player.take_toasts(), Contains("Using the program's own sound"));
  use_language(config::Lang::thai);
  config::Settings saved;
  store_rack(player->synth, saved);
  EXPECT_THAT(saved.sounds.soundfonts,
              testing::ElementsAre(player.folder / "program/soundfonts/default.sf2"));
}

TEST_F(SettingsPage, CopiesTheSettingsFilesPath) {
  auto& screen = open();
  screen.click("ไฟล์ข้อมูล");
  screen.click({"คัดลอก", 0});
  EXPECT_EQ(screen.ctx().paste_text(), player.folder / "data/config.json");
}

// The reset keeps the settings file aside, writes the defaults and closes; the catalogue is still written
// on the way out, so that a folder removed before it stays removed.
TEST_F(SettingsPage, ResetsAfterTwoConfirmationsAndKeepsTheCatalogue) {
  player.write_song("A1");
  player.scan_songs();
  player->settings.lyrics.scale = 1.4f;
  save(player);
  const std::string before = player.folder.read("data/config.json");

  auto& screen = open();
  screen.click("คลังเพลง");
  screen.click("เอาออกจากคลัง (ไม่ลบไฟล์)");
  screen.click("รีเซ็ตโปรแกรม");
  screen.click("รีเซ็ตโปรแกรม…");
  screen.click("ใช่ ไปต่อ (1/2)");
  EXPECT_FALSE(asks_to_close(screen.take_commands()));
  screen.click("ยืนยัน รีเซ็ตเดี๋ยวนี้ (2/2)");
  EXPECT_TRUE(asks_to_close(screen.take_commands()));
  save(player);  // as the window closes
  player.wait_for([&] { return !player->library.is_writing(); });

  EXPECT_EQ(player.folder.read("data/config.json.before-reset"), before);
  Library written;
  ASSERT_TRUE(written.open(player.folder / "data"));
  EXPECT_TRUE(written.db().sources().empty());
  const auto defaults = config::settings_from_json(player.folder.read("data/config.json"), {});
  ASSERT_TRUE(defaults);
  EXPECT_FLOAT_EQ(defaults->lyrics.scale, 1);
}

// A settings file that cannot be written over: the reset says so, and the player stays open on its settings.
TEST_F(SettingsPage, TellsAResetThatCannotBeWrittenAndStaysOpen) {
  player->settings.lyrics.scale = 1.4f;
  save(player);
  const std::string before = player.folder.read("data/config.json");
  player.folder.write("data/config.json.tmp/in the way", "");
  auto& screen = open();
  screen.click("รีเซ็ตโปรแกรม");
  screen.click("รีเซ็ตโปรแกรม…");
  screen.click("ใช่ ไปต่อ (1/2)");
  screen.click("ยืนยัน รีเซ็ตเดี๋ยวนี้ (2/2)");
  EXPECT_FALSE(asks_to_close(screen.take_commands()));
  EXPECT_THAT(player.take_toasts(), Contains(testing::StartsWith("! บันทึกการตั้งค่าไม่ได้: ")));
  EXPECT_TRUE(screen.shows("รีเซ็ตโปรแกรม…"));
  EXPECT_FLOAT_EQ(player->settings.lyrics.scale, 1.4f);
  save(player);
  EXPECT_EQ(player.folder.read("data/config.json"), before);
}

// Show mode keeps the window shut, and its switch closes it; should the lock come on by another way while the
// window is open, the window's dangerous buttons are locked as its note says, each with the lock's toast: the
// reset at every step, even when the lock came on between them, and the removal of a folder.
TEST_F(SettingsPage, ShowModeLocksTheResetAndTheRemovalOfAFolder) {
  constexpr std::string_view locked = "! โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้";
  player.write_song("A1");
  player.scan_songs();
  auto& screen = open();
  screen.click("รีเซ็ตโปรแกรม");
  screen.click("รีเซ็ตโปรแกรม…");
  player->shell.show_lock = true;  // at the first confirmation
  screen.click("ใช่ ไปต่อ (1/2)");
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(locked));
  player->shell.show_lock = false;
  screen.click("ใช่ ไปต่อ (1/2)");
  player->shell.show_lock = true;
  screen.click("ยืนยัน รีเซ็ตเดี๋ยวนี้ (2/2)");
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(locked));
  screen.click("รีเซ็ตโปรแกรม…");
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(locked));
  EXPECT_FALSE(screen.shows("ใช่ ไปต่อ (1/2)"));
  EXPECT_FALSE(asks_to_close(screen.take_commands()));
  EXPECT_FALSE(player->settings_file.was_reset());
  EXPECT_FALSE(is_file(player.folder / "data/config.json.before-reset"));

  screen.click("คลังเพลง");
  screen.click("เอาออกจากคลัง (ไม่ลบไฟล์)");
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(locked));
  EXPECT_EQ(player->library.db().sources().size(), 1U);
}

TEST_F(SettingsPage, CancelsTheResetAtEitherStep) {
  auto& screen = open();
  screen.click("รีเซ็ตโปรแกรม");
  screen.click("รีเซ็ตโปรแกรม…");
  screen.click("ยกเลิก");
  screen.click("รีเซ็ตโปรแกรม…");
  screen.click("ใช่ ไปต่อ (1/2)");
  screen.click("ยกเลิก");
  EXPECT_TRUE(screen.shows("รีเซ็ตโปรแกรม…"));
  EXPECT_FALSE(player->settings_file.was_reset());
}

// Values edited by hand past what the controls offer are shown as they are and kept until the host changes
// them: every section is drawn over them, and the file the player writes still holds them.
TEST(SettingsPageValues, KeepsHandEditedValuesOutOfRangeUntilChanged) {
  TestScreen player({.started = false});
  player.folder.write("data/config.json",
                      text_of(read_file(ZOV_SETTINGS_SEEDS "/settings-page-out-of-range.json").value()));
  player.start();
  player.finish_starting();
  ASSERT_FLOAT_EQ(player->settings.lyrics.scale, 3);
  ASSERT_EQ(player->settings.recording.kbps, 160U);
  ASSERT_EQ(player->settings.skins.my_themes.size(), 1U);
  auto& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  player->settings.ui.advanced = true;
  for (std::uint8_t section = 0; section < 9; ++section) {
    player->overlay.open->settings_section = section;
    player.advance(0.1);
  }
  player->overlay.open->settings_section = 3;
  player.advance(0.1);
  screen.hover("300%");
  EXPECT_TRUE(screen.shows_whole("300%"));
  player->overlay.open->settings_section = 2;
  player.advance(0.1);
  screen.hover("320 kbps");
  for (const char* rate : {"128 kbps", "192 kbps", "256 kbps"}) EXPECT_TRUE(screen.shows_whole(rate));
  EXPECT_FLOAT_EQ(player->settings.lyrics.scale, 3);
  EXPECT_EQ(player->settings.recording.kbps, 160U);
  // Another change, so that the file is written again.
  player->settings.stage.show_clock = true;
  save(player.app());
  const auto saved = config::settings_from_json(player.folder.read("data/config.json"), {});
  ASSERT_TRUE(saved.has_value());
  ASSERT_TRUE(saved->stage.show_clock);
  EXPECT_FLOAT_EQ(saved->lyrics.scale, 3);
  EXPECT_EQ(saved->recording.kbps, 160U);
  EXPECT_EQ(saved->skins.my_themes, player->settings.skins.my_themes);
}

// The second click counts the songs it will delete, one song in the singular.
TEST(SettingsPageCheck, CountsTheSongsItWillDeleteInTheLanguageShown) {
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }});
  player->library.pending_check = songdb::CheckResult{
      {.name = "100008", .reasons = {"ไม่มีไฟล์เนื้อร้อง"}, .path = player.folder / "ncn/Song/100008.mid"}};
  auto& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  player->overlay.open->settings_section = 1;
  screen.settle();
  screen.click("Delete the original files too…");
  EXPECT_TRUE(screen.shows_whole("Confirm: delete 1 song for good"));
  use_language(config::Lang::thai);
}

// The pages' choice chips name their choice at the text size of the rows beside them.
TEST_F(SettingsPage, NamesAChipsChoiceAtTheRowsTextSize) {
  auto& screen = open();
  screen.settle();
  EXPECT_NEAR(screen.rect_of("คลาสสิก").height(), screen.rect_of("รูปแบบหน้าตา").height(), 0.5);
}

// On the key caps the left and right arrows are the icon font's, and the up and down arrows are as written.
TEST_F(SettingsPage, DrawsTheSideArrowsOfTheKeysFromTheIconFont) {
  auto& screen = open();
  screen.click("ปุ่มลัด");
  EXPECT_TRUE(screen.shows("↑"));
  screen.hover("ถอย / ข้าม 5 วินาที");
  EXPECT_TRUE(screen.shows("\uE06E"));
  EXPECT_TRUE(screen.shows("\uE06F"));
  EXPECT_FALSE(screen.shows("←"));
}

// The tile of the background in use shows its picture, as the screen has it.
TEST_F(SettingsPage, ShowsThePictureInUseOnItsTile) {
  const media::Picture red{.width = 64, .height = 36, .rgba = [] {
                             Bytes rgba;
                             for (int at = 0; at < 64 * 36; ++at) rgba.insert(rgba.end(), {230, 20, 20, 255});
                             return rgba;
                           }()};
  const std::string path = player.folder.write("pictures/red.png", media::encode_png(red).value());
  player->settings.stage.background.source = {.kind = config::BgSource::Kind::image, .path = path};
  auto& screen = open();
  player.wait_for([&] {
    screen.step();
    const auto* state = ui::kept::background.find(screen.ctx());
    return state && state->current && state->current->path == path;
  });
  player->overlay.open->settings_section = 4;
  screen.settle();
  const gui::Rect caption = screen.rect_of("รูปของฉัน…");
  const gui::Image shown = screen.render();
  const gui::Color middle =
      shown.at(static_cast<int>(caption.left() + 20), static_cast<int>(caption.top() - 12));
  EXPECT_GT(middle.r, 150);
  EXPECT_LT(middle.g, 80);
}

// Each of the two boxes of the lyrics' colours has lists of its own: the sung letters' list sets their colour
// and leaves that of the letters not yet sung.
TEST_F(SettingsPage, GivesTheSungLettersAColourListOfTheirOwn) {
  auto& screen = open();
  player->overlay.open->settings_section = 3;
  screen.settle();
  const config::Rgb unsung = player->settings.lyrics.colors.unsung;
  screen.click("เหลืองทอง");
  screen.click("ส้ม");
  EXPECT_EQ(player->settings.lyrics.colors.sung, (config::Rgb{0xff, 0x80, 0x00}));
  EXPECT_EQ(player->settings.lyrics.colors.unsung, unsung);
}

// The preview's word wears the sung borders as far as its sung letters go, 40 % of its width, and the borders
// of the letters still to sing from there: under the wipe's band up to 50 % as well.
TEST_F(SettingsPage, PreviewsTheSungBordersAsFarAsTheSungLetters) {
  config::LyricBorders borders{.normal = {.inner_color = {0, 0, 255}, .inner_width = 4, .shadow_width = 0},
                               .sung = {.inner_color = {255, 0, 0}, .inner_width = 4, .shadow_width = 0}};
  player->settings.lyrics.borders = borders;
  auto& screen = open();
  player->overlay.open->settings_section = 3;
  screen.settle();
  // The preview's word is the tallest of the page's samples; its rows hold nothing else in these colours, and
  // its outline stands as far out at both of its ends.
  gui::Rect rows = gui::Rect::nothing();
  for (int nth = 0; nth < 8; ++nth) {
    if (const auto found = screen.find({"ZOV_KARAOKE", nth}); found && found->height() > rows.height())
      rows = *found;
  }
  const gui::Image image = screen.render();
  const auto sung = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
  const auto unsung = [](int r, int g, int b) { return b > 200 && r < 60 && g < 60; };
  const int top = static_cast<int>(rows.top()) - 10;
  const int bottom = static_cast<int>(rows.bottom()) + 10;
  const auto is_at = [&](int x, int y, auto is) {
    const auto rgba = image.at(x, y).straight();
    return is(rgba[0], rgba[1], rgba[2]);
  };
  int left = image.width;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!is_at(x, y, sung) && !is_at(x, y, unsung)) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
    }
  }
  ASSERT_GT(right - left, 300);
  // The pixels of one colour in a band of the word's width.
  const auto pixels = [&](float from, float to, auto is) {
    int count = 0;
    for (int x = left + static_cast<int>(from * (right - left));
         x < left + static_cast<int>(to * (right - left)); ++x) {
      for (int y = top; y < bottom; ++y) count += is_at(x, y, is);
    }
    return count;
  };
  EXPECT_GT(pixels(0.05f, 0.38f, sung), 50);
  EXPECT_EQ(pixels(0.05f, 0.38f, unsung), 0);
  EXPECT_EQ(pixels(0.41f, 0.49f, sung), 0) << "the wipe's band";
  EXPECT_GT(pixels(0.41f, 0.49f, unsung), 20) << "the wipe's band";
  EXPECT_EQ(pixels(0.52f, 0.95f, sung), 0);
}

// The theme tiles pulse with the song's kick, as the themes do behind the lyrics.
TEST(SettingsThemeTiles, PulseWithTheKick) {
  TestApp player;
  const auto tiles = [&](float kick) {
    gui::Harness screen(
        [&](gui::Ui& ui) {
          ui::kept::kick_flash.set(ui.ctx(), kick);
          ui::settings::background_section(ui, player);
        },
        {1100, 1600});
    for (int frame = 0; frame < 3; ++frame) screen.step();
    return screen.render().pixels;
  };
  const auto still = tiles(0);
  EXPECT_TRUE(tiles(0) == still) << "the same frame drawn again";
  EXPECT_FALSE(tiles(1) == still) << "the tiles do not pulse";
}

// A card's one-point rim is a faint black on a light palette and a faint white on a dark one: on the dark one
// it stands out lighter than both the card and the page around it.
TEST(SettingsCard, RimsADarkCardInFaintWhite) {
  gui::Harness screen(
      [](gui::Ui& ui) {
        ui.space(20);
        ui.row([](gui::Ui& row) {
          row.space(20);
          ui::settings::card(row, [](gui::Ui& body) { body.mark("inside", body.take({120, 40})); });
        });
      },
      {240, 140});
  ui::set_palette(screen.ctx(), ui::skin_palette(config::Skin::classic));
  screen.settle();
  const gui::Rect inside = screen.marked("inside").at(0);
  const gui::Image image = screen.render();
  const int y = static_cast<int>(inside.center().y);
  const int rim = static_cast<int>(inside.left()) - 16;
  const auto channel_sum = [&](int x) {
    const auto rgba = image.at(x, y).straight();
    return rgba[0] + rgba[1] + rgba[2];
  };
  EXPECT_GT(channel_sum(rim), channel_sum(rim + 4) + 60);
  EXPECT_GT(channel_sum(rim), channel_sum(rim - 4) + 60);
}

// In every language the rows of the background and display sections fit their cards: the page keeps the width
// of its frame, so its key cap in the top corner stays where the general section has it, and their lists show
// their choice whole.
TEST(SettingsPageFit, BackgroundAndDisplayRowsFitTheirCards) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    const float right = screen.rect_of("Esc").right();
    player->overlay.open->settings_section = 4;
    screen.settle();
    screen.hover(std::string(tr("การวางรูป")));
    EXPECT_TRUE(screen.shows_whole(tr("เต็มจอ (ตัดส่วนเกิน)"))) << static_cast<int>(language);
    player->overlay.open->settings_section = 5;
    screen.settle();
    screen.hover(std::string(tr("ตำแหน่งที่จำไว้")));
    EXPECT_TRUE(screen.shows_whole(tr("จอที่หน้าต่างอยู่"))) << static_cast<int>(language);
    EXPECT_EQ(screen.rect_of("Esc").right(), right) << static_cast<int>(language);
    // A skin's name ends short of the three marks of its colours at its card's right.
    screen.hover(std::string(tr("สกินเทศกาล")));
    EXPECT_LE(screen.rect_of(std::string(tr("ตรุษจีน"))).width(), 96) << static_cast<int>(language);
  }
  use_language(config::Lang::thai);
}

// The three layout cards' descriptions are read at one size in every language: none is shrunk to fit its
// card.
TEST(SettingsPageFit, LayoutCardsDescribeTheirLayoutsAtOneSize) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    player->overlay.open->settings_section = 3;
    screen.settle();
    const float classic = screen.rect_of(std::string(tr("ค้าง 2 บรรทัด ร้องสลับบน / ล่าง"))).height();
    for (const char* description : {"ร้องบรรทัดกลาง จบแล้วเลื่อนขึ้น", "บรรทัดยาวเต็มจอ บนล่างบรรทัดละ 2 วรรค"}) {
      EXPECT_NEAR(screen.rect_of(std::string(tr(description))).height(), classic, 0.5)
          << static_cast<int>(language) << " " << tr(description);
    }
  }
  use_language(config::Lang::thai);
}

// On the smallest window every theme tile names its skin at one size, the name short of the tile's marks and
// the line under it short of the tile's edge, each ending in "…" where it would pass them.
TEST(SettingsPageFit, ThemeTilesNameEverySkinAtOneSize) {
  constexpr float tile_width = 150;
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                      {900, 560});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    player->overlay.open->settings_section = 5;
    screen.settle();
    // Down the page, over its cards, until the text shows.
    const auto scroll_to = [&](const std::string& text) {
      for (int notch = 0; notch < 40 && !screen.find(text); ++notch) screen.wheel(gui::Vec2{600, 380}, -1);
    };
    std::optional<float> height;
    for (std::uint8_t skin = 0; skin < 12; ++skin) {
      const std::string name(tr(ui::settings::skin_name(skin)));
      scroll_to(name);
      const gui::Rect shown = screen.rect_of(name);
      if (!height) height = shown.height();
      EXPECT_NEAR(shown.height(), *height, 0.5) << static_cast<int>(language) << " " << name;
      EXPECT_LE(shown.width(), tile_width - 54 + 0.5f) << static_cast<int>(language) << " " << name;
      if (const char* folder = std::getenv("ZOV_SHOTS"); folder && skin == 9)
        screen.save_png(fmt::format("{}/tiles_{}.png", folder, static_cast<int>(language)));
    }
    // The longest lines, on the festivals' tiles that now show.
    for (const char* line : {"วันเพ็ญเดือน 12", "ตามปฏิทินจีน"}) {
      EXPECT_LE(screen.rect_of(std::string(tr(line))).width(), tile_width - 16 + 0.5f)
          << static_cast<int>(language) << " " << tr(line);
    }
  }
  use_language(config::Lang::thai);
}

// The ordered themes take only the room of their tiles: with none saved, the switches follow the heading
// closely, where an empty row of tiles left a band as high as a row under it.
TEST(SettingsPageFit, NoOrderedThemeLeavesNoRoomUnderItsHeading) {
  const auto gap_under_heading = [](std::vector<config::MyTheme> themes) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.skins.my_themes = themes; }});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    player->overlay.open->settings_section = 5;
    screen.settle();
    const std::string switch_label = "เปลี่ยนสกินตามเทศกาลอัตโนมัติ";
    for (int notch = 0; notch < 40 && !screen.find(switch_label); ++notch)
      screen.wheel(gui::Vec2{600, 380}, -1);
    return screen.rect_of(switch_label).top() - screen.rect_of("ธีมที่สั่งทำ").bottom();
  };
  const float none = gap_under_heading({});
  const float one = gap_under_heading({config::MyTheme{.name = "งานวัด"}});
  constexpr float tile_height = 96;
  EXPECT_GE(one - none, tile_height) << "with none " << none << ", with one " << one;
}

// A description that ends in a key's name breaks its line before the name or after it, never inside it, as
// the general section's do in English on the smallest window.
TEST(SettingsPageFit, AKeysNameStaysWholeOnOneLine) {
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.ui.language = config::Lang::english; }},
      {900, 560});
  auto& screen = player.screen();
  screen.press(gui::Key::comma, gui::ctrl);
  for (const std::string description :
       {"Choose the sound file (SoundFont)", "The lead vocal in channel 9",
        "The control bar, mixer and other windows", "Not shown while a medley goes on"}) {
    screen.hover(description);
    const auto texts = screen.texts();
    const auto shown = std::ranges::find_if(
        texts, [&](const std::string& text) { return text.find(description) != std::string::npos; });
    ASSERT_NE(shown, texts.end()) << description;
    // Laid out again at the width that its rows took, it breaks where it broke on the screen.
    const gui::TextLayout rows =
        screen.ctx().fonts().layout(*shown, 12, gui::wrapped(screen.rect_of(description).width()));
    ASSERT_GT(rows.rows().size(), 1) << "the description does not wrap: " << *shown;
    const std::size_t key = shown->find_first_not_of(" \u00A0", shown->rfind("·") + 2);
    EXPECT_EQ(rows.row_of(key), rows.row_of(shown->size() - 1)) << *shown;
  }
  use_language(config::Lang::thai);
}

// Every section, scrolled from its top to its end in each language on the smallest window: no label, tile,
// chip or row is cut across a letter by the edge of what holds it; what does not fit ends in an ellipsis.
TEST(SettingsPageFit, NoTextIsCutAcrossALetter) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                      {900, 560});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    const gui::Vec2 in_page = screen.rect_of("Esc").right_center() + gui::Vec2{-24, 120};
    for (std::uint8_t section = 0; section < 9; ++section) {
      player->overlay.open->settings_section = section;
      screen.settle();
      std::set<std::string> cut;
      std::vector<std::string> before;
      for (int turn = 0; turn < 60; ++turn) {
        for (std::string& text : screen.cut_texts()) cut.insert(std::move(text));
        std::vector<std::string> now = screen.texts();
        if (now == before) break;
        before = std::move(now);
        screen.wheel(in_page, -4);
      }
      EXPECT_THAT(cut, testing::IsEmpty()) << "section " << int{section} << " language " << int(language);
    }
  }
  use_language(config::Lang::thai);
}

// The right edge of the window's frame: the first pixel of its border's blue right of the header's key cap.
int frame_right(gui::Harness& screen) {
  const gui::Rect cap = screen.rect_of("Esc");
  const gui::Image image = screen.render();
  const int y = static_cast<int>(cap.center().y);
  for (int x = static_cast<int>(cap.right()) + 1; x < image.width; ++x) {
    const gui::Color pixel = image.at(x, y);
    if (pixel.b > 150 && pixel.r < 120) return x;
  }
  return -1;
}

// A page may gain a scroll bar after its first frame: no row may keep the width it had then, or the window
// would grow past its frame in that section.
TEST(SettingsPageFit, EverySectionKeepsTheWindowsWidth) {
  for (const gui::Vec2 size : {gui::Vec2{900, 560}, gui::Vec2{1920, 1080}}) {
    for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
      TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      auto& screen = player.screen();
      screen.press(gui::Key::comma, gui::ctrl);
      screen.settle();
      const int right = frame_right(screen);
      ASSERT_GT(right, 0) << "no frame found";
      for (std::uint8_t section = 1; section < 9; ++section) {
        player->overlay.open->settings_section = section;
        screen.settle();
        EXPECT_EQ(frame_right(screen), right) << "section " << int{section} << " language "
                                              << static_cast<int>(language) << " width " << size.x;
      }
    }
  }
  use_language(config::Lang::thai);
}

// A picture of one colour, as the player's own pictures are stored.
Bytes one_colour_jpeg(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  media::Picture picture{.width = 64, .height = 36};
  for (int at = 0; at < picture.width * picture.height; ++at) {
    for (const std::uint8_t part : {red, green, blue, std::uint8_t{255}}) picture.rgba.push_back(part);
  }
  return media::encode_jpeg(picture, 95).value();
}

// The gallery's pictures and the themes below them are numbered alike: a click on the first picture takes the
// picture, not the first theme. Its tiles are as wide as the source tiles above them, five a row: the fifth
// picture begins the second row, under the slideshow tile. A damaged picture is left out, and told.
TEST_F(SettingsPage, TakesTheGalleryPictureClickedAndNotTheThemeOfItsNumber) {
  std::vector<std::string> pictures;
  for (int number = 1; number <= 5; ++number) {
    pictures.push_back(player.folder.write(fmt::format("program/background/gallery/lake{}.jpg", number),
                                           one_colour_jpeg(20, 90, 200)));
  }
  const auto broken = player.folder.write("program/background/gallery/broken.jpg", "\xff\xd8\xff");
  auto& screen = open();
  player.take_toasts();
  player->overlay.open->settings_section = 4;
  // Read on a worker, the gallery shows once it has been read.
  ASSERT_TRUE(player.advance_until([&] { return screen.shows("แสดงภาพทั้งหมด (5 ภาพ)"); }));
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 1U);
  EXPECT_THAT(toasts[0], testing::StartsWith(fmt::format("! ใช้รูปพื้นหลังนี้ไม่ได้ — {}: ", broken)));
  screen.click("แสดงภาพทั้งหมด (5 ภาพ)");
  const gui::Rect plain = screen.rect_of("สีล้วน");
  const float step = screen.rect_of("รูปของฉัน…").left() - plain.left();
  const float width = step - 10;
  const float height = std::round(width * 9 / 16);
  const gui::Vec2 slideshow = screen.rect_of("สไลด์โชว์ทุกภาพ").center() - gui::Vec2{0, 13};
  EXPECT_NEAR(slideshow.x, plain.left() + width / 2, 3);  // the label, centred on the tile
  screen.click(slideshow + gui::Vec2{step, 0});
  EXPECT_EQ(player->settings.stage.background.source,
            (config::BgSource{config::BgSource::Kind::image, pictures[0]}));
  screen.click(slideshow + gui::Vec2{0, height + 10});
  EXPECT_EQ(player->settings.stage.background.source,
            (config::BgSource{config::BgSource::Kind::image, pictures[4]}));
}

#ifndef _WIN32
// A picture whose reading does not end holds the gallery's worker and not the page, which draws meanwhile and
// shows the gallery once the reading has ended. The list of pictures being read is a named pipe here: the
// worker's first read waits at it until the test opens its other end.
TEST_F(SettingsPage, DrawsWhileTheGalleryIsBeingRead) {
  player.folder.write("program/background/gallery/lake.jpg", one_colour_jpeg(20, 90, 200));
  const std::string data = player.folder / "watched";
  test::must(create_folders(data));
  player.host.pictures = report::PictureWatch::open(data);
  const std::string listed = path::join(data, report::reading_marker_name);
  ASSERT_EQ(mkfifo(listed.c_str(), 0600), 0);
  auto& screen = open();
  player->overlay.open->settings_section = 4;
  screen.settle();
  EXPECT_TRUE(screen.shows("สีล้วน"));
  EXPECT_FALSE(screen.shows("แสดงภาพทั้งหมด (1 ภาพ)"));

  // Held open, so that each line the worker writes lies in the pipe until the end.
  const int reader = ::open(listed.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(player.advance_until([&] { return screen.shows("แสดงภาพทั้งหมด (1 ภาพ)"); }));
  ::close(reader);
}
#endif

// The MIDI input's channel list is 96 points wide, and wider only where a language's choice needs it to show
// whole ("Keep the channel").
TEST(SettingsPageFit, TheMidiChannelChoiceFitsItsList) {
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    TestScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    auto& screen = player.screen();
    screen.press(gui::Key::comma, gui::ctrl);
    screen.click(std::string(tr("เสียงออก")));
    screen.hover(std::string(tr("MIDI Input")));
    EXPECT_TRUE(screen.shows_whole(tr("ช่องเดิม"))) << static_cast<int>(language);
    const float width =
        screen
            .rect_of(std::string(tr("ย้ายทุกโน้ตจากอุปกรณ์ที่ฟังอยู่ไปช่องเดียว เช่น ช่อง 16 "
                                    "ที่เพลงมักไม่ใช้ (กลองไฟฟ้าส่วนใหญ่ใช้ช่อง 10 อยู่แล้ว เลือก ช่องเดิม)")))
            .width();
    if (language == config::Lang::english) {
      EXPECT_GT(width, 96);
    } else {
      EXPECT_EQ(width, 96) << static_cast<int>(language);
    }
  }
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
