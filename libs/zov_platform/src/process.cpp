#include "zov_platform/process.h"

#include "zov_base/thread.h"

namespace zov::platform {

bool Child::read_exactly(Stream stream, std::span<std::uint8_t> buffer) {
  while (!buffer.empty()) {
    const auto count = read(stream, buffer);
    if (count == 0) return false;
    buffer = buffer.subspan(count);
  }
  return true;
}

std::string Child::read_to_end(Stream stream) {
  std::string text;
  std::uint8_t buffer[4096];
  while (const auto count = read(stream, buffer)) text += text_of({buffer, count});
  return text;
}

Result<Finished> run_to_end(const Command& command, std::size_t output_limit) {
  const auto child = ZOV_TRY(Child::start(command));
  Finished finished;
  // Both pipes are drained at once, or a program that fills one would never close the other.
  auto drain = ZOV_TRY(
      start_thread("child-errors", [&] { finished.errors = child->read_to_end(Child::Stream::errors); }));
  std::uint8_t buffer[4096];
  while (const auto count = child->read(Child::Stream::output, buffer)) {
    if (count > output_limit - finished.output.size()) {
      finished.output_cut = true;
      child->kill();
      break;
    }
    finished.output += text_of({buffer, count});
  }
  drain.join();
  finished.exit_code = child->wait();
  return finished;
}

}  // namespace zov::platform
