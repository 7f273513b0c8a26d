// The settings as JSON text, and config.json, which holds that text between runs.
#pragma once

#include "config/data_file.h"
#include "config/settings.h"

namespace zov::config {

// Keys that the text leaves out keep the value that they have in `defaults`.
Result<Settings> settings_from_json(std::string_view text, Settings defaults);
// Always a text that reads back: numbers are made finite, and bytes that are not UTF-8 become U+FFFD.
std::string to_json(const Settings& settings);

// The window runner's store may hold a copy of the settings under this key. The player never puts one there.
inline constexpr std::string_view storage_key = "settings";
std::optional<Settings> from_storage(const std::optional<std::string>& stored, const Machine& machine);

struct Loaded {
  Settings settings;
  std::optional<std::string> error;  // why the file was not used, for the user
  bool copy_kept = false;            // of the file that was not used, as "json.bak"
};

class ConfigFile {
 public:
  explicit ConfigFile(std::optional<std::string> path = {});

  const std::optional<std::string>& path() const { return file_.path(); }

  // The file's settings, else the storage copy, else the machine's defaults.
  Loaded load(const Machine& machine, std::optional<Settings> storage_copy = {});
  // Touches no file while the settings are those last loaded or saved.
  Result<> save(const Settings& settings);
  // Keeps the file as "json.before-reset" and writes the defaults. Once that has worked, saves do nothing.
  Result<> reset(const Machine& machine);
  bool was_reset() const { return was_reset_; }

 private:
  DataFile file_;
  std::string last_text_;
  bool was_reset_ = false;
};

}  // namespace zov::config
