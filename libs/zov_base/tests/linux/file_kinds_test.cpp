// Readers refuse what is no file before reading from it: a named pipe would hold them until something wrote
// to it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/named_pipe.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov {
namespace {

using test::error_of;
using test::outcome_of;

TEST(FileKinds, EveryReaderRefusesAPipeAFolderAndADeviceAtOnce) {
  const test::TempFolder folder;
  // Nothing writes to the pipe, so a reader that opened it in the ordinary way would hang the test
  // instead of failing it.
  const test::NamedPipe pipe(folder / "song.mid");
  test::must(create_folders(folder / "config.json"));
  // Each place with the error expected for it. /dev/zero has no end, so reading it whole would not
  // finish. The folder's message is taken from the system, whose wording varies.
  const std::pair<std::string, std::string> places[] = {
      {pipe.path(), "not a regular file"},
      {"/dev/zero", "not a regular file"},
      {folder / "config.json", std::make_error_code(std::errc::is_a_directory).message()},
  };
  // outcome_of drops the value and keeps success or error, so that readers of different result
  // types fit one table. read_file_start is tried with 16 bytes and with 1 MiB.
  const std::pair<std::string_view, std::function<Result<>(const std::string&)>> readers[] = {
      {"read_file", [](const std::string& path) { return outcome_of(read_file(path)); }},
      {"read_file_start, a few bytes",
       [](const std::string& path) { return outcome_of(read_file_start(path, 16)); }},
      {"read_file_start, many bytes",
       [](const std::string& path) { return outcome_of(read_file_start(path, 1 << 20)); }},
      {"read_text_file", [](const std::string& path) { return outcome_of(read_text_file(path)); }},
      {"File::open", [](const std::string& path) { return outcome_of(File::open(path)); }},
      {"copy_file", [&](const std::string& path) { return copy_file(path, folder / "copy"); }},
  };
  for (const auto& [path, reason] : places) {
    for (const auto& [reader, read] : readers) {
      SCOPED_TRACE(fmt::format("{} of {}", reader, path));
      EXPECT_EQ(error_of(read(path)), reason);
    }
  }
  // The refused copies must leave no target behind.
  EXPECT_FALSE(exists(folder / "copy"));
}

}  // namespace
}  // namespace zov
