// Who sings each lyric line of the song that is on: as the song marks it, singer 1, 2 or 3, or all
// together. The choices live in the settings, per song, and colour the lines on the stage.
#pragma once

#include <cstdint>
#include <vector>

#include "zov_gui/context.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// 0 follows the song; 1 to 3 are the singers; 4 is all together.
using LineParts = std::vector<std::uint8_t>;

// As long as the song has lines: what is missing follows the song, and what is beyond is cut.
LineParts chosen_parts(const config::Settings& settings, const std::string& uid, std::size_t lines);
// An entry that would follow the song everywhere is dropped.
void store_parts(config::Settings& settings, const std::string& uid, const LineParts& parts);

void parts_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
