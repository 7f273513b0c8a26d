// The few system calls beneath zov_base. Everything else uses zov_base and the rest of zov_platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace zov::primitives {

extern const char path_separator;
// The length of a leading "C:", on a system that has drives.
std::size_t drive_length(std::string_view path);

std::filesystem::path native_path(std::string_view utf8);
std::string path_text(const std::filesystem::path& path);
// Resolves links and ".." in an absolute path, as far as it exists.
std::filesystem::path resolve_links(const std::filesystem::path& path);

struct Access {
  bool write = false;
  bool truncate = false;
  bool exclusive = false;
  bool append = false;
};
// Child processes do not inherit the stream, and others may read, write and delete the file.
std::FILE* open_stream(std::string_view path, Access access, std::error_code& error);
std::error_code seek_stream(std::FILE* stream, std::uint64_t position);
std::uint64_t stream_position(std::FILE* stream);
std::error_code stream_size(std::FILE* stream, std::uint64_t& size);
std::error_code sync_stream(std::FILE* stream);
// Reads the file's first `limit` bytes, or all of it when shorter, into `bytes`, without a stream: threads
// that read many small files at once would otherwise wait on each other to open and close their streams.
std::error_code read_start(std::string_view path, std::uint64_t limit, std::vector<std::uint8_t>& bytes);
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
std::tm local_time(std::int64_t unix_seconds);
// How far the local clock runs ahead of UTC at that moment, in seconds (west of Greenwich: below 0).
std::int32_t utc_offset_seconds(std::int64_t unix_seconds);

}  // namespace zov::primitives
