// The few system calls beneath zov_base. Everything else uses zov_base and the rest of zov_platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace zov::primitives {

extern const char path_separator;

// The form of a path that the system's own file calls take, whatever its length: on Windows the `\\?\` form
// of the full path (see long_form), elsewhere the path as it is. For a library that opens a file by its name.
std::string system_path(std::string_view path);
// Windows paths, by their text alone. The wide calls take a path past 260 characters only in the `\\?\`
// form, in which the system resolves nothing: a full path ("C:\a", "\\server\share\a", with backslashes and
// "." and ".." resolved) becomes "\\?\C:\a" or "\\?\UNC\server\share\a". A path in that form already, or
// one that names a device ("\\.\"), is given back as it is, and so is one that is not full.
std::wstring long_form(std::wstring_view full_path);
// Whether the system takes the path as it stands: the `\\?\` form, or a device's name.
bool is_verbatim(std::wstring_view path);

std::string absolute(std::string_view path);
// Resolves links and ".." in an absolute path, as far as it exists.
std::string resolve_links(std::string_view path);

struct Status {
  bool is_file = false;
  bool is_folder = false;
  std::uint64_t size = 0;     // of a file
  std::int64_t modified = 0;  // seconds since 1970
  bool is_link = false;       // only from link_status
};
// Of what a link leads to.
std::error_code status(std::string_view path, Status& found);
// Of the path itself: a link (on Windows a symbolic link or a junction) is neither a file nor a folder.
std::error_code link_status(std::string_view path, Status& found);
// What tells one file from every other on the machine, however a path reaches it: through links, hard links
// or any spelling. Of what a link leads to.
struct Identity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  std::uint64_t size = 0;  // of a file
};
std::error_code identity(std::string_view path, Identity& found);
// A file, or a folder that is empty. One that is not there counts as removed.
std::error_code remove(std::string_view path);
std::error_code create_folders(std::string_view path);
// A folder and all that is in it, or a file; a link goes, and what it leads to stays.
std::error_code remove_all(std::string_view path);

struct Access {
  bool write = false;
  bool truncate = false;
  bool exclusive = false;
  bool append = false;
};
// What a reader is given for a path that holds neither a file nor a folder, such as a named pipe or a device:
// it is refused before any byte is read, for a pipe would hold the reader until something writes to it.
std::error_code not_a_file_error();
// Its message is "not a regular file" until a program names words of its own, in its host's language.
using NotAFileWords = std::string (*)();
void name_not_a_file(NotAFileWords words);

// Child processes do not inherit the stream, and others may read, write and delete the file. A stream for
// reading is of a file alone: a folder fails with errc::is_a_directory, anything else with not_a_file_error.
std::FILE* open_stream(std::string_view path, Access access, std::error_code& error);
std::error_code seek_stream(std::FILE* stream, std::uint64_t position);
std::uint64_t stream_position(std::FILE* stream);
std::error_code stream_size(std::FILE* stream, std::uint64_t& size);
std::error_code sync_stream(std::FILE* stream);
// Reads the file's first `limit` bytes, or all of it when shorter, into `bytes`, without a stream: threads
// that read many small files at once would otherwise wait on each other to open and close their streams. It
// refuses what open_stream refuses.
std::error_code read_start(std::string_view path, std::uint64_t limit, std::vector<std::uint8_t>& bytes);
// Lets the system map the pages of `bytes` at `data` now, in one go, without changing what they hold.
void populate(void* data, std::size_t bytes);
// Replaces `to` in one step.
std::error_code rename_over(std::string_view from, std::string_view to);

struct Name {
  std::string_view text;
  bool is_file = false;
  bool is_folder = false;
  bool is_link = false;
};
// The entries of a folder, without a further call for each unless it is a link.
std::error_code list_names(std::string_view folder, const std::function<void(const Name&)>& visit);

void name_this_thread(const std::string& name);
// The logical processors this process may run on (its affinity), or 0 when the system does not say.
unsigned usable_processors();
std::tm local_time(std::int64_t unix_seconds);
// How far the local clock runs ahead of UTC at that moment, in seconds (west of Greenwich: below 0).
std::int32_t utc_offset_seconds(std::int64_t unix_seconds);

}  // namespace zov::primitives
