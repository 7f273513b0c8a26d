// ZOV Song Dodoveroz: converts whole NCN folders into .zov songs.
#include "window/studio_app.h"
#include "window_icon.h"
#include "zov_platform/program.h"
#include "zov_toolshell/run_tool.h"

// Gives run_tool the program's identity and a function that builds the app; the command line's
// arguments are not used.
int main(int argc, char** argv) {
  return zov::platform::run_program(argc, argv, [](const std::vector<std::string>&) {
    return zov::toolshell::run_tool({.app_id = "ZOV_SONG_STUDIO",
                                     .title = "ZOV Song Dodoveroz · โปรแกรมแปลงเพลง v5.5.5",
                                     .icon_png = zov::embedded::window_icon()},
                                    [](zov::toolshell::Host host) {
                                      // The app is built inside a function because its constructor
                                      // takes over the host, which run_tool supplies.
                                      return std::make_unique<zov::studio::DodoverozApp>(std::move(host));
                                    });
  });
}
