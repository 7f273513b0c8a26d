/*
 * Builds a command line for the outside client, runs it to its end and turns each way it can fail
 * into an error. get() replaces whatever arguments find() gave with its own options, and
 * add_address() must come last, as nothing after its "--" is read as an option.
 */
#include "curl/curl.h"

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/folders.h"
#include "zov_platform/system_info.h"

namespace zov::curl {
namespace {

std::string_view missing_text() {
  if (platform::this_system() == platform::System::windows)
    return "เรียกโปรแกรม curl ไม่ได้ (ไม่พบ curl.exe ข้างโปรแกรม ให้ติดตั้งโปรแกรมใหม่ หรืออัปเดต Windows)";
  return "เรียกโปรแกรม curl ไม่ได้ (ไม่พบ curl ในเครื่อง ให้ติดตั้งแพ็กเกจ curl)";
}

}  // namespace

std::optional<platform::Command> find() {
  const auto beside = path::join(platform::program_folder(), platform::program_file_name("curl"));
  // A relative path would be looked up from the current folder, so it is passed over for PATH.
  if (path::is_absolute(beside) && is_file(beside)) return platform::Command{beside, {}};
  if (auto on_path = platform::find_on_path("curl")) return platform::Command{std::move(*on_path), {}};
  return std::nullopt;
}

void add_address(platform::Command& command, const std::string& url) {
  command.arguments.insert(command.arguments.end(), {"--globoff", "--", url});
}

Result<std::string> get(const std::string& url, std::size_t limit) {
  auto command = find();
  if (!command) return fail(std::string(missing_text()));
  // --fail turns an HTTP status of 400 or above into a failing exit code; without it an error page
  // would come back as the body.
  command->arguments = {"-sSL", "--fail", "--max-time", "20"};
  add_address(*command, url);
  const auto finished = platform::run_to_end(*command, limit);
  if (!finished) return fail(std::string(missing_text()));
  if (finished->output_cut) return fail(std::make_error_code(std::errc::file_too_large));
  if (finished->exit_code != 0) return fail("เชื่อมต่อเซิร์ฟเวอร์อัปเดตไม่ได้ ตรวจสอบอินเทอร์เน็ต");
  return finished->output;
}

}  // namespace zov::curl
