#include "djfx/djfx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "zov_base/file.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"
#include "zov_media/audio.h"

namespace zov::player::djfx {
namespace {

constexpr double two_pi = 2 * std::numbers::pi;
constexpr std::uint32_t lowest_rate = 8000;

struct Slots {
  std::mutex lock;
  std::array<std::optional<std::string>, slot_count> paths;
};

struct SoundCache {
  std::mutex lock;
  std::uint32_t rate = 0;
  std::array<synth::SharedClip, slot_count> sounds;

  // Under the lock.
  void use_rate(std::uint32_t new_rate) {
    if (new_rate == rate) return;
    sounds = {};
    rate = new_rate;
  }
};

Slots& slots() {
  static Slots table;
  return table;
}

SoundCache& cache() {
  static SoundCache record;
  return record;
}

std::optional<std::string> slot_path(std::size_t slot) {
  Slots& table = slots();
  const std::scoped_lock hold(table.lock);
  return table.paths[slot];
}

std::uint32_t playing_rate(std::uint32_t rate) {
  return std::max(rate, lowest_rate);
}

void normalise(std::vector<float>& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  const float gain = sound_peak / std::max(peak, 0.000001f);
  for (float& sample : samples) sample *= gain;
}

// An oscillator: the sine and cosine of its phase, turned on by the phase's step each sample as a point on
// the unit circle. The phase itself, kept within a turn, would need a sine and a cosine of its own every
// sample; the step's are a short series, as a step is a small angle at any rate a sound is made at.
class Oscillator {
 public:
  void advance(double cycles_per_sample) {
    const double step = two_pi * cycles_per_sample;
    double step_sin;
    double step_cos;
    if (std::abs(step) <= 0.8) {
      // Taylor series to the 13th and 14th power: within 3e-14 of the sine and cosine at 0.8.
      const double s2 = step * step;
      step_sin =
          step *
          (1 + s2 * (-1.0 / 6 +
                     s2 * (1.0 / 120 +
                           s2 * (-1.0 / 5040 +
                                 s2 * (1.0 / 362880 + s2 * (-1.0 / 39916800 + s2 * (1.0 / 6227020800.0)))))));
      step_cos =
          1 + s2 * (-0.5 + s2 * (1.0 / 24 +
                                 s2 * (-1.0 / 720 +
                                       s2 * (1.0 / 40320 +
                                             s2 * (-1.0 / 3628800 +
                                                   s2 * (1.0 / 479001600 + s2 * (-1.0 / 87178291200.0)))))));
    } else {
      step_sin = std::sin(step);
      step_cos = std::cos(step);
    }
    const double turned_cos = cos_ * step_cos - sin_ * step_sin;
    const double turned_sin = sin_ * step_cos + cos_ * step_sin;
    // One Newton step back onto the circle, so that rounding neither grows nor fades the sound over time.
    const double back = 1.5 - 0.5 * (turned_cos * turned_cos + turned_sin * turned_sin);
    cos_ = turned_cos * back;
    sin_ = turned_sin * back;
  }

  double sin() const { return sin_; }
  double cos() const { return cos_; }

 private:
  double cos_ = 1;
  double sin_ = 0;
};

// e^(k t) at t = 0, 1/R, 2/R, …, one product a sample.
class Exponential {
 public:
  Exponential(double per_second, double rate) : factor_(std::exp(per_second / rate)) {}

  double next() {
    const double now = value_;
    value_ *= factor_;
    return now;
  }

