// The search box's three panels. Each takes its room at the cursor, and changes nothing: it reports what was
// clicked.
#pragma once

#include <optional>

#include "search/search_box.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

enum class SearchAction : std::uint8_t {
  previous,
  next,
  pick,
  details,
  close,
  toggle_lyrics,
  key_reset,
  key_down,
  key_up,
  speed_reset,
  speed_down,
  speed_up,
};

struct LyricPreview {
  std::optional<std::string> text;  // nothing while it loads; empty when the song has none
  double age = 0;                   // seconds since its song was selected
};

std::optional<SearchAction> quick_search_panel(gui::Ui& ui, const App& app, float width,
                                               const std::optional<LyricPreview>& preview);

struct QueueReport {
  std::optional<QueueRowAction> action;
  std::size_t place = 0;
  bool close = false;
};

QueueReport quick_queue_panel(gui::Ui& ui, const App& app, float width);

// Needs a current song. True when its close button was clicked.
bool quick_song_detail_panel(gui::Ui& ui, const App& app, float width);

}  // namespace zov::player::ui
