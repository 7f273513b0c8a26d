/*
 * Runs the lite player: the host and edition are locals here, so they outlive the `run_player`
 * call using them.
 */
#include "app/system_host.h"
#include "lite/lite_edition.h"
#include "ui/window/run_player.h"
#include "zov_platform/program.h"

int main(int argc, char** argv) {
  using namespace zov::player;
  return zov::platform::run_program(argc, argv, [](const std::vector<std::string>& arguments) {
    Host host = system_host();
    lite::LiteEdition edition(host);
    return ui::run_player(arguments, host, edition);
  });
}
