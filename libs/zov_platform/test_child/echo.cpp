// A child for the process tests: prints each argument in brackets, or with none goes on for ever.
#include <fmt/core.h>

#include "zov_platform/program.h"

int main(int argc, char** argv) {
  return zov::platform::run_program(argc, argv, [](const std::vector<std::string>& arguments) {
    while (arguments.empty()) std::fputs("again", stdout);
    // More than a pipe holds, before any output.
    std::fputs(std::string(2'000'000, 'e').c_str(), stderr);
    for (const auto& argument : arguments) std::fputs(fmt::format("[{}]", argument).c_str(), stdout);
    return 7;
  });
}
