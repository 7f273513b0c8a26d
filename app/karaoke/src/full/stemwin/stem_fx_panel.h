// The stem effects window of the mixer: a stem's effects switch and ready-made voicing, the note on how its
// role is usually treated, its four effect slots and, for a guitar or bass, its amp rig.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "full/stemwin/stem_fx_chain.h"
#include "synth/stem_mixer.h"

namespace zov::player {
class App;
}

namespace zov::player::ui::stemwin {

// How a stem of each role is usually treated, in role order; shown through `tr`.
extern const std::array<std::string_view, 16> STEM_CHAIN_NOTES;
// A role past the last has none.
std::string_view stem_chain_note(std::size_t role);

// The family of effects offered to a stem of this role.
InsertFamily stem_fx_family(std::size_t role);

struct StemFxPanel {
  float width = 480;
  std::string_view icon;      // of the instrument set
  std::string_view name;      // the stem's
  std::string_view subtitle;  // translated
  std::size_t role = 0;
  std::size_t layer = 0;  // the stem strip's id, for the widgets' ids
  bool wide = false;      // with the amp rig beside the slots
};

// Edits `strip`: its effects, and its EQ when a voicing is put in. True when the user changed something.
bool stem_fx_panel(gui::Ui& ui, const StemFxPanel& panel, StemStripParams& strip, std::uint8_t& selected);
// The window's content: the panel in a child area of its own.
bool stem_fx_window_body(gui::Ui& ui, const StemFxPanel& panel, StemStripParams& strip,
                         std::uint8_t& selected);

// Shown after the mixer's strips while a stem strip has opened it; closes when its stem is gone or the song's
// mix is locked. Sends the stem's strip only when the user changed it.
void stem_fx_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui::stemwin
