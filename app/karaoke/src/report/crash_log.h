// crash.log in the data folder: one entry for each panic, on whichever thread it happens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zov::report {

// Called on the panicking thread, and on several at once.
using ReportWriter = std::function<void(std::string_view kind, std::string_view text)>;

// Replaces the panic hook. Each panic goes first to `write_report`, if there is one, and then to the log.
void install_crash_log(std::string data_folder, ReportWriter write_report = {});

// Once this is true the show must not be marked as cleanly closed.
bool main_panicked();

}  // namespace zov::report
