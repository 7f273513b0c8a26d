#include "ui/stage/song_cards.h"

#include "app/app.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "music/note_names.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/stage/clear_room.h"
#include "ui/stage/lyrics/cue.h"
#include "ui/stage/lyrics/lyric_text.h"
#include "ui/stage/stage.h"
#include "zov_base/numeric.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace zov::player::ui {
namespace {

using gui::Anchor;
using gui::Vec2;

constexpr float title_inset = 18;

float title_size(gui::Rect stage) {
  return bounded(0.027f * stage.height(), 18, 34);
}

// Centred texts. Sizes, and places below the centre, are in ems of the lyrics; `scale` shrinks the texts that
// have a size of their own alike.
struct Card {
  const gui::Painter& painter;
  gui::Vec2 center;
  float em;
  float max_width;
  float scale = 1;

  Vec2 at(float y) const { return center + Vec2{0, y * em}; }

  LyricText place(float y, Anchor anchor, std::string_view text, float size) const {
    auto placed = LyricText::fitted(painter, text, size * em, max_width);
    placed.corner = gui::Rect::anchored(at(y), anchor, placed.layout.size()).min;
    return placed;
  }
  // In the interface's face, at a size of its own or (`in_ems`) in ems.
  LyricText note(float y, std::string_view text, float points) const {
    return noted(y, text, points * scale);
  }
  LyricText note_in_ems(float y, std::string_view text, float size) const {
    return noted(y, text, size * em);
  }
  LyricText noted(float y, std::string_view text, float points) const {
    LyricText placed{painter.layout(text, points, gui::elided(max_width)), points, {}};
    placed.corner = gui::Rect::anchored(at(y), Anchor::center_top, placed.layout.size()).min;
    return placed;
  }
};

// A text of a card, laid out and placed, and how it is painted.
struct Piece {
  LyricText text;
  std::function<void(const gui::Painter&, const LyricText&)> paint;
};

std::function<void(const gui::Painter&, const LyricText&)> painted_in(gui::Color color) {
  return [color](const gui::Painter& painter, const LyricText& text) {
    painter.text(text.corner, text.layout, color);
  };
}

using CardPieces = std::vector<Piece> (*)(const Card&, const App&, const LyricPalette&);

// Centred in the box, unless a text of it would meet what stands on the stage or leave the room the stage
// has: then it shrinks alike into the room left below, above or beside what it meets, as near the box's
// centre as that room lets it. It stays on the box's middle line, as a card is read: beside the title it
// would stand off to one side, with the title on its line.
std::vector<gui::Rect> paint_card(const gui::Painter& painter, gui::Rect box, float size,
                                  const CardRoom& room, const App& app, const LyricPalette& colors,
                                  CardPieces pieces) {
  constexpr float edge = 32;  // of the stage's sides, as the lyric lines keep
  constexpr float spare = 1;  // for the letters' rounding at a smaller size
  const Card whole{painter, box.center(), size, box.width() - 80};
  auto shown = pieces(whole, app, colors);
  gui::Rect block = gui::Rect::nothing();
  for (const Piece& piece : shown) block = block.unite(piece.text.rect());
  const gui::Rect bounds = room.bounds.intersect(box.shrink({edge, 0}));
  const bool meets =
      std::ranges::any_of(room.clear_of, [&](gui::Rect thing) { return thing.intersects(block); });
  if (meets || !bounds.contains(block)) {
    const gui::Rect clear = room_clear_of(bounds, block, room.clear_of, box.center().x).shrink(spare);
    if (const auto fit = fit_block(block, clear, whole.center)) {
      const Card smaller{painter, fit->at(whole.center), size * fit->kept, whole.max_width * fit->kept,
                         fit->kept};
      shown = pieces(smaller, app, colors);
    }
  }
  std::vector<gui::Rect> placed;
  for (const Piece& piece : shown) {
    piece.paint(painter, piece.text);
    placed.push_back(piece.text.rect());
  }
  return placed;
}

std::vector<Piece> first_line_preview(const Card& card, float y, const song::StageLine& line,
                                      const LyricPalette& colors) {
  std::vector<Piece> pieces;
  pieces.push_back({card.note_in_ems(y, tr("เนื้อร้องบรรทัดแรก"), 0.26f), painted_in(stage_color::grey)});
  const auto part = colors.for_part(line.part);
  pieces.push_back({card.place(y + 0.36f, Anchor::center_top, shown_text(line), 0.6f),
                    [part](const gui::Painter& painter, const LyricText& text) {
                      paint_lyric_text(painter, text, part);
                    }});
  return pieces;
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

namespace {

std::vector<Piece> intro_pieces(const Card& card, const App& app, const LyricPalette& colors) {
  const auto& meta = app.playing.current->doc.meta;
  std::vector<Piece> pieces;
  pieces.push_back({card.place(-0.2f, Anchor::center_bottom, meta.title, 1.05f),
                    [&colors](const gui::Painter& painter, const LyricText& text) {
                      paint_title_text(painter, text, colors);
                    }});
  pieces.push_back({card.place(0.15f, Anchor::center_top, meta.artist, 0.5f), painted_in(colors.unsung)});
  if (meta.key) {
    const auto key = transpose_name(*meta.key, app.synth.transport.key).value_or(*meta.key);
    pieces.push_back({card.note_in_ems(0.95f, trf("{}  คีย์ {}", icon::keyboard_music, key), 0.32f),
                      painted_in(stage_color::blue)});
  }
  const auto& lines = app.playing.current->timeline.lines;
  if (!lines.empty())
    std::ranges::move(first_line_preview(card, meta.key ? 1.6f : 1.05f, lines.front(), colors),
                      std::back_inserter(pieces));
  return pieces;
}

std::vector<Piece> end_pieces(const Card& card, const App& app, const LyricPalette& colors) {
  std::vector<Piece> pieces;
  pieces.push_back({card.place(-0.3f, Anchor::center_bottom, tr("จบเพลง"), 1), painted_in(colors.sung)});
  pieces.push_back({card.place(0, Anchor::center_top, app.playing.current->doc.meta.title, 0.45f),
                    painted_in(stage_color::grey)});
  pieces.push_back({card.note(1, what_follows(app.queue), 16), painted_in(stage_color::light)});
  return pieces;
}

}  // namespace

std::vector<gui::Rect> intro_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                                  const LyricPalette& colors, const CardRoom& room) {
  return paint_card(painter, box, size, room, app, colors, intro_pieces);
}

std::vector<gui::Rect> end_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                                const LyricPalette& colors, const CardRoom& room) {
  return paint_card(painter, box, size, room, app, colors, end_pieces);
}

}  // namespace zov::player::ui
