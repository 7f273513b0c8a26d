// The guitar and bass amp of a strip or a stem: its picture, which steps through the models, the model row,
// power and removal, the front panel, the spring and tremolo inside the amp, the effects loop with its pedal
// and, for a guitar, the cabinet and where the microphone stands before it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "gear/amp_models.h"
#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::gear {

using player::gear::InsertFamily;
using player::gear::Rig;

struct Cabinet {
  std::string_view picture;
  float size;
  std::string_view hover;  // shown through `tr`
};
extern const std::array<Cabinet, 3> CABINETS;

struct MicPosition {
  std::string_view label;  // shown through `tr`
  float bright;
  float thump;
  std::string_view hover;
};
extern const std::array<MicPosition, 5> MIC_POSITIONS;

struct MicMatch {
  std::size_t index = 0;
  bool exact = false;
};
// The position whose Bright and Thump lie nearest the cabinet's.
MicMatch mic_position(const synth::InsertParams& cabinet);

// The picture of the amp as the rig stands: a head alone, a head on its cabinet, or the bass amp.
std::string amp_picture_name(const Rig& rig, InsertFamily family);

// Edits the rig of a guitar or bass; draws nothing for other instruments. Returns whether the rig changed,
// so that the caller stores and sends it. The parts that a rig lacks are shown at their stock values and
// written into it only with the first change the user makes.
bool amp_section(gui::Ui& ui, gui::Id id, Rig& rig, InsertFamily family);

}  // namespace zov::player::ui::gear
