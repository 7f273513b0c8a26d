#include "report/picture_watch.h"

#include <algorithm>

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"

namespace zov::report {

std::shared_ptr<PictureWatch> PictureWatch::open(std::optional<std::string> data_folder) {
  std::optional<std::string> file;
  if (data_folder) file = path::join(*data_folder, reading_marker_name);
  return std::shared_ptr<PictureWatch>(new PictureWatch(std::move(file)));
}

PictureWatch::PictureWatch(std::optional<std::string> file) : file_(std::move(file)) {
  if (!file_) return;
  const auto text = read_text_file(*file_);
  if (!text || !utf8::is_valid(*text)) return;
  for (const std::string_view line : split_lines(*text)) {
    if (!line.empty() && !died_reading(line)) died_reading_.emplace_back(line);
  }
  // Told once: this run lists only what it reads itself.
  remove_file(*file_);
}

bool PictureWatch::died_reading(std::string_view path) const {
  return std::ranges::any_of(died_reading_, [&](const std::string& died) { return path::equal(died, path); });
}

PictureWatch::Reading::Reading(std::shared_ptr<PictureWatch> watch, std::string path)
    : watch_(std::move(watch)), path_(std::move(path)) {}

PictureWatch::Reading::~Reading() {
  if (watch_) watch_->finished(path_);
}

PictureWatch::Reading PictureWatch::reading(std::string path) {
  const std::scoped_lock held(lock_);
  now_reading_.push_back(path);
  write();
  return {shared_from_this(), std::move(path)};
}

void PictureWatch::finished(const std::string& path) {
  const std::scoped_lock held(lock_);
  if (const auto found = std::ranges::find(now_reading_, path); found != now_reading_.end())
    now_reading_.erase(found);
  write();
}

void PictureWatch::close() {
  const std::scoped_lock held(lock_);
  closed_ = true;
  if (file_) remove_file(*file_);
}

// Written in place, as the renderer's marker is: the line is on the disk before the decoder starts, and a
// file cut short by a power cut costs one start that reads a picture it could have passed over.
void PictureWatch::write() const {
  if (!file_ || closed_) return;
  if (now_reading_.empty()) {
    remove_file(*file_);
    return;
  }
  std::string text;
  for (const std::string& path : now_reading_) text += path + "\n";
  if (const auto folder = path::parent(*file_); !folder.empty()) create_folders(folder);
  write_file(*file_, bytes_of(text));
}

}  // namespace zov::report