 private:
  double factor_;
  double value_ = 1;
};

// The hyperbolic tangent through one exponential, within a few units of 1e-16 of it everywhere.
double tanh(double x) {
  const double magnitude = 1 - 2 / (std::exp(2 * std::abs(x)) + 1);
  return x < 0 ? -magnitude : magnitude;
}

struct Noise {
  std::uint32_t state;

  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1;
  }
};

constexpr std::array<double, 13> reciprocals = [] {
  std::array<double, 13> table{};
  for (std::size_t h = 1; h < table.size(); ++h) table[h] = 1.0 / static_cast<double>(h);
  return table;
}();

// The sum of the oscillators' sawtooths, each the sum of sin(h × phase) / h for h = 1 to `harmonics`. The
// sines come by the angle-sum recurrence from the phase's sine and cosine alone, all oscillators in step, so
// that each one's chain of products runs beside the others' rather than after them.
template <int harmonics, std::size_t count>
double sawtooths(const std::array<Oscillator, count>& phases) {
  static_assert(harmonics < reciprocals.size());
  std::array<double, count> twice_cos{};
  std::array<double, count> now{};
  std::array<double, count> before{};
  std::array<double, count> sums{};
  for (std::size_t k = 0; k < count; ++k) {
    twice_cos[k] = 2 * phases[k].cos();
    now[k] = phases[k].sin();
  }
  for (int h = 1; h <= harmonics; ++h) {
    for (std::size_t k = 0; k < count; ++k) {
      const double value = now[k];
      now[k] = twice_cos[k] * now[k] - before[k];
      before[k] = value;
      sums[k] += value * reciprocals[h];
    }
  }
  double sum = 0;
  for (const double one : sums) sum += one;
  return sum;
}

template <int harmonics>
double sawtooth(const Oscillator& phase) {
  return sawtooths<harmonics>(std::array{phase});
}

// sin p, sin 2p and sin 3p.
std::array<double, 3> first_three(const Oscillator& phase) {
  const double s = phase.sin();
  const double c = phase.cos();
  const double second = 2 * c * s;
  return {s, second, 2 * c * second - s};
}

struct Recipe {
  float length;  // seconds
  double fade_in;
  double fade_out;
};

constexpr std::array<Recipe, slot_count> recipes = {{
    {1.3f, 0.015, 0.12},   // air horn
    {2.4f, 0.05, 0.2},     // siren
    {0.45f, 0.002, 0.05},  // laser
    {0.6f, 0.005, 0.08},   // scratch
    {1.2f, 0.003, 0.02},   // tape stop
    {1.7f, 0.001, 0.1},    // boom
    {3.0f, 0.02, 0.03},    // riser
}};

// The state of one sound as it is made, sample by sample, at t = 0, 1/R, 2/R, …
class Voice {
 public:
  Voice(std::size_t slot, double rate) : slot_(slot), rate_(rate) {}

  double sample(double t) {
    switch (slot_) {
      case 0: return air_horn(t);
      case 1: return siren(t);
      case 2: return laser();
      case 3: return scratch(t);
      case 4: return tape_stop(t);
      case 5: return boom();
      default: return riser(t);
    }
  }

 private:
  Oscillator& step(std::size_t k, double hz) {
    oscillators_[k].advance(hz / rate_);
    return oscillators_[k];
  }

  double air_horn(double t) {
    const double drop = 1 - 0.04 * std::clamp((t - 1.0) / 0.3, 0.0, 1.0);
    constexpr std::array<double, 3> notes = {466.2, 554.4, 698.5};
    for (std::size_t k = 0; k < notes.size(); ++k) step(k, notes[k] * drop);
    return tanh(0.9 * (0.6 * sawtooths<9>(oscillators_) + 0.05 * noise_.next()));
  }

  double siren(double t) {
    const double q = 1.05 * t - std::floor(1.05 * t);
    const double triangle = q < 0.5 ? 2 * q : 2 - 2 * q;
    const Oscillator& p = step(0, 650 + 700 * triangle);
    return 0.8 * tanh(3 * p.sin()) + 0.1 * (2 * p.sin() * p.cos());
  }

  double laser() {
    const Oscillator& p = step(0, 180 + 2600 * decays_[0].next());
    const auto [first, second, third] = first_three(p);
    return decays_[1].next() * (first + 0.4 * second + 0.2 * third);
  }

  double scratch(double t) {
    const double v = 0.35 * noise_.next();
    const double speed = 1.8 * std::sin(19.477875 * t) * std::max(1 - t / 0.7, 0.2);
    const double tone = sawtooth<12>(step(0, speed * 240));
    const double w = v + 0.48 * tone;
    const double gate = std::abs(speed) >= 1 ? 1.0 : std::pow(std::abs(speed), 0.7);
    smooth_ += 0.45 * (gate * w - smooth_);
    return smooth_;
  }

