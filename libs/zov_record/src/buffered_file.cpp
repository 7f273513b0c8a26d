#include "zov_record/buffered_file.h"

#include "zov_base/folder.h"
#include "zov_base/path.h"

namespace zov::record {

Result<BufferedFile> BufferedFile::create(std::string_view path) {
  const auto folder = path::parent(path);
  if (!folder.empty()) {
    if (auto made = create_folders(folder); !made) return fail("{}: {}", folder, made.error().message);
  }
  auto file = File::open(path, File::Mode::create_new);
  if (!file) return fail("{}: {}", path, file.error().message);
  return BufferedFile(std::move(*file));
}

BufferedFile::BufferedFile(File file) : file_(std::move(file)) {
  buffer_.reserve(buffer_size);
}

Result<> BufferedFile::write(ByteSpan bytes) {
  if (buffer_.size() + bytes.size() > buffer_size) ZOV_TRY(flush());
  if (bytes.size() >= buffer_size) return file_.write(bytes);
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return {};
}

Result<> BufferedFile::flush() {
  if (buffer_.empty()) return {};
  auto written = file_.write(buffer_);
  buffer_.clear();  // what did not fit is lost either way; the error says so
  return written;
}

Result<> BufferedFile::seek(std::uint64_t position) {
  ZOV_TRY(flush());
  return file_.seek(position);
}

Result<std::uint64_t> BufferedFile::size() {
  ZOV_TRY(flush());
  return file_.size();
}

Result<> BufferedFile::close() {
  auto flushed = flush();
  auto closed = file_.close();
  return flushed ? closed : flushed;
}

}  // namespace zov::record
