// Named threads. A panic ends only its own thread, and drops what that thread owned, so its channels close.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "zov_base/channel.h"
#include "zov_base/result.h"

namespace zov {

namespace detail {
// Lets a move-only body travel in a std::function.
template <class Body>
std::function<void()> shared_body(Body body) {
  return [held = std::make_shared<Body>(std::move(body))] { (*held)(); };
}
Result<std::jthread> start_thread(std::string name, std::function<void()> body);
Result<> start_worker(std::string name, std::function<void()> body);
}  // namespace detail

// A thread that its owner joins, at the latest by dropping it. The body takes no arguments.
template <class Body>
Result<std::jthread> start_thread(std::string name, Body body) {
  return detail::start_thread(std::move(name), detail::shared_body(std::move(body)));
}

// A thread that its starter never waits for; it is joined once it has ended. It must own all that it uses.
template <class Body>
Result<> start_worker(std::string name, Body body) {
  return detail::start_worker(std::move(name), detail::shared_body(std::move(body)));
}

// A worker with one result. The channel closes empty when the job panics or no thread can be had.
template <class Job>
auto start_job(std::string name, Job job) {
  auto channel = make_channel<std::invoke_result_t<Job&>>(1);
  start_worker(std::move(name),
               [job = std::move(job), sender = std::move(channel.sender)]() mutable { sender.send(job()); });
  return std::move(channel.receiver);
}

// True once every worker has ended. If not, a program leaves by std::_Exit, so that none sees a static die.
bool wait_for_workers(std::chrono::milliseconds limit);

// Calls `work(i)` for each i below `count`, on the calling thread and up to `threads` - 1 others.
// A panic in one call stops the rest and goes on in the caller.
void parallel_for(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

// The logical processors that this process may run on (on Linux and Windows its affinity), 0 when unknown.
std::size_t usable_processors();
// The same, at least 1: how many threads a job can keep busy at once.
std::size_t processor_count();
// "main" on the process's first thread.
std::string_view current_thread_name();

}  // namespace zov
