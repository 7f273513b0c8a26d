/*
 * Loads and saves one file through a caller's parser, with a flag that ties the two together. A
 * load that fails on an existing file marks a backup as owed, and a save must settle that before
 * it replaces anything. Errors leave both with the path in front.
 */
#include "config/data_file.h"

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"

namespace zov::config {
namespace {

Result<> parse_file(std::string_view path, const DataFile::Parser& parse) {
  const auto text = ZOV_TRY(read_text_file(path));
  if (!utf8::is_valid(text)) return fail(std::string(tr("ไฟล์นี้ไม่ใช่ข้อความ UTF-8 ที่ถูกต้อง")));
  return parse(text);
}

}  // namespace

DataFile::DataFile(std::optional<std::string> path, std::string temporary_extension)
    : path_(std::move(path)), temporary_extension_(std::move(temporary_extension)) {}

DataFile DataFile::in_folder(const std::optional<std::string>& folder, std::string_view name) {
  return folder ? DataFile(path::join(*folder, name), "tmp") : DataFile();
}

Result<> DataFile::load(const Parser& parse) {
  // Set before the path is looked at, so a missing path, a missing file or a failed parse counts
  // as tried too.
  load_tried_ = true;
  if (!path_) return {};
  const auto parsed = parse_file(*path_, parse);
  if (parsed || is_not_found(parsed.error())) return {};
  backup_owed_ = true;
  back_up_if_owed();  // if this fails, the next save tries again and reports it
  return fail_with(naming_path(parsed.error()));
}

Result<> DataFile::save(std::string_view text) {
  if (!path_) return {};
  return write(text).map_error([this](const Error& error) { return naming_path(error); });
}

// Only `load` sets the flag, after it has found a path, so `path_` holds a value here. The flag
// stays up when the copy fails; a file that has vanished leaves nothing to copy and clears it.
Result<> DataFile::back_up_if_owed() {
  if (!backup_owed_) return {};
  auto copied = set_aside(*path_, path::with_extension(*path_, "json.bak"), Aside::copy);
  if (!copied && !is_not_found(copied.error())) return copied;
  backup_owed_ = false;
  return {};
}

// The order matters: the backup comes first, since a failure there must stop the save while the
// unread contents are still in place.
Result<> DataFile::write(std::string_view text) {
  ZOV_TRY(back_up_if_owed());
  if (const auto folder = path::parent(*path_); !folder.empty()) ZOV_TRY(create_folders(folder));
  return replace_file(*path_, bytes_of(text), path::with_extension(*path_, temporary_extension_));
}

Error DataFile::naming_path(const Error& error) const {
  return {.message = *path_ + ": " + error.message, .code = error.code};
}

}  // namespace zov::config
