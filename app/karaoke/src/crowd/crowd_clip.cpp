/*
 * Synthesises applause: short bursts of filtered noise for claps, gliding sines for whistles, then
 * a small room and a common peak level. Finished clips go into a cache behind a mutex, which the
 * warm-up worker and later requests share. One Noise feeds a whole clip in a fixed order, so an
 * added or moved draw changes everything after it.
 */
#include "crowd/crowd_clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>
#include <vector>

#include "zov_base/thread.h"

namespace zov::crowd {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;

struct Profile {
  double length;  // seconds
  int clappers;
  int whistles;
};

// Indexed by stars minus one: 3 stars give 5.5 seconds, 28 clappers and 1 whistle.
constexpr Profile profiles[] = {{3.0, 7, 0}, {4.0, 14, 0}, {5.5, 28, 1}, {6.5, 42, 2}, {7.5, 56, 4}};

int clamped_stars(int stars) {
  return std::clamp(stars, 1, 5);
}

// The same clip for the same stars, every time.
class Noise {
 public:
  // A xorshift state of zero would stay zero; the seeds for 1 to 5 stars are not.
  explicit Noise(int stars)
      : state_(0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(stars) * 0x123456789ABCull)) {}

  // In [0, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits over 2^24, so the result stays below 1.
    return static_cast<double>(state_ >> 40) / static_cast<double>(1 << 24);
  }
  double signed_next() { return 2 * next() - 1; }

 private:
  std::uint64_t state_;
};

// A band-pass of 0 dB at its peak, from rest.
class BandPass {
 public:
  BandPass(double omega, double q) {
    const double alpha = std::sin(omega) / (2 * q);
    const double a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(omega) / a0;
    a2_ = (1 - alpha) / a0;
  }

  double process(double x) {
    // The filter's middle input coefficient is zero and its last is -b0_, so x1_ only waits here
    // to become x2_.
    const double y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = std::exchange(x1_, x);
    y2_ = std::exchange(y1_, y);
    return y;
  }

