/*
 * Carries out the primitives with POSIX calls and std::filesystem. Most POSIX failures become
 * error codes through last_error or outcome, which read errno, so nothing that may change errno
 * can come between the failing call and them. open_stream for reading and read_start share
 * open_to_read, which turns away folders, pipes and devices before a byte is read. Paths arrive as
 * string views without a closing null, hence the copies into std::string before each C call.
 */
#include "zov_platform/primitives.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>

namespace zov::primitives {
namespace {

namespace fs = std::filesystem;

// The generic category lets callers compare the result with std::errc values.
std::error_code last_error() {
  return {errno, std::generic_category()};
}

// For calls that return 0 on success and leave the reason in errno.
std::error_code outcome(int status) {
  return status == 0 ? std::error_code{} : last_error();
}

// The name's text points into the directory entry, which the next readdir may overwrite, so a
// visitor that keeps it must copy it.
Name describe(DIR* folder, const dirent& entry) {
  Name name{entry.d_name, entry.d_type == DT_REG, entry.d_type == DT_DIR, entry.d_type == DT_LNK};
  struct stat status {};
  // Some file systems leave the type unknown. The entry itself is looked at first, since the call
  // below follows a link and could no longer tell that there was one.
  if (entry.d_type == DT_UNKNOWN && fstatat(dirfd(folder), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    name.is_link = S_ISLNK(status.st_mode);
  }
  // A link also gets the kind of its target: a link to a folder is both is_link and is_folder.
  // When the target is missing, the call fails and both kinds stay false.
  if ((name.is_link || entry.d_type == DT_UNKNOWN) && fstatat(dirfd(folder), entry.d_name, &status, 0) == 0) {
    name.is_file = S_ISREG(status.st_mode);
    name.is_folder = S_ISDIR(status.st_mode);
  }
  return name;
}

// A descriptor for reading a file, and its size; -1 with the error otherwise. It is opened without waiting,
// as a named pipe would have it wait for a writer, and waits again once it is known to be a file.
int open_to_read(std::string_view path, std::uint64_t& size, std::error_code& error) {
  const int descriptor = open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    error = last_error();
    return -1;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    error = last_error();
  } else if (S_ISDIR(status.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(status.st_mode)) {
    error = not_a_file_error();
  } else if (const int flags = fcntl(descriptor, F_GETFL);
             flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    error = last_error();
  } else {
    size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    return descriptor;
  }
  // Each refusal above ends here, so the descriptor does not leak. The error was stored before
  // close, which may set errno itself.
  close(descriptor);
  return -1;
}

// A bank of 150 MB whose pages were met one at a time, as they were written, stopped at 36,000 faults.
constexpr std::uint64_t populated_size = 1 << 20;

}  // namespace

// Older kernels do not know the advice, and a refusal changes nothing.
void populate(void* data, std::size_t bytes) {
  // madvise wants a start on a page boundary, and only pages that lie wholly inside the range are
  // touched. With pages of 4096, data at 5000 and 10000 bytes, start rounds up to 8192 and end
  // rounds 15000 down to 12288, which leaves one page. A range that holds no whole page is left
  // alone.
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

const char path_separator = '/';

std::string system_path(std::string_view path) {
  return std::string(path);
}

std::string absolute(std::string_view path) {
  std::error_code error;
  // This only puts the current folder in front of a relative path; ".." and links stay in it. On
  // an error the path comes back as given.
  const auto absolute = fs::absolute(path, error);
  return error ? std::string(path) : absolute.native();
}

std::string resolve_links(std::string_view path) {
  std::error_code error;
  // Resolves the part that exists and tidies the rest by its text. If that fails, for example on a
  // loop of links, the whole path is tidied by its text alone.
  const auto resolved = fs::weakly_canonical(path, error);
  return error ? fs::path(path).lexically_normal().native() : resolved.native();
}

std::error_code status(std::string_view path, Status& found) {
  struct stat status {};
  // stat follows links, so a link whose target is missing is an error here. On failure `found`
  // keeps what it held.
  if (stat(std::string(path).c_str(), &status) != 0) return last_error();
  found = {.is_file = S_ISREG(status.st_mode),
           .is_folder = S_ISDIR(status.st_mode),
           .size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0,
           .modified = status.st_mtime};
  return {};
}

std::error_code identity(std::string_view path, Identity& found) {
  struct stat status {};
  if (stat(std::string(path).c_str(), &status) != 0) return last_error();
  // Device and inode together name the file: two hard links give the same pair, while an inode
  // number alone may recur on another device.
  found = {.volume = static_cast<std::uint64_t>(status.st_dev),
           .index = static_cast<std::uint64_t>(status.st_ino),
           .size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0};
  return {};
}

std::error_code link_status(std::string_view path, Status& found) {
  struct stat status {};
  // lstat does not follow the link, so for a link both kinds below come out false and the size 0.
  if (lstat(std::string(path).c_str(), &status) != 0) return last_error();
  found = {.is_file = S_ISREG(status.st_mode),
           .is_folder = S_ISDIR(status.st_mode),
           .size = S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0,
           .modified = status.st_mtime,
           .is_link = S_ISLNK(status.st_mode)};
  return {};
}

std::error_code remove(std::string_view path) {
  std::error_code error;
  // A path that is not there makes this return false without an error, which is why it counts as
  // removed.
  fs::remove(path, error);
  return error;
}

std::error_code create_folders(std::string_view path) {
  std::error_code error;
  fs::create_directories(path, error);
  return error;
}

std::error_code remove_all(std::string_view path) {
  std::error_code error;
  fs::remove_all(path, error);
  return error;
}

std::FILE* open_stream(std::string_view path, Access access, std::error_code& error) {
  // Used for writing only. Without truncate, exclusive or append an existing file is opened with
  // its content kept and writing starts at its beginning.
  const int flags = O_CLOEXEC | O_WRONLY | O_CREAT | (access.truncate ? O_TRUNC : 0) |
                    (access.exclusive ? O_EXCL : 0) | (access.append ? O_APPEND : 0);
  std::uint64_t size = 0;
  const int descriptor =
      access.write ? open(std::string(path).c_str(), flags, 0666) : open_to_read(path, size, error);
  if (descriptor < 0) {
    // For reading, open_to_read has already set the error, and its close may have changed errno
    // since.
    if (access.write) error = last_error();
    return nullptr;
  }
  // Unlike fopen, fdopen with "wb" does not empty the file; only O_TRUNC above does that.
  std::FILE* stream = fdopen(descriptor, access.write ? "wb" : "rb");
  if (stream) return stream;
  error = last_error();
  // Without a stream the descriptor still belongs to this function.
  close(descriptor);
  return nullptr;
}

std::error_code seek_stream(std::FILE* stream, std::uint64_t position) {
  return outcome(fseeko(stream, static_cast<off_t>(position), SEEK_SET));
}

std::uint64_t stream_position(std::FILE* stream) {
  // ftello gives -1 on failure, which becomes 0.
  return static_cast<std::uint64_t>(std::max<off_t>(ftello(stream), 0));
}

std::error_code stream_size(std::FILE* stream, std::uint64_t& size) {
  struct stat status {};
  // The flush comes first so that bytes still in the stream's buffer count in the size that fstat
  // reports.
  if (std::fflush(stream) != 0 || fstat(fileno(stream), &status) != 0) return last_error();
  if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  size = static_cast<std::uint64_t>(status.st_size);
  return {};
}

std::error_code sync_stream(std::FILE* stream) {
  // Covers what has left the stream's buffer; bytes still in it need a flush before this call.
  return outcome(fsync(fileno(stream)));
}

std::error_code read_start(std::string_view path, std::uint64_t limit, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::uint64_t size = 0;
  std::error_code error;
  const int descriptor = open_to_read(path, size, error);
  if (descriptor < 0) return error;
  const auto close_file = [](const int* file) { close(*file); };
  const std::unique_ptr<const int, decltype(close_file)> closer(&descriptor, close_file);
  // A few bytes are read as they come; for more, the room is measured by the file's size.
  constexpr std::uint64_t few_bytes = 16384;
  // With a limit of 100 the room is 100 whatever size is reported, so files that report 0, as many
  // under /proc do, are still read. With a limit of 1,000,000 and a file of 20,000 bytes the room
  // is 20,000.
  const std::uint64_t room = limit > few_bytes ? std::min(limit, size) : limit;
  try {
    // The order matters: reserve gets the memory without writing to it, populate maps its pages in
    // one go, and only then does resize fill it with zeros. After the resize the pages would
    // already have been met one by one.
    bytes.reserve(room);
    if (room >= populated_size) populate(bytes.data(), room);
    bytes.resize(room);
  } catch (const std::bad_alloc&) {
    return std::make_error_code(std::errc::not_enough_memory);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One read may give fewer bytes than asked, so the loop goes on from `done`. An interrupted
    // read is tried again, and 0 means the file ended before the room was full.
    const auto count = read(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return last_error();
    if (count == 0) break;
    done += static_cast<std::size_t>(count);
  }
  // Drops the zeros behind the last byte read.
  bytes.resize(done);
  return {};
}

std::error_code rename_over(std::string_view from, std::string_view to) {
  // The system swaps the name in one step, so others see the old file or the new one. Both paths
  // must be on the same file system.
  return outcome(std::rename(std::string(from).c_str(), std::string(to).c_str()));
}

std::error_code list_names(std::string_view folder, const std::function<void(const Name&)>& visit) {
  const auto close_listing = [](DIR* listing) { closedir(listing); };
  const std::unique_ptr<DIR, decltype(close_listing)> listing(opendir(std::string(folder).c_str()));
  if (!listing) return last_error();
  while (true) {
    // readdir returns null both at the end and on an error, and leaves errno alone at the end. It
    // is cleared before each call because the visitor may have set it; a 0 afterwards means the
    // listing is complete.
    errno = 0;
    const dirent* entry = readdir(listing.get());
    if (!entry) return outcome(errno);
    const std::string_view text = entry->d_name;
    if (text != "." && text != "..") visit(describe(listing.get(), *entry));
  }
}

void name_this_thread(const std::string& name) {
  constexpr std::size_t longest_name = 15;
  // Linux holds 16 bytes for a thread's name with its closing null and refuses a longer one
  // outright, so it is cut. The cut counts bytes, not characters.
  pthread_setname_np(pthread_self(), name.substr(0, longest_name).c_str());
}

unsigned usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The 0 stands for the calling thread.
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
  return static_cast<unsigned>(CPU_COUNT(&set));
}

std::tm local_time(std::int64_t unix_seconds) {
  const std::time_t when = unix_seconds;
  std::tm local{};
  // Writes into the caller's own structure, where localtime would share one between threads.
  localtime_r(&when, &local);
  return local;
}

std::int32_t utc_offset_seconds(std::int64_t unix_seconds) {
  // The C library gives the offset with daylight saving included: 3600 for a place one hour ahead
  // of UTC.
  return static_cast<std::int32_t>(local_time(unix_seconds).tm_gmtoff);
}

}  // namespace zov::primitives
