// The tests that play through the shared sound server take turns. Each adds clients and removes them, and
// the server renumbers its ports whenever one leaves, which can send another test's connection to a port
// it never asked for. Linux only.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zov::test {

// Waits for the turn, which lasts as long as the object; the first member of a fixture holds it longest.
class SoundServerTurn {
 public:
  SoundServerTurn() {
    const char* server = std::getenv("JACK_DEFAULT_SERVER");
    const auto path = std::filesystem::temp_directory_path() /
                      ("zov-sound-turn-" + std::string(server ? server : "default"));
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) throw std::system_error(errno, std::generic_category(), path.string());
    while (::flock(file_, LOCK_EX) != 0) {
      if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path.string());
    }
  }
  ~SoundServerTurn() { ::close(file_); }  // which ends the turn
  SoundServerTurn(const SoundServerTurn&) = delete;
  SoundServerTurn& operator=(const SoundServerTurn&) = delete;

 private:
  int file_ = -1;
};

}  // namespace zov::test
