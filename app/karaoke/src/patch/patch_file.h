// Patches: small packages that replace or delete single files of the installed program. A patch is a
// gzip stream of "ZOVPATCH1\n" and then entries of a name and the file's bytes, or a mark that the file
// goes; it belongs to one version, and `patch.level` in the program folder names the last one installed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zov_base/result.h"

namespace zov::patch {

inline constexpr std::size_t most_entries = 20000;
inline constexpr std::uint64_t largest_total = std::uint64_t{1} << 32;
inline constexpr std::uint64_t delete_mark = ~std::uint64_t{0};
inline constexpr std::string_view magic = "ZOVPATCH1\n";
inline constexpr std::string_view level_file = "patch.level";
inline constexpr std::string_view deletes_file = "deletes";

// "7.0.0-p3" gives 3 for version 7.0.0; nothing for another version or no tag.
std::optional<std::uint32_t> split_tag(std::string_view text, std::string_view program_version);
// Whether the text is a patch tag of any version.
bool is_patch_tag(std::string_view text);
// The number of the patch installed in `folder`; 0 for none.
std::uint32_t read_level(std::string_view folder, std::string_view program_version);

// A relative path with "/" between names that is safe on every system: no "..", no drive, no character
// that a system forbids or a shell reads as a pattern.
bool is_safe_name(std::string_view name);

struct Unpacked {
  std::vector<std::string> written;  // with "/" separators
  std::vector<std::string> deletes;
};
// Unpacks the patch into the stage folder, with the list of names to delete in its file `deletes`.
// The patch must be number `expected` of this program's version. Failures are texts for the user, and
// leave no stage behind.
Result<Unpacked> apply(std::string_view patch_path, std::string_view stage, std::uint32_t expected);

}  // namespace zov::patch
