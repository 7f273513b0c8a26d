/*
 * Starts programs and joins them to us by pipes. `quoted` and `create_process` build the command
 * line and start the program; `Child` reads its output and errors, while `run_with_input` feeds it
 * and waits for its exit code. Both put the program in a job, so that it does not outlive us, and
 * hold `starting` while inheritable handles are open. `start_detached` does neither: its program
 * inherits nothing and lives on. The last part fetches our own arguments and connects our output
 * to the parent's console.
 */
#include "zov_platform/process.h"

#include "zov_platform/win32.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "system.h"
#include "zov_platform/program.h"

namespace zov::platform {
namespace {

using namespace win32;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The receiving program splits its command line again: backslashes are special only before a quote.
std::string quoted(std::string_view argument) {
  // An empty argument must be quoted too, or it would vanish from the line.
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == argument.npos) return std::string(argument);
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    // The backslashes just written are doubled and one more escapes the quote: after one
    // backslash, two are added here, making three before the quote. The receiver reads them as one
    // backslash and a plain quote.
    if (c == '"') text.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    text += c;
  }
  return text.append(backslashes, '\\') + '"';
}

Result<Handle> create_process(const Command& command, STARTUPINFOW startup) {
  auto line = quoted(command.program);
  for (const auto& argument : command.arguments)
    line += " " + (command.arguments_as_written ? argument : quoted(argument));
  startup.cb = sizeof startup;
  // Handles are inherited only when the caller passes standard ones, which must then be
  // inheritable themselves.
  const bool inherits = startup.dwFlags & STARTF_USESTDHANDLES;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets a buffer of its own that can be
  // changed.
  if (!CreateProcessW(wide(command.program).c_str(), wide(line).data(), nullptr, nullptr, inherits,
                      CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
    return fail(last_error());
  }
  // The thread's handle is of no use to us, and closing it does not stop the thread.
  CloseHandle(process.hThread);
  return Handle(process.hProcess);
}

// Keeps the reading end and returns the writing end, which a child can inherit.
Result<Handle> open_pipe(Handle& reading) {
  constexpr DWORD pipe_size = 1 << 20;
  HANDLE ends[2];
  if (!CreatePipe(&ends[0], &ends[1], nullptr, pipe_size)) return fail(last_error());
  reading.reset(ends[0]);
  // Only the child's end is made inheritable; ours stays out of the child.
  SetHandleInformation(ends[1], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return Handle(ends[1]);
}

// Keeps the writing end and returns the reading end, which a child can inherit.
Result<Handle> open_input_pipe(Handle& writing) {
  HANDLE ends[2];
  if (!CreatePipe(&ends[0], &ends[1], nullptr, 0)) return fail(last_error());
  writing.reset(ends[1]);
  // If the child inherited the writing end as well, it would hold its own input open and never see
  // the end of it.
  SetHandleInformation(ends[0], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  return Handle(ends[0]);
}

Result<Handle> open_nowhere() {
  SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
  const HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                     OPEN_EXISTING, 0, nullptr);
  if (nowhere == INVALID_HANDLE_VALUE) return fail(last_error());
  return Handle(nowhere);
}

// A child inherits every inheritable handle, so two must not be started at once.
std::mutex starting;

// The system ends a job's processes when its last handle closes, and so also when we crash.
Handle job_that_ends_with_us() {
  Handle job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

// One running program with its two output pipes. `launch` comes first, since the other calls need
// its handles; destroying the object kills a program that is still running.
class WindowsChild final : public Child {
 public:
  ~WindowsChild() override {
    if (process_) kill();
  }

  Result<> launch(const Command& command) {
    // Held until the program has started and our copies of the writing ends are closed: locals go
    // in reverse order, so the lock goes last. No other start under this lock can inherit those
    // ends, which would keep `read` from seeing the end of the stream.
    const std::lock_guard lock(starting);
    const auto output = ZOV_TRY(open_pipe(output_));
    const auto errors = ZOV_TRY(open_pipe(errors_));
    process_ = ZOV_TRY(create_process(
        command, {.dwFlags = STARTF_USESTDHANDLES, .hStdOutput = output.get(), .hStdError = errors.get()}));
    AssignProcessToJobObject(job_.get(), process_.get());
    return {};
  }

  std::size_t read(Stream stream, std::span<std::uint8_t> buffer) override {
    const auto& end = stream == Stream::output ? output_ : errors_;
    DWORD count = 0;
    // ReadFile waits for data and fails once the last writing end is closed. `count` is then 0,
    // which tells the caller that the stream has ended.
    while (ReadFile(end.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr)) {
      if (count > 0 || buffer.empty()) break;  // a write of nothing is not the end
    }
    return count;
  }

  void kill() override { TerminateProcess(process_.get(), 1); }

  int wait() override {
    // Stays 1 if the code cannot be read, so that this does not pass for success.
    DWORD exit_code = 1;
    WaitForSingleObject(process_.get(), INFINITE);
    GetExitCodeProcess(process_.get(), &exit_code);
    return static_cast<int>(exit_code);
  }

 private:
  // Declared first and so closed last, after the pipes and the process handle.
  Handle job_ = job_that_ends_with_us();
  Handle process_;
  Handle output_;
  Handle errors_;
};

void reopen_on_console(DWORD standard_handle, std::FILE* stream) {
  // A stream that was redirected stays so.
  const auto type = GetFileType(GetStdHandle(standard_handle));
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) std::freopen("CONOUT$", "w", stream);
}

}  // namespace

Result<std::unique_ptr<Child>> Child::start(const Command& command) {
  auto child = std::make_unique<WindowsChild>();
  ZOV_TRY(child->launch(command));
  return child;
}

Result<int> run_with_input(const Command& command, ByteSpan input) {
  Handle writing;
  Handle process;
  // On return this handle closes, which also ends processes the program started and left running
  // in the job.
  const Handle job = job_that_ends_with_us();
  {
    // The block ends before any input is written, which closes our copies of the child's handles.
    // If we kept the reading end, a write to a full pipe could wait forever after the child had
    // gone.
    const std::lock_guard lock(starting);
    const auto reading = ZOV_TRY(open_input_pipe(writing));
    const auto nowhere = ZOV_TRY(open_nowhere());
    process = ZOV_TRY(create_process(command, {.dwFlags = STARTF_USESTDHANDLES,
                                               .hStdInput = reading.get(),
                                               .hStdOutput = nowhere.get(),
                                               .hStdError = nowhere.get()}));
    AssignProcessToJobObject(job.get(), process.get());
  }
  while (!input.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(input.size(), 1 << 20));
    // A program that stops reading early is no failure here: the rest of the input is dropped and
    // its exit code decides.
    if (!WriteFile(writing.get(), input.data(), chunk, &written, nullptr) || written == 0) break;
    input = input.subspan(written);
  }
  // This gives the program the end of its input. Waiting first would hang on one that reads until
  // the end.
  writing.reset();
  DWORD exit_code = 1;
  WaitForSingleObject(process.get(), INFINITE);
  GetExitCodeProcess(process.get(), &exit_code);
  return static_cast<int>(exit_code);
}

// Windows has no execute permission bit to set; a program is known by its file name.
Result<> make_executable(std::string_view) {
  return {};
}

Result<> start_detached(const Command& command) {
  // No standard handles are passed, so nothing is inherited and the lock is not needed. The
  // returned process handle closes at once, which leaves the program running.
  ZOV_TRY(create_process(command, {}));
  return {};
}

// `argv` is in the local code page, which may have no Thai.
std::vector<std::string> system::arguments(int, char**) {
  int count = 0;
  LPWSTR* const texts = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  // The first text is the program's own name and is left out.
  for (int i = 1; i < count; ++i) arguments.push_back(narrow(texts[i]));
  LocalFree(texts);
  return arguments;
}

void attach_console() {
  // Fails when the parent has no console, and the streams then stay as they were.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  SetConsoleOutputCP(CP_UTF8);
  reopen_on_console(STD_OUTPUT_HANDLE, stdout);
  reopen_on_console(STD_ERROR_HANDLE, stderr);
}

}  // namespace zov::platform
