// Readers refuse what is no file on the disk before reading from it: a named pipe would hold them until its
// server wrote to it.
#include <gmock/gmock.h>
#include <windows.h>

#include <functional>

#include "zov_base/file.h"
#include "zov_test/results.h"

namespace zov {
namespace {

using test::error_of;
using test::outcome_of;

constexpr const char* pipe_name = R"(\\.\pipe\zov-file-kinds-test)";

// A server's pipe of one instance, which the first client takes.
struct PipeServer {
  HANDLE handle = CreateNamedPipeA(pipe_name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096, 4096, 0, nullptr);
  ~PipeServer() { CloseHandle(handle); }
};

TEST(FileKinds, EveryReaderRefusesAPipeAndADevice) {
  const std::pair<std::string_view, std::function<Result<>(const std::string&)>> readers[] = {
      {"read_file", [](const std::string& path) { return outcome_of(read_file(path)); }},
      {"File::open", [](const std::string& path) { return outcome_of(File::open(path)); }},
  };
  for (const auto& [reader, read] : readers) {
    for (const std::string path : {pipe_name, "NUL"}) {
      SCOPED_TRACE(std::string(reader) + " of " + path);
      const PipeServer server;
      ASSERT_NE(server.handle, INVALID_HANDLE_VALUE);
      EXPECT_EQ(error_of(read(path)), "not a regular file");
    }
  }
}

}  // namespace
}  // namespace zov
