// The stage around the singer. `lights [N]`: one frame of the Art-Net sender under Rainbow with N fixtures
// (32 unless given), each frame in a send slot, beside a bare send of the same packet on the same kind of
// socket; and how many packets leave in a second of 144 frames. `crowd`: making the five applause clips at
// 48 kHz, beside as many samples of a plain sine.
#include <charconv>
#include <chrono>
#include <cmath>
#include <numbers>

#include "app/host.h"
#include "bench.h"
#include "crowd/crowd_clip.h"
#include "lights/art_net.h"
#include "lights/dmx.h"
#include "zov_platform/socket.h"

namespace zov::bench {
namespace {

Result<Figures> measure_lights(Arguments args) {
  std::size_t count = 32;
  if (!args.empty()) std::from_chars(args[0].data(), args[0].data() + args[0].size(), count);
  player::Host host;
  lights::LightsState rig(host);
  rig.config.ip = "127.0.0.1";
  rig.config.effect = lights::Effect::rainbow;
  rig.config.fixtures.assign(count, lights::Fixture{"PAR"});
  lights::auto_address(rig.config.fixtures);
  rig.on = true;

  double now = 0;
  const double frame_ms = median_ms(2000, [&] {
    now += lights::send_interval;
    lights::send_frame(rig, now);
  });
  if (!rig.output.last_error.empty()) return fail(rig.output.last_error);

  auto socket = ZOV_TRY(platform::UdpSocket::open());
  const auto packet = lights::art_dmx(1, 0, {});
  const double send_ms = median_ms(2000, [&] {
    (void)socket.send_to({"127.0.0.1", lights::art_net_port}, packet);
  });

  const std::uint8_t before = rig.output.sequence;
  const double start = now + 1;
  for (int frame = 0; frame < 144; ++frame) lights::send_frame(rig, start + frame / 144.0);
  const int sent = (rig.output.sequence - before + 255) % 255;
  return Figures{{"fixtures", count},
                 {"frame_median_ms", frame_ms},
                 {"bare_send_median_ms", send_ms},
                 {"frame_to_bare_send", frame_ms / send_ms},
                 {"packets_in_144_frames", static_cast<std::size_t>(sent)}};
}

Result<Figures> measure_crowd(Arguments) {
  using Clock = std::chrono::steady_clock;
  const auto begun = Clock::now();
  std::size_t samples = 0;
  for (int stars = 5; stars >= 1; --stars) samples += crowd::render_clip(stars, 48000)->size();
  const double crowd_s = std::chrono::duration<double>(Clock::now() - begun).count();

  std::vector<float> sine(samples);
  const auto sine_begun = Clock::now();
  double phase = 0;
  for (float& sample : sine) {
    phase += 2 * std::numbers::pi * 440 / 48000;
    sample = static_cast<float>(std::sin(phase));
  }
  const double sine_s = std::chrono::duration<double>(Clock::now() - sine_begun).count();
  return Figures{{"samples", samples},
                 {"five_clips_s", crowd_s},
                 {"sine_s", sine_s},
                 {"clips_to_sine", crowd_s / sine_s},
                 {"sine_check", static_cast<double>(sine[samples / 2])}};
}

}  // namespace

const Verb lights_verb("lights", "[N]", measure_lights);
const Verb crowd_verb("crowd", "", measure_crowd);

}  // namespace zov::bench
