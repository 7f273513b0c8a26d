// Loads the lyric previews of search hits on workers.
#pragma once

namespace zov::player {

struct PreviewLoader {};

}  // namespace zov::player
