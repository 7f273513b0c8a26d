// Renders held up as a busy machine holds them: late on a card with a clock of its own, never on a stand-in
// that plays whenever it is asked.
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "device/fake_backend.h"
#include "zov_base/time.h"
#include "zov_synth/device/output_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_test/results.h"

namespace zov::synth::audio {
namespace {

constexpr double held_seconds = 0.03;  // three times the block below

// Holds the thread that it lands on.
void hold(int) {
  const timespec pause{.tv_sec = 0, .tv_nsec = static_cast<long>(held_seconds * 1e9)};
  nanosleep(&pause, nullptr);
}

// Plays 480-frame blocks on a thread of its own, holding one up by a signal until `late` of them have taken
// longer than a block (or 500 signals have been sent): gives how many were late.
int hold_renders(FakeBackend& backend, int late) {
  struct sigaction action {};
  struct sigaction before {};
  action.sa_handler = hold;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, &before);
  std::atomic<int> held = 0;
  std::atomic<std::uint64_t> played = 0;
  std::atomic<bool> enough = false;
  std::thread player([&] {
    std::vector<float> buffer(2 * 480);
    const auto bytes = std::as_writable_bytes(std::span(buffer));
    while (!enough.load()) {
      const double start = steady_seconds();
      backend.callback->process(bytes);
      if (steady_seconds() - start > 0.01) held.fetch_add(1);
      played.fetch_add(1);
    }
  });
  for (int sent = 0; sent < 500 && held.load() < late; ++sent) {
    // Each signal is sent during a block that the one before had no part in.
    const auto blocks = played.load();
    pthread_kill(player.native_handle(), SIGUSR1);
    while (played.load() < blocks + 2) std::this_thread::yield();
  }
  enough.store(true);
  player.join();
  sigaction(SIGUSR1, &before, nullptr);
  return held.load();
}

TEST(LateRender, CountsAnUnderrunOnlyOnACardWithAClockOfItsOwn) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "ThreadSanitizer runs a signal's handler only after the render it landed in";
#endif
  for (const bool real_time : {true, false}) {
    FakeBackend backend;
    const EngineLink link = make_engine_link();
    backend.add("Card", Direction::output).real_time = real_time;
    const auto stream = test::must(start_output(backend, {}, link));
    ASSERT_GE(hold_renders(backend, 3), 3) << "the signals held too few blocks up";
    // A signal may land between two renders rather than in one, but not three times in a row.
    if (real_time) {
      EXPECT_GE(link.live->xruns.load(), 1);
      EXPECT_GT(link.live->load.load(), 0);
    } else {
      EXPECT_EQ(link.live->xruns.load(), 0);
      EXPECT_EQ(link.live->load.load(), 0);
    }
  }
}

}  // namespace
}  // namespace zov::synth::audio
