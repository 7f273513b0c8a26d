#include "zov_base/folder.h"

#include <algorithm>
#include <unordered_set>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/primitives.h"

namespace zov {

namespace fs = std::filesystem;
using primitives::native_path;

Result<> create_folders(std::string_view path) {
  std::error_code code;
  if (!path.empty()) fs::create_directories(native_path(path), code);
  if (code) return fail(code);
  return {};
}

Result<> remove_folder(std::string_view path) {
  std::error_code code;
  fs::remove_all(native_path(path), code);
  if (code) return fail(code);
  return {};
}

Result<std::vector<FolderEntry>> list_folder(std::string_view path) {
  // Sorted by their names, which are short and mostly held in place, before the folder's path is joined to
  // each: the order is the same.
  std::vector<FolderEntry> entries;
  const auto code = primitives::list_names(path, [&](const primitives::Name& name) {
    entries.push_back({std::string(name.text), name.is_file, name.is_folder, name.is_link});
  });
  if (code) return fail(code);
  std::ranges::sort(entries, {}, &FolderEntry::path);
  for (auto& entry : entries) entry.path = path::join(path, entry.path);
  return entries;
}

std::vector<std::string> walk_files(std::string_view root, const WalkOptions& options) {
  struct Pending {
    FolderEntry entry;
    int depth;
  };
  std::vector<std::string> files;
  std::unordered_set<std::string> entered;
  std::vector<Pending> stack{{{.path = std::string(root), .is_folder = true}, 0}};
  while (!stack.empty()) {
    auto [entry, depth] = std::move(stack.back());
    stack.pop_back();
    if (entry.is_file) files.push_back(std::move(entry.path));
    if (!entry.is_folder || depth > options.max_depth) continue;
    if (depth > 0 && options.enter && !options.enter(entry)) continue;
    if (!entered.insert(resolved_path(entry.path)).second) continue;

    auto listed = list_folder(entry.path);
    if (!listed) {
      if (options.on_error) options.on_error(entry.path, listed.error());
      continue;
    }
    for (auto it = listed->rbegin(); it != listed->rend(); ++it) stack.push_back({std::move(*it), depth + 1});
  }
  return files;
}

}  // namespace zov
