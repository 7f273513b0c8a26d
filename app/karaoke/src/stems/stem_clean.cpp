/*
 * Cleans one decoded track in place, first with a filter and then with a gate, both set by the
 * table row that bears the track's role. clean() checks the track before it writes a sample,
 * filters each channel, measures a reference level on the filtered samples and gates against that.
 * The order matters: rumble outside the band would otherwise raise the reference and hold the gate
 * open. Nothing is kept between calls, so a call needs the whole track and not a piece of it.
 */
#include "stems/stem_clean.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "zov_base/numeric.h"

namespace zov::player::stemclean {
namespace {

struct Profile {
  std::string_view role;
  float threshold_db;  // below the track's reference level
  float range_db;      // the most that the gate takes away
  bool steep;          // expands 1:3 and not 1:2
  float fall_time;     // seconds in which the detector falls by 30 dB
  float high_pass;     // Hz
  float low_pass;
};

// The longer an instrument rings, the gentler its gate: a kick can lose 24 dB and its detector
// falls within 0.18 s, while keys lose 10 dB at most and get 0.9 s. An edge of 0 leaves that side
// of the band open.
constexpr Profile profiles[] = {
    {"kick", 30, 24, true, 0.18f, 0, 9000},   {"tom1", 30, 24, true, 0.35f, 60, 11000},
    {"tom2", 30, 24, true, 0.4f, 45, 10000},  {"snare", 30, 24, true, 0.22f, 90, 0},
    {"hihat", 32, 20, true, 0.25f, 300, 0},   {"bass", 34, 15, false, 0.35f, 0, 6500},
    {"perc", 34, 15, false, 0.35f, 40, 0},    {"brass", 38, 12, false, 0.6f, 80, 0},
    {"guitar1", 38, 12, false, 0.6f, 70, 0},  {"guitar2", 38, 12, false, 0.6f, 70, 0},
    {"cymbals", 38, 12, false, 0.9f, 120, 0}, {"keys", 40, 10, false, 0.9f, 25, 0},
    {"strings", 40, 10, false, 0.9f, 50, 0},  {"other", 40, 10, false, 0.9f, 0, 0},
};

constexpr float lowest_rate = 8000;
constexpr double shortest_track = 0.2;  // seconds, as are the next four
constexpr double block_time = 0.05;
constexpr double look_ahead = 0.006;
constexpr float opening_time = 0.002f;
constexpr float closing_time = 0.06f;
// 30 dB in nepers: e to the power of -3.45 is 0.032.
constexpr float fall_nepers = 3.45f;
constexpr float silence = 1e-4f;
constexpr float faintest_reference = 0.001f;
constexpr float highest_edge = 0.45f;  // of the rate

// Second order. In doubles, unlike the engine's: an edge at 25 Hz is too close to 0 for floats.
class Butterworth {
 public:
  enum class Pass { high, low };

  Butterworth(Pass pass, double hertz, double rate) {
    const double angle = 2 * std::numbers::pi * hertz / rate;
    const double cosine = std::cos(angle);
    // The sine over the square root of 2 is what a Q of 0.707 gives. All coefficients are divided
    // by 1 + alpha, and the third feed-forward one equals b0_, so it is not stored.
    const double alpha = std::sin(angle) / std::numbers::sqrt2;
    b1_ = (pass == Pass::high ? -(1 + cosine) : 1 - cosine) / (1 + alpha);
    b0_ = std::abs(b1_) / 2;
    a1_ = -2 * cosine / (1 + alpha);
    a2_ = (1 - alpha) / (1 + alpha);
  }

  // Each pass gives 12 dB to the octave and takes 3 dB at the edge, so the two together give 24 dB
  // and take 6 dB there.
  void run_twice(std::span<float> samples) const {
    run(samples);
    run(samples);
  }

 private:
  void run(std::span<float> samples) const {
    double z1 = 0;
    double z2 = 0;
    for (float& sample : samples) {
      const double y = b0_ * sample + z1;
      z1 = b1_ * sample - a1_ * y + z2;
      z2 = b0_ * sample - a2_ * y;
      sample = static_cast<float>(y);
    }
  }

  double b0_, b1_, a1_, a2_;
};

// A view of the caller's samples: writing through a const Track still changes them, and the
// filtered samples show up in it at once.
struct Track {
  float rate;
  std::span<float> left;
  std::span<float> right;

