/*
 * Installs the panic hook that hands the description of each panic to the optional report writer
 * and then appends it, with the local time, to crash.log. A panic on the thread named "main" also
 * raises a flag, which main_panicked reads and nothing here lowers.
 */
#include "report/crash_log.h"

#include <atomic>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/panic.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"

namespace zov::report {
namespace {

std::atomic<bool> main_thread_panicked = false;

// There is nobody left to tell of a failure here.
void append_entry(const std::string& data_folder, std::string_view description) {
  create_folders(data_folder);
  const auto entry = fmt::format("{}  {}\n", format_local_time("%Y-%m-%d %H:%M:%S"), description);
  append_to_file(path::join(data_folder, "crash.log"), bytes_of(entry));
}

}  // namespace

void install_crash_log(std::string data_folder, ReportWriter write_report) {
  set_panic_hook([folder = std::move(data_folder), report = std::move(write_report)](const Panic& panic) {
    // Raised first, so that it stands whatever becomes of the report and the log.
    if (current_thread_name() == "main") main_thread_panicked = true;
    const auto description = panic.description();
    if (report) run_guarded([&] { report("panic", description); });
    append_entry(folder, description);
  });
}

bool main_panicked() {
  return main_thread_panicked;
}

}  // namespace zov::report
