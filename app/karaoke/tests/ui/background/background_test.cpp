/*
 * Checks the moving backgrounds in three layers: themes drawn to an image and compared pixel by
 * pixel, the slideshow's timing and choice of files, and the state that loads, fades and replaces
 * pictures. The state is driven by calling `update` once a frame with the wanted background.
 * Pictures are decoded on a worker, so a load started in one frame is taken in by a later one, and
 * the tests wait for the workers in between.
 */
#include <gtest/gtest.h>

#include "report/picture_watch.h"
#include "ui/background/background.h"
#include "ui/background/themes.h"
#include "ui/background/video.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_gui/harness.h"
#include "zov_media/picture.h"
#include "zov_test/temp_folder.h"

namespace zov::player::ui::background {
namespace {

using Kind = config::BgSource::Kind;

// Draws a single frame without a window. The harness runs the painting in `step`, so the step has
// to come before `render`.
gui::Image theme_picture(const ThemeFrame& frame, gui::Vec2 size = {320, 180}) {
  gui::Harness screen([&](gui::Ui& root) { paint_theme(root.painter(), {{0, 0}, size}, frame); }, size);
  screen.step();
  return screen.render();
}

// A failed ASSERT here ends only this helper and not the test that called it; GoogleTest also
// requires such a function to return void.
void write_picture(const std::string& path, int width, int height) {
  const media::Picture picture{
      .width = width, .height = height, .rgba = Bytes(static_cast<std::size_t>(width) * height * 4, 200)};
  ASSERT_TRUE(create_folders(std::string(path::parent(path))));
  ASSERT_TRUE(write_file(path, *media::encode_png(picture)));
}

TEST(Themes, AreTheSamePictureForTheSameInputsAndMoveWithTime) {
  for (int number = 0; number < theme_count; ++number) {
    const ThemeFrame frame{
        .number = static_cast<std::uint8_t>(number), .hue = 0.3f, .time = 12.5, .kick = 0.5f};
    const gui::Image first = theme_picture(frame);
    // Exact equality means that a theme may depend on nothing but its frame: a clock or random
    // number of its own would show up here.
    EXPECT_EQ(first.pixels, theme_picture(frame).pixels) << number;
    ThemeFrame later = frame;
    later.time += 2;
    EXPECT_NE(first.pixels, theme_picture(later).pixels) << number;
  }
}

TEST(Themes, NumbersPastTheLastDrawTheSnow) {
  const gui::Image snow = theme_picture({.number = 15, .time = 3});
  EXPECT_EQ(snow.pixels, theme_picture({.number = 20, .time = 3}).pixels);
  // 255 is the largest number that the field can hold, so a damaged or newer setting still draws
  // something.
  EXPECT_EQ(snow.pixels, theme_picture({.number = 255, .time = 3}).pixels);
}

TEST(Themes, HoldTheSpeedAndWrapTheHue) {
  // Speeds are held between 0.1 and 4, so 0 still moves and 9 runs no faster than 4. The time is
  // the same on both sides, leaving the speed as the only difference.
  EXPECT_EQ(theme_picture({.number = 6, .speed = 0, .time = 10}).pixels,
            theme_picture({.number = 6, .speed = 0.1f, .time = 10}).pixels);
  EXPECT_EQ(theme_picture({.number = 6, .speed = 9, .time = 10}).pixels,
            theme_picture({.number = 6, .speed = 4, .time = 10}).pixels);
  // Only the fraction of the hue counts, and below zero it wraps upwards: 1.3 is 0.3 and -0.2 is
  // 0.8.
  EXPECT_EQ(hsv_to_rgb(1.3f, 0.5f, 0.8f), hsv_to_rgb(0.3f, 0.5f, 0.8f));
  EXPECT_EQ(hsv_to_rgb(-0.2f, 0.5f, 0.8f), hsv_to_rgb(0.8f, 0.5f, 0.8f));
  EXPECT_EQ(hsv_to_rgb(0.5f, 1, 1, 0), gui::transparent);
  EXPECT_EQ(hsv_to_rgb(0, 1, 1), gui::Color::rgb(255, 0, 0));
}

TEST(Themes, CutTheirColoursDownToTheByte) {
  // Half of 255 is 127.5, which is cut to 127 where rounding would give 128.
  EXPECT_EQ(hsv_to_rgb(0, 0, 0.5f), gui::Color::rgb(127, 127, 127));
  // The colours are premultiplied, so white at half alpha holds 127 in all four channels.
  EXPECT_EQ(hsv_to_rgb(0, 0, 1, 0.5f), gui::Color::premultiplied(127, 127, 127, 127));
  EXPECT_EQ(hsv_to_rgb(0.5f, 0.5f, 1), gui::Color::rgb(127, 255, 255));
  // Three quarters of the way round lies midway between blue and magenta, so red is at half and
  // cut to 127.
  EXPECT_EQ(hsv_to_rgb(0.75f, 1, 1), gui::Color::rgb(127, 0, 255));
  EXPECT_EQ(hsv_to_rgb(2, 1, 1, 1.5f), gui::Color::rgb(255, 0, 0));
}

TEST(Themes, StayInsideTheirRectangle) {
  constexpr gui::Rect inside{{40, 30}, {200, 120}};
  for (int number = 0; number < theme_count; ++number) {
    gui::Harness screen(
        [&](gui::Ui& root) {
          paint_theme(root.painter(), inside,
                      {.number = static_cast<std::uint8_t>(number), .time = 7, .kick = 1});
        },
        {240, 150});
    screen.step();
    const gui::Image image = screen.render();
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // A pixel belongs to the rectangle by its centre, hence the half added to both
        // coordinates.
        if (inside.contains(gui::Vec2{x + 0.5f, y + 0.5f})) continue;
        // The corner at 0, 0 lies outside the rectangle and stands for the untouched screen.
        // ASSERT stops at the first stray pixel, which keeps the output short.
        ASSERT_EQ(image.at(x, y), image.at(0, 0)) << number << " at " << x << "," << y;
      }
    }
  }
}

