// Fits what the ear needs into what the frames hold.
#pragma once

#include "coding/quantize.h"
#include "stream/header.h"

namespace zov::mp3 {

struct CodedFrame {
  FrameHeader header;
  std::vector<GranuleInfo> granules;
};

class RateControl {
 public:
  // With `vbr` the header's bit rate is the highest allowed.
  RateControl(const FrameHeader& stream, bool vbr, const ScaleFactorBands& layout)
      : stream_(stream), vbr_(vbr), layout_(layout) {}

  CodedFrame code_frame(const FrameAnalysis& frame, int main_data_begin);

  // Rises while frames need more bits than they have, so that later ones ask for less treble.
  float threshold_offset_db() const { return threshold_offset_db_; }

 private:
  FrameHeader next_cbr_header();
  FrameHeader choose_vbr_bitrate(int needed_bits, int main_data_begin) const;
  void follow_demand(int needed_bits, int target_bits);

  FrameHeader stream_;
  bool vbr_;
  const ScaleFactorBands& layout_;
  std::uint32_t padding_owed_ = 0;  // in bytes times the sample rate
  float threshold_offset_db_ = 0;
};

}  // namespace zov::mp3
