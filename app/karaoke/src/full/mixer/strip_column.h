// One upright strip of the mixer for a MIDI channel, a drum piece, a group bus or the master, and its
// right-click menu. Each change goes to the engine in the frame that it is made.
#pragma once

#include <string>

#include "mix/strip_list.h"
#include "ui/kit.h"
#include "ui/widgets/instrument_icons.h"

namespace zov::player::ui::mixer {

void strip_column(App& app, gui::Ui& ui, const MixerStrip& strip, gui::Rect rect,
                  const InstrumentIcons& icons);

// The right-click menu of a strip: kind 0 channel, 1 drum piece, 4 master, 5 group bus.
void strip_menu(App& app, gui::Ui& menu, MixerStripKind kind, std::size_t index);

// The name as it fits into `width` points, and the size it is drawn at. The long words of instrument names
// are shortened first; then it is cut with an ellipsis.
struct FittedName {
  std::string text;
  float size = 12;
};
FittedName fit_name(const gui::Painter& painter, std::string_view name, float width);

}  // namespace zov::player::ui::mixer
