#include "flac_subframe.h"

#include <algorithm>
#include <bit>

namespace zov::record {
namespace {

constexpr int rice_parameter_bits = 4;
constexpr int largest_parameter = 14;  // 15 would be the escape, which is never needed

std::uint32_t folded(FlacSample residual) {
  return residual >= 0 ? 2 * static_cast<std::uint32_t>(residual)
                       : 2 * static_cast<std::uint32_t>(-residual) - 1;
}

// The highest partition order that the block allows: each partition must hold more than the warm-up.
int highest_partition_order(std::size_t block_size, int order) {
  int highest = -1;
  for (int o = 0; o <= flac_max_partition_order; ++o) {
    if (block_size % (std::size_t{1} << o) != 0 || (block_size >> o) <= static_cast<std::size_t>(order))
      break;
    highest = o;
  }
  return highest;
}

struct ParameterRange {
  int low;
  int high;
};

// Around the bit length of the partition's mean.
ParameterRange parameter_range(std::uint64_t sum, std::uint64_t count) {
  const int width = std::bit_width(count == 0 ? 0 : sum / count);
  return {std::max(std::min(width, largest_parameter) - 1, 0), std::min(width, largest_parameter - 1) + 1};
}

// The sums of u >> k for `Count` parameters from `low` on, in one pass. Folded residuals of at most 17-bit
// samples stay below 2^21, so 1024 of them add up within 32 bits, which the compiler can spread over more
// lanes.
template <int Count>
void shifted_sums(const std::uint32_t* u, std::size_t count, int low, std::uint64_t* out) {
  constexpr std::size_t run = 1024;
  for (std::size_t at = 0; at < count; at += run) {
    const std::size_t end = std::min(count, at + run);
    std::uint32_t sums[Count] = {};
    for (std::size_t i = at; i < end; ++i) {
      std::uint32_t v = u[i] >> low;
#pragma GCC unroll 8
      for (int c = 0; c < Count; ++c) {
        sums[c] += v;
        v >>= 1;
      }
    }
    for (int c = 0; c < Count; ++c) out[c] += sums[c];
  }
}

// Fills out[k] for k in the range.
void shifted_sums(const std::uint32_t* u, std::size_t count, ParameterRange range, std::uint64_t* out) {
  constexpr int widest = 4;
  for (int low = range.low; low <= range.high; low += widest) {
    switch (std::min(widest, range.high - low + 1)) {
      case 1: shifted_sums<1>(u, count, low, out + low); break;
      case 2: shifted_sums<2>(u, count, low, out + low); break;
      case 3: shifted_sums<3>(u, count, low, out + low); break;
      default: shifted_sums<4>(u, count, low, out + low); break;
    }
  }
}

}  // namespace

std::vector<FlacSample> flac_fixed_residual(std::span<const FlacSample> samples, int order) {
  const std::size_t n = samples.size();
  std::vector<FlacSample> residual(n > static_cast<std::size_t>(order) ? n - order : 0);
  const FlacSample* x = samples.data();
  FlacSample* r = residual.data();  // r[i - order] is the residual of x[i]
  switch (order) {
    case 0:
      for (std::size_t i = 0; i < n; ++i) r[i] = x[i];
      break;
    case 1:
      for (std::size_t i = 1; i < n; ++i) r[i - 1] = x[i] - x[i - 1];
      break;
    case 2:
      for (std::size_t i = 2; i < n; ++i) r[i - 2] = x[i] - 2 * x[i - 1] + x[i - 2];
      break;
    case 3:
      for (std::size_t i = 3; i < n; ++i) r[i - 3] = x[i] - 3 * x[i - 1] + 3 * x[i - 2] - x[i - 3];
      break;
    default:
      for (std::size_t i = 4; i < n; ++i) {
        r[i - 4] = x[i] - 4 * x[i - 1] + 6 * x[i - 2] - 4 * x[i - 3] + x[i - 4];
      }
      break;
  }
  return residual;
}

// The cost of every parameter comes from sums over the finest partitions, which add up to the coarser ones.
RicePlan flac_rice_partition(std::span<const FlacSample> residuals, std::size_t block_size, int order) {
  const int finest = highest_partition_order(block_size, order);
  if (finest < 0) return {};

  std::vector<std::uint32_t> u(residuals.size());
  for (std::size_t i = 0; i < residuals.size(); ++i) u[i] = folded(residuals[i]);

  const std::size_t parts = std::size_t{1} << finest;
  const std::size_t part_size = block_size >> finest;
  std::vector<std::size_t> starts(parts + 1);
  for (std::size_t j = 0; j <= parts; ++j) starts[j] = j == 0 ? 0 : j * part_size - order;

  std::vector<std::uint64_t> sums(parts);
  for (std::size_t j = 0; j < parts; ++j) {
    std::uint64_t sum = 0;
    for (std::size_t i = starts[j]; i < starts[j + 1]; ++i) sum += u[i];
    sums[j] = sum;
  }

  // Which parameters the orders will try on each finest partition, and the sums of u >> k for those.
  std::vector<ParameterRange> needed(parts, ParameterRange{largest_parameter, 0});
  for (int o = 0; o <= finest; ++o) {
    const std::size_t merge = std::size_t{1} << (finest - o);
    for (std::size_t j = 0; j < parts; j += merge) {
      std::uint64_t sum = 0;
      for (std::size_t m = j; m < j + merge; ++m) sum += sums[m];
      const auto range = parameter_range(sum, starts[j + merge] - starts[j]);
      for (std::size_t m = j; m < j + merge; ++m) {
        needed[m] = {std::min(needed[m].low, range.low), std::max(needed[m].high, range.high)};
      }
    }
  }
  constexpr std::size_t ks = largest_parameter + 1;
  std::vector<std::uint64_t> shifted(ks * parts);
  for (std::size_t j = 0; j < parts; ++j) {
    const std::uint32_t* first = u.data() + starts[j];
    const std::size_t count = starts[j + 1] - starts[j];
    shifted_sums(first, count, needed[j], &shifted[j * ks]);
  }

  RicePlan best;
  for (int o = 0; o <= finest; ++o) {
    const std::size_t merge = std::size_t{1} << (finest - o);
    RicePlan plan{.bits = 2 + 4, .partition_order = o, .parameters = {}};
    for (std::size_t j = 0; j < parts; j += merge) {
      std::uint64_t sum = 0;
      for (std::size_t m = j; m < j + merge; ++m) sum += sums[m];
      const std::uint64_t count = starts[j + merge] - starts[j];
      const auto range = parameter_range(sum, count);
      std::uint64_t cheapest = flac_impossible_bits;
      int chosen = range.low;
      for (int k = range.low; k <= range.high; ++k) {
        std::uint64_t cost = (k + 1) * count;
        for (std::size_t m = j; m < j + merge; ++m) cost += shifted[m * ks + k];
        if (cost < cheapest) {
          cheapest = cost;
          chosen = k;
        }
      }
      plan.bits += rice_parameter_bits + cheapest;
      plan.parameters.push_back(static_cast<std::uint8_t>(chosen));
    }
    if (plan.bits < best.bits) best = std::move(plan);
  }
  return best;
}

SubframeChoice flac_estimate_bits(std::span<const FlacSample> samples, int sample_size) {
  if (std::ranges::all_of(samples, [&](FlacSample s) { return s == samples.front(); }))
    return {.bits = static_cast<std::uint64_t>(sample_size), .type = SubframeType::constant};

  const std::size_t n = samples.size();
  SubframeChoice best{.bits = n * sample_size, .type = SubframeType::verbatim};
  for (int order = 0; order <= flac_max_order && order + 2 <= static_cast<int>(n); ++order) {
    auto rice = flac_rice_partition(flac_fixed_residual(samples, order), n, order);
    const auto bits = rice.bits + static_cast<std::uint64_t>(order) * sample_size;
    if (bits < best.bits)
      best = {.bits = bits, .type = SubframeType::fixed, .order = order, .rice = std::move(rice)};
  }
  return best;
}

void flac_write_subframe(FlacBits& out, std::span<const FlacSample> samples, int sample_size,
                         const SubframeChoice& choice) {
  constexpr std::uint32_t constant_type = 0;
  constexpr std::uint32_t verbatim_type = 1;
  constexpr std::uint32_t fixed_type = 8;
  out.put(0, 1);
  switch (choice.type) {
    case SubframeType::constant:
      out.put(constant_type, 6);
      out.put(0, 1);
      out.put_signed(samples.front(), sample_size);
      return;
    case SubframeType::verbatim:
      out.put(verbatim_type, 6);
      out.put(0, 1);
      for (const auto sample : samples) out.put_signed(sample, sample_size);
      return;
    case SubframeType::fixed: break;
  }
  out.put(fixed_type + choice.order, 6);
  out.put(0, 1);
  for (const auto sample : samples.first(choice.order)) out.put_signed(sample, sample_size);

  const auto residual = flac_fixed_residual(samples, choice.order);
  const auto& rice = choice.rice;
  out.put(0, 2);  // Rice coding with 4-bit parameters
  out.put(rice.partition_order, 4);
  const std::size_t part_size = samples.size() >> rice.partition_order;
  std::size_t at = 0;
  for (std::size_t j = 0; j < rice.parameters.size(); ++j) {
    const int k = rice.parameters[j];
    out.put(k, rice_parameter_bits);
    const std::size_t end = (j + 1) * part_size - choice.order;
    for (; at < end; ++at) {
      const auto u = folded(residual[at]);
      const auto zeros = u >> k;
      if (zeros + 1 + k <= 32) {
        out.put((1u << k) | (u & ((1u << k) - 1)), static_cast<int>(zeros) + 1 + k);
      } else {
        out.put_unary(zeros);
        out.put(u, k);
      }
    }
  }
}

}  // namespace zov::record
