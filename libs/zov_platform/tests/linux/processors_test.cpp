#include <gmock/gmock.h>
#include <sched.h>

#include <thread>

#include "zov_base/thread.h"

namespace zov {
namespace {

// A process started under `taskset -c 0-1` on a large machine keeps as many threads busy as on a laptop
// with two processors: the count is the processors it may run on, not all that the machine has.
TEST(Processors, CountOnlyThoseTheProcessMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  EXPECT_EQ(processor_count(), static_cast<std::size_t>(CPU_COUNT(&all)));

  for (int wanted : {1, 2}) {
    if (CPU_COUNT(&all) < wanted) continue;
    cpu_set_t some;
    CPU_ZERO(&some);
    for (int cpu = 0, taken = 0; taken < wanted; ++cpu) {
      if (!CPU_ISSET(cpu, &all)) continue;
      CPU_SET(cpu, &some);
      ++taken;
    }
    // On a thread of its own, so that the test's own processors stay as they were.
    std::size_t seen = 0;
    std::thread restricted([&] {
      ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
      seen = processor_count();
    });
    restricted.join();
    EXPECT_EQ(seen, static_cast<std::size_t>(wanted));
  }
}

}  // namespace
}  // namespace zov
