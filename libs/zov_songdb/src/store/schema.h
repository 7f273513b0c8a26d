// The tables of the catalogue file (docs/formats/catalogue.md), and the one way to open it.
#pragma once

#include "store/sqlite.h"

namespace zov::songdb {

// A source's `kind` and a song's `format`.
inline constexpr std::string_view ncn_word = "ncn";
inline constexpr std::string_view zov_word = "zov";

// Creates the file and its folder if need be, and brings it to the current schema. Refuses a newer one.
DbResult<sqlite::Connection> open_db(std::string_view path, std::chrono::milliseconds lock_wait);

}  // namespace zov::songdb
