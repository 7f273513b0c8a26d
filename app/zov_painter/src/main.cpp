// ZOV Lyric Painter: paints timed lyrics onto an audio song.
#include "window/painter_app.h"
#include "window_icon.h"
#include "zov_i18n/tr.h"
#include "zov_platform/program.h"
#include "zov_toolshell/run_tool.h"

int main(int argc, char** argv) {
  return zov::platform::run_program(argc, argv, [](const std::vector<std::string>& arguments) {
    // Lives until run_tool returns, so the factory below can capture it by reference.
    const auto start = zov::painter::parse_arguments(arguments);
    return zov::toolshell::run_tool(
        {.app_id = "ZOV_LYRIC_PAINTER",
         .title = zov::verbatim("ZOV Lyric Painter · โปรแกรมปาดเนื้อร้อง MP3 v5.5.5"),
         .size = {1000, 820},
         .min_size = {760, 600},
         .icon_png = zov::embedded::window_icon(),
         .keeps_data = false},
        [&](zov::toolshell::Host host) {
          // start is const here, so the app gets its own copy, while the host is moved in. The
          // sound backend is passed by reference and kept as one, so it has to outlive the app.
          return std::make_unique<zov::painter::PainterApp>(std::move(host),
                                                            zov::synth::audio::system_backend(), start);
        });
  });
}
