/*
 * Carries out the primitives with the wide Win32 calls and the C runtime, and defines the text and
 * path conversions of zov::win32. UTF-8 paths pass through long_path before they reach a file
 * call, and results go back through narrow. Win32 failures are read by file_error from
 * GetLastError, runtime failures by runtime_outcome from errno, each before another call can
 * replace the value. The helpers in the unnamed namespace take wide paths already in the long
 * form; create_folders and remove_all there are overloads that the public functions of the same
 * name call.
 */
#include "zov_platform/primitives.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "zov_platform/win32.h"

namespace zov::win32 {

// UTF-16 never needs more units than UTF-8 has bytes: a two-byte character takes one unit, a
// four-byte one takes two. So a buffer of the input's size is enough, and it is cut to what was
// written. Empty text gives 0 and stays empty.
std::wstring wide(std::string_view utf8) {
  std::wstring utf16(utf8.size(), L'\0');
  const auto size = static_cast<int>(utf8.size());
  utf16.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), size));
  return utf16;
}

// One UTF-16 unit takes at most three bytes, and a surrogate pair takes four for its two units, so
// three times the length is enough.
std::string narrow(std::wstring_view utf16) {
  std::string utf8(utf16.size() * 3, '\0');
  utf8.resize(WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), utf8.data(),
                                  static_cast<int>(utf8.size()), nullptr, nullptr));
  return utf8;
}

std::wstring full_path(std::wstring_view path) {
  const std::wstring given(path);
  std::wstring full(MAX_PATH, L'\0');
  // A full path of 300 characters does not fit the first 260: the call returns 301, the buffer
  // grows to that, and the next call returns 300, which fits. It is a loop because the current
  // folder, and with it the answer, may change between two calls.
  while (true) {
    // Its length when it fits, and otherwise the room it needs with its end.
    const DWORD size = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (size == 0) return given;  // and the call it goes to tells what is wrong with it
    // Must be settled before the resize, which changes the size it compares with.
    const bool fits = size < full.size();
    full.resize(size);
    if (fits) return full;
  }
}

std::wstring long_path(std::string_view utf8) {
  const std::wstring path = wide(utf8);
  // A path already in the verbatim form skips full_path, since nothing in it may be resolved.
  return primitives::is_verbatim(path) ? path : primitives::long_form(full_path(path));
}

}  // namespace zov::win32

