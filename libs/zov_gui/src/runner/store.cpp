/*
 * Keeps texts by key in memory, read from a JSON file when the store is made and written back by
 * save; an empty path makes a store that touches no file.
 */
#include "zov_gui/store.h"

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_json/json.h"

namespace zov::gui {

Store::Store(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  if (auto texts = json::read<decltype(texts_)>(read_text_file(path_).value_or("")))
    texts_ = std::move(*texts);
}

std::optional<std::string> Store::get(const std::string& key) const {
  const auto found = texts_.find(key);
  if (found == texts_.end()) return std::nullopt;
  return found->second;
}

void Store::set(const std::string& key, std::string text) {
  if (get(key) == text) return;
  texts_[key] = std::move(text);
  changed_ = true;
}

Result<> Store::save() {
  if (!changed_ || path_.empty()) return {};
  ZOV_TRY(create_folders(path::parent(absolute_path(path_))));
  ZOV_TRY(replace_file(path_, bytes_of(json::write(texts_))));
  // Reached only when both steps worked, so a failed save is tried again at the next call.
  changed_ = false;
  return {};
}

}  // namespace zov::gui
