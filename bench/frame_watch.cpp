// `frame-watch`: the heap allocations of the frame watch over a minute of frames of a playing song in which
// nothing is slow, and so nothing is reported. The player keeps to none.
#include "app/frame_watch.h"
#include "allocations.h"
#include "app/shell.h"
#include "bench.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/time.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int frames = 3600;  // a minute at 60 a second
constexpr double frame_seconds = 1.0 / 60;

Result<Figures> measure_frame_watch(Arguments) {
  TestApp app;
  app->synth.transport.play_state = PlayState::playing;
  double clock = 100;
  const auto before = allocations_so_far();
  const double start = steady_seconds();
  for (int frame = 0; frame < frames; ++frame) {
    app->shell.frame_timer.begin_frame(clock);
    watch_frame_times(app, clock + 0.004);
    clock += frame_seconds;
  }
  const double seconds = steady_seconds() - start;
  return Figures{
      {"frames", static_cast<std::size_t>(frames)},
      {"allocations", static_cast<std::size_t>(allocations_so_far() - before)},
      {"ns_per_frame", seconds * 1e9 / frames},
      {"reported", app->shell.frame_watch.reported ? "yes" : "no"},
  };
}

const Verb verb("frame-watch", "", measure_frame_watch);

}  // namespace
}  // namespace zov::bench
