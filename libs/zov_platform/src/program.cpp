#include "zov_platform/program.h"

#include <cstdio>
#include <cstdlib>

#include "system.h"
#include "zov_base/panic.h"
#include "zov_base/thread.h"

namespace zov::platform {

int run_program(int argc, char** argv, const std::function<int(std::vector<std::string>)>& body) {
  constexpr int panic_exit_code = 101;
  constexpr std::chrono::milliseconds patience{500};

  int exit_code = panic_exit_code;
  run_guarded([&] { exit_code = body(system::arguments(argc, argv)); });
  if (wait_for_workers(patience)) return exit_code;
  std::fflush(nullptr);
  std::_Exit(exit_code);
}

}  // namespace zov::platform
