#include "zov_platform/process.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "linux/spawn.h"
#include "system.h"
#include "zov_base/thread.h"
#include "zov_platform/program.h"

namespace zov::platform {
namespace {

constexpr int signal_exit_base = 128;

auto fail_with_errno(int number = errno) {
  return fail(std::error_code(number, std::generic_category()));
}

template <class Call>
auto uninterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

struct Pipe {
  Pipe() = default;
  Pipe(const Pipe&) = delete;
  ~Pipe() {
    close_end(reading);
    close_end(writing);
  }

  Result<> open() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return fail_with_errno();
    reading = ends[0];
    writing = ends[1];
    return {};
  }

  static void close_end(int& end) {
    if (end >= 0) close(std::exchange(end, -1));
  }

  int reading = -1;
  int writing = -1;
};

// -1 for a stream that goes to or comes from nowhere.
Result<pid_t> spawn(const Command& command, int input, int output, int errors) {
  std::vector<char*> argv{const_cast<char*>(command.program.c_str())};
  for (const auto& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const auto connect = [&](int end, int stream, int mode) {
    if (end < 0) {
      posix_spawn_file_actions_addopen(&files, stream, "/dev/null", mode, 0);
    } else {
      posix_spawn_file_actions_adddup2(&files, end, stream);
    }
  };
  connect(input, STDIN_FILENO, O_RDONLY);
  connect(output, STDOUT_FILENO, O_WRONLY);
  connect(errors, STDERR_FILENO, O_WRONLY);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  // With SIGPIPE back to its default, a tool that writes to us ends even when we are killed outright.
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  pid_t id = 0;
  const int error = posix_spawn(&id, argv[0], &files, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) return fail_with_errno(error);
  return id;
}

struct TiedStart {
  char* const* argv;
  int input;
  int output;
  int errors;
  int failure;  // where the number of the error goes when the program cannot be run
  pid_t parent;
};

// The child, on a stack of its own in our memory until it runs the program: only calls that are safe there.
int become_tied_program(void* start_given) {
  const auto& start = *static_cast<const TiedStart*>(start_given);
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  for (int number = 1; number < NSIG; ++number) sigaction(number, &by_default, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != start.parent) _exit(signal_exit_base + SIGKILL);  // we have ended already
  const int nowhere = open("/dev/null", O_RDWR);
  dup2(start.input < 0 ? nowhere : start.input, STDIN_FILENO);
  dup2(start.output < 0 ? nowhere : start.output, STDOUT_FILENO);
  dup2(start.errors < 0 ? nowhere : start.errors, STDERR_FILENO);
  const auto failure = static_cast<unsigned>(start.failure);
  if (failure > STDERR_FILENO + 1) close_range(STDERR_FILENO + 1, failure - 1, 0);
  close_range(failure + 1, ~0U, 0);
  execv(start.argv[0], start.argv);
  const int error = errno;
  [[maybe_unused]] const auto written = ::write(start.failure, &error, sizeof error);
  _exit(127);
}

// Like `spawn`, but the system ends the program when the thread that calls this ends. Started as posix_spawn
// starts one, in our memory until it runs the program, so that no page of ours is copied and no thread of
// ours, the audio's least of all, waits for a copy.
Result<pid_t> spawn_tied_to_this_thread(const Command& command, int input, int output, int errors) {
  std::vector<char*> argv{const_cast<char*>(command.program.c_str())};
  for (const auto& argument : command.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Pipe failure;
  ZOV_TRY(failure.open());
  const TiedStart start{.argv = argv.data(),
                        .input = input,
                        .output = output,
                        .errors = errors,
                        .failure = failure.writing,
                        .parent = getpid()};
  constexpr std::size_t stack_size = 64 * 1024;
  const auto stack = std::make_unique<std::byte[]>(stack_size);

  // Until the child has its own signal handlers, ours must not run in it.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  // CLONE_VFORK: we go on once the child runs the program or has ended.
  const pid_t id = clone(become_tied_program, stack.get() + stack_size, CLONE_VM | CLONE_VFORK | SIGCHLD,
                         const_cast<TiedStart*>(&start));
  const int started = errno;
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (id < 0) return fail_with_errno(started);

  Pipe::close_end(failure.writing);
  int error = 0;
  if (uninterrupted([&] { return ::read(failure.reading, &error, sizeof error); }) == sizeof error) {
    uninterrupted([&] { return waitpid(id, nullptr, 0); });
    return fail_with_errno(error);
  }
  return id;
}

// The system ends a tied program when the thread that started it ends, not when our process does. So every
// one is started on this thread, which ends only with the process: a program that a worker starts and then
// hands on, as a video's tool is handed to the threads that read it, lives exactly as long as we do.
class TiedStarter {
 public:
  // One for each process: a copy of us made by fork has none of its parent's threads.
  static TiedStarter& of_this_process() {
    static std::mutex mutex;
    static TiedStarter* one = nullptr;  // never freed, as its thread never ends
    const std::lock_guard lock(mutex);
    if (one == nullptr || one->process_ != getpid()) one = new TiedStarter;
    return *one;
  }

  Result<pid_t> start(const Command& command, int input, int output, int errors) {
    Request request{.command = &command, .input = input, .output = output, .errors = errors};
    std::unique_lock lock(mutex_);
    if (!thread_) {
      auto started = start_thread("child-start", [this] { serve(); });
      if (!started) return fail_with(started.error());
      thread_ = new std::jthread(std::move(*started));
    }
    waiting_.push_back(&request);
    asked_.notify_one();
    answered_.wait(lock, [&] { return request.started.has_value() || request.thrown; });
    if (request.thrown) std::rethrow_exception(request.thrown);
    return std::move(*request.started);
  }

 private:
  struct Request {
    const Command* command;
    int input;
    int output;
    int errors;
    std::optional<Result<pid_t>> started;
    std::exception_ptr thrown;  // goes on in the caller, so that this thread, and its programs, live on
  };

  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      asked_.wait(lock, [&] { return !waiting_.empty(); });
      Request& request = *waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      std::optional<Result<pid_t>> started;
      std::exception_ptr thrown;
      try {
        started = spawn_tied_to_this_thread(*request.command, request.input, request.output, request.errors);
      } catch (...) {
        thrown = std::current_exception();
      }
      lock.lock();
      request.started = std::move(started);
      request.thrown = thrown;
      answered_.notify_all();
    }
  }

  pid_t process_ = getpid();
  std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable answered_;
  std::deque<Request*> waiting_;
  std::jthread* thread_ = nullptr;  // never joined: it serves until the process ends
};

// -1 for a stream that goes to or comes from nowhere. The program ends with our process, however that ends.
Result<pid_t> spawn_tied(const Command& command, int input, int output, int errors) {
  return TiedStarter::of_this_process().start(command, input, output, errors);
}

// Waits for the program to end; with WNOWAIT among the options it is left to be reaped later.
int exit_code_of(pid_t id, int options = 0) {
  siginfo_t ending{};
  uninterrupted([&] { return waitid(P_PID, id, &ending, WEXITED | options); });
  return ending.si_code == CLD_EXITED ? ending.si_status : signal_exit_base + ending.si_status;
}

// A reader that has gone raises SIGPIPE, which would end us: it is held back on this thread, and the one
// that was raised is taken before it is let through again.
void write_all(int end, ByteSpan bytes) {
  sigset_t pipe_signal;
  sigset_t before;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
  while (!bytes.empty()) {
    const auto written = uninterrupted([&] { return ::write(end, bytes.data(), bytes.size()); });
    if (written <= 0) break;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  const timespec no_wait{};
  while (sigtimedwait(&pipe_signal, nullptr, &no_wait) == SIGPIPE) {
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// The process is only reaped by the destructor, so that `kill` can never hit a stranger with its number.
class PosixChild final : public Child {
 public:
  ~PosixChild() override {
    if (id_ == 0) return;
    kill();
    uninterrupted([&] { return waitpid(id_, nullptr, 0); });
  }

  Result<> launch(const Command& command) {
    ZOV_TRY(output_.open());
    ZOV_TRY(errors_.open());
    id_ = ZOV_TRY(spawn_tied(command, -1, output_.writing, errors_.writing));
    Pipe::close_end(output_.writing);
    Pipe::close_end(errors_.writing);
    return {};
  }

  std::size_t read(Stream stream, std::span<std::uint8_t> buffer) override {
    const int end = stream == Stream::output ? output_.reading : errors_.reading;
    return std::max<ssize_t>(uninterrupted([&] { return ::read(end, buffer.data(), buffer.size()); }), 0);
  }

  void kill() override { ::kill(id_, SIGKILL); }

  int wait() override { return exit_code_of(id_, WNOWAIT); }

 private:
  pid_t id_ = 0;
  Pipe output_;
  Pipe errors_;
};

}  // namespace

Result<pid_t> spawn_program(const Command& command, int input, int output, int errors) {
  return spawn_tied(command, input, output, errors);
}

Result<std::unique_ptr<Child>> Child::start(const Command& command) {
  auto child = std::make_unique<PosixChild>();
  ZOV_TRY(child->launch(command));
  return child;
}

Result<int> run_with_input(const Command& command, ByteSpan input) {
  Pipe pipe;
  ZOV_TRY(pipe.open());
  const pid_t id = ZOV_TRY(spawn_tied(command, pipe.reading, -1, -1));
  Pipe::close_end(pipe.reading);
  write_all(pipe.writing, input);
  Pipe::close_end(pipe.writing);
  return exit_code_of(id);
}

Result<> make_executable(std::string_view path) {
  struct stat facts {};
  const std::string file(path);
  if (stat(file.c_str(), &facts) != 0 || chmod(file.c_str(), (facts.st_mode & 07777) | S_IXUSR) != 0)
    return fail_with_errno();
  return {};
}

Result<> start_detached(const Command& command) {
  // Those started earlier are reaped here, so that a long night leaves no trail of zombies.
  static std::mutex mutex;
  static std::vector<pid_t> started;
  const std::lock_guard lock(mutex);
  std::erase_if(started, [](pid_t id) { return waitpid(id, nullptr, WNOHANG) != 0; });
  started.push_back(ZOV_TRY(spawn(command, -1, STDOUT_FILENO, STDERR_FILENO)));
  return {};
}

std::vector<std::string> system::arguments(int argc, char** argv) {
  return {argv + std::min(argc, 1), argv + argc};
}

// A Linux program has its terminal from the start.
void attach_console() {}

}  // namespace zov::platform
