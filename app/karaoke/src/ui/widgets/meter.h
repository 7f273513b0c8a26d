// A level meter of lit segments.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui {

// Green through yellow to red, for a place on the meter from 0 to 1.
gui::Color meter_color(float position);
// `peak` is linear; the label is one letter.
void draw_db_meter(gui::Ui& ui, float width, std::string_view label, float peak);

}  // namespace zov::player::ui
