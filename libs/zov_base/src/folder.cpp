#include "zov_base/folder.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/primitives.h"

namespace zov {

Result<> create_folders(std::string_view path) {
  if (const auto code = path.empty() ? std::error_code{} : primitives::create_folders(path))
    return fail(code);
  return {};
}

Result<> remove_folder(std::string_view path) {
  if (const auto code = primitives::remove_all(path)) return fail(code);
  return {};
}

namespace {

// A folder's names side by side in one buffer, and a small record for each, sorted by the names' bytes:
// sorting moves the records alone, and no name is given a string of its own.
struct Listing {
  struct Name {
    // The eight bytes after what all the names begin with, the first first, short names padded with zeros
    // (which no name holds): most pairs are told apart by it, without reading their names.
    std::uint64_t key = 0;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    bool is_file = false;
    bool is_folder = false;
    bool is_link = false;
  };
  std::string text;
  std::vector<Name> names;
  std::size_t shared = 0;  // the bytes that every name begins with

  std::string_view name(const Name& name) const {
    return std::string_view(text).substr(name.offset, name.size);
  }
  bool before(const Name& a, const Name& b) const {
    if (a.key != b.key) return a.key < b.key;
    const auto rest = [&](const Name& of) {
      const std::string_view whole = name(of);
      return whole.substr(std::min(shared + sizeof(Name::key), whole.size()));
    };
    return rest(a) < rest(b);
  }
};

std::error_code list_sorted(std::string_view path, Listing& listing) {
  listing.text.clear();
  listing.names.clear();
  const auto code = primitives::list_names(path, [&](const primitives::Name& name) {
    listing.names.push_back({.offset = static_cast<std::uint32_t>(listing.text.size()),
                             .size = static_cast<std::uint32_t>(name.text.size()),
                             .is_file = name.is_file,
                             .is_folder = name.is_folder,
                             .is_link = name.is_link});
    listing.text.append(name.text);
  });
  if (listing.names.empty()) return code;

  const std::string_view first = listing.name(listing.names.front());
  listing.shared = first.size();
  for (const auto& name : listing.names) {
    const auto [end, _] = std::ranges::mismatch(first.substr(0, listing.shared), listing.name(name));
    listing.shared = static_cast<std::size_t>(end - first.begin());
  }
  for (auto& name : listing.names) {
    const std::string_view rest = listing.name(name).substr(listing.shared);
    for (std::size_t i = 0; i < sizeof(name.key); ++i) {
      name.key = name.key << 8 | (i < rest.size() ? static_cast<std::uint8_t>(rest[i]) : 0u);
    }
  }
  std::ranges::sort(listing.names,
                    [&](const Listing::Name& a, const Listing::Name& b) { return listing.before(a, b); });
  return code;
}

}  // namespace

Result<std::vector<FolderEntry>> list_folder(std::string_view path) {
  Listing listing;
  if (const auto code = list_sorted(path, listing)) return fail(code);
  std::vector<FolderEntry> entries;
  entries.reserve(listing.names.size());
  for (const auto& name : listing.names)
    entries.push_back({path::join(path, listing.name(name)), name.is_file, name.is_folder, name.is_link});
  return entries;
}

std::vector<std::string> walk_files(std::string_view root, const WalkOptions& options) {
  const std::string roots[] = {std::string(root)};
  return walk_files(roots, options);
}

std::vector<std::string> walk_files(std::span<const std::string> roots, const WalkOptions& options) {
  // The folders being walked, outermost first, each with its listing and how far through it the walk is.
  // Their records, and the listings' buffers, serve the folders walked after them at the same depth.
  struct Open {
    std::string path;
    const std::string* resolved = nullptr;  // held by `entered`
    Listing listing;
    std::size_t next = 0;
    int depth = 0;
  };
  std::vector<std::string> files;
  // Each folder is known by its path with links resolved. Only a link needs the system to resolve it: a
  // folder that is not one lies, by that same name, in the folder that holds it.
  std::unordered_set<std::string> entered;
  std::vector<Open> open;
  std::size_t depth_open = 0;
  // A folder that the list names is walked under its own name, never as a part of another.
  std::unordered_set<std::string> listed;
  if (roots.size() > 1) {
    for (const std::string& root : roots) listed.insert(resolved_path(root));
  }

  const auto enter = [&](std::string path, std::string resolved, int depth) {
    const auto [known, fresh] = entered.insert(std::move(resolved));
    if (!fresh) return;
    if (depth_open == open.size()) open.emplace_back();
    Open& folder = open[depth_open];
    if (const auto code = list_sorted(path, folder.listing)) {
      if (options.on_error) options.on_error(path, fail(code).value());
      return;
    }
    folder.path = std::move(path);
    folder.resolved = &*known;
    folder.next = 0;
    folder.depth = depth;
    ++depth_open;
  };

  const auto walk_open = [&] {
    while (depth_open > 0) {
      Open& folder = open[depth_open - 1];
      if (folder.next == folder.listing.names.size()) {
        --depth_open;
        continue;
      }
      const auto& entry = folder.listing.names[folder.next++];
      if (!entry.is_file && !entry.is_folder) continue;
      const std::string_view name = folder.listing.name(entry);
      std::string path = path::join(folder.path, name);
      if (entry.is_file) {
        files.push_back(std::move(path));
        continue;
      }
      const int depth = folder.depth + 1;
      if (depth > options.max_depth) continue;
      if (options.enter && !options.enter({.path = path, .is_folder = true, .is_link = entry.is_link})) {
        continue;
      }
      std::string resolved = entry.is_link ? resolved_path(path) : path::join(*folder.resolved, name);
      if (listed.contains(resolved)) continue;
      enter(std::move(path), std::move(resolved), depth);  // may move `folder` and its names
    }
  };

  for (const std::string& root : roots) {
    if (options.max_depth >= 0) enter(root, resolved_path(root), 0);
    walk_open();
  }
  return files;
}

}  // namespace zov
