/*
 * Turns two channels of samples into note segments in a chain of stages, each fed by the one
 * before. The sound is averaged down to a lower mono rate and cut into overlapping frames; each
 * frame that is loud enough gets a fractional pitch from its best repeating lag. A median over
 * neighbouring frames rounds these to whole notes, and runs of equal notes become segments. All
 * times come from the reduced rate, not the source's.
 */
#include "pitch/pitch_track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zov::player::pitchtrack {
namespace {

constexpr double target_rate = 11025;
// At 11025 Hz a frame lasts about 93 ms and a new one starts every 23 ms.
constexpr std::size_t frame_length = 1024;
constexpr std::size_t hop = 256;
// Must stay above `frame_length`: the frame count is an unsigned subtraction that would wrap on
// shorter input.
constexpr std::size_t least_samples = 2048;  // at the reduced rate
constexpr float gate_share = 0.06f;
constexpr float least_peak = 1e-6f;
constexpr float highest_hz = 1000;
constexpr float lowest_hz = 80;
// Leaves at least 513 of a frame's 1024 samples to compare at each lag.
constexpr std::size_t longest_lag_cap = 511;
constexpr float threshold = 0.15f;
constexpr float flat_parabola = 1e-9f;
constexpr std::ptrdiff_t median_reach = 2;  // frames on each side
constexpr std::size_t median_quorum = 3;
constexpr std::size_t longest_gap = 3;  // unvoiced frames that a note crosses
constexpr double shortest_note = 0.09;  // seconds

using Pitch = std::optional<float>;  // a fractional MIDI note, or none for an unvoiced frame

// The mono mean of each group of `factor` positions of both channels.
std::vector<float> reduced(std::span<const float> left, std::span<const float> right, std::size_t factor) {
  // Samples past the last whole group are dropped.
  std::vector<float> samples(std::min(left.size(), right.size()) / factor);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    float sum = 0;
    for (std::size_t k = i * factor; k < (i + 1) * factor; ++k) sum += (left[k] + right[k]) * 0.5f;
    samples[i] = sum / static_cast<float>(factor);
  }
  return samples;
}

// The range of periods searched, in samples. At 11025 Hz it runs from 11 (1000 Hz) to 138 (80 Hz).
struct Lags {
  std::size_t shortest = 0;
  std::size_t longest = 0;

  bool usable() const { return shortest >= 2 && longest > shortest + 2; }
};

// Finds the pitch of one frame at a time. The buffer is reused from frame to frame, so one object
// serves one thread, and its lags must be usable.
class FramePitch {
 public:
  FramePitch(float rate, Lags lags, Kernel kernel)
      : rate_(rate), lags_(lags), kernel_(kernel), normalised_(lags.longest + 1) {}

  Pitch operator()(std::span<const float> frame) {
    // The compared width shrinks by the longest lag, so that the shifted copy ends inside the
    // frame: with 138 the width is 886, and the last sample read is 885 + 138 = 1023.
    differences(frame.data(), frame_length - lags_.longest, lags_.longest, normalised_.data(), kernel_);
    normalise();
    const auto lag = best_lag();
    if (!lag) return std::nullopt;
    const float hz = rate_ / (static_cast<float>(*lag) + shift_at(*lag));
    // 440 Hz is note 69, and each octave is 12 notes: a lag of 25 at 11025 Hz is 441 Hz, about
    // 69.04.
    return 69 + 12 * std::log2(hz / 440);
  }

 private:
  // The cumulative mean normalised difference, in place.
  void normalise() {
    normalised_[0] = 1;
    float sum = 0;
    for (std::size_t lag = 1; lag <= lags_.longest; ++lag) {
      sum += normalised_[lag];
      // The sum has taken the raw difference before it is overwritten here. A frame of equal
      // samples has a sum of 0 and gets 1, which is above the threshold and so unvoiced.
      normalised_[lag] = sum > 0 ? normalised_[lag] * static_cast<float>(lag) / sum : 1;
    }
  }

  // Takes the first dip under the threshold, not the deepest, since multiples of the true period
  // dip as well and would give a note octaves too low. From there it walks down to the bottom of
  // that dip.
  std::optional<std::size_t> best_lag() const {
    std::size_t lag = lags_.shortest;
    while (lag < lags_.longest && !(normalised_[lag] < threshold)) ++lag;
    // The longest lag itself is never the answer: `shift_at` needs a neighbour on each side.
    if (lag == lags_.longest) return std::nullopt;
    while (lag + 1 < lags_.longest && normalised_[lag + 1] < normalised_[lag]) ++lag;
    return lag;
  }

  // Where the parabola through the lag and its neighbours has its lowest point, -1 to 1 lags away.
  float shift_at(std::size_t lag) const {
    const float a = normalised_[lag - 1];
    const float b = normalised_[lag];
    const float c = normalised_[lag + 1];
    const float curve = a - 2 * b + c;
    // With a = 0.3, b = 0.1 and c = 0.2 the curve is 0.3 and the shift 0.05 / 0.3, about 0.17
    // towards c. A nearly straight line has no useful lowest point and gets no shift.
    return std::abs(curve) > flat_parabola ? std::clamp((a - c) * 0.5f / curve, -1.0f, 1.0f) : 0.0f;
  }

  float rate_;
  Lags lags_;
  Kernel kernel_;
  std::vector<float> normalised_;  // first the differences, by lag
};

