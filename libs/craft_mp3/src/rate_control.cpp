/*
 * Decides how many bits each frame gets and makes its granules fit. code_frame first quantises
 * every granule as the thresholds ask, then picks the header, by padding for CBR or by bit rate
 * for VBR. If the demand falls outside what the frame and the reservoir can take, requantize_frame
 * spreads a new target over the granules. The mismatch also moves the threshold offset that the
 * encoder passes to the next analysis.
 */
#include "rate_control.h"

#include <algorithm>
#include <cmath>

namespace zov::mp3 {
namespace {

// What a frame may use, less a byte that rounding up can take.
int target_bits(const FrameHeader& header, int main_data_begin) {
  return std::max(8 * (main_data_begin + header.main_bytes()) - 8, 0);
}

// Shares the target out by demand; bits that one granule leaves pass on to the next. Unless the frame
// must be filled, no granule gets finer than the ear needs.
void requantize_frame(std::span<GranuleInfo> granules, std::span<const Quantiser> quantisers, int target,
                      bool must_fill) {
  // At least 1, so that silent granules do not lead to a division by zero.
  const auto demand_of = [](const GranuleInfo& granule) { return std::max(granule.part2_3_length(), 1); };
  int demand_left = 0;
  for (const auto& granule : granules) demand_left += demand_of(granule);

  for (std::size_t i = 0; i < granules.size(); ++i) {
    auto& granule = granules[i];
    const int demand = demand_of(granule);
    // With demands of 3000 and 1000 and a target of 3000, the first share is 2250. If 2200 of it
    // is used, the last granule is offered all of the remaining 800.
    const auto share = static_cast<int>(std::int64_t{target} * demand / demand_left);
    granule = quantisers[i].quantize_to_budget(granule.factors, share, must_fill ? 0 : granule.global_gain);
    target = std::max(target - granule.part2_3_length(), 0);
    demand_left -= demand;
  }
}

}  // namespace

FrameHeader RateControl::next_cbr_header() {
  auto header = stream_;
  // A remainder of 42300 at 44100 Hz leaves the first frame unpadded; the second reaches 84600, is
  // padded, and carries 40500 on.
  padding_owed_ += header.length_numerator() % header.sample_rate;
  header.padding = padding_owed_ >= header.sample_rate;
  padding_owed_ %= header.sample_rate;
  return header;
}

FrameHeader RateControl::choose_vbr_bitrate(int needed_bits, int main_data_begin) const {
  auto header = stream_;
  for (const auto bitrate : header.bitrates()) {
    header.bitrate = bitrate;
    // The extra 8 bits match the byte that target_bits holds back. At the ceiling the loop stops
    // even if the demand does not fit, and code_frame then requantises.
    if (bitrate == stream_.bitrate || 8 * (main_data_begin + header.main_bytes()) >= needed_bits + 8) break;
  }
  return header;
}

void RateControl::follow_demand(int needed_bits, int target_bits) {
  constexpr float db_per_doubling = 6;
  constexpr float largest_offset_db = 40;
  const float excess =
      static_cast<float>(std::max(needed_bits, 1)) / static_cast<float>(std::max(target_bits, 1));
  // Needing twice the target adds 6 dB, needing half takes 6 dB off.
  threshold_offset_db_ =
      std::clamp(threshold_offset_db_ + db_per_doubling * std::log2(excess), 0.0f, largest_offset_db);
}

CodedFrame RateControl::code_frame(const FrameAnalysis& frame, int main_data_begin) {
  std::vector<Quantiser> quantisers;
  std::vector<GranuleInfo> granules;
  quantisers.reserve(frame.spectra.size());
  granules.reserve(frame.spectra.size());
  int needed = 0;
  for (const auto& spectrum : frame.spectra) {
    granules.push_back(quantisers.emplace_back(spectrum, layout_).perceptual_granule());
    needed += granules.back().part2_3_length();
  }

  auto header = vbr_ ? choose_vbr_bitrate(needed, main_data_begin) : next_cbr_header();
  header.mid_side = frame.mid_side;
  const int most = target_bits(header, main_data_begin);
  // Bits left over can only be lent to later frames up to the largest main_data_begin. With `most`
  // at 5000 and a limit of 511 bytes, at least 5000 - 4088 = 912 must be used.
  const int fewest = std::max(most - 8 * header.largest_main_data_begin(), 0);  // or the reservoir overflows
  follow_demand(needed, most);
  if (needed > most || needed < fewest) {
    requantize_frame(granules, quantisers, std::clamp(needed, fewest, most), needed < fewest);
  }
  return {header, std::move(granules)};
}

}  // namespace zov::mp3
