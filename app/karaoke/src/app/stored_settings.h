// The settings at the start of a run.
#pragma once

#include <optional>
#include <string>

namespace zov::player {

class App;
struct Args;

// Reads them, brings those of older versions up to date and applies the command line.
// False when no settings file was read.
bool load_settings(App& app, const Args& args, const std::optional<std::string>& stored_copy);

}  // namespace zov::player
