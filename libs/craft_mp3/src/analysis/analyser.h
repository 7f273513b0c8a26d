// The first half of the encoder: gathers samples into frames, and gives each frame's spectra with the noise
// that they can hide.
#pragma once

#include "analysis/block_switching.h"
#include "analysis/psycho.h"
#include "analysis/transform.h"

namespace zov::mp3 {

// One granule of one channel.
struct Spectrum {
  BlockType type;
  Lines lines;
  PerBand<float> thresholds;
};

struct FrameAnalysis {
  std::vector<Spectrum> spectra;  // granule by granule, each with its channels
  bool mid_side = false;
};

class Analyser {
 public:
  Analyser(const ScaleFactorBands& layout, int channels, std::uint32_t lowpass_kbps, float threshold_scale);

  // Takes the next interleaved sample; true when it completes a frame and its granule of look-ahead.
  bool push_sample(float sample);
  FrameAnalysis take_frame(float threshold_offset_db);

  // The interleaved zeros that carry every sample so far through the transforms and out of a decoder.
  std::size_t closing_silence() const;

 private:
  struct ChannelState {
    std::vector<float> pending;
    AttackDetector attacks;
    Transform transform;
  };
  struct BlockKind {
    Lines lowpass;
    PsychoModel model;
  };

  BlockType take_block_type();
  Spectrum take_spectrum(ChannelState& channel, BlockType type, float threshold_offset_db) const;

  const ScaleFactorBands& layout_;
  std::size_t frame_size_;  // samples per channel
  float threshold_scale_;
  BlockKind long_kind_;
  BlockKind short_kind_;
  std::vector<ChannelState> channels_;
  std::size_t next_channel_ = 0;
  BlockType previous_type_ = BlockType::normal;
};

}  // namespace zov::mp3
