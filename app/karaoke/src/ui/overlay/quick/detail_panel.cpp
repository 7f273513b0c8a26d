// The card that tells of the current song.
#include "app/app.h"
#include "flow/now_playing.h"
#include "ui/overlay/quick/panel_parts.h"
#include "ui/overlay/quick/panels.h"
#include "ui/overlay/song_look.h"
#include "ui/style/surfaces.h"

namespace zov::player::ui {

// Reads the current song without a check, so `show_detail` tests for one first. The height is
// taken before anything is painted and must count the same rows that are painted later: three rows
// give 56 + 71 = 127.
bool quick_song_detail_panel(gui::Ui& ui, const App& app, float width) {
  constexpr float heading_height = 56;
  const songdb::Song& song = app.playing.current->song;
  const std::vector<SongInfoRow> rows = current_song_rows(app);
  const gui::Rect card = ui.take({width, heading_height + hint_rows_height(rows.size())});
  const gui::Rect heading = card.with_height(heading_height);

  paint_panel(ui.painter(), card, 14);
  // A song without an artist shows its code on that line.
  popup_box(ui.painter(), heading.shrink({18, 50, 0, 0}), song, song.artist.empty() ? song.id : song.artist);
  paint_hint_rows(ui.painter(), card.with_top(heading.bottom()), rows);
  return panel_close_button(ui, card);
}

}  // namespace zov::player::ui
