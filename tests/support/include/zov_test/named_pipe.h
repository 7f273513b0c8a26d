// A named pipe where a reader expects a file, for the tests on Linux of readers that must refuse one at once.
// A reader that waits on it instead is let go, after a while, by a writer that opens it and leaves without a
// byte: that reader then finds the pipe empty, and its test fails rather than hangs.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace zov::test {

class NamedPipe {
 public:
  explicit NamedPipe(std::string path) : path_(std::move(path)) {
    if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path_);
    releaser_ = std::jthread([this](const std::stop_token& stop) { release_readers(stop); });
  }
  ~NamedPipe() {
    releaser_.request_stop();
    releaser_.join();
    unlink(path_.c_str());
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  const std::string& path() const { return path_; }

 private:
  // Only a reader that holds the pipe open lets a writer open it without waiting.
  void release_readers(const std::stop_token& stop) {
    constexpr std::chrono::seconds reader_wait{5};
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock lock(mutex);
    while (!stopped.wait_for(lock, stop, reader_wait, [&] { return stop.stop_requested(); })) {
      if (const int writer = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0)
        close(writer);
    }
  }

  std::string path_;
  std::jthread releaser_;
};

}  // namespace zov::test
