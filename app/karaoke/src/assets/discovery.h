// Finds what ships beside the program, also when it runs from a source tree or a folder that was moved.
// Every search reads the disk afresh, and takes whatever it cannot read as a miss. A file or folder that is a
// link is not taken: what it leads to may be anywhere.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zov::player {

struct Folders;

// Such as "background" or "songs".
std::optional<std::string> find_asset_dir(const Folders& folders, std::string_view name);
std::optional<std::string> find_drum_wav_dir(const Folders& folders);
std::optional<std::string> default_background_path(const Folders& folders);

// Our own banks, best first, as they lie in a sound-font folder.
inline constexpr std::array<std::string_view, 3> default_bank_names = {
    "ZOVdefault-slim.zovsf", "ZOVdefault.zovsf", "MuseScore_General.sf3"};

// A pro bank, else one of our default banks, else any bank of the sound-font folders.
std::optional<std::string> find_default_bank(const Folders& folders);
// The first SoundFont of a "shared" folder, or of the system.
std::optional<std::string> find_shared_soundfont(const Folders& folders);
std::optional<std::string> default_ncn_folder(const Folders& folders);

// An existing file of a kind that the rack loads.
bool is_bank_file(std::string_view path);

}  // namespace zov::player
