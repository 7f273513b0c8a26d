/*
 * Keeps a randomly named folder under the system's temporary directory for as long as its object
 * lives. Reads and writes both resolve their relative paths through operator/, so they agree on
 * where a file is.
 */
#include "zov_test/temp_folder.h"

#include <filesystem>
#include <random>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/panic.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"

namespace zov::test {

std::string long_folder(std::string_view base, std::size_t characters) {
  // 27 characters and 77 bytes, well within the longest name of any system.
  constexpr std::string_view name = "เพลงลูกทุ่ง หมอลำ ชุดรวมฮิต";
  std::string folder(base);
  // Counts characters, not bytes, and stops once past the limit; a base already longer comes back
  // unchanged. The depth keeps the names distinct.
  for (int depth = 1; utf8::count(folder) <= characters; ++depth)
    folder = path::join(folder, fmt::format("{} {}", name, depth));
  return folder;
}

TempFolder::TempFolder() {
  std::random_device random;
  // Two random draws give 16 hex digits, so tests running at once get separate folders.
  const auto name = fmt::format("zov-test-{:08x}{:08x}", random(), random());
  path_ = (std::filesystem::temp_directory_path() / name).string();
  ensure(create_folders(path_).has_value(), "no scratch folder");
}

TempFolder::~TempFolder() {
  remove_folder(path_);
}

std::string TempFolder::operator/(std::string_view relative) const {
  auto joined = path_;
  for (const auto name : path::components(relative)) joined = path::join(joined, name);
  return joined;
}

std::string TempFolder::write(std::string_view relative, ByteSpan contents) const {
  auto file = *this / relative;
  // The folders come first; if they fail, no write is tried.
  ensure(create_folders(path::parent(file)) && write_file(file, contents),
         "a test file could not be written");
  return file;
}

std::string TempFolder::write(std::string_view relative, std::string_view contents) const {
  return write(relative, bytes_of(contents));
}

std::string TempFolder::read(std::string_view relative) const {
  // A missing file and an empty one look alike to the caller.
  return read_text_file(*this / relative).value_or("");
}

}  // namespace zov::test
