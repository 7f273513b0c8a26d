// A program that we start ends with us, however we end and whichever of our threads started it.
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "zov_base/bytes.h"
#include "zov_platform/process.h"
#include "zov_test/temp_folder.h"

namespace zov::platform {
namespace {

// Gone, or ended and not yet reaped by whoever took it over.
bool has_ended(pid_t id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string number, name, state;
  return !(stat >> number >> name >> state) || state == "Z";
}

// The program tells its number through a file, as a program whose output nobody reads must.
Command sleeper(const std::string& number_file) {
  return {"/bin/sh", {"-c", "echo $$ > \"$0.part\" && mv \"$0.part\" \"$0\" && exec sleep 600", number_file}};
}

struct Way {
  std::string_view name;
  // Runs in our process, on a thread of its own, which it may leave at once or keep.
  std::function<void(const Command&)> start;
};

// Kept past the thread that started it, as a video's tool is kept by the background.
std::unique_ptr<Child> held;

const Way ways[] = {
    {"waited for on its thread, as a file dialog is",
     [](const Command& command) { [[maybe_unused]] const auto finished = run_to_end(command); }},
    {"held after the thread that started it ended, as a video's tool is",
     [](const Command& command) {
       std::thread([&] { held = Child::start(command).value_or(nullptr); }).join();
       if (!held) std::_Exit(2);
     }},
    {"read until it ends, as the update's download is",
     [](const Command& command) {
       auto child = Child::start(command);
       if (!child) std::_Exit(2);
       (*child)->read_to_end(Child::Stream::output);
       (*child)->wait();
     }},
    {"handed its input, as a report's upload is",
     [](const Command& command) {
       [[maybe_unused]] const auto sent = run_with_input(command, bytes_of("{}"));
     }},
};

// Our process is a child of the test's that starts a program and then ends, as the player ends in the middle
// of a dialog, a video or a download: killed outright, or leaving by _Exit with the program still running.
TEST(Process, EveryProgramWeStartEndsWithUs) {
  for (const auto& way : ways) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", way.name, killed ? "killed" : "left by _Exit"));
      const test::TempFolder folder;
      const auto number_file = folder / "number";
      int go[2];  // a byte when it may leave
      ASSERT_EQ(pipe(go), 0);
      const pid_t us = fork();
      ASSERT_GE(us, 0);
      if (us == 0) {
        close(go[1]);
        std::thread starting([&] { way.start(sleeper(number_file)); });
        char byte = 0;
        while (read(go[0], &byte, 1) < 0) {
        }
        std::_Exit(0);
      }
      close(go[0]);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
      std::ifstream told;
      pid_t program = 0;
      while (!(told.open(number_file), told >> program) && std::chrono::steady_clock::now() < deadline) {
        told.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      ASSERT_GT(program, 0);
      EXPECT_FALSE(has_ended(program));
      if (killed) kill(us, SIGKILL);
      close(go[1]);  // ours leaves by _Exit, unless it was killed already
      waitpid(us, nullptr, 0);
      while (!has_ended(program) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(has_ended(program));
      if (!has_ended(program)) kill(program, SIGKILL);
    }
  }
}

}  // namespace
}  // namespace zov::platform
