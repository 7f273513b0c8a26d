// The table of the output split: a row of output ticks for every family, the guide melody and the drums.
#pragma once

#include <array>
#include <bitset>

#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::splitwin {

// Which rows the loaded song uses, and which sound now.
struct RowStatus {
  std::bitset<18> family_present, family_sounding;
  std::bitset<16> piece_present;
  bool melody_present = false, melody_sounding = false;
  bool kit_present = false, kit_sounding = false;
};

RowStatus row_status(const App& app);

// The width of the rows' labels in a table that has `width` to stand in: the eight pair columns keep theirs,
// and on a narrow screen the labels give up what is missing, down to a width that still names the longest
// rows.
float label_room(float width);

// True when the row's mask changed. A click never leaves a row without an output.
bool route_row(gui::Ui& ui, std::string_view label, bool present, bool sounding, std::size_t pairs, bool on,
               std::uint16_t& mask, float label_width);
// Any change sets `changed`.
void route_table(gui::Ui& ui, const RowStatus& status, std::size_t pairs, synth::SplitMap& map, bool& changed,
                 float label_width);
void summary(gui::Ui& ui, const synth::SplitMap& map, std::size_t pairs);

// What a click on that channel of the row would do, for its hover text.
std::string click_tooltip(std::uint16_t mask, std::size_t channel, std::size_t pairs);

}  // namespace zov::player::ui::splitwin
