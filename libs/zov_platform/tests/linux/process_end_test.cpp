// A program that we wait for ends with us, however we end.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "zov_platform/process.h"

namespace zov::platform {
namespace {

// Gone, or ended and not yet reaped by whoever took it over.
bool has_ended(pid_t id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string number, name, state;
  return !(stat >> number >> name >> state) || state == "Z";
}

// Our process is a child of the test's that starts one and then ends, as the player ends in the middle of a
// dialog: killed outright, or leaving by _Exit with the dialog's thread still waiting.
TEST(Process, AWaitedProgramEndsWithUs) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "left by _Exit");
    int told[2];  // the program's number, from our process
    int go[2];    // a byte when it may leave
    ASSERT_EQ(pipe(told), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t us = fork();
    ASSERT_GE(us, 0);
    if (us == 0) {
      close(told[0]);
      close(go[1]);
      std::thread waiting([&] {
        auto child = Child::start_waited({"/bin/sh", {"-c", "echo $$; exec sleep 600"}});
        if (!child) std::_Exit(2);
        char line[32];
        const auto count = (*child)->read(Child::Stream::output, {reinterpret_cast<std::uint8_t*>(line), 32});
        [[maybe_unused]] const auto written = write(told[1], line, count);
        (*child)->wait();
      });
      char byte = 0;
      while (read(go[0], &byte, 1) < 0) {
      }
      std::_Exit(0);
    }
    close(told[1]);
    close(go[0]);
    char line[32] = {};
    ASSERT_GT(read(told[0], line, sizeof line - 1), 0);
    close(told[0]);
    const pid_t sleeper = std::stoi(line);
    EXPECT_FALSE(has_ended(sleeper));
    if (killed) kill(us, SIGKILL);
    close(go[1]);  // ours leaves by _Exit, unless it was killed already
    waitpid(us, nullptr, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!has_ended(sleeper) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(has_ended(sleeper));
    if (!has_ended(sleeper)) kill(sleeper, SIGKILL);
  }
}

}  // namespace
}  // namespace zov::platform