TEST(Slideshow, WaitsAtLeastThreeSeconds) {
  for (const auto& [asked, wanted] : {std::pair{0u, 3.0}, {1u, 3.0}, {3u, 3.0}, {4u, 4.0}, {30u, 30.0}}) {
    EXPECT_EQ(slide_interval({.slide_secs = asked}), wanted) << asked;
  }
}

TEST(Slideshow, TakesThePicturesBelowTheFolderInPathOrder) {
  const test::TempFolder scratch;
  const auto folder = (scratch / "pictures");
  for (const auto* name :
       {"b.png", "a/c.jpg", "PHOTO.JPG", ".hidden.png", ".secret/d.png", "a.tiff", "notes.txt", "e.webp"}) {
    scratch.write(path::join("pictures", name), "");
  }
  std::vector<std::string> names;
  for (const auto& picture : scan_folder(folder)) names.push_back(*path::relative_to(picture, folder));
  // Capitals sort before small letters, so PHOTO.JPG leads. Hidden files, files in hidden folders
  // and types that are not shown are left out, while the case of the ending does not matter.
  EXPECT_EQ(names, (std::vector<std::string>{"PHOTO.JPG", path::join("a", "c.jpg"), "b.png", "e.webp"}));
  EXPECT_TRUE(scan_folder((scratch / "none")).empty());
}

// The state's steps, frame by frame on a clock of our own.
class BackgroundSteps : public ::testing::Test {
 protected:
  // Moves the screen's clock on before the update, so `seconds` is the time that fades and slides
  // see as passed. Gives the message for the host, if there is one.
  std::optional<std::string> frame(const config::Background& background, double seconds = 1.0 / 60) {
    screen.step(seconds);
    return update(state, screen.ctx(), background);
  }
  // Waits for the load in progress to end on its worker, then runs the frame that takes its result in.
  std::optional<std::string> until_loaded(const config::Background& background) {
    EXPECT_TRUE(wait_for_workers(std::chrono::minutes(1)));
    auto message = frame(background);
    EXPECT_FALSE(state.loading);
    return message;
  }
  // A picture that does not decode and one that does, in the scratch folder.
  struct BadAndFine {
    std::string broken;
    config::Background bad, fine;
  };
  BadAndFine bad_and_fine() {
    const auto broken = (scratch / "broken.jpg");
    scratch.write("broken.jpg", "not a picture");
    const auto good = (scratch / "good.png");
    write_picture(good, 4, 4);
    return {broken,
            {.source = {.kind = Kind::image, .path = broken}},
            {.source = {.kind = Kind::image, .path = good}}};
  }
  // The previous picture counts too, as it is still on the screen while it fades out.
  bool shows(const std::string& path) const {
    return (state.current && state.current->path == path) || (state.previous && state.previous->path == path);
  }

  test::TempFolder scratch;
  gui::Harness screen{[](gui::Ui&) {}, {64, 36}};
  State state;
};

