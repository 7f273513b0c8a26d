#include <gmock/gmock.h>

#include "app/host.h"
#include "lite/lite_edition.h"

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

}  // namespace
}  // namespace zov::player::lite
