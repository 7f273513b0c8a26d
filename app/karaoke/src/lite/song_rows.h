// The rows of the lite search and queue pages: big buttons beside a song's title and its second line.
#pragma once

#include <cstddef>

#include "zov_gui/ui.h"
#include "zov_songdb/song.h"

namespace zov::player::lite {

// True when its button was clicked.
bool search_row(gui::Ui& ui, const songdb::Song& song);

enum class QueueRowClick : std::uint8_t { none, sing_now, remove };
// `place` counts from 0 and is shown from 1.
QueueRowClick queue_row(gui::Ui& ui, const songdb::Song& song, std::size_t place);

}  // namespace zov::player::lite
