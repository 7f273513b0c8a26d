// The marks that a singer gets at the end of a song.
#pragma once

#include <cstdint>

#include "score/score.h"

namespace zov::player {

// From the pitch of the singing. When too little was heard, it is a kind guess drawn from the wall clock, in
// 100-nanosecond units since 1970 (0 for a clock before that).
ScoreBanner final_score(const Score& sung, std::uint64_t clock_ticks);

}  // namespace zov::player
