// The user's own sounds on the DJ pads, kept in the settings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zov::player {

class App;

// At start: each pad takes the file that the settings keep for it.
void init_fx_pads(App& app);
// With no path the pad plays its own sound again. A file that cannot be used leaves the pad as it was, and
// says why.
void set_fx_pad_sound(App& app, std::size_t pad, const std::optional<std::string>& path);

}  // namespace zov::player