 private:
  double b0_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

std::size_t samples_in(double seconds, double rate) {
  return static_cast<std::size_t>(seconds * rate);
}

void add_clapper(std::vector<float>& clip, Noise& noise, double length, double rate) {
  const std::size_t n = clip.size();
  const double u1 = noise.next();
  const double t0 = 0.45 * noise.next();
  // How long before the clip's end this clapper stops. In a 3 second clip it is 0.2 to 1.35, so
  // the clappers drop out between 1.65 and 2.8 seconds.
  const double d = 0.2 + noise.next() * (0.45 * length - 0.2);
  const double end = length - d;
  const double loudness = 0.45 + 0.55 * noise.next();
  const double centre = 700 + 1900 * noise.next();
  const double decay = 0.006 + 0.01 * noise.next();
  if (end <= t0) return;
  // From 3.4 to 6.2 claps a second; each step below varies this period by up to 15%.
  const double period = 1 / (3.4 + 2.8 * u1);
  const std::size_t clap_samples = samples_in(0.07, rate);
  for (double t = t0; t < end;) {
    const std::size_t k0 = samples_in(t, rate);
    if (k0 >= n) return;
    const double g = 0.75 + 0.25 * noise.next();
    const double spread = 0.85 + 0.3 * noise.next();
    // A new filter for each clap starts from rest, so no ringing carries over from the one before.
    BandPass filter(two_pi * std::min(spread * centre / rate, 0.45), 1.1);
    // Full until 1.2 seconds before the clapper's end, then falling to 0.3: at 0.6 seconds before,
    // it is 0.65.
    const double fade_out = 1 - 0.7 * std::clamp((t - end + 1.2) / 1.2, 0.0, 1.0);
    const double amplitude = fade_out * std::min(2 * t, 1.0) * loudness * g;
    const std::size_t count = std::min(n - k0, clap_samples);
    for (std::size_t i = 0; i < count; ++i) {
      const double s = static_cast<double>(i) / rate;
      // A 1.2 ms attack, then a decay with a time constant of 6 to 16 ms. After 70 ms little more
      // than 1% is left, so the cut there is hardly heard.
      const double envelope = std::min(s / 0.0012, 1.0) * std::exp(-s / decay);
      clip[k0 + i] += static_cast<float>(amplitude * envelope * filter.process(noise.signed_next()));
    }
    t += (0.85 + 0.3 * noise.next()) * period;
  }
}

// One glide of a whistle; `phase` runs on into the next.
template <class Frequency>
void glide(std::vector<float>& clip, Noise& noise, std::size_t start, std::size_t most, double rate,
           double& phase, Frequency frequency) {
  // Keeps the unsigned subtraction below from wrapping round.
  if (start >= clip.size()) return;
  const std::size_t m = std::min(clip.size() - start, most);
  for (std::size_t k = 0; k < m; ++k) {
    const double p = static_cast<double>(k) / static_cast<double>(m);
    // Summing the frequency sample by sample keeps the wave unbroken while the pitch moves. The
    // power of 0.7 makes the pitch move fastest at the start.
    phase += frequency(std::pow(p, 0.7)) / rate;
    phase -= std::floor(phase);
    const double envelope = 0.12 * std::min(p / 0.12, 1.0) * std::clamp((1 - p) / 0.2, 0.0, 1.0);
    clip[start + k] += static_cast<float>(envelope * (std::sin(two_pi * phase) + 0.05 * noise.signed_next()));
  }
}

void add_whistle(std::vector<float>& clip, Noise& noise, double length, double rate) {
  // For 7.5 seconds the span is 5, so a whistle starts between 0.3 and 5.3. It lasts 0.78 seconds
  // and so ends inside the clip.
  const double span = std::max(length - 2.2, 0.4) - 0.3;
  const double s0 = 0.3 + noise.next() * span;
  const double f0 = 1400 + 500 * noise.next();
  const double f1 = (1.6 + 0.4 * noise.next()) * f0;
  double phase = 0;
  glide(clip, noise, samples_in(s0, rate), samples_in(0.25, rate), rate, phase,
        [&](double q) { return f0 + (f1 - f0) * q; });
  // Begins 80 ms after the first glide has ended, and falls from f1 to three quarters of f0.
  glide(clip, noise, samples_in(s0 + 0.33, rate), samples_in(0.45, rate), rate, phase,
        [&](double q) { return f1 + (0.75 * f0 - f1) * q; });
}

// Four feedback combs, as a small hall would answer.
void add_room(std::vector<float>& clip, double rate) {
  std::array<std::vector<double>, 4> rings;
  std::array<std::size_t, 4> positions{};
  const double delays[] = {0.0297, 0.0371, 0.0411, 0.0437};
  for (std::size_t c = 0; c < rings.size(); ++c)
    rings[c].assign(std::max<std::size_t>(samples_in(delays[c], rate), 1), 0);
  for (float& sample : clip) {
    const double x = sample;
    double echo = 0;
    for (std::size_t c = 0; c < rings.size(); ++c) {
      double& slot = rings[c][positions[c]];
      // The slot is read before it is overwritten, so it gives what went in one ring length ago.
      // The feedback of 0.72 is below 1, so echoes die away.
      echo += slot;
      slot = slot * 0.72 + x;
      positions[c] = (positions[c] + 1) % rings[c].size();
    }
    sample = static_cast<float>(x + 0.12 * echo);
  }
}

void normalise(std::vector<float>& clip) {
  float peak = 0;
  for (const float sample : clip) peak = std::max(peak, std::abs(sample));
  // Leaves near silence as it is, rather than dividing by almost nothing.
  if (peak <= 0.000001f) return;
  const float scale = 0.85f / peak;
  for (float& sample : clip) sample *= scale;
}

std::vector<float> synthesise(int stars, std::uint32_t requested_rate) {
  // Needs stars already clamped to 1 to 5.
  const Profile& profile = profiles[stars - 1];
  // A rate of 0 still makes a clip, at 8000, though the cache files it under the rate asked for.
  const double rate = std::max<double>(requested_rate, 8000);
  std::vector<float> clip(samples_in(profile.length, rate), 0.0f);
  Noise noise(stars);
  for (int i = 0; i < profile.clappers; ++i) add_clapper(clip, noise, profile.length, rate);
  for (int i = 0; i < profile.whistles; ++i) add_whistle(clip, noise, profile.length, rate);
  add_room(clip, rate);
  normalise(clip);
  return clip;
}

// Made clips for the whole run, by stars and the rate asked for. The lock is never held while one is made.
struct Cache {
  std::mutex lock;
  std::map<std::pair<int, std::uint32_t>, CrowdClip> clips;
};

Cache& cache() {
  static Cache kept;
  return kept;
}

}  // namespace

CrowdClip cached_clip(int stars, std::uint32_t rate) {
  Cache& kept = cache();
  const std::scoped_lock hold(kept.lock);
  const auto found = kept.clips.find({clamped_stars(stars), rate});
  // Null means not made yet.
  return found == kept.clips.end() ? nullptr : found->second;
}

CrowdClip render_clip(int stars, std::uint32_t rate) {
  if (CrowdClip clip = cached_clip(stars, rate)) return clip;
  const int kept_stars = clamped_stars(stars);
  CrowdClip clip = std::make_shared<const std::vector<float>>(synthesise(kept_stars, rate));
  Cache& kept = cache();
  const std::scoped_lock hold(kept.lock);
  // Two threads may make the same clip at once. Their samples are equal, so it does not matter
  // which one stays.
  kept.clips[{kept_stars, rate}] = clip;
  return clip;
}

void spawn_thread(std::uint32_t rate) {
  // Nothing is lost when the worker cannot start: the first cheer makes its clip then.
  (void)start_worker("crowd", [rate] {
    // The longest and busiest clips are made first.
    for (int stars = 5; stars >= 1; --stars) render_clip(stars, rate);
  });
}

}  // namespace zov::crowd
