#include "record/screen_recorder.h"

#include <gmock/gmock.h>

#include <thread>

#include "record/title_mark.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "zov_base/file.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;

TEST(ScreenRecorder, KeepsTheWindowsShapeAtMost1920Wide) {
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{2560, 1440}, {1920, 1080}}, {{1366, 768}, {1366, 768}}, {{1281, 721}, {1280, 720}}, {{3, 3}, {2, 2}}};
  for (const auto& [window, video] : cases)
    EXPECT_EQ(screenrec::output_size(window.first, window.second), video);
}

// Where the stamp changed a grey picture.
struct Box {
  int left = 1 << 30;
  int top = 1 << 30;
  int right = -1;
  int bottom = -1;
};

Box stamped_box(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 100);
  stamp_title(rgba, width, height);
  Box box;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rgba[(static_cast<std::size_t>(y) * width + x) * 4] == 100) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

TEST(ScreenRecorder, StampsTheTitleInTheLowerRightCorner) {
  // Scaled to the width: 300 x 40 at 1280 and above, 234 x 31 at 1000, 135 x 18 below 576.
  for (const auto& [width, box_width, box_height] :
       {std::tuple{1920, 300, 40}, {1000, 234, 31}, {500, 135, 18}}) {
    const auto box = stamped_box(width, 400);
    const int left = width - box_width - 6;
    const int top = 400 - box_height - 6;
    EXPECT_GE(box.left, left) << width;
    EXPECT_LE(box.right, left + box_width - 1) << width;
    EXPECT_GE(box.top, top) << width;
    EXPECT_LE(box.bottom, top + box_height - 1) << width;
    EXPECT_GT(box.right - box.left, box_width * 3 / 4) << width;
  }
  // The letters lie in columns 40 to 291 and rows 8 to 26 of the mask, their shadow within 36 to 297 and 3
  // to 33.
  const auto& mark = title_mark();
  for (int y = 0; y < TitleMark::height; ++y) {
    for (int x = 0; x < TitleMark::width; ++x) {
      if (mark.letters[y * TitleMark::width + x] > 0) {
        EXPECT_TRUE(x >= 40 && x <= 291 && y >= 8 && y <= 26);
      }
      if (mark.shadow[y * TitleMark::width + x] > 0) {
        EXPECT_TRUE(x >= 36 && x <= 297 && y >= 3 && y <= 33);
      }
    }
  }
  EXPECT_EQ(stamped_box(120, 30).right, -1);  // no room: no stamp
}

WindowPicture picture(int width, int height) {
  auto pixels = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) * height * 4, 90);
  return {.width = width, .height = height, .rgba = *pixels, .owner = pixels};
}

// Sends a picture, then after `gap` another, and closes the channel.
std::jthread window(Sender<WindowPicture> sender, std::chrono::milliseconds gap) {
  return std::jthread([sender = std::move(sender), gap]() mutable {
    sender.send(picture(64, 48));
    std::this_thread::sleep_for(gap);
    sender.send(picture(64, 48));
    std::this_thread::sleep_for(50ms);
    sender = {};
  });
}

// A window that stops painting for a second is filled with repeats of its last picture; they too stop at
// the file's limit, and the file is finished whole.
TEST(ScreenRecorder, StopsRepeatingFramesAtTheSizeLimit) {
  TestApp player;
  constexpr std::uint64_t header = 326;
  const auto measured = player.folder / "two frames.avi";
  auto [to_measured, from_measured] = make_channel<WindowPicture>(2);
  auto quick = window(std::move(to_measured), 0ms);
  test::must(screenrec::run(from_measured, player->synth.live, 48000, measured));
  quick.join();
  const auto frame = (test::must(file_info(measured)).size - header - 8) / 2 - 16;  // a chunk and its entry

  const auto path = player.folder / "long gap.avi";
  auto [sender, receiver] = make_channel<WindowPicture>(2);
  auto slow = window(std::move(sender), 1000ms);
  const auto saved =
      test::must(screenrec::run(receiver, player->synth.live, 48000, path, header + 3 * frame));
  slow.join();
  EXPECT_TRUE(saved.size_limited);
  EXPECT_LE(test::must(file_info(path)).size, header + 4 * (frame + 16) + 8);
  // Finished: the index follows the frames, and the header counts them.
  const auto file = test::must(read_file(path));
  EXPECT_NE(text_of(file).find("idx1"), std::string_view::npos);
  EXPECT_EQ(file[48], 4);
}

// Both reasons reach the host in a toast.
TEST(ScreenRecorder, TellsWhyItStoppedInTheHostsLanguage) {
  TestApp player;
  auto [sender, receiver] = make_channel<WindowPicture>(2);
  auto short_picture = picture(64, 48);
  short_picture.rgba = short_picture.rgba.first(64 * 47 * 4);
  sender.send(std::move(short_picture));
  sender = {};
  EXPECT_EQ(test::error_of(screenrec::run(receiver, player->synth.live, 48000, player.folder / "short.avi")),
            "ภาพหน้าจอมีขนาดไม่ถูกต้อง");

  // A thread that ended without its result, as by a panic.
  auto ended = std::make_unique<ScreenRecorder>();
  ended->live = &player->synth.live;
  EXPECT_EQ(test::error_of(stop_screen_recorder(std::move(ended))), "ตัวบันทึกหยุดทำงานกะทันหัน");
}

}  // namespace
}  // namespace zov::player
