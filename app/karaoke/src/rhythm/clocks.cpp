// The threads that give the players their ticks.
#include "app/app.h"
#include "rhythm/players.h"
#include "synth/send.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_platform/scheduling.h"

namespace zov::player {
namespace {

constexpr double idle_sleep = 0.015;  // seconds
// The system's sleep is coarse, so the last stretch before a tick is waited out awake.
constexpr double shortest_sleep = 0.001;
constexpr double awake_before_tick = 0.002;
// After a longer stall the missed ticks are given up, not played in a burst.
constexpr double longest_lag = 0.25;

void sleep_seconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Plays from the top of the bar for as long as there is something to play.
template <class Player>
void play_while_active(RhythmState& state, synth::CommandQueue& engine) {
  Player player;
  double deadline = steady_seconds();
  while (!state.quit && Player::is_active(state)) {
    const double now = steady_seconds();
    if (const double rest = deadline - now - awake_before_tick; rest > shortest_sleep) {
      sleep_seconds(rest);
    } else if (now < deadline) {
      std::this_thread::yield();
    } else {
      if (now - deadline > longest_lag) deadline = now;
      for (auto& sound : player.tick(state)) engine.try_push(std::move(sound));
      deadline += Player::tick_seconds(state);
    }
  }
}

template <class Player>
void start_clock(App& app, std::string name) {
  auto clock = start_thread(std::move(name), [&state = app.rhythm.state, engine = command_queue(app.synth)] {
    platform::raise_thread_priority();
    for (; !state.quit; sleep_seconds(idle_sleep)) play_while_active<Player>(state, *engine);
  });
  if (clock) app.rhythm.clocks.push_back(std::move(*clock));
}

}  // namespace

void start_rhythm_threads(App& app) {
  start_clock<GroovePlayer>(app, "rhythm");
  start_clock<PercussionPlayer>(app, "percussion");
}

}  // namespace zov::player
