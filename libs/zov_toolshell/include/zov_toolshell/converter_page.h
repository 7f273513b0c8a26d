// The page that the two converters have in common: a header, their own cards, and the run with its report.
#pragma once

#include "zov_toolshell/batch.h"
#include "zov_toolshell/widgets.h"

namespace zov::toolshell {

struct PageTexts {
  std::string_view title;
  std::string_view subtitle;
  std::string_view badge;
  std::string_view badge_tooltip;
  std::string_view start;
  std::string_view start_tooltip;
  std::string_view stop_tooltip;
  std::string_view success_tooltip;
  std::string_view skipped_tooltip;
  std::string_view incomplete_tooltip;
  std::string_view empty_report;
  std::string_view open_folder_tooltip;
};

struct ConverterPage {
  const PageTexts& texts;
  const Host& host;
  Batch& batch;
  gui::Body cards;
  FunctionRef<void()> start;
};
// Fills the window, and keeps it repainting while a run is active. A click on the run button starts or stops
// the run once the page is drawn.
void draw_converter_page(gui::Ui& root, const ConverterPage& page);

// A text field that leaves room in its row for this many pick buttons, the last of which ends at the row's
// edge.
gui::Response path_field(gui::Ui& row, std::string& path, std::string_view placeholder, int buttons);
enum class Picks { folder, file };
bool pick_button(gui::Ui& row, Picks what, std::string_view tooltip, bool enabled);

// The first path that was dropped onto the window in this frame.
std::optional<std::string> dropped_path(gui::Context& ctx);

}  // namespace zov::toolshell
