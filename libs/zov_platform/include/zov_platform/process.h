// Other programs, started from an absolute path and a list of arguments: no shell, no console window.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::platform {

struct Command {
  std::string program;
  std::vector<std::string> arguments;
  // Joined by spaces as they stand, for a program that reads its own command line, as Windows' command
  // shell does; each argument is then the caller's to quote. Elsewhere each argument is passed whole.
  bool arguments_as_written = false;
};

// Every program started here but by `start_detached` ends with ours, however ours ends, even when it is
// killed or crashes, whichever thread started it and whichever holds it.

// A program whose output and error output we read. Dropping it ends the program.
// Each stream may be read on a thread of its own while a third calls `kill`.
class Child {
 public:
  enum class Stream { output, errors };

  static Result<std::unique_ptr<Child>> start(const Command& command);
  virtual ~Child() = default;

  // Waits for some bytes; 0 once the program has closed the stream.
  virtual std::size_t read(Stream stream, std::span<std::uint8_t> buffer) = 0;
  virtual void kill() = 0;
  // The exit code; not 0 for a program that was killed.
  virtual int wait() = 0;

  // False when the stream ends first.
  bool read_exactly(Stream stream, std::span<std::uint8_t> buffer);
  std::string read_to_end(Stream stream);
};

struct Finished {
  int exit_code = 0;
  std::string output;
  std::string errors;
  bool output_cut = false;  // it grew past the limit, and the program was ended
};
Result<Finished> run_to_end(const Command& command,
                            std::size_t output_limit = std::numeric_limits<std::size_t>::max());

// Hands `input` to the program's standard input, closes it and returns the exit code. What the program
// writes is dropped. A program that stops reading early is no failure here: its exit code tells.
Result<int> run_with_input(const Command& command, ByteSpan input);

// Lets the user run the file: on Windows every file may be started already.
Result<> make_executable(std::string_view path);

// Starts a program that goes on by itself, also after this one has ended.
Result<> start_detached(const Command& command);

}  // namespace zov::platform
