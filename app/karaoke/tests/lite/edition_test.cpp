#include <gmock/gmock.h>

#include "app/host.h"
#include "lite/lite_edition.h"
#include "zov_base/file.h"
#include "zov_test/temp_folder.h"

namespace zov::player::lite {
namespace {

TEST(LiteEdition, NamesTheOpenGlRendererByTheDriversTrimmedName) {
  const Host host;
  const LiteEdition edition(host);
  const struct {
    std::string_view adapter;
    std::string_view label;
  } cases[] = {
      {"", "OpenGL (SDL)"},
      {" \t \t", "OpenGL (SDL)"},
      {"  Test GPU \n", "OpenGL (SDL) · Test GPU"},
      {"GDI Generic", "OpenGL (SDL) · GDI Generic"},
  };
  for (const auto& [adapter, label] : cases) {
    EXPECT_EQ(edition.renderer_label(Renderer::opengl, adapter), label) << adapter;
  }
}

// The full player's marker of a renderer being tried stays while lite runs, and goes when lite's window
// fails, which lite answers with no restart.
TEST(LiteEdition, RemovesARenderersMarkerWhenItsWindowFailsAndNeverTriesAgain) {
  const test::TempFolder data;
  const Host host{.folders = {.data = data.path()}};
  LiteEdition edition(host);
  data.write("gpu_starting", "opengl");
  EXPECT_FALSE(edition.retry_after_window_failure("no GLX"));
  EXPECT_FALSE(exists(data / "gpu_starting"));
  EXPECT_FALSE(edition.retry_after_window_failure("no GLX"));
}

}  // namespace
}  // namespace zov::player::lite
