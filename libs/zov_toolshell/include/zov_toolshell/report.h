// How far a converter's run has come, and the lines that it has written about its work.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zov::toolshell {

// All but the last tell what became of one song or file, and are counted.
enum class RowKind : std::uint8_t { success, skipped, incomplete, error, information };
inline constexpr std::size_t counted_kinds = 4;

struct ReportRow {
  RowKind kind = RowKind::information;
  std::string text;
  bool operator==(const ReportRow&) const = default;
};

// Why a run does not start: the words for the status line, and the report's row.
struct Refusal {
  std::string status;
  std::string row;
};

ReportRow skipped_row(std::string_view name);
// "1.5 MB", in mebibytes to one decimal.
std::string size_text(std::uint64_t bytes);
ReportRow error_row(std::string_view name, std::string_view reason);

struct Report {
  std::string status = "พร้อมใช้งาน";
  std::string current;  // what the run is at
  std::size_t total = 0;
  std::size_t done = 0;
  std::array<std::size_t, counted_kinds> counts{};
  std::vector<ReportRow> rows;             // oldest first
  std::optional<std::string> last_output;  // the folder that the latest run wrote into

  std::size_t count(RowKind kind) const { return counts.at(static_cast<std::size_t>(kind)); }
  void push_row(RowKind kind, std::string text) { rows.push_back({kind, std::move(text)}); }
  // Tells why a run does not start.
  void report_error(std::string new_status, std::string text);
  void report_error(Refusal refusal) { report_error(std::move(refusal.status), std::move(refusal.row)); }
  // Drops one block of the oldest rows when there are too many.
  void trim_report();
  // The rows, one to a line.
  std::string text() const;
};

}  // namespace zov::toolshell
