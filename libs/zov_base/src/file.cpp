/*
 * Reads, writes, replaces and sets aside files, turning errno and the platform's error codes into
 * results that ZOV_TRY hands on to the caller. File holds one open C stream, and the free
 * functions either open, use and close one or give a path straight to the platform. replace_file
 * writes a draft and renames it over the target; copy_file and the copying side of set_aside build
 * on it, while write_file and append_to_file work on the target itself.
 */
#include "zov_base/file.h"

#include <cerrno>
#include <limits>

#include "zov_platform/primitives.h"

namespace zov {
namespace {

// Must come straight after the failed call, since a later library call may overwrite errno.
auto fail_with_errno() {
  return fail(std::error_code(errno, std::generic_category()));
}

Result<> outcome(std::error_code code) {
  if (code) return fail(code);
  return {};
}

Result<> write_whole(std::string_view path, File::Mode mode, ByteSpan contents) {
  auto file = ZOV_TRY(File::open(path, mode));
  ZOV_TRY(file.write(contents));
  // The result of closing counts: buffered bytes may reach the system only now, so a full disk can
  // first show here.
  return file.close();
}

Result<> write_to_disk(std::string_view path, ByteSpan contents) {
  auto file = ZOV_TRY(File::open(path, File::Mode::create));
  ZOV_TRY(file.write(contents));
  ZOV_TRY(file.sync());
  return file.close();
}

}  // namespace

Result<File> File::open(std::string_view path, Mode mode) {
  // Indexed by the mode's value, so the rows must stay in the order of File::Mode's enumerators,
  // and a new mode needs a row of its own.
  constexpr primitives::Access accesses[] = {{},
                                             {.write = true, .truncate = true},
                                             {.write = true, .exclusive = true},
                                             {.write = true, .append = true}};
  std::error_code code;
  auto* stream = primitives::open_stream(path, accesses[static_cast<int>(mode)], code);
  if (!stream) return fail(code);
  return File(stream);
}

Result<std::size_t> File::read(std::span<std::uint8_t> buffer) {
  if (buffer.empty()) return 0;
  const auto count = std::fread(buffer.data(), 1, buffer.size(), stream_.get());
  // A short count alone is no failure: at the end of the file fewer bytes come back, or 0.
  if (std::ferror(stream_.get())) return fail_with_errno();
  return count;
}

Result<Bytes> File::read_up_to(std::uint64_t limit) {
  const auto total = ZOV_TRY(size());
  Bytes bytes;
  try {
    // The inner min keeps the subtraction from wrapping when the position is past the end. With 10
    // bytes in all, position 8 and limit 4 give 2 bytes; position 12 gives 0.
    bytes.resize(std::min(limit, total - std::min(total, position())));
  } catch (const std::bad_alloc&) {
    return fail(std::make_error_code(std::errc::not_enough_memory));
  }
  // Cut to what was really read, as the file may have shrunk since its size was taken.
  bytes.resize(ZOV_TRY(read(bytes)));
  return bytes;
}

Result<> File::write(ByteSpan bytes) {
  if (bytes.empty()) return {};
  if (std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) != bytes.size()) return fail_with_errno();
  return {};
}

Result<> File::seek(std::uint64_t position) {
  return outcome(primitives::seek_stream(stream_.get(), position));
}

std::uint64_t File::position() const {
  return primitives::stream_position(stream_.get());
}

Result<std::uint64_t> File::size() {
  std::uint64_t size = 0;
  ZOV_TRY(outcome(primitives::stream_size(stream_.get(), size)));
  return size;
}

Result<> File::sync() {
  // The C library's own buffer has to reach the system first, or the sync would miss the bytes
  // still in it.
  if (std::fflush(stream_.get()) != 0) return fail_with_errno();
  return outcome(primitives::sync_stream(stream_.get()));
}

Result<> File::close() {
  // Released before the call because fclose ends the stream even when it fails. A second close
  // finds no stream and succeeds.
  if (stream_ && std::fclose(stream_.release()) != 0) return fail_with_errno();
  return {};
}

Result<Bytes> read_file(std::string_view path) {
  return read_file_start(path, std::numeric_limits<std::uint64_t>::max());
}

Result<Bytes> read_file_start(std::string_view path, std::uint64_t limit) {
  Bytes bytes;
  if (const auto code = primitives::read_start(path, limit, bytes)) return fail(code);
  return bytes;
}

