#include <gmock/gmock.h>

#include "window/painter_app.h"
#include "zov_fixtures/instruments.h"
#include "zov_gui/harness.h"
#include "zov_test/temp_folder.h"

namespace zov::painter {
namespace {

using synth::audio::Device;
using synth::audio::Direction;

// A sound card that takes whatever is played and plays nothing.
class QuietCard : public synth::audio::AudioBackend {
 public:
  Result<std::vector<Device>> devices(Direction) override {
    Device device{
        .name = "quiet", .is_default = true, .default_config = synth::audio::StreamConfig{48000, 2}};
    return std::vector{device};
  }
  // The callback is dropped when this returns, so nothing pulls samples from the player; the
  // stream only has to start without an error.
  Result<std::unique_ptr<synth::audio::BackendStream>> build(
      const Device&, const synth::audio::StreamConfig&, synth::audio::BufferRequest,
      std::unique_ptr<synth::audio::StreamCallback>) override {
    struct Stream : synth::audio::BackendStream {
      Result<> start() override { return {}; }
      std::uint32_t buffer_frames() const override { return 256; }
    };
    return std::unique_ptr<synth::audio::BackendStream>(std::make_unique<Stream>());
  }
};

TEST(PainterWindow, TakesASongFromFileToPaintedSong) {
  test::TempFolder folder;
  const auto wav =
      folder.write("เพลงทดสอบ.wav", fixtures::wav_file(fixtures::sine_pcm(440, 8000, 80000), {.rate = 8000}));
  QuietCard card;
  PainterApp app({}, card, {.out_path = folder / "out.zovm", .song = wav});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 820});
  EXPECT_TRUE(screen.shows("เพลงทดสอบ"));
  // 80000 frames at 8000 a second make ten seconds.
  EXPECT_TRUE(screen.shows("ความยาว: 0:10.000"));

  screen.click("3 เนื้อเพลง");
  app.painting.lyrics_text = "ฉัน|รัก\nyou";
  // The text is set behind the window's back, so the test has to rebuild the lines itself before
  // the painting step can count three pieces.
  rebuild_lines(app.painting);
  screen.click("4 ปาด");
  EXPECT_TRUE(screen.shows("ปาดแล้ว: 0 / 3"));
  // This press comes before playback on purpose: it must be refused and leave all three pieces for
  // the presses below.
  screen.press(gui::Key::space);
  EXPECT_TRUE(screen.shows("ต้องกดเล่นเพลงก่อน จึงจะปาดได้"));

  screen.press(gui::Key::p);
  for (int i = 0; i < 3; ++i) screen.press(gui::Key::space);
  EXPECT_TRUE(screen.shows("ปาดครบทุกชิ้นแล้ว ไปขั้นถัดไปเพื่อตรวจ"));

  screen.click("5 ตรวจและส่งออก");
  // The statement about rights to the song has to be ticked before the export button is used.
  screen.click("ฉันมีสิทธิ์ใช้เพลงนี้ (ผู้ทำต้องมีสิทธิ์ในเพลงที่นำมาทำ)");
  screen.click("ส่งออกเป็นไฟล์ .zovM…");
  EXPECT_TRUE(screen.shows(fmt::format("ส่งออกสำเร็จ: {}", folder / "out.zovm")));
  // The status already on screen changes with the language, without a second export.
  screen.click("English");
  EXPECT_TRUE(screen.shows(fmt::format("Exported: {}", folder / "out.zovm")));
  const auto song = song::PaintedSong::read_file(folder / "out.zovm");
  ASSERT_TRUE(song) << song.error().message;
  EXPECT_EQ(song->lyrics.lines.size(), 2u);
  // No title was typed, so it comes from the name of the audio file.
  EXPECT_EQ(song->meta.title, "เพลงทดสอบ");
}

TEST(PainterWindow, SpeaksTheChosenLanguage) {
  QuietCard card;
  PainterApp app({}, card, {});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 820});
  screen.click("English");
  EXPECT_TRUE(screen.shows("1 Song file"));
  screen.click("ລາວ");
  EXPECT_TRUE(screen.shows("ໂປຣແກຣມປາດເນື້ອ"));
}

TEST(PainterWindow, ReadsItsCommandLine) {
  const std::vector<std::string> arguments = {"a.mp3", "--out", "x.zovm", "b.mp3", "--out"};
  const auto start = parse_arguments(arguments);
  // The first plain argument is the song and a later one does not replace it. "x.zovm" is taken as
  // the value of "--out", but the second "--out" overrides it.
  EXPECT_EQ(start.song, "a.mp3");
  EXPECT_EQ(start.out_path, std::nullopt);  // the last "--out" names nothing
  EXPECT_EQ(parse_arguments(std::vector<std::string>{"--out", "x", "s"}).out_path, "x");
}

// A drag paints only the pieces it meets in view: one scrolled out of sight lies under whatever is drawn
// there.
TEST(PainterWindow, DragPaintsOnlyPiecesInView) {
  test::TempFolder folder;
  QuietCard card;
  PainterApp app({}, card,
                 {.song = folder.write(
                      "song.wav", fixtures::wav_file(fixtures::sine_pcm(440, 8000, 80000), {.rate = 8000}))});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 820});
  // Forty lines of one piece each are more than the window can show, so the list has to scroll.
  for (int line = 0; line < 40; ++line) app.painting.lyrics_text += fmt::format("w{:02}\n", line);
  rebuild_lines(app.painting);
  screen.click("4 ปาด");
  // Pieces are painted only while the song plays; without this the count of 0 further down would
  // prove nothing.
  screen.press(gui::Key::p);
  screen.settle();
  // Measured before scrolling, while both lines are in view, to work out later where a hidden line
  // would lie.
  const float line_height = screen.rect_of("w01").top() - screen.rect_of("w00").top();
  screen.wheel("w00", -6);
  screen.settle();
  ASSERT_FALSE(screen.find("w02"));
  // Looks for the first line still in view; w02 is known to be gone.
  int seen = 3;
  while (!screen.find(fmt::format("w{:02}", seen))) ++seen;

  // Pressed on a piece in view, then moved to where the third piece lies above the view.
  const gui::Vec2 pressed = screen.rect_of(fmt::format("w{:02}", seen)).center();
  screen.pointer_down(pressed);
  screen.step();
  // Going up by (seen - 2) lines lands where w02 would be drawn. If w05 is the first in view, that
  // is three lines higher.
  screen.hover(pressed - gui::Vec2{0, static_cast<float>(seen - 2) * line_height});
  screen.step();
  screen.pointer_up();
  EXPECT_EQ(app.painting.painted(), 0u);

  // Back at the top, the same gesture over visible pieces does paint, so the 0 above comes from
  // the scrolling.
  screen.wheel(pressed, 20);
  screen.settle();
  screen.drag("w00", "w02");
  EXPECT_EQ(app.painting.painted(), 3u);
}

TEST(PainterWindow, StaysOnTheFirstStepWithoutASong) {
  test::TempFolder folder;
  QuietCard card;
  PainterApp app({}, card, {.song = folder.write("bad.mp3", "no sound here")});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 820});
  EXPECT_TRUE(app.status_is_error);
  EXPECT_THAT(app.status_line(), testing::StartsWith("เปิดไฟล์ไม่ได้: "));
  // The later steps need a song, so the click must leave the window on step 0.
  screen.click("4 ปาด");
  EXPECT_EQ(app.step, 0u);
}

}  // namespace
}  // namespace zov::painter
