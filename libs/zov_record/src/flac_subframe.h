// One channel of a FLAC frame: constant, verbatim or a fixed predictor with Rice-coded residuals, whichever
// takes the fewest bits, counted exactly.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "flac_bits.h"

namespace zov::record {

// Samples of at most 17 bits: the residuals of a predictor of order 4 stay far inside 32 bits.
using FlacSample = std::int32_t;

inline constexpr int flac_max_order = 4;
inline constexpr int flac_max_partition_order = 6;
inline constexpr std::uint64_t flac_impossible_bits = (std::uint64_t{1} << 62) - 1;

struct RicePlan {
  std::uint64_t bits = flac_impossible_bits;  // of the residual section, its method and order included
  int partition_order = 0;
  std::vector<std::uint8_t> parameters{0};  // one per partition
};

enum class SubframeType { constant, verbatim, fixed };

struct SubframeChoice {
  std::uint64_t bits = 0;  // without the 8 header bits, which every type has
  SubframeType type = SubframeType::verbatim;
  int order = 0;  // of a fixed predictor
  RicePlan rice;  // of a fixed predictor
};

// From sample `order` on.
std::vector<FlacSample> flac_fixed_residual(std::span<const FlacSample> samples, int order);
// `block_size` counts the warm-up samples too.
RicePlan flac_rice_partition(std::span<const FlacSample> residuals, std::size_t block_size, int order);
SubframeChoice flac_estimate_bits(std::span<const FlacSample> samples, int sample_size);
void flac_write_subframe(FlacBits& out, std::span<const FlacSample> samples, int sample_size,
                         const SubframeChoice& choice);

}  // namespace zov::record