  std::size_t size() const { return left.size(); }
  std::size_t frames_in(double seconds) const { return saturate<std::size_t>(seconds * rate); }
  float peak_at(std::size_t n) const {
    return right.empty() ? std::abs(left[n]) : std::max(std::abs(left[n]), std::abs(right[n]));
  }
};

// The later steps lean on these checks. At 8000 Hz or more a block has at least 400 frames, so the
// loop over blocks moves on, and 0.2 s of audio is longer than the gate's look-ahead of 6 ms. One
// NaN would stay in the filter's state and spoil the rest of the track.
bool can_be_cleaned(const Track& track) {
  const auto is_finite = [](float value) { return std::isfinite(value); };
  return is_finite(track.rate) && track.rate >= lowest_rate &&
         track.size() >= track.frames_in(shortest_track) &&
         (track.right.empty() || track.right.size() == track.size()) &&
         std::ranges::all_of(track.left, is_finite) && std::ranges::all_of(track.right, is_finite);
}

// The 99.7th percentile of the block peaks, so that one stray hit does not set it. 0 for a silent track.
float reference_level(const Track& track) {
  const auto block = track.frames_in(block_time);
  std::vector<float> peaks;
  for (std::size_t start = 0; start < track.size(); start += block) {
    const auto end = std::min(start + block, track.size());
    float peak = 0;
    for (auto n = start; n < end; ++n) peak = std::max(peak, track.peak_at(n));
    // Silent blocks are left out, or a track that plays for a few bars would get a reference far
    // below its real level.
    if (peak > silence) peaks.push_back(peak);
  }
  if (peaks.empty()) return 0;
  std::ranges::sort(peaks);
  // Of 1000 blocks this takes index 997, passing over the two loudest. Up to 333 blocks, about 17
  // s of sound, it is simply the loudest one.
  return peaks[peaks.size() * 997 / 1000];
}

// Below the threshold the gain follows the ratio of level to threshold. At half the threshold, 6
// dB under, a steep profile aims at 0.25 and so ends 18 dB under, and the others aim at 0.5 and
// end 12 dB under. The reference must be above 0, since the threshold is a divisor.
void gate(const Track& track, const Profile& profile, float reference) {
  const float threshold = reference * db_to_gain(-profile.threshold_db);
  const float floor = db_to_gain(-profile.range_db);
  const float fall = std::exp(-fall_nepers / (profile.fall_time * track.rate));
  const float opening = 1 - std::exp(-1 / (opening_time * track.rate));
  const float closing = 1 - std::exp(-1 / (closing_time * track.rate));
  const auto ahead = track.frames_in(look_ahead);

  float level = 0;
  // Primes the detector with the frames that the main loop, which reads `ahead` frames further on,
  // would never look at.
  for (std::size_t n = 0; n < ahead; ++n) level = std::max(level * fall, track.peak_at(n));

  float gain = 1;
  for (std::size_t n = 0; n < track.size(); ++n) {
    level *= fall;
    // Seeing a hit 6 ms early, three times the opening time, lets the gain get about 95% of the
    // way open before the hit sounds. The frame read here has not been scaled yet, as the writes
    // trail behind it. Near the end there is nothing more to read and the level just falls.
    if (n + ahead < track.size()) level = std::max(level, track.peak_at(n + ahead));
    const float ratio = level / threshold;
    const float target = std::clamp(profile.steep ? ratio * ratio : ratio, floor, 1.0f);
    gain += (target > gain ? opening : closing) * (target - gain);
    // Both channels get one gain, taken from the louder of them, so the stereo image does not
    // wander.
    track.left[n] *= gain;
    if (!track.right.empty()) track.right[n] *= gain;
  }
}

}  // namespace

void band_filter(float high_pass, float low_pass, float rate, std::span<float> samples) {
  if (high_pass > 0) Butterworth(Butterworth::Pass::high, high_pass, rate).run_twice(samples);
  // A low-pass edge near half the rate has nothing left to cut: 9000 Hz is skipped at a rate of
  // 16000, where the limit is 7200, and applied at 44100.
  if (low_pass > 0 && low_pass < highest_edge * rate) {
    Butterworth(Butterworth::Pass::low, low_pass, rate).run_twice(samples);
  }
}

void clean(std::string_view role, float rate, std::span<float> left, std::span<float> right) {
  const auto* const profile = std::ranges::find(profiles, role, &Profile::role);
  const Track track{rate, left, right};
  if (profile == std::end(profiles) || !can_be_cleaned(track)) return;

  for (const auto channel : {left, right}) band_filter(profile->high_pass, profile->low_pass, rate, channel);
  // A track whose loud blocks stay under -60 dB is filtered but not gated.
  if (const float reference = reference_level(track); reference >= faintest_reference) {
    gate(track, *profile, reference);
  }
}

}  // namespace zov::player::stemclean
