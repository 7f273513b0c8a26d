// ZOV SoundFont Dodoveroz: packs SoundFonts into .zovsf sound banks.
#include "window/packer_app.h"
#include "window_icon.h"
#include "zov_platform/program.h"
#include "zov_toolshell/run_tool.h"

// The command line's arguments are not used. The shell calls the inner function with its Host,
// which is moved into the app, so the app cannot be built before the shell has a Host to give.
int main(int argc, char** argv) {
  return zov::platform::run_program(argc, argv, [](const std::vector<std::string>&) {
    return zov::toolshell::run_tool({.app_id = "ZOV_SOUND_STUDIO",
                                     .title = "ZOV SoundFont Dodoveroz · โปรแกรมแปลงซาวด์ฟอนต์",
                                     .icon_png = zov::embedded::window_icon()},
                                    [](zov::toolshell::Host host) {
                                      return std::make_unique<zov::packer::SfDodoverozApp>(std::move(host));
                                    });
  });
}
