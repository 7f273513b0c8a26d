/*
 * Words the report's rows and keeps their number in bounds.
 */
#include "zov_toolshell/report.h"

#include <fmt/core.h>

#include <ranges>

#include "zov_base/text.h"

namespace zov::toolshell {

ReportRow skipped_row(std::string_view name) {
  return {RowKind::skipped, fmt::format("ข้าม (มีแล้ว)  {}", name)};
}

std::string size_text(std::uint64_t bytes) {
  constexpr double mebibyte = 1024.0 * 1024.0;
  // 1 byte gives "0.0 MB", since the unit never changes with the size.
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / mebibyte);
}

ReportRow error_row(std::string_view name, std::string_view reason) {
  return {RowKind::error, fmt::format("ผิดพลาด  {}: {}", name, reason)};
}

void Report::report_error(std::string new_status, std::string text) {
  status = std::move(new_status);
  push_row(RowKind::error, std::move(text));
}

void Report::trim_report() {
  constexpr std::size_t most_rows = 3000;
  constexpr std::ptrdiff_t block = 1000;
  // 3001 rows become 2001. Dropping a whole block means that the remaining rows are not moved up
  // again for each new one. A longer report needs several calls: 5500 rows become 4500, then 3500,
  // then 2500.
  if (rows.size() > most_rows) rows.erase(rows.begin(), rows.begin() + block);
}

std::string Report::text() const {
  return join(std::views::transform(rows, &ReportRow::text), "\n");
}

}  // namespace zov::toolshell
