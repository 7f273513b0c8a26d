/*
 * Moves settings between memory and their JSON text. Loading and saving share last_text_, the text
 * of the settings last read or written, by which a save without changes leaves the file alone.
 */
#include "config/settings_file.h"

#include "zov_base/file.h"
#include "zov_base/path.h"

namespace zov::config {

std::optional<Settings> from_storage(const std::optional<std::string>& stored, const Machine& machine) {
  if (!stored) return std::nullopt;
  auto settings = settings_from_json(*stored, default_settings(machine));
  if (!settings) return std::nullopt;
  return std::move(*settings);
}

ConfigFile::ConfigFile(std::optional<std::string> path) : file_(std::move(path), "json.tmp") {}

Loaded ConfigFile::load(const Machine& machine, std::optional<Settings> storage_copy) {
  const auto defaults = default_settings(machine);
  // The storage copy stands in only until the file parses: a key that the file lacks then takes
  // the machine's default, not the copy's value.
  Loaded loaded{.settings = std::move(storage_copy).value_or(defaults)};
  const auto outcome = file_.load([&](std::string_view text) -> Result<> {
    loaded.settings = ZOV_TRY(settings_from_json(text, defaults));
    // Not the file's own text: a file edited by hand stays as it is until a setting changes.
    last_text_ = to_json(loaded.settings);
    return {};
  });
  if (!outcome) {
    loaded.error = outcome.error().message;
    loaded.copy_kept = !file_.backup_owed();
  }
  return loaded;
}

Result<> ConfigFile::save(const Settings& settings) {
  // Without this, a later save would write the settings still in memory over the fresh defaults.
  if (was_reset_) return {};
  auto text = to_json(settings);
  if (text == last_text_) return {};
  ZOV_TRY(file_.save(text));
  // Reached only after a successful write, so a failed save is tried again next time.
  last_text_ = std::move(text);
  return {};
}

Result<> ConfigFile::reset(const Machine& machine) {
  if (path()) set_aside(*path(), path::with_extension(*path(), "json.before-reset"), Aside::copy);
  ZOV_TRY(file_.save(to_json(default_settings(machine))));
  was_reset_ = true;
  return {};
}

}  // namespace zov::config
