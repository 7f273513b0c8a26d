// The same song under several codes: equal in title, artist, key and the size of its files.
#pragma once

#include <vector>

#include "zov_songdb/song.h"

namespace zov::songdb {

// Keeps the copy with the shortest code, and tells how many went. Songs without a title are never copies.
std::size_t remove_duplicates(std::vector<Song>& songs);

}  // namespace zov::songdb
