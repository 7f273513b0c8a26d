#include "ui/overlay/song_look.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "library/song_files.h"
#include "search/song_text.h"
#include "ui/style/style.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

constexpr gui::Color stem_orange = gui::Color::rgb(255, 170, 60);

}  // namespace

SongBadge song_type_badge(const songdb::Song& song) {
  const bool is_ncn = std::holds_alternative<songdb::NcnLocation>(song.location);
  const gui::Color color = is_ncn ? palette().accent : song.is_stem_song() ? stem_orange : palette().sung;
  return {song_type_text(song), color};
}

gui::Color title_color(const songdb::Song& song) {
  return song.is_stem_song() ? stem_orange : palette().text;
}

bool is_current_song(const App& app, const songdb::Song& song) {
  return app.playing.current && same_location(app.playing.current->song.location, song.location);
}

void paint_line(const gui::Painter& painter, gui::Rect room, std::string_view text, gui::Font font,
                gui::Color color) {
  painter.clipped(room).text(room.left_center(), gui::Anchor::left_center, text, font, color,
                             gui::elided(std::max(room.width(), 0.0f)));
}

void popup_box(const gui::Painter& painter, gui::Rect room, const songdb::Song& song,
               std::string_view subtitle) {
  const gui::Painter inside = painter.clipped(room);
  const gui::Vec2 left = room.left_center();
  const gui::TextOptions one_row = gui::elided(std::max(room.width(), 0.0f));
  inside.text(left - gui::Vec2{0, 9}, gui::Anchor::left_center, song_display_title(song), 15,
              title_color(song), one_row);
  inside.text(left + gui::Vec2{0, 11}, gui::Anchor::left_center, subtitle, 12, palette().dim, one_row);
}

std::string not_found_text(std::string_view query) {
  return trf("ไม่พบ \"{}\"", query);
}

std::string_view lyric_switch_text(bool in_lyrics) {
  return tr(in_lyrics ? "ค้นจากเนื้อร้อง: เปิด" : "ค้นจากเนื้อร้อง: ปิด");
}

}  // namespace zov::player::ui
