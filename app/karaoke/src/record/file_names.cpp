/*
 * Chooses the folder for recordings and builds a path in it that is not yet in use. The folder
 * comes from the environment, with the temporary folder as the last resort. A title is cleaned,
 * shortened and trimmed, then joined with the time and the extension, and a number is added while
 * the path is taken. Building a path creates nothing on disk; the folder is made here only when it
 * is about to be shown.
 */
#include "record/file_names.h"

#include <filesystem>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_platform/desktop.h"
#include "zov_platform/folders.h"

namespace zov::player {
namespace {

constexpr std::size_t longest_title = 50;  // characters
constexpr std::string_view untitled = "Recording";
constexpr std::string_view folder_name = "ZOV Recordings";

bool forbidden(char32_t code) {
  constexpr std::u32string_view reserved = U"\\/:*?\"<>|";
  return code <= 0x1F || (code >= 0x7F && code <= 0x9F) || reserved.find(code) != std::u32string_view::npos;
}

// The cut to 50 characters comes before the trimming, because it can leave a space or dot at the
// end. A missing title, or one such as "..." that trims to nothing, becomes "Recording".
std::string title_part(std::optional<std::string_view> title) {
  if (!title) return std::string(untitled);
  auto cleaned = sanitize_file_name(*title);
  cleaned = std::string(utf8::prefix(cleaned, longest_title));
  while (!cleaned.empty() && (cleaned.back() == '.' || cleaned.back() == ' ')) cleaned.pop_back();
  return cleaned.empty() ? std::string(untitled) : cleaned;
}

// A folder of the same name blocks the path as well; a path that file_info gives nothing for
// counts as free.
bool taken(const std::string& path) {
  const auto info = file_info(path);
  return info && (info->is_file || info->is_folder);
}

}  // namespace

// "A/B?" becomes "A_B_". Bytes that are not valid UTF-8 are copied as they are, and the loop ends
// only because each decoded step has a length above zero.
std::string sanitize_file_name(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto first = utf8::decode_first(text);
    if (first.valid && forbidden(first.code)) {
      out += '_';
    } else {
      out.append(text.substr(0, first.length));
    }
    text.remove_prefix(first.length);
  }
  return out;
}

std::string recordings_dir(const std::function<std::optional<std::string>(std::string_view)>& variable,
                           std::string_view temporary_folder) {
  std::optional<std::string> base;
  for (const auto* name : {"USERPROFILE", "HOME"}) {
    // A variable that is set but empty counts as missing, so HOME is still tried after an empty
    // USERPROFILE.
    if (auto value = variable(name); value && !value->empty()) {
      base = std::move(value);
      break;
    }
  }
  if (!base) return path::join(temporary_folder, folder_name);
  const auto music = path::join(*base, "Music");
  return path::join(is_folder(music) ? music : *base, folder_name);
}

std::string recordings_dir() {
  std::error_code error;
  const auto temporary = std::filesystem::temp_directory_path(error);
  const auto utf8_path = temporary.u8string();
  // If the system names no temporary folder, the current folder stands in. The cast is needed
  // because u8string holds char8_t, not char.
  return recordings_dir(
      platform::environment_variable,
      error ? "." : std::string(reinterpret_cast<const char*>(utf8_path.data()), utf8_path.size()));
}

namespace recorder {

std::string file_path(std::string_view folder, std::optional<std::string_view> title,
                      std::string_view local_time, std::string_view extension) {
  const auto stem = fmt::format("{} - ZOVELTA KARAOKE {}", title_part(title), local_time);
  auto path = path::join(folder, fmt::format("{}.{}", stem, extension));
  // The number is always added to the original stem, so the third try gives " (3)" and not " (2)
  // (3)".
  for (int n = 2; taken(path); ++n) path = path::join(folder, fmt::format("{} ({}).{}", stem, n, extension));
  return path;
}

// The folder is made first, so there is something to open even before the first recording.
void show_in_explorer(std::string_view folder, std::optional<std::string_view> file) {
  (void)create_folders(folder);
  if (file && is_file(*file)) {
    (void)platform::show_in_file_manager(*file);
  } else {
    (void)platform::open_folder(folder);
  }
}

}  // namespace recorder

}  // namespace zov::player
