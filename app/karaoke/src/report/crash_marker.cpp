// Thai in this file is data: reports stay in the maker's language.
#include "report/crash_marker.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "app/product.h"
#include "report/reports.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_platform/system_info.h"

namespace zov::report {
namespace {

// A run that lasted 19 seconds is reported as "startup", one of 20 as "closed".
constexpr std::uint64_t seconds_of_a_start = 20;

std::uint64_t number_or_zero(std::string_view field) {
  return parse_number<std::uint64_t>(field).value_or(0);
}

std::string marker_path(const Reports& reports) {
  return path::join(reports.data_folder(), marker_name);
}

}  // namespace

// Reads what marker_text writes: time, uptime, version, parted by white space. Missing fields keep
// the defaults of MarkerLine, and a number that cannot be read becomes 0.
MarkerLine read_marker(std::string_view text) {
  const auto fields = split_whitespace(text);
  MarkerLine line;
  if (fields.size() > 0) line.written = number_or_zero(fields[0]);
  if (fields.size() > 1) line.uptime = number_or_zero(fields[1]);
  if (fields.size() > 2) line.version = std::string(fields[2]);
  return line;
}

// A clock before 1970 is written as 0, which previous_run_report takes as no time at all.
std::string marker_text(std::int64_t unix_time, std::uint64_t uptime, std::string_view version) {
  return fmt::format("{} {} {}", std::max<std::int64_t>(unix_time, 0), uptime, version);
}

// Divisions round down, and each unit starts at 2: 119 stays in seconds, 120 becomes 2 minutes,
// 7199 is 119 minutes and 7200 is 2 hours.
std::string run_time_text(std::uint64_t seconds) {
  if (seconds < 120) return fmt::format("{} วินาที", seconds);
  if (seconds < 7200) return fmt::format("{} นาที", seconds / 60);
  return fmt::format("{} ชั่วโมง", seconds / 3600);
}

std::optional<Report> previous_run_report(const PreviousRun& previous) {
  // A start that ended while the `gpu_starting` file was there is passed over, unless pictures
  // were being read at the time.
  if (!previous.marker || (previous.gpu_starting && previous.died_reading.empty())) return std::nullopt;
  const auto line = read_marker(*previous.marker);
  // The time at which the system started. With now at 10000 and 3000 seconds of system uptime it
  // is 7000: a marker written at 6500 is dropped, as that run may have ended with the system, and
  // one from 7000 on is reported.
  const auto boot = std::max<std::int64_t>(previous.now - saturate<std::int64_t>(previous.system_uptime), 0);
  if (line.written == 0 || saturate<std::int64_t>(line.written) < boot) return std::nullopt;
  const auto lasted = run_time_text(line.uptime);
  const std::string reading = previous.died_reading.empty()
                                  ? ""
                                  : fmt::format(" · กำลังอ่านรูป {}", fmt::join(previous.died_reading, ", "));
  if (line.uptime < seconds_of_a_start) {
    return Report{"startup",
                  fmt::format("โปรแกรมปิดไปเองตอนกำลังเปิด ({} หลังเริ่ม) ไม่มีข้อความผิดพลาด · รุ่นที่ปิดไป {}{}", lasted,
                              line.version, reading)};
  }
  return Report{"closed",
                fmt::format("โปรแกรมปิดไปเองระหว่างใช้งาน ไม่มีข้อความผิดพลาด (ไม่ใช่การกดปิดปกติ: พังในไดรเวอร์ "
                            "หรือถูกปิดจาก Task Manager) · เปิดไปแล้วประมาณ {} · รุ่นที่ปิดไป {}{}",
                            lasted, line.version, reading)};
}

void mark(const Reports& reports) {
  create_folders(reports.data_folder());
  // A line that cannot be written leaves the one before it, which still tells how long the run had lasted.
  replace_file(marker_path(reports),
               bytes_of(marker_text(unix_seconds(), reports.uptime(), player::program_version)));
}

// The old marker must be read before mark replaces it with this run's line. A marker that is
// missing, unreadable or not valid UTF-8 leads to no report, but the new one is written all the
// same.
void check_previous(Reports& reports, const std::vector<std::string>& died_reading) {
  PreviousRun previous{
      .gpu_starting = exists(path::join(reports.data_folder(), "gpu_starting")),
      .died_reading = died_reading,
      .now = unix_seconds(),
      .system_uptime = platform::seconds_since_system_start(),
  };
  if (auto text = read_text_file(marker_path(reports)); text && utf8::is_valid(*text))
    previous.marker = *text;
  if (const auto report = previous_run_report(previous)) reports.write(report->kind, report->message);
  mark(reports);
}

void mark() {
  if (const auto* const box = reports()) mark(*box);
}

// With the marker gone, the next check_previous finds no run to report. Like the other calls
// without a Reports argument, this does nothing while reports() gives null.
void mark_closed() {
  if (const auto* const box = reports()) remove_file(marker_path(*box));
}

void check_previous(const std::vector<std::string>& died_reading) {
  if (auto* const box = reports()) check_previous(*box, died_reading);
}

}  // namespace zov::report
