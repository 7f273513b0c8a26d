// The top of the search panel: the query, the lyric switch, the pager and the lyric preview.
#pragma once

#include "ui/overlay/quick/panels.h"

namespace zov::player::ui {

inline constexpr float search_header_height = 84;

std::optional<SearchAction> search_header(gui::Ui& ui, const App& app, gui::Rect header,
                                          const std::optional<LyricPreview>& preview);

}  // namespace zov::player::ui
