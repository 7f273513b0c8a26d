// Where the metronome is heard: with the music, in the right ear, on outputs 3 and 4, or on a device of its
// own. The choice is a setting, and the engine is told at once.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "command/show_pass.h"
#include "zov_synth/engine/commands.h"

namespace zov::player {

class App;

// The click's own device, when that route is chosen: the stored one while the system still lists it, else
// the first listed that is not the default output, else the first listed. None when nothing is listed.
std::optional<std::string> click_device_for(const std::optional<std::string>& stored,
                                            std::span<const std::string> listed,
                                            const std::optional<std::string>& default_name);

// Output devices as the system lists them now, and the name of its default one.
struct OutputList {
  std::vector<std::string> names;
  std::optional<std::string> default_name;
};
OutputList list_outputs(App& app);

// The current route again does nothing. A device that cannot be opened leaves the route as it was. A new
// route moves the music too (the split route takes it off the right side), and a device of the click's own is
// one more stream on the cards, so both ask show mode's door.
void choose_click_route(App& app, synth::ClickRoute route, ShowPass);
// Another device for the Device route; the old one stays when the new one cannot be opened.
void choose_click_device(App& app, const std::string& device, ShowPass);

}  // namespace zov::player
