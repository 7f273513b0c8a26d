#include "djfx/djfx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "zov_base/path.h"
#include "zov_base/utf8.h"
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

// An oscillator's phase, kept within [0, 2π) whichever way it turns.
struct Phase {
  double value = 0;

  // Within one turn either side, taking a turn off is exact and is what fmod gives, at a fraction of its
  // cost.
  double advance(double cycles_per_sample) {
    value += two_pi * cycles_per_sample;
    if (value >= two_pi) {
      value = value < 2 * two_pi ? value - two_pi : std::fmod(value, two_pi);
    } else if (value <= -two_pi) {
      value = std::fmod(value, two_pi);
    }
    if (value < 0) value += two_pi;
    return value;
  }
};

struct Noise {
  std::uint32_t state;

  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 8388608.0 - 1;
  }
};

// sin(h × phase) for h = 1, 2, … by the angle-sum recurrence: one sine and one cosine for all of them, where
// the sounds' tens of harmonics would each need a sine of their own.
class Harmonics {
 public:
  explicit Harmonics(double phase) : twice_cos_(2 * std::cos(phase)), now_(std::sin(phase)) {}

  double next() {
    const double value = now_;
    now_ = twice_cos_ * now_ - before_;
    before_ = value;
    return value;
  }

 private:
  double twice_cos_;
  double now_;
  double before_ = 0;
};

double sawtooth(double phase, int harmonics) {
  Harmonics sines(phase);
  double sum = 0;
  for (int h = 1; h <= harmonics; ++h) sum += sines.next() / h;
  return sum;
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

// The state of one sound as it is made, sample by sample.
class Voice {
 public:
  Voice(std::size_t slot, double rate) : slot_(slot), rate_(rate) {}

  double sample(double t) {
    switch (slot_) {
      case 0: return air_horn(t);
      case 1: return siren(t);
      case 2: return laser(t);
      case 3: return scratch(t);
      case 4: return tape_stop(t);
      case 5: return boom(t);
      default: return riser(t);
    }
  }

 private:
  double step(Phase& phase, double hz) { return phase.advance(hz / rate_); }

  double air_horn(double t) {
    const double drop = 1 - 0.04 * std::clamp((t - 1.0) / 0.3, 0.0, 1.0);
    double sum = 0;
    constexpr std::array<double, 3> notes = {466.2, 554.4, 698.5};
    for (std::size_t k = 0; k < notes.size(); ++k) sum += sawtooth(step(phases_[k], notes[k] * drop), 9);
    return std::tanh(0.9 * (0.6 * sum + 0.05 * noise_.next()));
  }

  double siren(double t) {
    const double q = 1.05 * t - std::floor(1.05 * t);
    const double triangle = q < 0.5 ? 2 * q : 2 - 2 * q;
    const double p = step(phases_[0], 650 + 700 * triangle);
    return 0.8 * std::tanh(3 * std::sin(p)) + 0.1 * std::sin(2 * p);
  }

  double laser(double t) {
    const double p = step(phases_[0], 180 + 2600 * std::exp(-11 * t));
    return std::exp(-6 * t) * (std::sin(p) + 0.4 * std::sin(2 * p) + 0.2 * std::sin(3 * p));
  }

  double scratch(double t) {
    const double v = 0.35 * noise_.next();
    const double speed = 1.8 * std::sin(19.477875 * t) * std::max(1 - t / 0.7, 0.2);
    const double tone = sawtooth(step(phases_[0], speed * 240), 12);
    const double w = v + 0.48 * tone;
    const double gate = std::abs(speed) >= 1 ? 1.0 : std::pow(std::abs(speed), 0.7);
    smooth_ += 0.45 * (gate * w - smooth_);
    return smooth_;
  }

  double tape_stop(double t) {
    const double speed = std::max(1 - t / 1.2, 0.0);
    double sum = 0;
    constexpr std::array<double, 3> notes = {220, 329.6, 440};
    for (std::size_t k = 0; k < notes.size(); ++k) {
      sum += sawtooth(step(phases_[k], notes[k] * speed * speed), 8);
    }
    return std::tanh(0.7 * 0.6 * sum) * std::sqrt(speed);
  }

  double boom(double t) {
    smooth_ += 0.08 * (noise_.next() - smooth_);
    const double p = step(phases_[0], 36 + 110 * std::exp(-4 * t));
    return std::tanh(4 * smooth_ * std::exp(-13 * t) + 1.4 * std::exp(-2 * t) * std::sin(p));
  }

  double riser(double t) {
    const double x = t / 3;
    const double p = step(phases_[0], 200 * std::pow(9.0, x));
    const double tone = sawtooth(p, 6);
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

  std::size_t slot_;
  double rate_;
  std::array<Phase, 3> phases_{};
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
  if (!decoder) return tl::unexpected(Error{decoder.error().message});
  MonoSource source;
  std::size_t limit = 0;
  while (const auto block = decoder->next()) {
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
  if (h == 0) return tl::unexpected(Error{"empty"});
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
  if (peak < 0.00001f) return tl::unexpected(Error{"silent"});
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