Result<std::string> read_text_file(std::string_view path) {
  const auto bytes = ZOV_TRY(read_file(path));
  return std::string(text_of(bytes));
}

Result<> replace_file(std::string_view path, ByteSpan contents, std::string_view temporary) {
  const auto draft = temporary.empty() ? std::string(path) + ".tmp" : std::string(temporary);
  // The rename runs only after the draft is written, synced and closed, so a failure before it
  // leaves the old contents of `path` in place.
  auto replaced = write_to_disk(draft, contents).and_then([&] { return rename_file(draft, path); });
  // What comes of this removal is ignored, so the caller gets the error that stopped the
  // replacement.
  if (!replaced && is_file(draft)) remove_file(draft);
  return replaced;
}

Result<> write_file(std::string_view path, ByteSpan contents) {
  return write_whole(path, File::Mode::create, contents);
}

Result<> append_to_file(std::string_view path, ByteSpan contents) {
  return write_whole(path, File::Mode::append, contents);
}

Result<FileInfo> file_info(std::string_view path) {
  primitives::Status status;
  ZOV_TRY(outcome(primitives::status(path, status)));
  return FileInfo{.is_file = status.is_file,
                  .is_folder = status.is_folder,
                  .size = status.size,
                  .modified = status.modified};
}

bool exists(std::string_view path) {
  primitives::Status status;
  // An error of whatever kind, not just a missing file, counts as not existing.
  return !primitives::status(path, status);
}

bool is_file(std::string_view path) {
  primitives::Status status;
  return !primitives::status(path, status) && status.is_file;
}

bool is_folder(std::string_view path) {
  primitives::Status status;
  return !primitives::status(path, status) && status.is_folder;
}

bool is_file_not_link(std::string_view path) {
  primitives::Status status;
  // Differs from is_file only in asking link_status instead of status.
  return !primitives::link_status(path, status) && status.is_file;
}

bool is_folder_not_link(std::string_view path) {
  primitives::Status status;
  return !primitives::link_status(path, status) && status.is_folder;
}

Result<> copy_file(std::string_view from, std::string_view to) {
  // The whole source is held in memory, and a failed read leaves the target untouched.
  const auto contents = ZOV_TRY(read_file(from));
  return replace_file(to, contents);
}

Result<> rename_file(std::string_view from, std::string_view to) {
  return outcome(primitives::rename_over(from, to));
}

Result<> remove_file(std::string_view path) {
  return outcome(primitives::remove(path));
}

std::string aside_name(std::string_view aside, int number) {
  // The first place has no number: "log.old" is followed by "log.old2", then "log.old3".
  return number == 1 ? std::string(aside) : std::string(aside) + std::to_string(number);
}

namespace {

// Moves the kept ones up by one as far as the first free place, or drops the oldest.
Result<> make_room(std::string_view aside) {
  int free = 1;
  while (free < kept_asides && exists(aside_name(aside, free))) ++free;
  ZOV_TRY(remove_file(aside_name(aside, free)));
  // Goes from the highest number down, so that each name is vacated before the next file moves
  // into it. With places 1 and 2 taken and 3 free, 2 moves to 3 and then 1 to 2.
  for (int number = free; number > 1; --number) {
    ZOV_TRY(rename_file(aside_name(aside, number - 1), aside_name(aside, number)));
  }
  return {};
}

}  // namespace

Result<> set_aside(std::string_view path, std::string_view aside, Aside how) {
  if (how == Aside::move) {
    // Only checks that `path` can be found: without it, a missing file would still shift the kept
    // ones and perhaps drop the oldest.
    ZOV_TRY(file_info(path));
    ZOV_TRY(make_room(aside));
    return rename_file(path, aside);
  }
  // Read before room is made, so that a failed read leaves the kept ones as they were.
  const auto contents = ZOV_TRY(read_file(path));
  ZOV_TRY(make_room(aside));
  return replace_file(aside, contents);
}

std::string absolute_path(std::string_view path) {
  return primitives::absolute(path);
}

std::string resolved_path(std::string_view path) {
  return primitives::resolve_links(absolute_path(path));
}

std::string system_path(std::string_view path) {
  return primitives::system_path(path);
}

std::string not_a_file_reason() {
  return primitives::not_a_file_error().message();
}

void name_not_a_file(std::string (*words)()) {
  primitives::name_not_a_file(words);
}

}  // namespace zov
