// The processor time of a start and an exit of each program, with no work between: the dynamic linker's
// loading and binding of every library, and the static objects built and destroyed.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "bench.h"

// Each program runs as a child with a library preloaded, and its cost is the user and system time
// that the kernel reports once it has ended. The median of five runs stands for a program, and the
// largest median is given as well. A single failed run ends the whole measurement with its error.
extern char** environ;

namespace zov::bench {
namespace {

constexpr int runs = 5;
// The suite's programs, of which `start` times those that are built.
constexpr std::array programs{"zov_karaoke",        "zov_karaoke_lite",        "ZOV_Lyric_Painter",
                              "ZOV_Song_Dodoveroz", "ZOV_SoundFont_Dodoveroz", "zov_bench"};

Result<double> start_and_exit_seconds(const std::string& program, const std::string& preload) {
  std::vector<std::string> environment{"LD_PRELOAD=" + preload};
  for (char** variable = environ; *variable; ++variable) {
    // An inherited LD_PRELOAD is dropped, which leaves the entry above as the only one.
    if (!std::string_view(*variable).starts_with("LD_PRELOAD=")) environment.emplace_back(*variable);
  }
  std::vector<char*> pointers;
  // Taken only once the vector is complete: growing it would move the strings and leave these
  // pointers dangling.
  for (auto& variable : environment) pointers.push_back(variable.data());
  pointers.push_back(nullptr);
  std::string name = program;
  char* arguments[] = {name.data(), nullptr};

  pid_t child = 0;
  // posix_spawn returns the error number itself, so it is not read from errno.
  if (const int status = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, pointers.data())) {
    return fail("cannot start {}: {}", program, std::strerror(status));
  }
  int status = 0;
  rusage usage{};
  // Gives the usage of this one child, where a total over all children would mix the runs.
  if (wait4(child, &status, 0, &usage) != child) return fail("lost {}", program);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fail("{} did not leave at once", program);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Result<Figures> start(Arguments arguments) {
  // The programs and the library are looked for beside the running executable, whatever the
  // working folder is.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto preload = (folder / "zov_start_exit.so").string();
  if (!std::filesystem::exists(preload)) return fail("{} is not built", preload);
  std::vector<std::string> chosen(arguments.begin(), arguments.end());
  if (chosen.empty()) {
    // Programs that are not built are passed over here, but one named as an argument fails when it
    // is started.
    std::ranges::copy_if(programs, std::back_inserter(chosen),
                         [&](const char* program) { return std::filesystem::exists(folder / program); });
  }

  Figures figures;
  double most = 0;
  for (const auto& program : chosen) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
      times.push_back(ZOV_TRY(start_and_exit_seconds(folder / program, preload)));
    std::ranges::sort(times);
    // With five sorted times this is index 2, the third; 0.012 s becomes 12 ms.
    const double median_ms = times[runs / 2] * 1000;
    figures.push_back({program + "_ms", median_ms});
    most = std::max(most, median_ms);
  }
  figures.push_back({"most_ms", most});
  return figures;
}

const Verb verb("start", "[PROGRAM] [PROGRAM] [PROGRAM] [PROGRAM] [PROGRAM] [PROGRAM]", start);

}  // namespace
}  // namespace zov::bench
