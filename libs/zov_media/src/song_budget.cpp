#include "zov_media/song_budget.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace zov::media {

SongBudget SongBudget::of_files(std::size_t file_bytes) {
  constexpr std::size_t most_bytes = std::numeric_limits<std::size_t>::max() / 2 / song_samples_per_byte;
  return SongBudget(song_samples_of_any_song + std::min(file_bytes, most_bytes) * song_samples_per_byte);
}

bool SongBudget::take(std::size_t samples) {
  return take_between(samples, samples) == samples;
}

std::size_t SongBudget::take_between(std::size_t least, std::size_t most) {
  std::size_t taken = taken_.load(std::memory_order_relaxed);
  std::size_t take = 0;
  do {
    const std::size_t left = most_ - taken;
    if (least > left) return 0;
    take = std::min(most, left);
  } while (!taken_.compare_exchange_weak(taken, taken + take, std::memory_order_relaxed));
  return take;
}

bool grow_within(SongBudget& budget, std::vector<float>& samples, std::size_t more) {
  const std::size_t needed = samples.size() + more;
  const std::size_t capacity = samples.capacity();
  if (needed <= capacity) return true;
  // Doubling, as the vector would, or to the end of the budget when that comes first: growing by what each
  // block needs would copy the whole stem again for every block.
  const std::size_t doubled = std::max(needed, capacity * 2);
  const std::size_t taken = budget.take_between(needed - capacity, doubled - capacity);
  if (taken == 0) return false;
  samples.reserve(capacity + taken);
  return true;
}

std::string past_song_budget(const SongBudget& budget) {
  return fmt::format("the song's audio decodes to more than {} samples, {} for each byte of its files",
                     budget.most(), song_samples_per_byte);
}

}  // namespace zov::media
