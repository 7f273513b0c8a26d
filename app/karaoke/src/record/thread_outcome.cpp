/*
 * Supplies the translated notice for a recorder that stopped unexpectedly, and turns a missing
 * file into an error naming its path.
 */
#include "record/thread_outcome.h"

#include "zov_base/file.h"
#include "zov_i18n/tr.h"

namespace zov::player {

std::string recorder_died() {
  return std::string(tr("ตัวบันทึกหยุดทำงานกะทันหัน"));
}

Result<> check_still_there(const std::string& path) {
  if (is_file(path)) return {};
  return fail("{}: {}", path, std::make_error_code(std::errc::no_such_file_or_directory).message());
}

}  // namespace zov::player
