/*
 * Draws the report's rows in a well, with buttons below that copy them and open the result folder.
 * Both parts read the batch's report as it stands in this frame.
 */
#include "window/run_cards.h"
#include "zov_base/file.h"

namespace zov::toolshell {
namespace {

constexpr gui::Color color_of(RowKind kind) {
  switch (kind) {
    case RowKind::success: return color::green;
    case RowKind::skipped: return color::muted;
    case RowKind::incomplete: return color::orange;
    case RowKind::error: return color::red;
    // There is no default, so that a compiler can warn about a new kind without a colour.
    // Information takes the plain text colour below.
    case RowKind::information: break;
  }
  return color::text;
}

void report_list(gui::Ui& ui, const Report& report, std::string_view when_empty) {
  // New rows are added at the end, so sticking to the bottom keeps the latest in view.
  gui::scroll_area(ui, "report", {.max_height = 220, .stick_to_bottom = true}, [&](gui::Ui& list) {
    if (report.rows.empty()) muted_label(list, when_empty);
    // Each row is laid out again in every frame, so a long report makes drawing slower.
    for (const ReportRow& row : report.rows) gui::label(list, row.text, hint_font, color_of(row.kind));
  });
}

void report_buttons(gui::Ui& row, const ConverterPage& page) {
  const Report& report = page.batch.report;
  const gui::Button copy{
      .min_size = {150, 30}, .tooltip = "คัดลอกรายงานทั้งหมดไปวางที่อื่น", .enabled = !report.rows.empty()};
  if (gui::button(row, with_icon(icon::copy, "คัดลอกรายงาน"), copy).clicked()) {
    row.ctx().copy_text(report.text());
  }

  // The order of the tests matters: last_output is read only when it is set, and the disk is asked
  // last, in frames without a run. The click below reads last_output without a test of its own and
  // relies on `enabled`.
  const gui::Button open{
      .min_size = {170, 30},
      .tooltip = page.texts.open_folder_tooltip,
      .enabled = !page.batch.is_running() && report.last_output && is_folder(*report.last_output)};
  if (gui::button(row, with_icon(icon::folder_open, "เปิดโฟลเดอร์ผลลัพธ์"), open).clicked()) {
    page.host.open_folder(*report.last_output);
  }
}

}  // namespace

void report_card(gui::Ui& ui, const ConverterPage& page) {
  card(ui, "รายงานสถานะการทำงาน", [&](gui::Ui& inside) {
    well(inside, [&](gui::Ui& box) { report_list(box, page.batch.report, page.texts.empty_report); });
    inside.space(4);
    inside.row([&](gui::Ui& row) { report_buttons(row, page); });
  });
}

}  // namespace zov::toolshell
