/*
 * Interleaved samples are cleaned and queued channel by channel, and each channel's attack
 * detector sees the same cleaned values. Once push_sample returns true, take_frame can take a
 * frame: for each granule it settles one block type for all channels, then transforms and drops
 * 576 samples of each. The lines are then low-passed and given thresholds, and a stereo frame may
 * be turned into mid and side in place. The look-ahead granule stays queued, so the next frame
 * starts with it.
 */
#include "analysis/analyser.h"

#include <algorithm>
#include <cmath>

#include "analysis/lowpass.h"
#include "zov_base/panic.h"

namespace zov::mp3 {
namespace {

float cleaned(float sample) {
  constexpr float faintest = 1e-18f;
  constexpr float loudest = 1024;
  // An infinity is clamped to 1024. The smallest value kept has a square of 1e-36, still a normal
  // float.
  return std::abs(sample) >= faintest ? std::clamp(sample, -loudest, loudest) : 0;  // NaN too gives 0
}

// Mid and side pay when their energies are much further apart than those of left and right.
bool prefers_mid_side(std::span<const Spectrum> spectra) {
  double left = 0;
  double right = 0;
  double mid = 0;
  double side = 0;
  for (std::size_t pair = 0; pair < spectra.size(); pair += 2) {
    for (int i = 0; i < granule_size; ++i) {
      const double l = spectra[pair].lines[i];
      const double r = spectra[pair + 1].lines[i];
      left += l * l;
      right += r * r;
      mid += (l + r) * (l + r) / 2;
      side += (l - r) * (l - r) / 2;
    }
  }
  // Mid and side hold the same total energy as left and right, so the smaller product belongs to
  // the more uneven pair. Equal channels with energies 1 and 1 give 2 and 0, and 0.5 > 0 chooses
  // mid and side; unrelated ones give about 1 and 1, and 0.5 > 1 does not. A silent channel makes
  // the product 0 and keeps left and right.
  return left * right > 0 && left * right / 2 > mid * side;
}

void to_mid_side(Spectrum& left, Spectrum& right) {
  constexpr float half_root_2 = 0.70710677f;
  for (std::size_t band = 0; band < left.thresholds.size(); ++band) {
    // Noise in mid or side reaches both channels when decoded, so both must keep to the stricter
    // threshold.
    left.thresholds[band] = right.thresholds[band] = std::min(left.thresholds[band], right.thresholds[band]);
  }
  for (int i = 0; i < granule_size; ++i) {
    const float l = left.lines[i];
    const float r = right.lines[i];
    left.lines[i] = (l + r) * half_root_2;
    right.lines[i] = (l - r) * half_root_2;
  }
}

}  // namespace

Analyser::Analyser(const ScaleFactorBands& layout, int channels, std::uint32_t lowpass_kbps,
                   float threshold_scale)
    : layout_(layout),
      frame_size_((layout.lsf ? 1 : 2) * granule_size),
      threshold_scale_(threshold_scale),
      long_kind_{lowpass_curve(layout.long_bands, lowpass_kbps), {layout.long_bands, 1}},
      short_kind_{lowpass_curve(layout.short_bands, lowpass_kbps), {layout.short_bands, short_windows}},
      channels_(channels) {}

bool Analyser::push_sample(float sample) {
  auto& channel = channels_[next_channel_];
  channel.pending.push_back(cleaned(sample));
  channel.attacks.push_sample(channel.pending.back());
  if (++next_channel_ < channels_.size()) return false;
  next_channel_ = 0;
  // The test is for equality: the caller must take the frame on true, because a longer queue would
  // not report again. An MPEG-1 frame is ready at 1152 + 576 = 1728 samples per channel.
  return channel.pending.size() == frame_size_ + granule_size;
}

std::size_t Analyser::closing_silence() const {
  constexpr std::size_t codec_delay = 1057;
  const auto held = channels_[0].pending.size();
  // Rounds up to whole frames. With 1000 samples held in each of two channels and a frame of 1152,
  // (1000 + 1057 + 1151) / 1152 gives 2 frames, so each channel needs 2304 + 576 - 1000 = 1880
  // zeros, 3760 in all.
  const auto frames = (held + codec_delay + frame_size_ - 1) / frame_size_;
  const auto to_complete_a_pair = (channels_.size() - next_channel_) % channels_.size();
  return to_complete_a_pair + channels_.size() * (frames * frame_size_ + granule_size - held);
}

// One type serves all channels.
BlockType Analyser::take_block_type() {
  bool attack = false;
  bool attack_follows = false;
  for (auto& channel : channels_) {
    auto& flags = channel.attacks.flags;
    ensure(flags.size() >= 2, "lookahead covers the next granule");
    // flags[0] belongs to the granule about to be taken and flags[1] to the one after it. Each
    // channel drops one flag per granule, which keeps the queues in step.
    attack |= flags[0];
    attack_follows |= flags[1];
    flags.pop_front();
  }
  return previous_type_ = next_block_type(previous_type_, attack, attack_follows);
}

Spectrum Analyser::take_spectrum(ChannelState& channel, BlockType type, float threshold_offset_db) const {
  Spectrum spectrum{type, channel.transform.next(std::span(channel.pending).first<granule_size>(), type)};
  channel.pending.erase(channel.pending.begin(), channel.pending.begin() + granule_size);

  const bool is_short = type == BlockType::short_blocks;
  const auto& kind = is_short ? short_kind_ : long_kind_;
  // The gains and thresholds below find their lines through the short band list, so the reordering
  // has to come first.
  if (is_short) spectrum.lines = interleave_short(spectrum.lines, layout_);
  for (int i = 0; i < granule_size; ++i) spectrum.lines[i] *= kind.lowpass[i];
  spectrum.thresholds = kind.model.granule_thresholds(spectrum.lines, threshold_offset_db);
  for (auto& threshold : spectrum.thresholds) threshold *= threshold_scale_;
  return spectrum;
}

FrameAnalysis Analyser::take_frame(float threshold_offset_db) {
  FrameAnalysis frame;
  auto& spectra = frame.spectra;
  spectra.reserve(frame_size_ / granule_size * channels_.size());
  for (std::size_t taken = 0; taken < frame_size_; taken += granule_size) {
    const auto type = take_block_type();
    for (auto& channel : channels_) spectra.push_back(take_spectrum(channel, type, threshold_offset_db));
  }
  frame.mid_side = channels_.size() == 2 && prefers_mid_side(spectra);
  for (std::size_t pair = 0; frame.mid_side && pair < spectra.size(); pair += 2)
    to_mid_side(spectra[pair], spectra[pair + 1]);
  return frame;
}

}  // namespace zov::mp3
