// Files, whole or as streams, and the one safe way to replace one. Errors carry the system's text and code.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov {

class File {
 public:
  enum class Mode {
    read,
    create,      // empties a file that exists
    create_new,  // fails with errc::file_exists when it does
    append,
  };
  static Result<File> open(std::string_view path, Mode mode = Mode::read);

  // Fills as much of the buffer as the file has left, and tells how much that was.
  Result<std::size_t> read(std::span<std::uint8_t> buffer);
  // At most `limit` bytes from here on. Memory follows what the file holds, not the limit.
  Result<Bytes> read_up_to(std::uint64_t limit);
  Result<> write(ByteSpan bytes);
  Result<> seek(std::uint64_t position);
  std::uint64_t position() const;
  Result<std::uint64_t> size();
  // Returns once everything written is on the disk.
  Result<> sync();
  // The destructor closes too, but cannot tell that the last bytes did not fit.
  Result<> close();

 private:
  struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };
  explicit File(std::FILE* stream) : stream_(stream) {}

  std::unique_ptr<std::FILE, Closer> stream_;
};

Result<Bytes> read_file(std::string_view path);
Result<Bytes> read_file_start(std::string_view path, std::uint64_t limit);
// The bytes as they are, valid UTF-8 or not.
Result<std::string> read_text_file(std::string_view path);

// Writes a temporary file (`path` + ".tmp" unless one is named), flushes it to the disk and renames it.
// Whenever this fails or the power does, `path` is the old file or the new one, whole.
Result<> replace_file(std::string_view path, ByteSpan contents, std::string_view temporary = {});
// For markers and logs, whose loss costs nothing.
Result<> write_file(std::string_view path, ByteSpan contents);
Result<> append_to_file(std::string_view path, ByteSpan contents);

struct FileInfo {
  bool is_file = false;
  bool is_folder = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // seconds since 1970
};
// These follow links.
Result<FileInfo> file_info(std::string_view path);
bool exists(std::string_view path);
bool is_file(std::string_view path);
bool is_folder(std::string_view path);
// These do not: a link is neither.
bool is_file_not_link(std::string_view path);
bool is_folder_not_link(std::string_view path);

// Both replace a file at `to`.
Result<> copy_file(std::string_view from, std::string_view to);
Result<> rename_file(std::string_view from, std::string_view to);
// A file that is not there counts as removed.
Result<> remove_file(std::string_view path);

// A file that could not be used is set aside for the user under `aside`, where the earlier ones stay: the one
// there moves to `aside` + "2", that one to "3", and so on up to the fifth, the oldest kept, which goes.
// Nothing is set aside when one of them will not move.
enum class Aside { copy, move };
inline constexpr int kept_asides = 5;
Result<> set_aside(std::string_view path, std::string_view aside, Aside how);
// Where the `number`th newest is, from 1.
std::string aside_name(std::string_view aside, int number);

std::string absolute_path(std::string_view path);
// Absolute, with links and ".." resolved as far as the path exists.
std::string resolved_path(std::string_view path);
// The name to give a library that opens the file itself: on Windows the full path in the form that no length
// stops ("\\?\C:\..."), elsewhere the path as it is.
std::string system_path(std::string_view path);

inline bool is_not_found(const Error& error) {
  return error.code == std::errc::no_such_file_or_directory;
}

// The reason that a reader gives for a path that holds neither a file nor a folder, such as a named pipe:
// "not a regular file", or what `words` says once a program that speaks its host's language has named them.
// Any thread may read it; `words` must be safe on any thread.
std::string not_a_file_reason();
void name_not_a_file(std::string (*words)());

}  // namespace zov
