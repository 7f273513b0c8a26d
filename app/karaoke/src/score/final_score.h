// The marks that a singer gets at the end of a song.
#pragma once

#include <cstdint>

#include "score/score.h"

namespace zov::player {

// From the pitch of the singing. When too little was heard, it is a kind guess that `chance` decides.
ScoreBanner final_score(const Score& sung, std::uint64_t chance);

}  // namespace zov::player
