// The lite player's search: one big field over the songs that match, each with a button that picks it.
#pragma once

#include <optional>

#include "zov_gui/ui.h"
#include "zov_songdb/song.h"

namespace zov::player {
class App;
}

namespace zov::player::lite {

// At most this many rows are drawn; typing more narrows the rest.
inline constexpr std::size_t most_search_rows = 40;

// Edits the search box's query, which the library's hits follow. Gives the song whose button was clicked.
std::optional<songdb::Song> lite_search_page(gui::Ui& ui, App& app);

}  // namespace zov::player::lite
