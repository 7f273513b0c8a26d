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

// Once the banks of the start have loaded, or at once when none of them was there: when none of them plays,
// the bank that came with the program plays for them, with an error toast.
void stand_in_when_silent(App& app);
// The host has chosen the rack anew, as by taking one sound set: what it holds is stored as it is, and the
// banks that were not there at the start are not stored again.
void choose_rack_anew(SynthControl& synth);

// The reverse, before a save. The banks that were not there at the start, and the routes and choices that
// name them, are stored again.
void store_rack(const SynthControl& synth, config::Settings& settings);

}  // namespace zov::player
