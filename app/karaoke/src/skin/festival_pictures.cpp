/*
 * Swaps the source of the chosen background for a festival's picture folder. background_pictures
 * asks effective_skin which skin is in force, then looks for a folder with at least one picture in
 * it. The answer goes into a cache shared by the whole process and guarded by its lock, so the
 * disk is searched only on the first request for a program folder and skin.
 */
#include "skin/festival_pictures.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "app/host.h"
#include "assets/discovery.h"
#include "config/settings.h"
#include "skin/skin.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::player::skin {
namespace {

using config::Skin;

// In the order of the Skin enum from new_year on, since festival_folder uses the distance from
// new_year as the index.
constexpr std::string_view folders[] = {"newyear",     "songkran", "christmas", "valentine",
                                        "loykrathong", "cny",      "halloween"};

// The text after the last dot; a name whose only dot leads it has none.
std::string_view extension_of(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot + 1);
}

bool is_picture_name(std::string_view name) {
  const auto extension = extension_of(name);
  return equals_ignoring_ascii_case(extension, "png") || equals_ignoring_ascii_case(extension, "jpg");
}

// Nothing when the assets or the festival's folder are missing, or when no name in it ends in png
// or jpg, so an empty folder does not replace the chosen background.
std::optional<std::string> usable_folder(const Host& host, Skin skin) {
  const auto assets = find_asset_dir(host.folders, "background");
  if (!assets) return std::nullopt;
  auto candidate = path::join(*assets, "skins", festival_folder(skin));
  const auto entries = list_folder(candidate);
  if (!entries) return std::nullopt;
  for (const auto& entry : *entries) {
    if (is_picture_name(path::file_name(entry.path))) return candidate;
  }
  return std::nullopt;
}

// Kept for the run, under the program's folder too, so that two players in one process never share an
// answer. Nothing is taken out or changed once it is in.
struct FolderCache {
  std::mutex lock;
  std::map<std::pair<std::string, Skin>, std::optional<std::string>> folders;
};

FolderCache& folder_cache() {
  static FolderCache cache;
  return cache;
}

}  // namespace

std::string_view festival_folder(Skin skin) {
  // Keeps the index below inside the table.
  if (!is_seasonal(skin)) return {};
  return folders[static_cast<std::size_t>(skin) - static_cast<std::size_t>(Skin::new_year)];
}

config::Background background_pictures(const config::Settings& settings, const Host& host) {
  if (!settings.skins.bg) return settings.stage.background;
  const Skin skin = effective_skin(settings, host);
  if (!is_seasonal(skin)) return settings.stage.background;
  std::optional<std::string> folder;
  {
    FolderCache& cache = folder_cache();
    const std::scoped_lock held(cache.lock);
    const auto key = std::pair(host.folders.program, skin);
    auto found = cache.folders.find(key);
    // A failed search is stored as well, so pictures added later are not seen until the next run.
    // The lock is held during the search, which keeps two threads from doing it twice.
    if (found == cache.folders.end()) found = cache.folders.emplace(key, usable_folder(host, skin)).first;
    folder = found->second;
  }
  if (!folder) return settings.stage.background;
  // Starts from the chosen background, so that everything but the source stays as the host set it.
  config::Background festival = settings.stage.background;
  festival.source = {.kind = config::BgSource::Kind::folder, .path = std::move(*folder)};
  return festival;
}

}  // namespace zov::player::skin
