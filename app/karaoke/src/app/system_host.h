// The real computer, as the player's host.
#pragma once

#include "app/host.h"

namespace zov::player {

// Touches no file. The window adds what is its own: `repaint`, `renderer` and `native_window`.
Host system_host();

// While the data folder does not exist, the files of the player's older name are copied into it.
void adopt_older_data(const std::string& older_folder, const std::string& data_folder);
std::optional<std::string> older_data_folder();

}  // namespace zov::player
