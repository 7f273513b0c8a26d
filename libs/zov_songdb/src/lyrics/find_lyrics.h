// The lyric search proper, over a finished index.
#pragma once

#include "lyrics/lyric_index.h"

namespace zov::songdb {

// `order` lists every song, and decides between hits that are equally good.
SearchHits find_lyrics(const LyricIndex& index, const SearchHits& order, std::string_view query);

}  // namespace zov::songdb
