// One upright strip of the mixer for a MIDI channel, a drum piece, a group bus or the master, and its
// right-click menu. Each change goes to the engine in the frame that it is made.
#pragma once

#include <string>

#include "full/mixer/strip_widgets.h"
#include "mix/strip_list.h"
#include "ui/kit.h"
#include "ui/widgets/instrument_icons.h"

namespace zov::player::ui::mixer {

void strip_column(App& app, gui::Ui& ui, const MixerStrip& strip, gui::Rect rect,
                  const InstrumentIcons& icons);

// The right-click menu of a strip: kind 0 channel, 1 drum piece, 4 master, 5 group bus.
void strip_menu(App& app, gui::Ui& menu, MixerStripKind kind, std::size_t index);

// The smallest size that a strip's name is drawn at; a name that does not fit at it is cut with "…".
inline constexpr float smallest_name_size = 9.5f;

// The name as it fits into `width` points, and the size it is drawn at, `largest` at most. The long words of
// instrument names are shortened first; then it is cut with an ellipsis.
struct FittedName {
  std::string text;
  float size = 12;
  bool shortened = false;  // shortened or cut: the whole name belongs in the hover text
};
FittedName fit_name(const gui::Painter& painter, std::string_view name, float width, float largest = 12);

// A strip's name fitted into its band, drawn bold and centred. Every strip names itself so.
FittedName name_band(gui::Ui& ui, gui::Rect band, std::string_view name, float largest, gui::Color ink);
// The hover text of a name band: the description, after the whole name when the band shows less of it.
HoverText name_tooltip(std::string_view name, const FittedName& fitted, std::string_view description);

}  // namespace zov::player::ui::mixer
