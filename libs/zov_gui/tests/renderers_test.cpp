// One scene drawn through each renderer: the screens must agree. These open real windows, and so need a
// screen.
#include <gmock/gmock.h>

#include <cstdlib>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "zov_base/text.h"
#include "zov_gui/os_window.h"
#include "zov_gui/runner.h"
#include "zov_gui/texture.h"
#include "zov_gui/ui.h"
#include "zov_platform/system_info.h"

namespace zov::gui {
namespace {

// Text in both scripts, translucent shapes, a smoothed and a blocky picture, and clips that cut through them.
void paint_scene(const Painter& painter, const Texture& smooth, const Texture& blocky,
                 std::string_view text) {
  painter.fill(Rect::everything(), Color::rgb(20, 40, 80));
  painter.box({{10, 10}, {220, 100}}, 14, Color::rgba(255, 120, 0, 128), {2, white});
  painter.image(smooth, {{150, 40}, {330, 170}});
  painter.image(blocky, {{240, 120}, {380, 200}});
  painter.clipped({{0, 0}, {140, 240}}).text({16, 110}, Anchor::left_top, text, 28, white);
  painter.clipped({{200, 180}, {300, 230}}).fill({{180, 170}, {320, 260}}, 20, Color::rgba(0, 200, 120, 200));
  painter.text({16, 200}, Anchor::left_top, "Karaoke ร้องเพลง", 18, Color::rgb(255, 176, 59));
}

Image stripes(int width, int height) {
  Image image = Image::filled(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      image.at(x, y) = Color::rgba(static_cast<std::uint8_t>(x * 255 / width), (x + y) % 2 ? 255 : 40,
                                   static_cast<std::uint8_t>(y * 255 / height), 255);
  }
  return image;
}

struct Shots {
  Result<> ran;
  std::map<OsWindow, Screenshot> windows;
  Vec2 size;  // of the main window, as the last frame saw it
  int frames = 0;
};

// The scene in a main window and a second one, grown once the textures have changed, and taken from the
// screen.
Shots draw_through(Backend backend) {
  const Texture smooth(stripes(16, 12));
  const Texture blocky(stripes(5, 3), Filter::nearest);
  const Vec2 grown{420, 260};
  Shots shots;
  const RunOptions options{.title = "renderers", .size = {380, 240}, .backend = backend};
  shots.ran = run(options, [&](const Startup&) {
    struct Scene : Program {
      std::function<void(Ui&)> frame;
      void ui(Ui& root) override { frame(root); }
    };
    auto scene = std::make_unique<Scene>();
    scene->frame = [&](Ui& root) {
      auto& ctx = root.ctx();
      // New glyphs reach the atlas as patches of a texture the renderer already holds.
      const auto text = ctx.frame_number() > 4 ? "น้ำที่ฝั่งนี้ Wg" : "abc";
      shots.size = root.input().window.size;
      // Asked again until it holds: a window manager may pass over a size asked for while it maps the window.
      if (ctx.frame_number() >= 6 && shots.size != grown) ctx.send(command::Size{grown});
      shots.frames = static_cast<int>(ctx.frame_number());
      const bool ready = shots.size == grown && ctx.frame_number() > 12;
      const auto draw = [&](Ui& ui) {
        paint_scene(ui.painter(), smooth, blocky, text);
        if (ready && !shots.windows.contains(ctx.current_window()) && ctx.frame_number() % 4 == 0)
          ctx.send(command::TakeScreenshot{});
        if (ui.input().screenshot) shots.windows[ctx.current_window()] = *ui.input().screenshot;
      };
      draw(root);
      os_window(ctx, "second", {.kind = "second", .title = "second", .size = {300, 200}}, draw);
      if (shots.windows.size() == 2 || ctx.frame_number() > 400) ctx.send(command::Close{});
      ctx.request_repaint();
    };
    return scene;
  });
  return shots;
}

// How many of the pixels differ by more than the tolerance in a channel, and the largest difference.
std::pair<int, int> differences(const Screenshot& a, const Screenshot& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return {a.width * a.height, 255};
  int differing = 0, largest = 0;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int pixel = 0;
    for (std::size_t channel = 0; channel < 3; ++channel)
      pixel = std::max(pixel, std::abs(a.rgba[i + channel] - b.rgba[i + channel]));
    differing += pixel > tolerance;
    largest = std::max(largest, pixel);
  }
  return {differing, largest};
}

// Where the system has no Vulkan loader, driver or device, the test says so and draws nothing. Any other
// failure is a fault.
bool no_vulkan_device(const Shots& shots) {
  if (shots.ran) return false;
  const auto& text = shots.ran.error().message;
  constexpr std::string_view missing[] = {"no graphics device", "no driver", "doesn't implement",
                                          "not available",      "libvulkan", "vulkan-1",
                                          "Vulkan Portability"};
  return text.starts_with("Vulkan: ") &&
         std::ranges::any_of(missing, [&](std::string_view word) { return contains(text, word); });
}

struct Renderers : testing::Test {
  void SetUp() override {
    if (platform::this_system() != platform::System::windows && !std::getenv("DISPLAY"))
      GTEST_SKIP() << "no screen";
#ifdef __SANITIZE_ADDRESS__
    // Mesa's Vulkan driver keeps a few blocks on threads of its own, which no disabler reaches and which it
    // unloads with their names: the leak check is made now, once for the whole process, before it loads.
    __lsan_do_leak_check();
#endif
  }
};

// The same scene through OpenGL, within a small tolerance: a smoothed picture may be sampled a step apart,
// but the edges of triangles fall on the same pixels.
void expect_as_opengl_draws(const Shots& shots) {
  const Shots opengl = draw_through(Backend::opengl);
  ASSERT_TRUE(opengl.ran) << opengl.ran.error().message;
  for (const Shots* each : {&shots, &opengl}) {
    ASSERT_EQ(each->windows.size(), 2u)
        << each->frames << " frames, the last on a window of " << each->size.x << " x " << each->size.y;
  }
  EXPECT_EQ(shots.windows.begin()->second.width, 420);  // the swapchain followed the window
  for (const auto& [window, shot] : shots.windows) {
    const auto [differing, largest] = differences(shot, opengl.windows.at(window), 8);
    EXPECT_LE(differing, shot.width * shot.height / 1000) << "largest difference " << largest;
    EXPECT_LE(largest, 48);
  }
}

TEST_F(Renderers, VulkanDrawsWhatOpenGLDraws) {
  const Shots vulkan = draw_through(Backend::vulkan);
  if (no_vulkan_device(vulkan)) GTEST_SKIP() << "no Vulkan device here: " << vulkan.ran.error().message;
  ASSERT_TRUE(vulkan.ran) << vulkan.ran.error().message;
  expect_as_opengl_draws(vulkan);
}

#ifdef _WIN32
TEST_F(Renderers, DirectX12DrawsWhatOpenGLDraws) {
  const Shots direct3d = draw_through(Backend::direct3d12);
  // As under Wine, where the software drivers give no Direct3D 12 device; a missing renderer is a fault
  // of the build.
  if (!direct3d.ran && contains(direct3d.ran.error().message, "D3D12CreateDevice"))
    GTEST_SKIP() << "no Direct3D 12 device here: " << direct3d.ran.error().message;
  ASSERT_TRUE(direct3d.ran) << direct3d.ran.error().message;
  expect_as_opengl_draws(direct3d);
}
#endif

// None removes the variable.
void set_environment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value ? value : "");
#else
  value ? setenv(name, value, 1) : unsetenv(name);
#endif
}

TEST_F(Renderers, AWindowThatVulkanCannotDrawIntoFailsWithAPlainText) {
  // Under Wine the variable would have to reach a loader outside the program.
  if (platform::this_system() == platform::System::windows)
    GTEST_SKIP() << "only where the loader is the program's";
  // Without a driver the loader finds no device, as on a PC whose graphics card has none.
  const char* const drivers = std::getenv("VK_ICD_FILENAMES");
  const std::string kept = drivers ? drivers : "";
  set_environment("VK_ICD_FILENAMES", "/nonexistent/driver.json");
  const Shots vulkan = draw_through(Backend::vulkan);
  set_environment("VK_ICD_FILENAMES", drivers ? kept.c_str() : nullptr);
  ASSERT_FALSE(vulkan.ran);
  EXPECT_THAT(vulkan.ran.error().message, testing::StartsWith("Vulkan: "));
}

}  // namespace
}  // namespace zov::gui
