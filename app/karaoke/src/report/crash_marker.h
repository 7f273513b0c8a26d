// running.txt in the data folder: there while the player runs, so that a run that died without a word
// is told to the maker at the next start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::report {

inline constexpr std::string_view marker_name = "running.txt";

// "seconds-since-1970 seconds-since-start version"
struct MarkerLine {
  std::uint64_t written = 0;  // 0 when unreadable
  std::uint64_t uptime = 0;
  std::string version = "?";
};
MarkerLine read_marker(std::string_view text);
std::string marker_text(std::int64_t unix_time, std::uint64_t uptime, std::string_view version);

// "45 วินาที", "2 นาที", "2 ชั่วโมง"
std::string run_time_text(std::uint64_t seconds);

struct Report {
  std::string kind;
  std::string message;
};
struct PreviousRun {
  std::optional<std::string> marker;  // the text of running.txt, if there was one
  bool gpu_starting = false;
  std::vector<std::string> died_reading;  // the pictures it was reading, from reading.txt
  std::int64_t now = 0;                   // seconds since 1970
  std::uint64_t system_uptime = 0;        // seconds since the computer started
};
// What to tell of a run that left its marker behind; nothing after a clean end, a reboot or a start
// that the renderer choice explains: one that died on its screen's start, and not in a picture.
std::optional<Report> previous_run_report(const PreviousRun& previous);

class Reports;

// For the program's own reports; each does nothing before `reports_dir`.
void mark();
void mark_closed();
void check_previous(const std::vector<std::string>& died_reading = {});

// The same, for the reports of a test.
void mark(const Reports& reports);
void check_previous(Reports& reports, const std::vector<std::string>& died_reading = {});

}  // namespace zov::report