TEST_F(BackgroundSteps, LoadsAPictureAndFadesItOutWhenThePictureGoes) {
  const auto file = (scratch / "room.png");
  write_picture(file, 8, 6);
  const config::Background picture{.source = {.kind = Kind::image, .path = file}};
  EXPECT_FALSE(frame(picture));
  EXPECT_FALSE(until_loaded(picture));
  ASSERT_TRUE(state.current);
  EXPECT_EQ(state.current->size, (gui::Vec2{8, 6}));

  frame({.source = {.kind = Kind::plain}});
  EXPECT_FALSE(state.current);
  ASSERT_TRUE(state.previous);
  // The fade is over within 1.1 s, after which the old picture is let go.
  frame({.source = {.kind = Kind::plain}}, 1.1);
  EXPECT_FALSE(state.previous);
}

// Whether the load has ended by the frame that leaves the picture or only after it, the picture never shows.
TEST_F(BackgroundSteps, APictureLeftWhileItLoadsNeverShows) {
  const auto room = (scratch / "room.png");
  const auto hall = (scratch / "hall.png");
  write_picture(room, 8, 6);
  write_picture(hall, 4, 4);
  const config::Background picture{.source = {.kind = Kind::image, .path = room}};
  const config::Background others[] = {
      {.source = {.kind = Kind::plain}},
      {.source = {.kind = Kind::image, .path = hall}},
      {.source = {.kind = Kind::video, .path = (scratch / "gone.mp4")}},
  };
  for (const bool ended_first : {true, false}) {
    for (const auto& other : others) {
      SCOPED_TRACE(testing::Message() << ended_first << " " << static_cast<int>(other.source.kind));
      // Each round starts from an empty state, so that nothing shown or remembered in the round
      // before can change this one.
      state = {};
      frame(picture);
      ASSERT_TRUE(state.loading);
      if (ended_first) {
        ASSERT_TRUE(wait_for_workers(std::chrono::minutes(1)));
      }
      // With the load ended first, its result is ready in the very frame that no longer wants it;
      // otherwise it arrives after the change.
      frame(other);
      EXPECT_FALSE(shows(room));
      ASSERT_TRUE(wait_for_workers(std::chrono::minutes(1)));
      // The late result is taken in by one of these frames, and that is where a picture no longer
      // wanted could slip onto the screen.
      for (int i = 0; i < 3; ++i) frame(other);
      EXPECT_FALSE(state.loading);
      EXPECT_FALSE(shows(room));
      if (other.source.kind == Kind::plain) {
        EXPECT_FALSE(state.current || state.previous);
      } else if (other.source.kind == Kind::image) {
        EXPECT_TRUE(shows(hall));
      }
    }
  }
}

TEST_F(BackgroundSteps, SaysOnceThatAPictureFailsAndTriesItAgainOnlyAfterAnother) {
  const auto [broken, bad, fine] = bad_and_fine();

  frame(bad);
  const auto message = until_loaded(bad);
  ASSERT_TRUE(message);
  EXPECT_NE(message->find(broken), std::string::npos) << *message;
  // The failure is remembered. Without that, the picture would be loaded and reported again frame
  // after frame.
  frame(bad);
  EXPECT_FALSE(state.loading) << "tried again at once";

  frame(fine);
  until_loaded(fine);
  frame(bad);
  EXPECT_TRUE(state.loading);
}

// The picture on the screen counts as another: between two turns of a broken picture the good one is wanted.
TEST_F(BackgroundSteps, TriesABrokenPictureAgainAfterThePictureOnTheScreenWasWanted) {
  [[maybe_unused]] const auto [broken, bad, fine] = bad_and_fine();
  frame(fine);
  until_loaded(fine);
  frame(bad);
  ASSERT_TRUE(until_loaded(bad));
  frame(fine);
  // The good picture is still on the screen and needs no load, so the failure has to be forgotten
  // because another picture is wanted and not because one was loaded.
  EXPECT_FALSE(state.loading);
  frame(bad);
  EXPECT_TRUE(state.loading);
}

TEST_F(BackgroundSteps, SaysThatAFolderHasNoPicturesOnlyOnce) {
  const auto folder = (scratch / "empty");
  ASSERT_TRUE(create_folders(folder));
  const config::Background show{.source = {.kind = Kind::folder, .path = folder}};
  // An empty folder needs no worker, so the message comes from the first frame already.
  const auto message = frame(show);
  ASSERT_TRUE(message);
  EXPECT_NE(message->find(folder), std::string::npos);
  EXPECT_FALSE(frame(show));
}

