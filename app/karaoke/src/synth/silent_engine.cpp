/*
 * Runs an engine on a thread of its own, one block per turn, and returns the pause until the next
 * block is due.
 */
#include "synth/silent_engine.h"

#include "zov_base/panic.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/engine/engine.h"

namespace zov::player {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t block_frames = 480;
// 480 frames at 48000 a second last 10 ms; change the three together.
constexpr auto block_time = 10ms;
// After a longer stall the missed blocks are given up, not rendered in a burst.
constexpr auto longest_lag = 200ms;

}  // namespace

LoopThread start_silent_engine(const synth::EngineLink& link) {
  auto render = [engine = synth::Engine(silent_engine_rate, link), next = Clock::now()]() mutable {
    synth::flush_denormals_to_zero();
    engine.render(block_frames);
    // Counted from the last due time and not from now, so that small delays do not add up.
    next += block_time;
    const auto now = Clock::now();
    if (now - next > longest_lag) next = now;
    return std::chrono::ceil<LoopThread::Pause>(next - now);
  };
  auto thread = LoopThread::start("silent-engine", std::move(render));
  ensure(thread.has_value(), "spawn engine thread");
  return std::move(*thread);
}

}  // namespace zov::player
