#include "full/gpu_choice.h"

#include <gmock/gmock.h>

#include <functional>

#include "report/picture_watch.h"
#include "zov_base/file.h"
#include "zov_platform/system_info.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using enum GpuMode;
using testing::EndsWith;

// The screen's start as the window runner goes through it: the window and its renderer open, the program
// starts, and its frames are shown, each frame's logic before its drawing.
void show_frames(GpuChoice& gpu, int frames) {
  gpu.window_opened();
  for (int frame = 0; frame < frames; ++frame) {
    gpu.count_frame();
    gpu.showing_frame();
  }
}
void show_first_frames(GpuChoice& gpu) { show_frames(gpu, 4); }

struct Gpu : testing::Test {
  GpuChoice start(std::vector<GpuMode> built = {direct3d12, vulkan, opengl}) {
    return {host, std::move(built)};
  }

  test::TempFolder home;
  int reports = 0;
  Host host = {.folders = {.data = home / "data"}, .write_report = [this](auto, auto) { ++reports; }};
};

TEST_F(Gpu, ReadsAnyModeFile) {
  const std::pair<const char*, GpuMode> cases[] = {{"7", opengl},      {" 1\n", vulkan},  {"+2", opengl},
                                                   {"-1", direct3d12}, {"x", direct3d12}, {"", direct3d12}};
  for (const auto& [text, mode] : cases) {
    home.write("data/gpu_mode.txt", text);
    auto gpu = start();
    EXPECT_EQ(gpu.choose_backend(), mode) << text;
    show_first_frames(gpu);
    EXPECT_FALSE(gpu.fallback_after_failure("a window that has worked needs no other renderer"));
  }
  EXPECT_EQ(reports, 0);
}

// Dying while the window and its renderer open, or while its first three frames are shown, is the screen's
// doing; the program's own start between them, and all from the fourth frame on, is not.
TEST_F(Gpu, OnlyAStartThatDiesInTheScreensOwnStartMovesOn) {
  const auto dies_opening = [](GpuChoice&) {};
  const auto dies_showing_first = [](GpuChoice& gpu) { show_frames(gpu, 1); };
  const auto dies_showing_third = [](GpuChoice& gpu) { show_frames(gpu, 3); };
  for (const auto& dies : {std::function<void(GpuChoice&)>(dies_opening), std::function(dies_showing_first),
                           std::function(dies_showing_third)}) {
    home.write("data/gpu_mode.txt", "0");
    remove_file(home / "data/gpu_starting");
    for (const GpuMode mode : {direct3d12, vulkan, opengl, opengl}) {
      auto gpu = start();
      EXPECT_EQ(gpu.choose_backend(), mode);
      dies(gpu);
    }
    EXPECT_EQ(home.read("data/gpu_mode.txt"), "2");
    EXPECT_THAT(home.read("data/gpu.log"),
                EndsWith("with Vulkan crashed before the window showed: trying OpenGL\n"));
  }
  EXPECT_EQ(reports, 9);

  const auto dies_starting = [](GpuChoice& gpu) { gpu.window_opened(); };
  const auto dies_later = [](GpuChoice& gpu) {
    show_frames(gpu, 6);  // later frames leave the disk alone
  };
  for (const auto& dies : {std::function<void(GpuChoice&)>(dies_starting), std::function(dies_later)}) {
    home.write("data/gpu_mode.txt", "0");
    home.write("data/gpu.log", "");
    remove_file(home / "data/gpu_starting");
    for (int run = 0; run < 2; ++run) {
      auto gpu = start();
      EXPECT_EQ(gpu.choose_backend(), direct3d12);
      dies(gpu);
      EXPECT_FALSE(exists(home / "data/gpu_starting"));
    }
    EXPECT_EQ(home.read("data/gpu_mode.txt"), "0");
    EXPECT_EQ(home.read("data/gpu.log"), "");
  }
  EXPECT_EQ(reports, 9);
}

// A picture that kills the decoder while the first frame is shown is the picture's fault; the choice stays,
// and the screen is tried again.
TEST_F(Gpu, ARunThatDiedReadingAPictureLeavesTheChoice) {
  home.write("data/gpu_mode.txt", "1");
  home.write("data/gpu_starting", "Vulkan");
  home.write("data/reading.txt", "/pictures/broken.gif\n");
  host.pictures = report::PictureWatch::open(home / "data");
  auto gpu = start();
  EXPECT_EQ(gpu.choose_backend(), vulkan);
  EXPECT_EQ(gpu.failed(), std::nullopt);
  EXPECT_EQ(home.read("data/gpu_mode.txt"), "1");
  EXPECT_THAT(
      home.read("data/gpu.log"),
      EndsWith("  the last start with Vulkan ended while it read the picture /pictures/broken.gif: Vulkan "
               "stays the choice\n"));
  EXPECT_EQ(reports, 0);
}

