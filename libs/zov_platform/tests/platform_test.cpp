#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/desktop.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"
#include "zov_test/results.h"

namespace zov::platform {
namespace {

using test::error_of;
using test::must;

std::string echo_program() {
  return path::join(program_folder(), program_file_name("zov_echo"));
}

TEST(Process, HandsOverArgumentsUntouchedByAnyShell) {
  const std::vector<std::string> arguments{"เพลง ไทย.zov", "",         "a\"b",
                                           R"(c:\a b\)",   R"(\\" &)", "$HOME; %PATH% *"};
  std::string expected;
  for (const auto& argument : arguments) expected += "[" + argument + "]";

  const auto finished = must(run_to_end({echo_program(), arguments}));
  EXPECT_EQ(finished.output, expected);
  EXPECT_EQ(finished.errors.size(), 2'000'000u);
  EXPECT_EQ(finished.exit_code, 7);
}

TEST(Process, AKilledChildClosesItsStreams) {
  const auto child = must(Child::start({echo_program()}));
  std::uint8_t start[5];
  ASSERT_TRUE(child->read_exactly(Child::Stream::output, start));
  EXPECT_EQ(text_of(start), "again");
  child->kill();
  child->read_to_end(Child::Stream::output);
  EXPECT_NE(child->wait(), 0);
}

TEST(Process, AMissingProgramIsAnError) {
  const Command missing{path::join(program_folder(), "missing")};
  EXPECT_FALSE(Child::start(missing));
  EXPECT_FALSE(start_detached(missing));
}

TEST(Desktop, OpensNoFileAsAnAddress) {
  EXPECT_EQ(error_of(open_address("calc.exe")), "not a web address: calc.exe");
}

TEST(System, KnowsItsFoldersAndItself) {
  const auto data = data_folder("zov-karaoke").value();
  EXPECT_TRUE(path::is_absolute(data));
  EXPECT_EQ(path::relative_to(data, application_data_folder().value()), path::join("zov-karaoke", "data"));
  EXPECT_TRUE(is_file(program_path()));
  EXPECT_TRUE(find_on_path(this_system() == System::windows ? "cmd" : "sh"));
  EXPECT_GT(physical_memory().total, physical_memory().available);
}

}  // namespace
}  // namespace zov::platform