namespace zov::primitives {
namespace {

using namespace win32;

// Lets others read, write, rename and delete the file while a handle here is open.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The errors that callers act on get their portable codes.
std::error_code file_error() {
  // Reads the calling thread's last error, so it has to run before any other system call,
  // CloseHandle included.
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    default: return last_error();
  }
}

// A named pipe ("\\.\pipe\...") or a device such as "CON" opens like a file, and a read of it would wait.
bool is_disk_file(HANDLE handle) {
  return GetFileType(handle) == FILE_TYPE_DISK;
}

// For Win32 calls: the argument is the call's own result, so the last error is still that call's.
std::error_code outcome(bool succeeded) {
  return succeeded ? std::error_code{} : file_error();
}

// For C runtime calls, which leave their reason in errno instead.
std::error_code runtime_outcome(bool succeeded) {
  return succeeded ? std::error_code{} : std::error_code(errno, std::generic_category());
}

// This begins with long_prefix too, so code that tells the two apart must test for the share
// first.
constexpr std::wstring_view share_prefix = LR"(\\?\UNC\)";
constexpr std::wstring_view long_prefix = LR"(\\?\)";

// A long path as the host writes it.
std::wstring shown(std::wstring_view path) {
  // "\\?\UNC\server\share\a" becomes "\\server\share\a", and "\\?\C:\a" becomes "C:\a".
  if (path.starts_with(share_prefix)) return LR"(\\)" + std::wstring(path.substr(share_prefix.size()));
  return std::wstring(path.starts_with(long_prefix) ? path.substr(long_prefix.size()) : path);
}

// The length of "\\?\C:\" or "\\?\UNC\server\share\" at the start of a long path: no folder can be made
// there.
std::size_t root_length(std::wstring_view path) {
  // In "\\?\C:\a" the search starts at 4, finds the backslash at 6 and gives 7. In
  // "\\?\UNC\server\share\a" it first steps over the server to 15, finds the backslash at 20 and
  // gives 21. Where no such backslash follows, the whole path is the root.
  std::size_t from = long_prefix.size();
  if (path.starts_with(share_prefix)) {
    from = path.find(L'\\', share_prefix.size());
    if (from == path.npos) return path.size();
    ++from;
  }
  const auto end = path.find(L'\\', from);
  return end == path.npos ? path.size() : end + 1;
}

// Where an existing file or folder really is, in the long form; empty when it cannot be opened.
std::wstring final_path(const std::wstring& path) {
  // Access 0 asks for no right to the content, and the backup flag is what lets CreateFileW open a
  // folder. Links are followed, so the handle is the target's.
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, share_all, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  // The first call gives the room needed and the second the length written. When the first fails
  // with 0, the added 1 still leaves a buffer to pass; a second failure gives 0 too, and the text
  // ends empty.
  std::wstring text(GetFinalPathNameByHandleW(handle, nullptr, 0, 0) + 1, L'\0');
  text.resize(GetFinalPathNameByHandleW(handle, text.data(), static_cast<DWORD>(text.size()), 0));
  CloseHandle(handle);
  return text;
}

// The entries of a folder but "." and "..", as the system gives them.
std::error_code for_each_entry(std::wstring folder,
                               const std::function<void(const WIN32_FIND_DATAW&)>& visit) {
  // The root of a drive ends with a backslash already, and a verbatim path must not get a second
  // one.
  if (!folder.ends_with(L'\\')) folder += L'\\';
  WIN32_FIND_DATAW found;
  // The basic level leaves out the short 8.3 names, and the large fetch brings more entries per
  // call.
  const HANDLE search = FindFirstFileExW((folder + L'*').c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
  // The root of an empty drive has no entry at all, not even ".".
  if (search == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_FILE_NOT_FOUND ? std::error_code{} : file_error();
  // Made only after the check above, since the search handle must be a real one to be closed.
  const std::unique_ptr<void, decltype(&FindClose)> closer(search, FindClose);
  do {
    const std::wstring_view name = found.cFileName;
    if (name != L"." && name != L"..") visit(found);
  } while (FindNextFileW(search, &found));
  // The loop ends on any failure of FindNextFileW, and only this code means that all entries were
  // seen. It is read before `closer` runs, so FindClose cannot replace it.
  return GetLastError() == ERROR_NO_MORE_FILES ? std::error_code{} : file_error();
}

std::error_code create_folders(const std::wstring& path) {
  // The deepest folder is tried first, so one call is enough when its parent exists. For
  // "\\?\C:\a\b\c" with only "a" there, this fails, the call for "\\?\C:\a\b" makes "b", and the
  // second try makes "c".
  if (CreateDirectoryW(path.c_str(), nullptr)) return {};
  if (GetLastError() == ERROR_PATH_NOT_FOUND) {
    const auto cut = path.rfind(L'\\');
    // Ends the recursion at the root: in "\\?\C:\a" the cut is at 6 and the root is 7 long, so
    // nothing above "a" is tried.
    if (cut != path.npos && cut >= root_length(path)) {
      if (const auto error = create_folders(path.substr(0, cut))) return error;
      if (CreateDirectoryW(path.c_str(), nullptr)) return {};
    }
  }
  // As at the root of a drive, which the system does not let anyone make.
  const auto error = file_error();
  // A folder that is there already, also one that another process made in the meantime, counts as
  // success; a file in its place does not. The error was saved above because this call may replace
  // it.
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return error;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return {};
  return std::make_error_code(std::errc::not_a_directory);
}

std::error_code remove_all(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A path that is not there counts as removed, also when something else deleted it after it was
  // listed.
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const auto error = file_error();
    return error == std::errc::no_such_file_or_directory ? std::error_code{} : error;
  }
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return outcome(DeleteFileW(path.c_str()));
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {  // a link to a folder is removed alone
    // The names are gathered before anything is deleted, so the listing does not run over a folder
    // that is changing, and its search handle is closed by the time the folder itself goes.
    std::vector<std::wstring> names;
    if (const auto error = for_each_entry(
            path, [&](const WIN32_FIND_DATAW& found) { names.emplace_back(found.cFileName); })) {
      return error;
    }
    for (const auto& name : names) {
      // The first failure ends the work; what was deleted before it stays deleted.
      if (const auto error = remove_all(path + L'\\' + name)) return error;
    }
  }
  return outcome(RemoveDirectoryW(path.c_str()));
}

}  // namespace

const char path_separator = '\\';

std::string system_path(std::string_view path) {
  return narrow(long_path(path));
}

std::string absolute(std::string_view path) {
  // Takes full_path rather than long_path, so that an ordinary path comes back without the `\\?\`
  // prefix.
  return narrow(full_path(wide(path)));
}

std::string resolve_links(std::string_view path) {
  // If "C:\link" leads to "D:\data" and holds no "new.txt", then "C:\link\new.txt" fails to open,
  // the cut leaves "\\?\C:\link", and that resolves to "\\?\D:\data". With the rest put back and
  // the prefix dropped, the result is "D:\data\new.txt".
  const std::wstring full = long_path(path);
  const std::size_t root = root_length(full);
  // The longest part of it that exists, resolved, and the rest of it as it stands.
  for (std::size_t end = full.size(); end > 0;) {
    if (const auto resolved = final_path(full.substr(0, end)); !resolved.empty())
      return narrow(shown(resolved + full.substr(end)));
    const auto cut = full.rfind(L'\\', end - 1);
    // A cut inside the root would leave something that is no folder, such as "\\?\C:", so the
    // search stops and the path is returned unresolved.
    if (cut == full.npos || cut < root) break;
    end = cut;
  }
  return narrow(shown(full));
}

std::error_code status(std::string_view path, Status& found) {
  const std::wstring name = long_path(path);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) return file_error();
  if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {  // a link, which is followed
    // The attributes read so far are the link's own. Opened without the reparse flag, the handle
    // leads to the target, and a link without one fails here.
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, share_all, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return file_error();
    BY_HANDLE_FILE_INFORMATION target{};
    const bool known = GetFileInformationByHandle(handle, &target);
    // Saved before CloseHandle can replace it; it means something only when `known` is false.
    const auto error = file_error();
    CloseHandle(handle);
    if (!known) return error;
    // The values stand in the order of WIN32_FILE_ATTRIBUTE_DATA's fields, so that the code below
    // reads a link's target and a plain file alike.
    data = {target.dwFileAttributes, target.ftCreationTime, target.ftLastAccessTime,
            target.ftLastWriteTime,  target.nFileSizeHigh,  target.nFileSizeLow};
  }
  // Joins the two halves of a 64-bit number: high 1 and low 5 give 4,294,967,301.
  const auto wide_number = [](DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; };
  constexpr std::int64_t ticks_per_second = 10'000'000;
  constexpr std::int64_t seconds_from_1601_to_1970 = 11'644'473'600;
  const auto ticks = wide_number(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
  found.is_folder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  found.is_file = !found.is_folder;
  found.size = found.is_file ? wide_number(data.nFileSizeHigh, data.nFileSizeLow) : 0;
  // File times count steps of 100 ns since 1601. 116,444,736,000,000,000 of them are
  // 11,644,473,600 seconds, which gives 0, the start of 1970.
  found.modified = static_cast<std::int64_t>(ticks) / ticks_per_second - seconds_from_1601_to_1970;
  return {};
}

std::error_code identity(std::string_view path, Identity& found) {
  // The handle follows links, and access 0 with the backup flag also serves folders.
  const HANDLE handle = CreateFileW(long_path(path).c_str(), 0, share_all, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return file_error();
  BY_HANDLE_FILE_INFORMATION file{};
  const bool known = GetFileInformationByHandle(handle, &file);
  const auto error = file_error();
  CloseHandle(handle);
  if (!known) return error;
  const auto wide_number = [](DWORD high, DWORD low) { return std::uint64_t{high} << 32 | low; };
  const bool is_folder = file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  // The index tells files apart within one volume only, so the serial number belongs to the
  // identity; hard links to one file share both.
  found = {.volume = file.dwVolumeSerialNumber,
           .index = wide_number(file.nFileIndexHigh, file.nFileIndexLow),
           .size = is_folder ? 0 : wide_number(file.nFileSizeHigh, file.nFileSizeLow)};
  return {};
}

namespace {

// Whether the reparse point stands for another path, as a symbolic link or a junction does; a placeholder of
// a file kept in the cloud does not.
bool is_name_surrogate(const std::wstring& name) {
  // The reparse flag opens the link itself, so that the tag read is its own and not its target's.
  const HANDLE handle = CreateFileW(name.c_str(), 0, share_all, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  FILE_ATTRIBUTE_TAG_INFO tag{};
  const bool known = GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag);
  CloseHandle(handle);
  return known && IsReparseTagNameSurrogate(tag.ReparseTag);
}

}  // namespace

std::error_code link_status(std::string_view path, Status& found) {
  const std::wstring name = long_path(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return file_error();
  // A reparse point that stands for no other path, or whose tag cannot be read, goes on to status
  // and is reported as a file or a folder.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT && is_name_surrogate(name)) {
    found = {.is_link = true};
    return {};
  }
  return status(path, found);
}

std::error_code remove(std::string_view path) {
  const std::wstring name = long_path(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  // Files and folders need different calls. When the attributes cannot be read, no further call is
  // made, so the last error that outcome turns into a code is still that of the lookup.
  const bool removed = attributes == INVALID_FILE_ATTRIBUTES   ? false
                       : attributes & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectoryW(name.c_str())
                                                               : DeleteFileW(name.c_str());
  const auto error = outcome(removed);
  return error == std::errc::no_such_file_or_directory ? std::error_code{} : error;
}

std::error_code create_folders(std::string_view path) {
  // Backslashes at the end are dropped, since the helper cuts at the last one to find the parent
  // and "a\" would give "a" itself. The root keeps its own: "\\?\C:\" stays as it is.
  std::wstring name = long_path(path);
  while (name.size() > root_length(name) && name.ends_with(L'\\')) name.pop_back();
  return create_folders(name);
}

std::error_code remove_all(std::string_view path) {
  return remove_all(long_path(path));
}

std::FILE* open_stream(std::string_view path, Access access, std::error_code& error) {
  // With the right to append but not to write elsewhere, the system puts each write at the file's
  // end, wherever the stream stands. The right to read attributes is added because the rights to
  // write do not bring it, and asking for the size needs it.
  const DWORD rights = access.append  ? FILE_APPEND_DATA | FILE_READ_ATTRIBUTES
                       : access.write ? GENERIC_WRITE | FILE_READ_ATTRIBUTES
                                      : GENERIC_READ;
  // The first that applies wins: exclusive comes before truncate, as a file that must be new has
  // nothing to empty.
  const DWORD disposition = access.exclusive  ? CREATE_NEW
                            : access.truncate ? CREATE_ALWAYS
                            : access.write    ? OPEN_ALWAYS
                                              : OPEN_EXISTING;
  // The null security attributes keep child processes from inheriting the handle.
  const HANDLE handle = CreateFileW(long_path(path).c_str(), rights, share_all, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = file_error();
    return nullptr;
  }
  // Only readers are held to disk files; a writer may open a device.
  if (!access.write && !is_disk_file(handle)) {
    CloseHandle(handle);
    error = not_a_file_error();
    return nullptr;
  }
  const int descriptor =
      _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY | (access.write ? _O_WRONLY : _O_RDONLY));
  std::FILE* stream = descriptor < 0 ? nullptr : _fdopen(descriptor, access.write ? "wb" : "rb");
  if (stream) return stream;
  error = std::make_error_code(std::errc::too_many_files_open);
  // Once _open_osfhandle succeeds, the descriptor owns the handle and _close closes both. Only
  // without a descriptor is the handle closed directly.
  descriptor < 0 ? CloseHandle(handle) : _close(descriptor);
  return nullptr;
}

std::error_code seek_stream(std::FILE* stream, std::uint64_t position) {
  return runtime_outcome(_fseeki64(stream, static_cast<std::int64_t>(position), SEEK_SET) == 0);
}

std::uint64_t stream_position(std::FILE* stream) {
  // A failed _ftelli64 gives -1, which becomes 0.
  return static_cast<std::uint64_t>(std::max<std::int64_t>(_ftelli64(stream), 0));
}

std::error_code stream_size(std::FILE* stream, std::uint64_t& size) {
  const auto length = _filelengthi64(_fileno(stream));
  // With 1000 bytes in the file and 200 more waiting in the buffer at its end, the length is 1000
  // and the position 1200, so the size is 1200. It has a meaning only when no error is returned.
  size =
      std::max(static_cast<std::uint64_t>(length), stream_position(stream));  // counts bytes not yet flushed
  return runtime_outcome(length >= 0);
}

std::error_code sync_stream(std::FILE* stream) {
  // Bytes still in the stream's buffer are not covered; they need a flush before this call.
  return runtime_outcome(_commit(_fileno(stream)) == 0);
}

std::error_code read_start(std::string_view path, std::uint64_t limit, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const HANDLE handle = CreateFileW(long_path(path).c_str(), GENERIC_READ, share_all, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return file_error();
  const auto close_file = [](HANDLE file) { CloseHandle(file); };
  const std::unique_ptr<void, decltype(close_file)> closer(handle, close_file);
  if (!is_disk_file(handle)) return not_a_file_error();
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle, &size)) return file_error();
  try {
    // The smaller of limit and size: a limit of 4096 on a file of 100 bytes makes room for 100.
    bytes.resize(std::min(limit, static_cast<std::uint64_t>(std::max<LONGLONG>(size.QuadPart, 0))));
  } catch (const std::bad_alloc&) {
    return std::make_error_code(std::errc::not_enough_memory);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    // ReadFile counts in 32 bits, so a larger read is split into pieces of at most 1 GiB, which
    // also fit a 32-bit size_t.
    constexpr std::size_t most_at_once = 1 << 30;
    DWORD count = 0;
    const auto asked = static_cast<DWORD>(std::min(bytes.size() - done, most_at_once));
    if (!ReadFile(handle, bytes.data() + done, asked, &count, nullptr)) return file_error();
    // The file became shorter after its size was taken; the resize below drops the part that was
    // not filled.
    if (count == 0) break;
    done += count;
  }
  bytes.resize(done);
  return {};
}

std::error_code rename_over(std::string_view from, std::string_view to) {
  // A virus scanner may hold a file that was just written for a moment.
  constexpr int attempts = 5;
  // Five attempts have four pauses between them, so a lasting refusal is reported after about 80
  // ms of waiting.
  constexpr DWORD pause_ms = 20;
  for (int attempt = 1;; ++attempt) {
    // Write-through makes the call return only once the move has reached the disk.
    if (MoveFileExW(long_path(from).c_str(), long_path(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return {};
    // A refusal for lack of rights gives the access error too and cannot be told from a file held
    // for a moment, so it is tried again as well.
    const bool held = GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_ACCESS_DENIED;
    if (!held || attempt == attempts) return file_error();
    Sleep(pause_ms);
  }
}

std::error_code list_names(std::string_view folder, const std::function<void(const Name&)>& visit) {
  return for_each_entry(long_path(folder), [&](const WIN32_FIND_DATAW& found) {
    // The visitor's name points into this string, which lives only until the visit returns; a
    // visitor that keeps it must copy it.
    const auto text = narrow(found.cFileName);
    const bool is_folder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    // dwReserved0 holds the reparse tag only when the attribute is set, hence the test before it.
    // The link is not followed: is_file and is_folder come from its own attributes, even if its
    // target is missing.
    const bool is_link =
        found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT && IsReparseTagNameSurrogate(found.dwReserved0);
    visit({text, !is_folder, is_folder, is_link});
  });
}

void name_this_thread(const std::string& name) {
  // Looked up once for the whole process. Where the system lacks the function the pointer is null
  // and the thread stays unnamed.
  static auto* const describe =
      find_function<HRESULT WINAPI(HANDLE, PCWSTR)>(L"kernel32.dll", "SetThreadDescription");
  if (describe) describe(GetCurrentThread(), wide(name).c_str());
}

// Here the pages are met as they are written.
void populate(void*, std::size_t) {}

unsigned usable_processors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
  unsigned count = 0;
  // Each step clears the lowest set bit, so the loop runs once per processor: 1011, 1010, 1000, 0
  // counts 3.
  for (; process != 0; process &= process - 1) ++count;
  return count;
}

std::tm local_time(std::int64_t unix_seconds) {
  const std::time_t when = unix_seconds;
  std::tm local{};
  localtime_s(&local, &when);
  return local;
}

std::int32_t utc_offset_seconds(std::int64_t unix_seconds) {
  // The local calendar fields read back as if they were UTC, less the moment itself.
  std::tm local = local_time(unix_seconds);
  // One hour ahead of UTC, moment 0 has the local fields 01:00 on 1 January 1970; read as UTC they
  // are 3600, and less 0 that is the offset.
  return static_cast<std::int32_t>(_mkgmtime(&local) - static_cast<std::time_t>(unix_seconds));
}

}  // namespace zov::primitives
