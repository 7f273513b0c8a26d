/*
 * Turns the seconds gathered while singing into a score and stars, or draws a score from the clock
 * when under 8 seconds were voiced. That limit also keeps the division by `voiced` away from zero.
 */
#include "score/final_score.h"

#include <algorithm>

#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr double least_voiced_seconds = 8;
constexpr double leniency = 1.2;

int measured_score(const Score& sung) {
  // Half the time on pitch gives 0.5 * 1.2 = 0.6 and so 76 points; five sixths is already enough
  // for 100.
  const double share = bounded(sung.on_pitch / sung.voiced * leniency, 0, 1);
  return round_to<int>(40 + 60 * share);
}

int guessed_score(std::uint64_t clock_ticks) {
  constexpr std::uint64_t ticks_per_second = 10'000'000;
  const std::uint64_t seconds = clock_ticks / ticks_per_second;
  const std::uint64_t nanoseconds = clock_ticks % ticks_per_second * 100;
  // One step of a linear congruential generator, whose high bits are the good ones.
  const std::uint64_t mixed = ((seconds ^ nanoseconds) * 6364136223846793005u + 1442695040888963407u) >> 33;
  // Gives 80 to 100.
  return 80 + static_cast<int>(mixed % 21);
}

int stars_for(int score) {
  constexpr int least_scores[] = {0, 60, 75, 86, 93};
  // Counts the thresholds reached, so 80 earns three stars; the 0 ensures one.
  return static_cast<int>(std::ranges::count_if(least_scores, [&](int least) { return score >= least; }));
}

}  // namespace

ScoreBanner final_score(const Score& sung, std::uint64_t clock_ticks) {
  const int score = sung.voiced >= least_voiced_seconds ? measured_score(sung) : guessed_score(clock_ticks);
  return {.score = score, .stars = stars_for(score)};
}

}  // namespace zov::player