TEST_F(BackgroundSteps, MovesTheSlideshowOnAfterItsTime) {
  const auto folder = (scratch / "show");
  write_picture(path::join(folder, "1.png"), 2, 2);
  write_picture(path::join(folder, "2.png"), 3, 3);
  const config::Background show{.source = {.kind = Kind::folder, .path = folder}, .slide_secs = 4};
  frame(show);
  until_loaded(show);
  ASSERT_TRUE(state.current);
  EXPECT_EQ(path::file_name(state.current->path), "1.png");
  // Two seconds are short of the four asked for; the 2.1 that follow bring the sum past them.
  frame(show, 2);
  EXPECT_FALSE(state.loading);
  frame(show, 2.1);
  until_loaded(show);
  EXPECT_EQ(path::file_name(state.current->path), "2.png");
  // A due time of zero has already passed, so the next frame moves on, and after the last picture
  // the show starts over at the first.
  state.next_slide = 0;  // the "next picture" command
  frame(show);
  until_loaded(show);
  EXPECT_EQ(path::file_name(state.current->path), "1.png");
}

// What the run before died reading is passed over, and named: a picture gives way to the program's own, and a
// slideshow goes on at once to the next, each time its turn comes.
TEST_F(BackgroundSteps, PassesOverAPictureThatTheRunBeforeDiedReading) {
  const auto died = scratch / "show/1.png";
  write_picture(died, 2, 2);
  write_picture(scratch / "show/2.png", 3, 3);
  const auto studio = scratch / "studio.png";
  write_picture(studio, 4, 4);
  // The file names the picture that was being read when the last run ended, and it has to be there
  // before the watch opens.
  scratch.write("data/reading.txt", died + "\n");
  const auto watch = report::PictureWatch::open(scratch / "data");
  const std::string told = fmt::format("ข้ามรูป {}: ครั้งก่อนโปรแกรมปิดไปเองขณะอ่านรูปนี้", died);

  state.watch = watch;
  state.default_picture = studio;
  const config::Background picture{.source = {.kind = Kind::image, .path = died}};
  EXPECT_EQ(frame(picture), told);
  until_loaded(picture);
  ASSERT_TRUE(state.current);
  EXPECT_EQ(state.current->path, studio);
  EXPECT_FALSE(frame(picture));

  // Clearing the state also forgets that the host was told, so the same message comes once more.
  // The watch is handed over again and still knows the picture.
  state = {};
  state.watch = watch;
  const config::Background show{.source = {.kind = Kind::folder, .path = scratch / "show"}, .slide_secs = 4};
  EXPECT_EQ(frame(show), told);
  // This frame only tells of the picture passed over; the load of the next one starts in the frame
  // after.
  EXPECT_FALSE(state.loading);
  frame(show);
  until_loaded(show);
  ASSERT_TRUE(state.current);
  EXPECT_EQ(path::file_name(state.current->path), "2.png");
  // The turn of 1.png comes round again. It is passed over without a second message, and 2.png
  // stays on the screen.
  frame(show, 4.1);
  EXPECT_FALSE(state.loading);
  EXPECT_FALSE(frame(show));
  EXPECT_EQ(path::file_name(state.current->path), "2.png");
  EXPECT_FALSE(exists(scratch / "data/reading.txt"));
}

TEST_F(BackgroundSteps, AMissingVideoGivesWayToOurOwnMovingPictureWithoutAWord) {
  const config::Background video{.source = {.kind = Kind::video, .path = (scratch / "gone.mp4")}};
  EXPECT_FALSE(frame(video));
  ASSERT_TRUE(state.current);
  // The picture is marked as a video although no video is open: its texture is drawn by the
  // program, as its size shows.
  EXPECT_TRUE(state.current->is_video);
  EXPECT_FALSE(state.video);
  EXPECT_EQ(state.current->texture.size(), (gui::Vec2{builtin_width, builtin_height}));
  frame({.source = {.kind = Kind::plain}});
  EXPECT_FALSE(state.current);
}

TEST(Video, OurOwnMovingPictureLoopsEveryTwentySeconds) {
  const gui::Image start = builtin_frame(1.5);
  EXPECT_EQ(start.width, builtin_width);
  EXPECT_EQ(start.height, builtin_height);
  EXPECT_EQ(start.pixels, builtin_frame(21.5).pixels);
  // Times wrap at 20 seconds in both directions: 21.5 and -18.5 both come to 1.5.
  EXPECT_EQ(start.pixels, builtin_frame(-18.5).pixels);
  EXPECT_NE(start.pixels, builtin_frame(2.5).pixels);
  for (const gui::Color pixel : start.pixels) ASSERT_EQ(pixel.a, 255);
}

}  // namespace
}  // namespace zov::player::ui::background
