/*
 * Mixes the stems of a song into the engine's output one sub-block at a time. Settings from `load`
 * and the setters are kept in members. `render` works out every stem's place afresh from the cue's
 * song time, sends the signal through the stem's strip into a shared sum, equalises that sum and
 * adds it to `cue.out`. Stem `i` uses strip `i` and meter `i`, which is why `stems` cuts the list
 * at `max_stems`.
 */
#include "engine/stem_player.h"

#include <utility>

#include "mixer/meters.h"
#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float meter_fall = 0.8f;  // per sub-block

double limited_ratio(double ratio) {
  return bounded(ratio, 0.5, 2);
}

std::int64_t length_of(const Stem& stem) {
  return stem.right.empty() ? std::ssize(stem.left) : std::min(std::ssize(stem.left), std::ssize(stem.right));
}

// Silence stands for what lies before and after the samples.
void copy_frames(std::span<const float> samples, std::int64_t first, std::span<float> window) {
  std::ranges::fill(window, 0.0f);
  const auto end = std::min(first + std::ssize(window), std::ssize(samples));
  // Frames outside the samples are skipped but keep their silence. With `first` = -3, a window of
  // 8 and 100 samples, frames 0 to 4 land at places 3 to 7.
  for (auto frame = std::max<std::int64_t>(first, 0); frame < end; ++frame) {
    window[frame - first] = scrubbed(samples[frame]);
  }
}

}  // namespace

void StemPlayer::load(SharedStems stems, ReleaseQueue& garbage) {
  garbage.release(std::exchange(stems_, std::move(stems)));
  for (auto& strip : strips_) {
    // The inserts are handed over before the strip is overwritten, since the assignment would
    // replace them here.
    for (auto& insert : strip.inserts()) garbage.release(std::move(insert));
    strip = {};
  }
}

void StemPlayer::set_tempo(double ratio) {
  tempo_ = limited_ratio(ratio);
}

void StemPlayer::set_pitch(double ratio) {
  pitch_ = limited_ratio(ratio);
}

void StemPlayer::set_bus_eq(const EqCurve& curve) {
  redesign_chain(bus_eq_, stemeq::design(rate_, curve.clamp()));
}

std::span<const Stem> StemPlayer::stems() const {
  if (!stems_) return {};
  return std::span(*stems_).first(std::min(stems_->size(), max_stems));
}

bool StemPlayer::any_solo() const {
  return on_ && std::ranges::any_of(std::span(strips_).first(stems().size()), &StemStrip::solo);
}

bool StemPlayer::any_heard() const {
  return std::ranges::any_of(strips_, &StemStrip::is_heard);
}

ChannelSet StemPlayer::replaced_channels() const {
  ChannelSet channels;
  // Comes before the test of `on_`, so with `only_` set and stems loaded all channels are replaced
  // even while the stems are off or muted.
  if (only_ && loaded()) return channels.set();
  if (!on_) return channels;
  for (std::size_t i = 0; i < stems().size(); ++i) {
    const auto channel = stems()[i].replaces_channel;
    if (channel && *channel < channels.size() && !strips_[i].muted()) channels[*channel] = true;
  }
  return channels;
}

void StemPlayer::render(const Cue& cue) {
  const auto sum = sum_.first(cue.out.size());
  const auto signal = signal_.first(cue.out.size());
  sum.clear();
  for (std::size_t i = 0; i < stems().size(); ++i) {
    StemStrip& strip = strips_[i];
    Frame peak;
    // A closed strip can skip its read because reading keeps no position; its meter still falls,
    // fed with an empty peak.
    if (strip.stays_open(cue.any_solo)) {
      read(stems()[i], cue, signal);
      strip.equalise(signal);
      feed_scope(live_.scope, ScopeLive::first_stem + i, signal);
      strip.run_effects(signal, rate_);
      strip.apply_fader(signal, cue.any_solo, cue.level);
      add_scaled(sum, signal);
      // The send is taken after the fader and before the bus equaliser, so the bus curve does not
      // shape what goes to the reverb.
      if (strip.reverb_send() > 0) add_scaled(cue.reverb_send, signal, strip.reverb_send());
      peak = peak_of(signal);
    }
    feed_meter(live_.stem_peaks[i], peak, meter_fall);
  }
  EqStage::run_chain(bus_eq_, sum);
  add_scaled(cue.out, sum);
}

void StemPlayer::let_meters_fall() {
  for (auto& meter : live_.stem_peaks) feed_meter(meter, {}, meter_fall);
}

// Straight from the song time, with no state of its own: so a stem follows every seek and never drifts.
void StemPlayer::read(const Stem& stem, const Cue& cue, StereoSpan out) {
  constexpr double to_nearest_place = 0.5 / places_per_frame;
  out.clear();
  const double frames_per_second = stem.rate * pitch_ / tempo_;
  const double step = frames_per_second * cue.seconds_per_frame;
  const double start = frames_per_second * (cue.position - stem.offset) + to_nearest_place;
  // Written as a negated condition so that a NaN in the step or start also ends in silence.
  if (!(step > 0 && step <= max_read_step && start < static_cast<double>(length_of(stem)))) return;

  // With `start` = -10.5 and `step` = 2 this gives 6, and the first frame read is at -10.5 + 12 =
  // 1.5.
  const auto early = saturate<std::size_t>(std::ceil(-start / step));  // frames before the stem begins
  if (early >= out.size()) return;
  const double first = std::max(0.0, start + static_cast<double>(early) * step);
  const auto origin = static_cast<std::int64_t>(first);

  auto places = std::span(places_).first(out.size() - early);
  // The whole frames stay in `origin` and only the fraction enters the 32-bit path, so a late
  // position in a long stem loses no precision.
  ReadPath(saturate<std::uint32_t>((first - origin) * ReadPath::one_frame)).extend(places, step, step);
  places = places.first(count_before(places, length_of(stem) - 1 - origin));

  const bool stereo = !stem.right.empty();
  window_.read(stem_kernel(step), places, stereo, out.subspan(early, places.size()),
               [&](std::int64_t offset, StereoSpan window) {
                 copy_frames(stem.left, origin + offset, window.left);
                 if (stereo) copy_frames(stem.right, origin + offset, window.right);
               });
  if (!stereo) std::ranges::copy(out.left, out.right.begin());
}

}  // namespace zov::synth