  double tape_stop(double t) {
    const double speed = std::max(1 - t / 1.2, 0.0);
    constexpr std::array<double, 3> notes = {220, 329.6, 440};
    for (std::size_t k = 0; k < notes.size(); ++k) step(k, notes[k] * speed * speed);
    return tanh(0.7 * 0.6 * sawtooths<8>(oscillators_)) * std::sqrt(speed);
  }

  double boom() {
    smooth_ += 0.08 * (noise_.next() - smooth_);
    const Oscillator& p = step(0, 36 + 110 * decays_[0].next());
    return tanh(4 * smooth_ * decays_[1].next() + 1.4 * decays_[2].next() * p.sin());
  }

  double riser(double t) {
    const double x = t / 3;
    const double tone = sawtooth<6>(step(0, 200 * decays_[0].next()));
    smooth_ += (0.55 * x * x + 0.01) * (noise_.next() - smooth_);
    return (0.92 * x * x + 0.08) * (2.2 * smooth_ + 0.3 * tone);
  }

  static std::uint32_t seed(std::size_t slot) {
    switch (slot) {
      case 0: return 7;
      case 3: return 99;
      case 5: return 3;
      default: return 5;
    }
  }

  // The exponentials of time each sound follows, per second: the laser's sweep and fade, the boom's sweep,
  // noise and tone, and the riser's nine-fold climb over its three seconds.
  static std::array<double, 3> exponents(std::size_t slot) {
    switch (slot) {
      case 2: return {-11, -6, 0};
      case 5: return {-4, -13, -2};
      case 6: return {std::log(9.0) / 3, 0, 0};
      default: return {};
    }
  }

  std::size_t slot_;
  double rate_;
  std::array<Oscillator, 3> oscillators_{};
  std::array<Exponential, 3> decays_ = [this] {
    const auto per_second = exponents(slot_);
    return std::array<Exponential, 3>{Exponential(per_second[0], rate_), Exponential(per_second[1], rate_),
                                      Exponential(per_second[2], rate_)};
  }();
  Noise noise_{seed(slot_)};
  double smooth_ = 0;
};

// Mono frames of the first two channels, averaged, up to `limit` frames.
struct MonoSource {
  std::vector<float> frames;
  std::uint32_t rate = 0;
};

Result<MonoSource> read_source(std::string_view path, double seconds) {
  auto decoder = media::AudioDecoder::open_file(path);
  if (!decoder) return fail("{}: {}", path, decoder.error().message);
  // A minute at the highest rate that a header may name is 39 million frames, which silence packs into a few
  // kilobytes. A pad's sound is a short one, silent for a few seconds at most, as an instrument's sample is.
  const auto most_frames = media::most_frames_of_real_sound(
      saturate<std::size_t>(file_info(path).value_or(FileInfo{}).size), media::sample_frames_per_byte);
  MonoSource source;
  std::size_t limit = 0;
  while (const auto block = decoder->next()) {
    if (source.frames.size() > most_frames)
      return fail(trf("เสียงในไฟล์ยาวเกิน {} เฟรม ({} เฟรมต่อไบต์ของไฟล์) มากกว่าที่เสียงจริงจะมีได้", most_frames,
                      media::sample_frames_per_byte));
    if (source.rate == 0) {
      source.rate = block->sample_rate;
      // Two frames past the cut, so that the last output sample finds both of its neighbours.
      limit = static_cast<std::size_t>(std::ceil(seconds * playing_rate(source.rate))) + 2;
    }
    const std::size_t channels = block->channels;
    for (std::size_t frame = 0; frame < block->frames() && source.frames.size() < limit; ++frame) {
      const float* at = block->samples.data() + frame * channels;
      source.frames.push_back(channels >= 2 ? (at[0] + at[1]) / 2 : at[0]);
    }
    if (source.frames.size() >= limit) break;
  }
  return source;
}

}  // namespace

