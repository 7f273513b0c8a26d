#include "zov_platform/scheduling.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "zov_platform/folders.h"
#include "zov_platform/process.h"

namespace zov::platform {
namespace {

// On Linux niceness belongs to the thread, and threads started later inherit it.
void set_niceness(int niceness) {
  setpriority(PRIO_PROCESS, gettid(), niceness);
}

}  // namespace

void pro_audio_thread() {
  // A sound server may have raised its callback thread already.
  if (sched_getscheduler(0) != SCHED_OTHER) return;
  const sched_param realtime{.sched_priority = 10};
  if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &realtime) != 0) set_niceness(-15);
}

void raise_thread_priority() {
  set_niceness(-10);
}

void lower_thread_priority() {
  set_niceness(5);
}

void process_power() {
  set_niceness(-5);
}

void keep_awake(bool wanted) {
  static std::unique_ptr<Child> inhibitor;
  if (!wanted) return inhibitor.reset();
  const auto inhibit = find_on_path("systemd-inhibit");
  if (inhibitor || !inhibit) return;
  // The lock is held for as long as its command runs, and that ends with us at the latest.
  auto child = Child::start({*inhibit,
                             {"--what=idle:sleep", "--who=ZOVELTA KARAOKE", "--why=A show is running", "tail",
                              fmt::format("--pid={}", getpid()), "-f", "/dev/null"}});
  if (child) inhibitor = std::move(*child);
}

}  // namespace zov::platform
