// Installing what was downloaded: an installer is started and the player closes; a patch is copied over
// the program by a script that waits for the player to close, and then starts it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov::player {
class App;
}

namespace zov::update {

// What the patch script works with: the staged files, and where they go.
struct PatchScript {
  std::string stage;    // the unpacked patch
  std::string program;  // the program folder
  std::string executable;
  std::string level;                 // the patch's `patch.level`, kept apart so that it is copied last
  std::string deletes_list;          // its list of deletions, kept apart too
  std::vector<std::string> files;    // below the stage, "/" between names; `patch.level` not among them
  std::vector<std::string> deletes;  // below the program folder
  std::uint64_t process = 0;         // the player, which the script waits for
  int waits = 60;                    // seconds, at most, for the player to end
  int attempts = 30;                 // at copying, `pause` seconds apart
  int pause = 2;
};

// For /bin/sh: every staged file is copied beside its target as NAME.zovnew, and only once all of them are
// there are they renamed over, `patch.level` last; if copying keeps failing, nothing changes.
std::string shell_patch_script(const PatchScript& script);
// For Windows' command shell, CR LF line ends: copies the stage over the program, then `patch.level`,
// then deletes; if copying keeps failing, nothing is deleted and the stage stays.
std::string batch_patch_script(const PatchScript& script);

// Quoted for each reader: single quotes for the shell, %% for a batch file, doubled quotes for PowerShell.
std::string shell_quoted(std::string_view text);
std::string batch_escaped(std::string_view text);
std::string powershell_quoted(std::string_view text);

// The click on "ติดตั้งเลย". True when the player is to close now, for the installer or the script to go on.
bool install_update(player::App& app);

}  // namespace zov::update
