#include "zov_base/path.h"

#include <algorithm>
#include <utility>

#include "zov_base/text.h"
#include "zov_platform/primitives.h"

namespace zov::path {
namespace {

constexpr std::string_view root_component = "/";

std::size_t root_length(std::string_view path) {
  std::size_t length = primitives::drive_length(path);
  while (length < path.size() && is_separator(path[length])) ++length;
  return length;
}

std::string_view without_trailing_separators(std::string_view path) {
  const auto root = root_length(path);
  while (path.size() > root && is_separator(path.back())) path.remove_suffix(1);
  return path;
}

// Hands out the components one by one, without allocating; empty after the last.
class ComponentCursor {
 public:
  explicit ComponentCursor(std::string_view path)
      : rest_(path), rooted_(!path.empty() && is_separator(path[0])) {}

  std::string_view next() {
    if (std::exchange(rooted_, false)) return root_component;
    while (!rest_.empty()) {
      const std::size_t length = std::ranges::find_if(rest_, is_separator) - rest_.begin();
      const auto name = rest_.substr(0, length);
      rest_.remove_prefix(std::min(length + 1, rest_.size()));
      if (!name.empty() && name != ".") return name;
    }
    return {};
  }

 private:
  std::string_view rest_;
  bool rooted_;
};

}  // namespace

bool is_separator(char c) {
  return c == '/' || c == primitives::path_separator;
}

bool is_absolute(std::string_view path) {
  return root_length(path) > primitives::drive_length(path);
}

std::string join(std::string_view base, std::string_view tail) {
  if (base.empty() || root_length(tail) > 0) return std::string(tail);
  std::string joined;
  joined.reserve(base.size() + 1 + tail.size());
  joined.append(base);
  if (!is_separator(base.back()) && !tail.empty()) joined.push_back(primitives::path_separator);
  joined.append(tail);
  return joined;
}

std::string_view file_name(std::string_view path) {
  path = without_trailing_separators(path);
  const auto root = root_length(path);
  auto start = path.size();
  while (start > root && !is_separator(path[start - 1])) --start;
  return path.substr(start);
}

std::string_view parent(std::string_view path) {
  const auto name = file_name(path);
  if (name.empty()) return {};
  return without_trailing_separators(path.substr(0, name.data() - path.data()));
}

std::string_view stem(std::string_view path) {
  const auto name = file_name(path);
  const auto dot = name.rfind('.');
  return dot == 0 || name == ".." ? name : name.substr(0, dot);
}

std::string_view extension(std::string_view path) {
  const auto name = file_name(path);
  return name.substr(std::min(stem(name).size() + 1, name.size()));
}

bool has_extension(std::string_view path, std::string_view wanted) {
  return equals_ignoring_ascii_case(extension(path), wanted);
}

std::string with_extension(std::string_view path, std::string_view extension) {
  const auto kept = stem(path);
  if (kept.empty()) return std::string(path);
  std::string changed(path.data(), kept.data() + kept.size());
  if (!extension.empty()) changed.append(".").append(extension);
  return changed;
}

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> names;
  ComponentCursor cursor(path);
  for (auto name = cursor.next(); !name.empty(); name = cursor.next()) names.push_back(name);
  return names;
}

std::strong_ordering compare(std::string_view a, std::string_view b) {
  ComponentCursor left(a);
  ComponentCursor right(b);
  // "D:" and "d:" are one drive: the letter is compared in small case.
  const auto first_byte = [](std::string_view path, std::string_view name) {
    const bool is_drive = primitives::drive_length(path) > 0 && name.data() == path.data();
    return static_cast<unsigned char>(is_drive ? ascii_lower(name.front()) : name.front());
  };
  for (bool first = true;; first = false) {
    const auto name = left.next();
    const auto other = right.next();
    if (first && !name.empty() && !other.empty()) {
      if (const auto order = first_byte(a, name) <=> first_byte(b, other); order != 0) return order;
      if (const auto order = name.substr(1) <=> other.substr(1); order != 0) return order;
      continue;
    }
    const auto order = name <=> other;
    if (order != 0 || name.empty()) return order;
  }
}

std::optional<std::string> relative_to(std::string_view path, std::string_view base) {
  ComponentCursor cursor(path);
  for (const auto name : components(base)) {
    if (cursor.next() != name) return std::nullopt;
  }
  std::string rest;
  for (auto name = cursor.next(); !name.empty(); name = cursor.next()) rest = join(rest, name);
  return rest;
}

}  // namespace zov::path
