/*
 * Builds lists of candidate paths and takes the first that passes a test of the disk. `upwards`
 * gives a folder and its parents, `below` joins names to them, and `first_of` or `first_files`
 * picks the winner, so the order in which the lists are put together is the order of preference.
 * Nothing is kept between calls.
 */
#include "assets/discovery.h"

#include <algorithm>

#include "app/host.h"
#include "config/bank_list.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::player {
namespace {

using Paths = std::vector<std::string>;
using Names = std::initializer_list<std::string_view>;
using PathTest = bool (*)(std::string_view);

// Converts to the largest `std::size_t`, so that only running out of parents ends the walk in
// `upwards`.
constexpr std::size_t up_to_the_root = -1;

// The folder, then its parents, `count` in all.
Paths upwards(std::string_view folder, std::size_t count) {
  Paths folders;
  for (; !folder.empty() && folders.size() < count; folder = path::parent(folder))
    folders.emplace_back(folder);
  return folders;
}

Paths operator+(Paths first, const Paths& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// All the names below the first base, then all below the next. A name of several folders is joined one
// folder at a time, so that the path shown has the system's own separator throughout.
Paths below(const Paths& bases, Names names) {
  Paths paths;
  for (const auto& base : bases) {
    for (const auto name : names) {
      // The reference stays valid while the folders are joined, as `paths` grows only with the
      // next name. A name without folders leaves the base itself.
      auto& joined = paths.emplace_back(base);
      for (const auto folder : path::components(name)) joined = path::join(joined, folder);
    }
  }
  return paths;
}

std::optional<std::string> first_of(const Paths& paths, PathTest test) {
  const auto found = std::ranges::find_if(paths, test);
  return found == paths.end() ? std::nullopt : std::optional(*found);
}

// The files that pass the test in the first folder that has any, by name.
Paths first_files(const Paths& folders, PathTest test) {
  for (const auto& folder : folders) {
    Paths files;
    for (auto& entry : list_folder(folder).value_or(std::vector<FolderEntry>())) {
      if (test(entry.path)) files.push_back(std::move(entry.path));
    }
    if (!files.empty()) return files;
  }
  return {};
}

bool is_file_of_kind(std::string_view file, Names extensions) {
  const auto has = [&](std::string_view extension) { return path::has_extension(file, extension); };
  // The extension is tested first, so that the disk is asked only about files with a fitting name.
  return std::ranges::any_of(extensions, has) && is_file_not_link(file);
}

bool is_sf2_file(std::string_view file) {
  return is_file_of_kind(file, {"sf2"});
}

bool is_pro_bank_file(std::string_view file) {
  return config::is_pro_bank_name(file) && is_file_of_kind(file, {"zovsf", "sf2"});
}

bool is_named_like_ours(std::string_view bank) {
  // Only the file's own name counts, in lower case: `ZOVdefault.zovsf` passes, but a bank of
  // another name in a folder called `zov` does not.
  const auto name = ascii_lower(path::file_name(bank));
  return contains(name, "zov") || contains(name, "default");
}

Paths asset_bases(const Folders& folders) {
  // The program's folder and up to five parents, then the working folder and up to three.
  return upwards(folders.program, 6) + upwards(folders.working, 4);
}

Paths shared_bases(const Folders& folders) {
  return upwards(folders.working, 1) + upwards(folders.program, up_to_the_root);
}

}  // namespace

std::optional<std::string> find_asset_dir(const Folders& folders, std::string_view name) {
  return first_of(below(asset_bases(folders), {name}), is_folder_not_link);
}

std::optional<std::string> find_drum_wav_dir(const Folders& folders) {
  // Ten bases at most give 30 roots, and six names below each make 180 paths. All the names are
  // tried in one root before the next root has its turn.
  const auto roots = below(asset_bases(folders), {"assets", "app/karaoke/assets", ""});
  return first_of(
      below(roots, {"zov Drums", "zov_Drums", "zov drums", "zov Samples", "zov_Samples", "zov samples"}),
      is_folder_not_link);
}

std::optional<std::string> default_background_path(const Folders& folders) {
  const auto folder = find_asset_dir(folders, "background");
  return folder ? first_of({path::join(*folder, "studio_bg.jpg")}, is_file_not_link) : std::nullopt;
}

std::optional<std::string> find_default_bank(const Folders& folders) {
  const auto bases = upwards(folders.program, 5) + upwards(folders.working, 1);
  const auto homes = below(bases, {"soundfonts", "assets/soundfonts", "app/karaoke/assets/soundfonts"});

  // The bases themselves come before their sound-font folders here; the later steps look only in
  // `homes`.
  if (const auto pro = first_files(bases + homes, is_pro_bank_file); !pro.empty()) return pro.front();
  // The names are the outer loop, so a better bank in a distant folder wins over a lesser one
  // nearby.
  for (const auto name : default_bank_names) {
    if (auto bank = first_of(below(homes, {name}), is_file_not_link)) return bank;
  }
  const auto banks = first_files(homes, is_bank_file);
  if (banks.empty()) return std::nullopt;
  // All of `banks` lie in one folder, the first that has any, so a bank named like ours in a later
  // folder does not count.
  return first_of(banks, is_named_like_ours).value_or(banks.front());
}

std::optional<std::string> find_shared_soundfont(const Folders& folders) {
  // The system's folders come last, so any SF2 file in a `shared` folder wins over them.
  const auto homes =
      below(shared_bases(folders), {"shared", "shared/soundfonts"}) + folders.system_sound_fonts;
  const auto banks = first_files(homes, is_sf2_file);
  return banks.empty() ? std::nullopt : std::optional(banks.front());
}

std::optional<std::string> default_ncn_folder(const Folders& folders) {
  const auto folder = first_of(below(shared_bases(folders), {"shared/NCN"}), is_folder_not_link);
  return folder ? std::optional(resolved_path(*folder)) : std::nullopt;
}

bool is_bank_file(std::string_view path) {
  return is_file_of_kind(path, {"zovsf", "sf2", "sf3", "sfz"});
}

}  // namespace zov::player