float root_mean_square(std::span<const float> frame) {
  double sum = 0;
  for (const float value : frame) sum += static_cast<double>(value) * value;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(frame.size())));
}

std::vector<Pitch> frame_pitches(const std::vector<float>& samples, float rate, Kernel kernel) {
  float peak = 0;
  for (const float value : samples) peak = std::max(peak, std::abs(value));
  // The gate follows the loudest sample: a peak of 0.5 asks for a mean level of 0.03. The floor
  // keeps it above zero, so that a silent recording passes no frame.
  const float gate = gate_share * std::max(peak, least_peak);
  const Lags lags{
      .shortest = static_cast<std::size_t>(std::floor(rate / highest_hz)),
      .longest = std::min(static_cast<std::size_t>(std::ceil(rate / lowest_hz)), longest_lag_cap)};

  // 2048 samples give 4 frames. They start out unvoiced, and only frames past the gate are filled
  // in.
  std::vector<Pitch> pitches((samples.size() - frame_length) / hop);
  if (!lags.usable()) return pitches;
  FramePitch pitch_of(rate, lags, kernel);
  for (std::size_t k = 0; k < pitches.size(); ++k) {
    const std::span frame(samples.data() + k * hop, frame_length);
    if (root_mean_square(frame) >= gate) pitches[k] = pitch_of(frame);
  }
  return pitches;
}

// Each frame takes the median of the voiced frames around it, as a whole note; too few make it unvoiced.
std::vector<std::optional<std::uint8_t>> smoothed(const std::vector<Pitch>& pitches) {
  std::vector<std::optional<std::uint8_t>> notes(pitches.size());
  const auto count = static_cast<std::ptrdiff_t>(pitches.size());
  // Only the first `voiced` entries belong to the current frame; the rest are left from earlier
  // ones.
  std::array<float, 2 * median_reach + 1> around{};
  for (std::ptrdiff_t k = 0; k < count; ++k) {
    std::size_t voiced = 0;
    for (std::ptrdiff_t m = std::max<std::ptrdiff_t>(k - median_reach, 0);
         m <= std::min(k + median_reach, count - 1); ++m) {
      if (pitches[m]) around[voiced++] = *pitches[m];
    }
    // At the first and last frame the window holds only three frames, so all must be voiced. An
    // unvoiced frame with three voiced neighbours does get a note.
    if (voiced < median_quorum) continue;
    // Five at most: sorted in place by insertion.
    for (std::size_t i = 1; i < voiced; ++i) {
      for (std::size_t j = i; j > 0 && around[j] < around[j - 1]; --j) std::swap(around[j], around[j - 1]);
    }
    // For four voiced frames this is the upper of the two middle ones.
    const float note = std::round(around[voiced / 2]);
    if (note >= 0 && note <= 127) notes[k] = static_cast<std::uint8_t>(note);
  }
  return notes;
}

// Joins equal notes into segments. Up to three unvoiced frames in a row are bridged, while a
// different note ends the run at once: 60, 60, none, 60, 62 gives one run over the first four
// frames, and the next starts at 62.
std::vector<NoteSegment> runs(const std::vector<std::optional<std::uint8_t>>& notes, float rate) {
  std::vector<NoteSegment> found;
  const double seconds_per_sample = 1.0 / rate;
  for (std::size_t k = 0; k < notes.size();) {
    if (!notes[k]) {
      ++k;
      continue;
    }
    std::size_t last = k;
    std::size_t gap = 0;
    for (std::size_t m = k + 1; m < notes.size(); ++m) {
      if (notes[m] == notes[k]) {
        last = m;
        gap = 0;
      } else if (notes[m] || ++gap > longest_gap) {
        break;
      }
    }
    const double start = static_cast<double>(hop * k) * seconds_per_sample;
    // The end lies half a frame, or two hops, past the start of the last frame, while a note that
    // follows directly starts one hop past it: hence the overlap of one hop.
    const double end = (static_cast<double>(hop * last) + 0.5 * frame_length) * seconds_per_sample;
    // At 11025 Hz two frames last 70 ms and are dropped; three last 93 ms and stay.
    if (end - start >= shortest_note) found.push_back({.start = start, .end = end, .note = *notes[k]});
    // Continues after the last matching frame, not where the scan stopped, so an unbridged gap is
    // passed over again.
    k = last + 1;
  }
  return found;
}

}  // namespace

std::vector<NoteSegment> track(std::span<const float> left, std::span<const float> right, float rate) {
  return track(left, right, rate, fastest_kernel());
}

std::vector<NoteSegment> track(std::span<const float> left, std::span<const float> right, float rate,
                               Kernel kernel) {
  if (!std::isfinite(rate) || rate <= 0) return {};
  // 44100 Hz gives 4, and so does 48000, whose reduced rate is then 12000. Rates under the target
  // would round down to 0 without the lower bound.
  const double factor = std::max(std::round(rate / target_rate), 1.0);
  // Compared as doubles, before the cast: the factor of an enormous rate might not fit an integer.
  if (factor * least_samples > static_cast<double>(std::min(left.size(), right.size()))) return {};
  const auto whole_factor = static_cast<std::size_t>(factor);
  const float reduced_rate = rate / static_cast<float>(whole_factor);

  const auto samples = reduced(left, right, whole_factor);
  if (samples.size() < least_samples) return {};
  return runs(smoothed(frame_pitches(samples, reduced_rate, kernel)), reduced_rate);
}

}  // namespace zov::player::pitchtrack
