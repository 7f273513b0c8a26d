#include "full/gpu_choice.h"

#include <gmock/gmock.h>

#include "zov_platform/system_info.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using enum GpuMode;
using testing::EndsWith;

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
    for (int frame = 0; frame < 4; ++frame) gpu.count_frame();
    EXPECT_FALSE(gpu.fallback_after_failure("a window that has worked needs no other renderer"));
  }
  EXPECT_EQ(reports, 0);
}

TEST_F(Gpu, EachStartThatDiesBeforeItsFourthFrameMovesOn) {
  for (const GpuMode mode : {direct3d12, vulkan, opengl, opengl}) {
    auto gpu = start();
    EXPECT_EQ(gpu.choose_backend(), mode);
    for (int frame = 0; frame < 3; ++frame) gpu.count_frame();
  }
  EXPECT_EQ(home.read("data/gpu_mode.txt"), "2");
  EXPECT_THAT(home.read("data/gpu.log"),
              EndsWith("with Vulkan crashed before the window showed: trying OpenGL\n"));
  EXPECT_EQ(reports, 3);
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