std::vector<float> render_builtin(std::size_t slot, std::uint32_t rate) {
  slot = std::min(slot, slot_count - 1);
  const Recipe& recipe = recipes[slot];
  const auto r = static_cast<float>(playing_rate(rate));
  const auto count = static_cast<std::size_t>(std::floor(recipe.length * r));
  std::vector<float> samples(count);
  Voice voice(slot, r);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / r;
    const double remaining = static_cast<double>(count - i) / r;
    // Past either ramp the quotient is at least 1, so the division can be skipped there.
    const double in = t >= recipe.fade_in ? 1.0 : t / recipe.fade_in;
    const double out = remaining >= recipe.fade_out ? 1.0 : remaining / recipe.fade_out;
    const double fade = in * out;
    samples[i] = static_cast<float>(voice.sample(t) * fade);
  }
  normalise(samples);
  return samples;
}

Result<std::vector<float>> decode_user_sound(std::string_view path, std::uint32_t rate) {
  const auto source = ZOV_TRY(read_source(path, longest_user_sound));
  const std::size_t h = source.frames.size();
  if (h == 0) return fail(std::string(tr("ในไฟล์ไม่มีเสียงเลย")));
  const double from = playing_rate(source.rate);
  const double to = playing_rate(rate);
  const auto length = static_cast<std::size_t>(
      std::min(std::floor(static_cast<double>(h) / from * to), std::floor(longest_user_sound * to)));
  std::vector<float> out(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double d = static_cast<double>(i) * from / to;
    const auto j = static_cast<std::size_t>(d);
    const float a = source.frames[std::min(j, h - 1)];
    const float b = source.frames[std::min(j + 1, h - 1)];
    out[i] = a + (b - a) * static_cast<float>(d - static_cast<double>(j));
  }
  float peak = 0;
  for (const float sample : out) peak = std::max(peak, std::abs(sample));
  if (peak < 0.00001f) return fail(std::string(tr("เสียงในไฟล์เงียบสนิท")));
  for (float& sample : out) sample *= sound_peak / peak;
  return out;
}

void init_slots(std::span<const std::string> paths) {
  Slots& table = slots();
  const std::scoped_lock hold(table.lock);
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    table.paths[slot] =
        slot < paths.size() && !paths[slot].empty() ? std::optional(paths[slot]) : std::nullopt;
  }
}

Result<> load_slot(std::size_t slot, const std::optional<std::string>& path, std::uint32_t rate) {
  if (slot >= slot_count) return {};
  synth::SharedClip sound;
  if (path) sound = std::make_shared<const std::vector<float>>(ZOV_TRY(decode_user_sound(*path, rate)));
  {
    Slots& table = slots();
    const std::scoped_lock hold(table.lock);
    table.paths[slot] = path;
  }
  SoundCache& sounds = cache();
  const std::scoped_lock hold(sounds.lock);
  sounds.use_rate(rate);
  sounds.sounds[slot] = std::move(sound);
  return {};
}

std::optional<std::string> slot_label(std::size_t slot) {
  if (slot >= slot_count) return std::nullopt;
  const auto path = slot_path(slot);
  if (!path) return std::nullopt;
  return utf8::lossy(path::stem(*path));
}

synth::SharedClip synth_effect(std::size_t slot, std::uint32_t rate) {
  slot = std::min(slot, slot_count - 1);
  SoundCache& sounds = cache();
  const std::scoped_lock hold(sounds.lock);
  sounds.use_rate(rate);
  if (sounds.sounds[slot]) return sounds.sounds[slot];
  std::optional<std::vector<float>> made;
  if (const auto path = slot_path(slot)) {
    if (auto decoded = decode_user_sound(*path, rate)) made = std::move(*decoded);
  }
  if (!made) made = render_builtin(slot, rate);
  sounds.sounds[slot] = std::make_shared<const std::vector<float>>(std::move(*made));
  return sounds.sounds[slot];
}

}  // namespace zov::player::djfx
