// Any running.txt reads as a line, and tells at most one report of the run that left it.
#include "report/crash_marker.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::report;
  const auto text = std::string(zov::text_of({data, size}));
  const auto line = read_marker(text);
  const auto report = previous_run_report({.marker = text, .now = 1'750'000'000, .system_uptime = 3600});
  if (report) {
    zov::ensure(line.written != 0, "a report of an unreadable marker");
    zov::ensure(report->kind == (line.uptime < 20 ? "startup" : "closed"), "a report of the wrong kind");
  }
  return 0;
}
