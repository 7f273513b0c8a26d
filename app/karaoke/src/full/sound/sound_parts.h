// What the pages of the sound window share: the slot colours, the SoundFont drop-down and the preset lists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sound/sound_windows.h"
#include "synth/presets.h"
#include "zov_gui/ui.h"

namespace zov::synth {
struct Instrument;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Everything that stands for rack slot `slot` is drawn in its colour.
gui::Color slot_color(std::size_t slot);

// A title, and a description under it when there is one.
void page_header(gui::Ui& ui, std::string_view title, std::string_view description = {});

// The presets of a sound file that suit a melodic channel or the drums, sorted by their labels. A file
// without any drum kit offers all of its presets to both.
std::vector<PresetLabel> font_presets(const synth::Instrument* font, PresetFilter kind);
// The file of a rack entry while it is loaded.
const synth::Instrument* loaded_font(const App& app, std::size_t slot);

// What the SoundFont drop-down did.
struct FontChoice {
  bool changed = false;
  std::optional<std::size_t> slot;  // none for the caller's none text
};

// `none_text` offers the choice of no sound file first; only loaded entries can be chosen.
FontChoice font_combo(gui::Ui& ui, const App& app, gui::Id id, std::optional<std::size_t> current,
                      std::string_view none_text, float width);

// A drop-down of preset labels; gives the preset index chosen in this frame. `none_text` comes first.
std::optional<std::optional<std::size_t>> preset_combo(gui::Ui& ui, gui::Id id, std::string_view shown,
                                                       const std::vector<PresetLabel>& presets, float width,
                                                       std::string_view none_text = {});

// The widths of a row's caption and of its two lists.
struct RowWidths {
  float caption;
  float first_list;
  float second_list;
};
// As wide as `wanted` where that fits in `room`; otherwise the caption gives way first, down to
// `least.caption`, and then both lists alike, down to `least.first_list`.
RowWidths fit_row(float room, RowWidths wanted, RowWidths least);

// The label of the preset with this bank and program, if the list has it.
const PresetLabel* find_label(const synth::Instrument& font, const std::vector<PresetLabel>& presets,
                              std::uint16_t bank, std::uint8_t program);

void rack_page(gui::Ui& ui, App& app);
void channels_page(gui::Ui& ui, App& app, SoundPanelState& state);
void instruments_page(gui::Ui& ui, App& app, SoundPanelState& state);
void drums_page(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
