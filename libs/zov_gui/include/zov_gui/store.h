// A small key-to-text store that lasts between runs: window places, the tab last chosen and the like.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "zov_base/result.h"

namespace zov::gui {

class Store {
 public:
  // Without a path nothing is kept. A file that is missing or damaged counts as empty.
  explicit Store(std::string path = {});

  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, std::string text);
  // Writes the file, if anything changed.
  Result<> save();

 private:
  std::string path_;
  std::map<std::string, std::string> texts_;
  bool changed_ = false;
};

}  // namespace zov::gui
