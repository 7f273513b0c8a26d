// `kernels`: the engine's innermost loops, in nanoseconds per sample: the sinc and cubic interpolators in
// each instruction set that the processor has, the biquad (a stereo frame counts as a sample), and a bare
// read of the memory that the sinc reads, which is the least that any interpolator costs.
#include <algorithm>
#include <vector>

#include "bench.h"
#include "resample/interpolate.h"
#include "zov_base/time.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/dsp/eq_stage.h"

namespace zov::bench {
namespace {

using synth::InstructionSet;
using synth::Place;

// One run of the engine's window: 1024 places, 1.37 frames apart, within its reach of 2048 frames.
constexpr std::size_t places_per_run = 1024;
constexpr double read_step = 1.37;
constexpr std::size_t window_frames = 2048 + synth::sinc_taps;
constexpr int calls_per_timing = 2000;
constexpr int timings = 7;

std::vector<float> noise(std::size_t count) {
  std::vector<float> values(count);
  std::uint32_t state = 12345;
  for (float& value : values) {
    state = state * 1664525u + 1013904223u;
    value = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
  }
  return values;
}

std::vector<Place> read_places() {
  std::vector<Place> places(places_per_run);
  for (std::size_t i = 0; i < places.size(); ++i) {
    places[i] = static_cast<Place>(static_cast<double>(i) * read_step * synth::places_per_frame);
  }
  return places;
}

// Nanoseconds per sample of `work`, which makes `places_per_run` samples a call; the median of a few timings.
double ns_per_sample(const std::function<void()>& work) {
  work();  // the caches and the tables warm
  const double ms = median_ms(timings, [&] {
    for (int call = 0; call < calls_per_timing; ++call) work();
  });
  return ms * 1e6 / (static_cast<double>(calls_per_timing) * places_per_run);
}

struct Kernels {
  std::vector<float> window = noise(window_frames);
  std::vector<Place> places = read_places();
  std::vector<float> out = std::vector<float>(places_per_run);
  double checksum = 0;  // so that no result goes unused

  double interpolate(const synth::Kernel& kernel, InstructionSet set) {
    const double ns =
        ns_per_sample([&] { synth::interpolate(kernel, window.data(), places, out.data(), set); });
    for (const float value : out) checksum += value;
    return ns;
  }

  double bare_read() {
    const double ns = ns_per_sample([&] {
      for (std::size_t i = 0; i < places.size(); ++i) out[i] = window[synth::frame_of(places[i])];
    });
    for (const float value : out) checksum += value;
    return ns;
  }

  // A boost and the cut that undoes it, in turn, so that the block keeps its level however often it runs.
  double biquad() {
    std::vector<float> left = noise(places_per_run);
    std::vector<float> right = left;
    synth::EqStage boost = synth::EqStage::peak(48000, 1000, 6, 0.7f);
    synth::EqStage cut = synth::EqStage::peak(48000, 1000, -6, 0.7f);
    const double ns = ns_per_sample([&] {
      boost.run({left, right});
      cut.run({left, right});
    });
    checksum += left.front() + right.back();
    return ns / 2;
  }
};

Result<Figures> measure_kernels(Arguments) {
  synth::flush_denormals_to_zero();  // as the audio thread does
  Kernels kernels;
  const synth::Kernel& sinc = synth::voice_kernel(read_step);
  const synth::Kernel cubic = synth::Kernel::catmull_rom();
  const bool avx2 = synth::best_instruction_set() == InstructionSet::avx2;

  const double sinc_scalar = kernels.interpolate(sinc, InstructionSet::scalar);
  const double sinc_sse2 = kernels.interpolate(sinc, InstructionSet::sse2);
  const double sinc_avx2 = avx2 ? kernels.interpolate(sinc, InstructionSet::avx2) : 0;
  const double cubic_scalar = kernels.interpolate(cubic, InstructionSet::scalar);
  const double cubic_sse2 = kernels.interpolate(cubic, InstructionSet::sse2);
  const double bare_read = kernels.bare_read();
  const double biquad = kernels.biquad();

  return Figures{
      {"sinc_scalar_ns", sinc_scalar},
      {"sinc_sse2_ns", sinc_sse2},
      avx2 ? Figure{"sinc_avx2_ns", sinc_avx2} : Figure{"sinc_avx2_ns", nullptr},
      {"cubic_scalar_ns", cubic_scalar},
      {"cubic_sse2_ns", cubic_sse2},
      {"bare_read_ns", bare_read},
      {"biquad_ns", biquad},
      {"checksum", kernels.checksum},
  };
}

const Verb kernels_verb("kernels", "", measure_kernels);

}  // namespace
}  // namespace zov::bench
