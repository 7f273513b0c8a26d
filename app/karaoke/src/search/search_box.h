// The type-to-search box of the karaoke screen.
#pragma once

namespace zov::player {

struct SearchBox {};

}  // namespace zov::player
