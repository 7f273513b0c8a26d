#include <gmock/gmock.h>

#include <future>

#include "window/studio_app.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"
#include "zov_gui/harness.h"
#include "zov_test/temp_folder.h"

namespace zov::studio {
namespace {

// The run goes on a worker: frames go by until it has ended, however slow the machine is today.
void run_to_the_end(gui::Harness& screen, DodoverozApp& app) {
  for (const double give_up = steady_seconds() + 120; app.batch.is_running() && steady_seconds() < give_up;) {
    screen.advance(0.05);
  }
  ASSERT_FALSE(app.batch.is_running());
  screen.settle();
}

TEST(StudioWindow, TellsWhyARunDoesNotStart) {
  DodoverozApp app({});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 900});
  screen.click("เริ่มแปลงเป็นไฟล์ .zov");
  EXPECT_TRUE(screen.shows("ไม่พบโฟลเดอร์ต้นฉบับ"));
  EXPECT_EQ(app.batch.report.text(), "ไม่พบโฟลเดอร์: ");
}

TEST(StudioWindow, ConvertsAFolderAndKeepsItsChoices) {
  test::TempFolder folder;
  fixtures::write_ncn_song(folder / "NCN");
  const toolshell::Host host{.data_folder = folder / "data"};
  {
    DodoverozApp app(host);
    app.choices.source = folder / "NCN";
    app.choices.with_mix = false;
    gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 900});
    EXPECT_TRUE(screen.shows(fmt::format("ผลลัพธ์จะอยู่ที่:  {}", folder / "NCN_ZOV")));
    screen.click("เริ่มแปลงเป็นไฟล์ .zov");
    run_to_the_end(screen, app);
    EXPECT_EQ(app.batch.report.count(toolshell::RowKind::success), 1u);
    EXPECT_TRUE(screen.shows("เสร็จแล้ว  (1/1)"));
  }
  DodoverozApp again(host);
  EXPECT_EQ(again.choices.source, folder / "NCN");
  EXPECT_FALSE(again.choices.with_mix);
  EXPECT_EQ(std::ranges::count(folder.read("data/studio.txt"), '\n'), 8);
}

// The run starts once the page is drawn, so that the frame of the click shows the window idle throughout:
// never the start button over a progress card that says it is converting.
TEST(StudioWindow, TheFrameOfTheStartClickShowsOneStateThroughout) {
  test::TempFolder folder;
  fixtures::write_ncn_song(folder / "NCN");
  DodoverozApp app({.data_folder = folder / "data"});
  app.choices.source = folder / "NCN";
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 900});
  const gui::Rect start = screen.rect_of("เริ่มแปลงเป็นไฟล์ .zov");
  screen.pointer_down(start.center());
  screen.next_input().events.emplace_back(
      gui::PointerButtonEvent{start.center(), gui::PointerButton::primary, false});
  screen.step();
  EXPECT_TRUE(app.batch.is_running());
  EXPECT_TRUE(screen.shows("เริ่มแปลงเป็นไฟล์ .zov"));
  EXPECT_FALSE(screen.shows("กำลังแปลง…"));
  run_to_the_end(screen, app);
}

// A pick in the folders' card opens its dialog while the page is drawn; the stem card's buttons, drawn after
// it, are still shown as the frame found them, and greyed from the next frame on.
TEST(StudioWindow, TheFrameOfAPickShowsEveryPickButtonAsItWas) {
  std::promise<void> answer;
  const std::shared_future<void> answered = answer.get_future().share();
  DodoverozApp app({.dialogs = [answered](const platform::DialogRequest&) {
    answered.wait();
    return std::vector<std::string>{};
  }});
  gui::Harness screen([&](gui::Ui& ui) { app.ui(ui); }, {1000, 900});
  const gui::Rect stem = screen.rect_of("เลือกเพลง .zov…");
  const auto stem_pixels = [&] {
    const gui::Image picture = screen.render();
    std::vector<gui::Color> pixels;
    for (int y = static_cast<int>(stem.top()); y < static_cast<int>(stem.bottom()); ++y) {
      for (int x = static_cast<int>(stem.left()); x < static_cast<int>(stem.right()); ++x) {
        pixels.push_back(picture.at(x, y));
      }
    }
    return pixels;
  };
  const auto idle = stem_pixels();

  const gui::Rect pick = screen.rect_of({"เลือกโฟลเดอร์…", 0});
  screen.pointer_down(pick.center());
  screen.next_input().events.emplace_back(
      gui::PointerButtonEvent{pick.center(), gui::PointerButton::primary, false});
  screen.step();
  EXPECT_TRUE(app.dialog.is_open());
  EXPECT_TRUE(stem_pixels() == idle);
  screen.step();
  EXPECT_FALSE(stem_pixels() == idle);
  answer.set_value();
}

}  // namespace
}  // namespace zov::studio
