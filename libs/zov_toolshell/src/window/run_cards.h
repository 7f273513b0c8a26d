// The two cards that follow a converter's run.
#pragma once

#include "zov_toolshell/converter_page.h"

namespace zov::toolshell {

void progress_card(gui::Ui& ui, const ConverterPage& page);
void report_card(gui::Ui& ui, const ConverterPage& page);

}  // namespace zov::toolshell
