#include "zov_base/thread.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "zov_base/panic.h"
#include "zov_platform/primitives.h"

namespace zov {
namespace {

const std::thread::id first_thread = std::this_thread::get_id();
thread_local const std::string* own_name = nullptr;

// Never destroyed: the last worker may end while the program exits.
// A worker's thread is joined once it has ended, never detached: MinGW's threads library can start a new
// thread with nothing to run while a detached one ends, so that a job never ran and its channel never
// closed, or the new thread crashed.
struct Workers {
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
  std::vector<std::jthread> threads;
  std::vector<std::thread::id> finished;  // of those threads
};

Workers& workers() {
  static auto* const instance = new Workers;
  return *instance;
}

void count_worker(int change) {
  const std::lock_guard lock(workers().mutex);
  workers().running += change;
  workers().ended.notify_all();
}

void end_worker() {
  const std::lock_guard lock(workers().mutex);
  --workers().running;
  workers().finished.push_back(std::this_thread::get_id());
  workers().ended.notify_all();
}

// The threads of workers that have ended, to join. A worker's last step is `end_worker`, so a join waits
// only for its thread to return.
std::vector<std::jthread> take_finished(Workers& all) {
  std::vector<std::jthread> done;
  for (const auto id : std::exchange(all.finished, {})) {
    const auto it = std::ranges::find(all.threads, id, &std::jthread::get_id);
    if (it == all.threads.end()) {
      all.finished.push_back(id);  // its thread is not kept yet
      continue;
    }
    done.push_back(std::move(*it));
    all.threads.erase(it);
  }
  return done;
}

void run_named(const std::string& name, std::function<void()>& body) {
  own_name = &name;
  primitives::name_this_thread(name);
  run_guarded(body);
  body = nullptr;
  own_name = nullptr;
}

template <class Entry>
Result<std::jthread> launch(Entry entry) {
  try {
    return std::jthread(std::move(entry));
  } catch (const std::system_error& error) {
    return fail(error.code());
  }
}

}  // namespace

Result<std::jthread> detail::start_thread(std::string name, std::function<void()> body) {
  return launch([name = std::move(name), body = std::move(body)]() mutable { run_named(name, body); });
}

Result<> detail::start_worker(std::string name, std::function<void()> body) {
  count_worker(+1);
  auto thread = launch([name = std::move(name), body = std::move(body)]() mutable {
    run_named(name, body);
    end_worker();
  });
  if (!thread) {
    count_worker(-1);
    return fail_with(thread.error());
  }
  std::vector<std::jthread> ended;
  {
    auto& all = workers();
    const std::lock_guard lock(all.mutex);
    all.threads.push_back(std::move(*thread));
    ended = take_finished(all);
  }
  return {};  // `ended` is joined here
}

bool wait_for_workers(std::chrono::milliseconds limit) {
  std::unique_lock lock(workers().mutex);
  return workers().ended.wait_for(lock, limit, [] { return workers().running == 0; });
}

void parallel_for(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next{0};
  std::once_flag first_failure;
  std::exception_ptr failure;
  const auto take_turns = [&] {
    try {
      for (auto i = next++; i < count; i = next++) work(i);
    } catch (...) {
      next = count;
      std::call_once(first_failure, [&] { failure = std::current_exception(); });
    }
  };

  std::vector<std::jthread> others;
  for (std::size_t i = 1; i < std::min(threads, count); ++i) {
    if (auto thread = start_thread("parallel", take_turns)) others.push_back(std::move(*thread));
  }
  take_turns();
  others.clear();
  if (failure) std::rethrow_exception(failure);
}

std::size_t usable_processors() {
  const unsigned usable = primitives::usable_processors();
  return usable != 0 ? usable : std::thread::hardware_concurrency();
}

std::size_t processor_count() {
  return std::max<std::size_t>(1, usable_processors());
}

std::string_view current_thread_name() {
  if (own_name) return *own_name;
  return std::this_thread::get_id() == first_thread ? "main" : "";
}

}  // namespace zov
