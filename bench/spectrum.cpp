// The cost of one analysis of a strip's live spectrum: a 4096-point FFT, 280 bands and their smoothing.
#include <cmath>
#include <numbers>

#include "bench.h"
#include "synth/spectrum.h"

namespace zov::bench {
namespace {

namespace spectrum = player::spectrum;

Result<Figures> measure_spectrum(Arguments) {
  spectrum::Window samples;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = double(i) / 48000;
    samples[i] = float(0.5 * std::sin(2 * std::numbers::pi * 220 * t) +
                       0.2 * std::sin(2 * std::numbers::pi * 3100 * t));
  }
  float sink = 0;
  const double ms = median_ms(1001, [&] { sink += spectrum::analyse(samples, 48000)[100]; });
  return Figures{{"analysis_ms", ms}, {"finite", std::string(std::isfinite(sink) ? "yes" : "no")}};
}

const Verb verb("spectrum", "", measure_spectrum);

}  // namespace
}  // namespace zov::bench