TEST_F(Gpu, AModeThatIsNotBuiltIsPassedOverInSilence) {
  auto gpu = start({direct3d12, opengl});
  gpu.choose_backend();
  EXPECT_TRUE(gpu.fallback_after_failure("no device"));
  EXPECT_EQ(home.read("data/gpu_mode.txt"), "2");

  home.write("data/gpu_mode.txt", "0");
  auto only_opengl = start({opengl});
  EXPECT_EQ(only_opengl.choose_backend(), opengl);
  EXPECT_FALSE(only_opengl.fallback_after_failure("too old"));
  EXPECT_THAT(home.read("data/gpu.log"),
              EndsWith("  OpenGL did not open either (too old): no other way left\n"));
  EXPECT_EQ(reports, 1);
}

// Without DirectX, a new PC starts with Vulkan, and a Vulkan that fails moves on to OpenGL.
TEST_F(Gpu, LinuxStartsWithVulkanAndFallsBackToOpenGL) {
  auto gpu = start({vulkan, opengl});
  EXPECT_EQ(gpu.choose_backend(), vulkan);
  EXPECT_EQ(home.read("data/gpu_starting"), "Vulkan");
  EXPECT_TRUE(gpu.fallback_after_failure("Vulkan: no graphics device can draw into this window"));
  EXPECT_EQ(home.read("data/gpu_mode.txt"), "2");
  EXPECT_THAT(
      home.read("data/gpu.log"),
      EndsWith(
          "  Vulkan did not open (Vulkan: no graphics device can draw into this window): trying OpenGL\n"));
  EXPECT_EQ(start({vulkan, opengl}).choose_backend(), opengl);
}

// A user may force DirectX 12 or Vulkan from outside, but not past OpenGL, nor to a mode that is not built.
TEST_F(Gpu, AForcedModeIsTakenInPlaceOfTheChosenOneButOpenGL) {
  const std::tuple<const char*, std::optional<std::string>, GpuMode> cases[] = {
      {"0", "vulkan", vulkan}, {"1", "dx12", direct3d12}, {"0", std::nullopt, direct3d12},
      {"1", "metal", vulkan},  {"2", "vulkan", opengl},   {"2", "dx12", opengl}};
  for (const auto& [stored, forced, drawn] : cases) {
    home.write("data/gpu_mode.txt", stored);
    GpuChoice gpu(host, {direct3d12, vulkan, opengl}, forced);
    gpu.choose_backend();
    EXPECT_EQ(gpu.drawn_with(), drawn) << stored << " " << forced.value_or("none");
    gpu.end_cleanly();
  }
  GpuChoice without_directx(host, {vulkan, opengl}, "dx12");
  home.write("data/gpu_mode.txt", "0");
  without_directx.choose_backend();
  EXPECT_EQ(without_directx.drawn_with(), vulkan);
}

// A PC on which one renderer fails to open its window, started until a window shows or nothing is left: the
// start after a failure sees the variables that the failed one left for it.
struct Machine {
  std::optional<GpuMode> drawn;
  std::optional<GpuMode> told_failed;
  int starts = 0;
};

Machine start_until_a_window_shows(const Host& host, std::optional<std::string> forced, GpuMode failing) {
  Machine machine;
  std::optional<std::string> failed;
  while (++machine.starts <= 4) {
    GpuChoice gpu(host, {direct3d12, vulkan, opengl}, forced, failed);
    gpu.choose_backend();
    if (gpu.drawn_with() != failing) {
      show_first_frames(gpu);
      machine.drawn = gpu.drawn_with();
      machine.told_failed = gpu.failed();
      gpu.end_cleanly();
      return machine;
    }
    if (!gpu.fallback_after_failure("no device")) return machine;
    for (const auto& [name, value] : gpu.restart_environment())
      (name == forcing_variable ? forced : failed) = value;
  }
  return machine;
}

