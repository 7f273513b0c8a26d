// A JSON file of the host's that the player rewrites. It is replaced whole or not at all, and contents that
// could not be read are never overwritten before a copy of them is safe.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "zov_base/result.h"

namespace zov::config {

// Errors read "PATH: reason".
class DataFile {
 public:
  using Parser = std::function<Result<>(std::string_view text)>;

  // Without a path there is nothing to load, and saving does nothing.
  DataFile() = default;
  DataFile(std::optional<std::string> path, std::string temporary_extension);
  // `name` in the data folder, when that is known.
  static DataFile in_folder(const std::optional<std::string>& folder, std::string_view name);

  const std::optional<std::string>& path() const { return path_; }
  bool load_tried() const { return load_tried_; }

  // Hands the file's text to `parse`. A missing file is no error; one that cannot be read or parsed is
  // copied to the extension "json.bak", beside the copies kept before (`set_aside`).
  Result<> load(const Parser& parse);
  // A copy of contents that could not be read is still to be made, and nothing is saved over them till then.
  bool backup_owed() const { return backup_owed_; }
  Result<> save(std::string_view text);

 private:
  Result<> back_up_if_owed();
  Result<> write(std::string_view text);
  Error naming_path(const Error& error) const;

  std::optional<std::string> path_;
  std::string temporary_extension_;
  bool load_tried_ = false;
  bool backup_owed_ = false;
};

}  // namespace zov::config
