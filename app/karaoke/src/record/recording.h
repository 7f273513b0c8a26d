// The recording of the show.
#pragma once

namespace zov::player {

struct Recording {};

}  // namespace zov::player
