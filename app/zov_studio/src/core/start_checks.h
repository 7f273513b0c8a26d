// What the window checks before it starts a run, and the run that it then starts.
#pragma once

#include "core/batch_run.h"

namespace zov::studio {

// The folders and options that the window shows and studio.txt keeps.
struct RunChoices {
  std::string source;
  std::string dest;  // empty for the default beside the source
  bool skip_existing = true;
  bool mirror_dirs = true;
  bool verify = true;
  bool with_chords = true;
  bool with_sections = true;
  bool with_mix = true;
};

// The sibling folder named after the source with "_ZOV"; none for a source without a name, such as a root.
std::optional<std::string> default_dest_folder(std::string_view source);

// Compared after links and ".." are resolved, and without regard to letter case, so that no spelling lets a
// run read its own output.
bool is_inside(std::string_view dest, std::string_view source);

Result<BatchJob, toolshell::Refusal> prepare_run(const RunChoices& choices);

}  // namespace zov::studio
