#include "zov_base/panic.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

namespace zov {
namespace {

struct InstalledHook {
  std::mutex mutex;
  std::function<void(const Panic&)> hook;
};

// Never destroyed: a thread may panic while the program exits.
InstalledHook& installed() {
  static auto* const instance = new InstalledHook;
  return *instance;
}

void report(const Panic& panic) {
  // Aligned as the program's other thread-local values are: mold (1.10) starts a program's
  // read-only-after-start segment at its thread-local block, and a block of one byte in the last bytes of a
  // page starts it on a page of its own that is never mapped, so that the program cannot start. A link that
  // lays a program out so fails (cmake/link_checked.sh).
  alignas(8) thread_local bool reporting = false;
  std::unique_lock lock(installed().mutex);
  const auto hook = installed().hook;
  lock.unlock();
  if (!hook || reporting) {
    std::fputs((panic.description() + "\n").c_str(), stderr);
    return;
  }
  reporting = true;
  run_guarded([&] { hook(panic); });
  reporting = false;
}

}  // namespace

std::string Panic::description() const {
  return fmt::format("panicked at {}:{}:{}{}{}", where.file_name(), where.line(), where.column(),
                     message.empty() ? "" : ":\n", message);
}

void panic(std::string_view message, std::source_location where) {
  const Panic raised{std::string(message), where};
  report(raised);
  throw Panic(raised);
}

void set_panic_hook(std::function<void(const Panic&)> hook) {
  const std::lock_guard lock(installed().mutex);
  installed().hook = std::move(hook);
}

bool run_guarded(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const Panic&) {
    // Reported where it was raised.
  } catch (const std::exception& error) {
    report({error.what(), std::source_location::current()});
  }
  return false;
}

}  // namespace zov