// The failure is told of the renderer that was tried, the choice moves on from it, and one forced from
// outside never changes what is stored: the next start draws with the stored choice.
TEST_F(Gpu, AWindowThatDoesNotOpenMovesOnFromTheRendererTried) {
  struct Case {
    const char* stored;
    std::optional<std::string> forced;
    GpuMode failing;
    std::optional<GpuMode> drawn;
    const char* stored_after;
  };
  const std::optional<std::string> none;
  const Case cases[] = {
      {"0", none, direct3d12, vulkan, "1"},       {"0", none, vulkan, direct3d12, "0"},
      {"0", none, opengl, direct3d12, "0"},       {"1", none, direct3d12, vulkan, "1"},
      {"1", none, vulkan, opengl, "2"},           {"1", none, opengl, vulkan, "1"},
      {"2", none, direct3d12, opengl, "2"},       {"2", none, vulkan, opengl, "2"},
      {"2", none, opengl, std::nullopt, "2"},     {"0", "dx12", direct3d12, vulkan, "1"},
      {"0", "dx12", vulkan, direct3d12, "0"},     {"0", "dx12", opengl, direct3d12, "0"},
      {"1", "dx12", direct3d12, vulkan, "1"},     {"1", "dx12", vulkan, direct3d12, "1"},
      {"1", "dx12", opengl, direct3d12, "1"},     {"2", "dx12", direct3d12, opengl, "2"},
      {"2", "dx12", vulkan, opengl, "2"},         {"2", "dx12", opengl, std::nullopt, "2"},
      {"0", "vulkan", direct3d12, vulkan, "0"},   {"0", "vulkan", vulkan, direct3d12, "0"},
      {"0", "vulkan", opengl, vulkan, "0"},       {"1", "vulkan", direct3d12, vulkan, "1"},
      {"1", "vulkan", vulkan, opengl, "2"},       {"1", "vulkan", opengl, vulkan, "1"},
      {"2", "vulkan", direct3d12, opengl, "2"},   {"2", "vulkan", vulkan, opengl, "2"},
      {"2", "vulkan", opengl, std::nullopt, "2"},
  };
  for (const auto& [stored, forced, failing, drawn, stored_after] : cases) {
    const std::string name =
        fmt::format("stored {}, forced {}, {} fails", stored, forced.value_or("none"), name_of(failing));
    home.write("data/gpu_mode.txt", stored);
    home.write("data/gpu.log", "");
    const Machine machine = start_until_a_window_shows(host, forced, failing);
    EXPECT_EQ(machine.drawn, drawn) << name;
    EXPECT_EQ(home.read("data/gpu_mode.txt"), stored_after) << name;
    const std::string log = home.read("data/gpu.log");
    if (machine.starts == 1 && drawn) {
      EXPECT_EQ(log, "") << name;
      EXPECT_EQ(machine.told_failed, std::nullopt) << name;
    } else {
      EXPECT_THAT(log, testing::HasSubstr(fmt::format("  {} did not open", name_of(failing)))) << name;
      if (drawn) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(fmt::format("  {} did not open", name_of(*drawn)))))
            << name;
        EXPECT_EQ(machine.told_failed, failing) << name;
      }
    }
  }
}

TEST_F(Gpu, AForcedRendererThatCrashesLeavesTheStoredChoice) {
  home.write("data/gpu_mode.txt", "1");
  GpuChoice(host, {direct3d12, vulkan, opengl}, "dx12").choose_backend();  // and dies before its window shows
  GpuChoice next(host, {direct3d12, vulkan, opengl});
  EXPECT_EQ(next.choose_backend(), vulkan);
  EXPECT_EQ(next.failed(), direct3d12);
  EXPECT_EQ(home.read("data/gpu_mode.txt"), "1");
  EXPECT_THAT(home.read("data/gpu.log"),
              EndsWith("with DirectX 12 crashed before the window showed: Vulkan stays the choice\n"));
}

TEST_F(Gpu, EachSystemBuildsItsModesInTheOrderOfTrying) {
  const std::vector<GpuMode> expected = platform::this_system() == platform::System::windows
                                            ? std::vector{direct3d12, vulkan, opengl}
                                            : std::vector{vulkan, opengl};
  EXPECT_EQ(built_gpu_modes(), expected);
}

TEST_F(Gpu, DoesNotRestartWhenTheNextModeCannotBeStored) {
  home.write("data", "a file in the folder's place");
  auto gpu = start();
  gpu.choose_backend();
  EXPECT_FALSE(gpu.fallback_after_failure("no device"));
}

}  // namespace
}  // namespace zov::player
