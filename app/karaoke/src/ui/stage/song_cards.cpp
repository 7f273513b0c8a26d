#include "ui/stage/song_cards.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "music/note_names.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/stage/lyrics/cue.h"
#include "ui/stage/lyrics/lyric_text.h"
#include "ui/stage/stage.h"
#include "zov_base/numeric.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

using gui::Anchor;
using gui::Vec2;

constexpr float title_inset = 18;

float title_size(gui::Rect stage) {
  return bounded(0.027f * stage.height(), 18, 34);
}

// Centred texts. Sizes, and places below the box's centre, are in ems of the lyrics.
struct Card {
  const gui::Painter& painter;
  gui::Rect box;
  float em;

  float max_width() const { return box.width() - 80; }
  Vec2 at(float y) const { return box.center() + Vec2{0, y * em}; }

  LyricText place(float y, Anchor anchor, std::string_view text, float size) const {
    auto placed = LyricText::fitted(painter, text, size * em, max_width());
    placed.corner = gui::Rect::anchored(at(y), anchor, placed.layout.size()).min;
    return placed;
  }
  void plain(float y, Anchor anchor, std::string_view text, float size, gui::Color color) const {
    const auto placed = place(y, anchor, text, size);
    painter.text(placed.corner, placed.layout, color);
  }
  void note(float y, std::string_view text, float points, gui::Color color) const {
    painter.text(at(y), Anchor::center_top, text, points, color, gui::elided(max_width()));
  }
};

void first_line_preview(const Card& card, float y, const song::StageLine& line, const LyricPalette& colors) {
  card.note(y, tr("เนื้อร้องบรรทัดแรก"), 0.26f * card.em, stage_color::grey);
  const auto text = card.place(y + 0.36f, Anchor::center_top, shown_text(line), 0.6f);
  paint_lyric_text(card.painter, text, colors.for_part(line.part));
}

std::string what_follows(const PlayQueue& queue) {
  if (queue.songs.empty()) return std::string(tr("พิมพ์ชื่อเพลงเพื่อเลือกเพลงต่อไป หรือ F5 เพื่อร้องซ้ำ"));
  return fmt::format("{} {}", tr("ถัดไป:"), queue.songs.front().title);
}

}  // namespace

gui::Rect title_line_room(gui::Rect stage) {
  return stage.with_width(std::max(0.62f * stage.width(), 300.0f))
      .with_height(title_inset + 1.6f * title_size(stage));
}

gui::Rect title_line(const gui::Painter& painter, gui::Rect stage, const App& app,
                     std::optional<gui::Rect> cover) {
  constexpr float gap_before_cover = 12;
  const auto& song = app.playing.current->song;
  const Vec2 corner = stage.min + Vec2::splat(title_inset);
  gui::Rect shown = title_line_room(stage);
  if (cover && cover->intersects(shown) && cover->left() - gap_before_cover < shown.right())
    shown = shown.with_right(std::max(cover->left() - gap_before_cover, corner.x));
  // A long title and artist end in an ellipsis at the room's edge, as they do before the cover.
  const auto text = painter.layout(song.artist.empty() ? song.title : song.title + "  —  " + song.artist,
                                   title_size(stage), gui::elided(shown.right() - corner.x));
  const auto room = painter.clipped(shown);
  const Vec2 shadow = Vec2::splat(1.5f);
  room.text(corner + shadow, text, gui::Color::black_alpha(170));
  room.text(corner, text, gui::Color::white_alpha(235));
  // with its shadow, which the lines keep clear of as well
  return gui::Rect::sized(corner, text.size() + shadow).intersect(shown);
}

void intro_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                const LyricPalette& colors) {
  const Card card{painter, box, size};
  const auto& meta = app.playing.current->doc.meta;
  paint_title_text(painter, card.place(-0.2f, Anchor::center_bottom, meta.title, 1.05f), colors);
  card.plain(0.15f, Anchor::center_top, meta.artist, 0.5f, colors.unsung);
  if (meta.key) {
    const auto key = transpose_name(*meta.key, app.synth.transport.key).value_or(*meta.key);
    card.note(0.95f, trf("{}  คีย์ {}", icon::keyboard_music, key), 0.32f * size, stage_color::blue);
  }
  const auto& lines = app.playing.current->timeline.lines;
  if (!lines.empty()) first_line_preview(card, meta.key ? 1.6f : 1.05f, lines.front(), colors);
}

void end_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
              const LyricPalette& colors) {
  const Card card{painter, box, size};
  card.plain(-0.3f, Anchor::center_bottom, tr("จบเพลง"), 1, colors.sung);
  card.plain(0, Anchor::center_top, app.playing.current->doc.meta.title, 0.45f, stage_color::grey);
  card.note(1, what_follows(app.queue), 16, stage_color::light);
}

}  // namespace zov::player::ui
