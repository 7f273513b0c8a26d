// Broken invariants. A panic runs the hook once, on its own thread, and then unwinds that thread.
#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace zov {

// What unwinds the thread. Not a std::exception, so that no handler of ordinary failures swallows it.
struct Panic {
  std::string message;
  std::source_location where;

  // "panicked at FILE:LINE:COLUMN", then ":", a line break and the message when there is one.
  std::string description() const;
};

[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

inline void ensure(bool holds, std::string_view message,
                   std::source_location where = std::source_location::current()) {
  if (!holds) [[unlikely]]
    panic(message, where);
}

// Without a hook the description goes to standard error. Hooks may run on several threads at once.
void set_panic_hook(std::function<void(const Panic&)> hook);

// Runs `body` and tells whether it ended well. An exception that escapes it counts as a panic.
bool run_guarded(const std::function<void()>& body);

}  // namespace zov
