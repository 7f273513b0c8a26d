// Making, listing and walking folders.
#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "zov_base/result.h"

namespace zov {

struct FolderEntry {
  std::string path;
  bool is_file = false;  // a link counts as what it leads to
  bool is_folder = false;
  bool is_link = false;
};

Result<> create_folders(std::string_view path);
// Removes the folder and all that is in it.
Result<> remove_folder(std::string_view path);
// The entries in the order of their names' bytes.
Result<std::vector<FolderEntry>> list_folder(std::string_view path);

struct WalkOptions {
  int max_depth = std::numeric_limits<int>::max();  // 0 lists the root alone
  std::function<bool(const FolderEntry&)> enter;    // which subfolders to enter; all when empty
  std::function<void(const std::string& folder, const Error&)> on_error;
};

// The files below `root` in path order. Links are followed, but no folder is entered twice.
std::vector<std::string> walk_files(std::string_view root, const WalkOptions& options = {});
// The files below each root in turn, each root's in path order. No folder is entered twice in the whole walk:
// a folder that one root holds, or leads to by a link, and that the list names too is walked as that root.
std::vector<std::string> walk_files(std::span<const std::string> roots, const WalkOptions& options = {});

}  // namespace zov
