#include "zov_platform/ending.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace zov::platform {
namespace {

constexpr int end_signals[] = {SIGTERM, SIGINT};
constexpr int signal_exit_base = 128;
constexpr int display_lost_exit_code = 1;  // as the window system's own end of the process

// The handler only writes the signal's number into this pipe; a thread of ours does the rest.
int requests[2] = {-1, -1};

// Never destroyed, for a request may come while the statics are.
struct Listener {
  std::mutex lock;
  std::function<void()> asked;
};
Listener& listener() {
  static auto* const only = new Listener;
  return *only;
}

extern "C" void note_request(int number) {
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const auto written = write(requests[1], &byte, 1);
}

// The signal's number, or 0 when none came in time.
int next_request(int timeout_ms) {
  pollfd waiting{.fd = requests[0], .events = POLLIN};
  if (poll(&waiting, 1, timeout_ms) <= 0) return 0;
  unsigned char byte = 0;
  return read(requests[0], &byte, 1) == 1 ? byte : 0;
}

void listen() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);  // so that no other signal cuts the patience short

  int number = 0;
  while (number == 0) number = next_request(-1);
  const auto deadline = std::chrono::steady_clock::now() + end_grace;
  std::function<void()> asked;
  {
    const std::scoped_lock locked(listener().lock);
    asked = listener().asked;
  }
  if (asked) asked();
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() > 0) next_request(static_cast<int>(left.count()));
  std::_Exit(signal_exit_base + number);
}

void start_listening() {
  if (pipe2(requests, O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = note_request;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int number : end_signals) sigaction(number, &action, nullptr);
  std::thread(listen).detach();
}

std::atomic<void (*)()> when_display_lost = nullptr;

int end_without_display(void*) {
  // The first thread to find the display gone ends the process; any other waits for it.
  static std::atomic_flag ending;
  if (ending.test_and_set()) {
    for (;;) pause();
  }
  if (auto* const lost = when_display_lost.load()) lost();
  std::fflush(nullptr);
  // Not std::_Exit: what the process holds outside itself, such as its client of the sound server, is let go.
  std::quick_exit(display_lost_exit_code);
}

}  // namespace

void on_end_request(std::function<void()> asked) {
  static std::once_flag started;
  {
    const std::scoped_lock locked(listener().lock);
    listener().asked = std::move(asked);
  }
  std::call_once(started, start_listening);
}

std::optional<int> on_display_lost(void* x_display, void (*lost)()) {
  if (!x_display) return std::nullopt;
  // The window system's library is loaded by whoever opened the display; it is not ours to load.
  void* const x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return std::nullopt;
  auto* const set_handler = reinterpret_cast<void* (*)(int (*)(void*))>(dlsym(x11, "XSetIOErrorHandler"));
  auto* const connection_of = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XConnectionNumber"));
  dlclose(x11);
  if (!set_handler || !connection_of) return std::nullopt;
  when_display_lost = lost;
  set_handler(end_without_display);
  return connection_of(x_display);
}

void cut_display(int connection) {
  shutdown(connection, SHUT_RDWR);
}

}  // namespace zov::platform
