// The rack and the choices that point into it, to and from the settings.
#pragma once

#include <span>
#include <string>

namespace zov::config {
struct Settings;
}

namespace zov::player {

class App;
struct SynthControl;

// At start-up. Loads the paths, with a toast for each that is missing, and then takes from the settings the
// routing, whose numbers are positions in `paths`, the drums' pin, the program locks and the piece choices.
void restore_rack(App& app, std::span<const std::string> paths);

// The reverse, before a save.
void store_rack(const SynthControl& synth, config::Settings& settings);

}  // namespace zov::player
