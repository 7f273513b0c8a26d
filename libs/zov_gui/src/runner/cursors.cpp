/*
 * Gives the mouse pointer the shape a frame asks for: most shapes come from the system, while the
 * open and the grabbing hand are painted with the GUI's own painter and rasterised in memory. Each
 * cursor is made once and kept, so showing it again only hands it back to SDL.
 */
#include "runner/cursors.h"

#include <array>

#include "zov_gui/draw_list.h"
#include "zov_gui/painter.h"

namespace zov::gui {
namespace {

SDL_SystemCursor system_cursor(Cursor cursor) {
  switch (cursor) {
    case Cursor::pointing_hand: return SDL_SYSTEM_CURSOR_HAND;
    case Cursor::text: return SDL_SYSTEM_CURSOR_IBEAM;
    case Cursor::crosshair: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case Cursor::move: return SDL_SYSTEM_CURSOR_SIZEALL;
    case Cursor::not_allowed: return SDL_SYSTEM_CURSOR_NO;
    case Cursor::resize_horizontal: return SDL_SYSTEM_CURSOR_SIZEWE;
    case Cursor::resize_vertical: return SDL_SYSTEM_CURSOR_SIZENS;
    case Cursor::resize_falling: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case Cursor::resize_rising: return SDL_SYSTEM_CURSOR_SIZENESW;
    // Cursor::hidden ends up here too: a cursor is still made for it, while SDL keeps the pointer
    // invisible.
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

constexpr Vec2 hand_size{24, 24};

void paint_hand(const Painter& painter, bool open) {
  constexpr std::array<float, 4> open_tips{3, 1, 2, 5};
  constexpr std::array<float, 4> knuckles{7, 6, 6, 7};
  constexpr Stroke edge{1, black};
  constexpr Rect palm{{6, 10}, {19, 22}};
  const Rect thumb{{open ? 2.0f : 3.0f, open ? 10.0f : 11.0f}, {9, 19}};
  painter.box(thumb, {2, 2, 0, 6}, white, edge);
  painter.box(palm, Radius::bottom(5), white, edge);
  // Each finger is 4 wide but starts 3 after the last, at 6, 9, 12 and 15, so neighbours overlap
  // by 1 and the fourth ends at the palm's right side, 19.
  for (int i = 0; i < 4; ++i) {
    const float left = palm.left() + 3 * i;
    painter.box({{left, (open ? open_tips : knuckles)[i]}, {left + 4, 13}}, Radius::top(2), white, edge);
  }
  // Painted last, to wipe out the outlines where the fingers and then the thumb run into the palm.
  painter.fill(palm.shrink(1).with_top(12), Radius::bottom(4), white);
  painter.fill({{5, 14}, {8, 17}}, white);
}

// The system has neither an open nor a grabbing hand.
SDL_Cursor* hand_cursor(bool open, Fonts& fonts, float scale) {
  DrawList list;
  paint_hand(Painter(list, fonts), open);
  const auto image =
      rasterise(tessellate(std::array<const DrawList*, 1>{&list}, fonts, hand_size, scale), transparent);
  const auto rgba = image.to_rgba();
  return SDL_CreateColorCursor(surface_of(image.width, image.height, rgba.data()).get(), image.width / 2,
                               image.height / 2);
}

}  // namespace

void Cursors::show(Cursor cursor, Fonts& fonts, float display_scale) {
  // The first cursor shown is compared with the arrow, so a program that starts with the arrow
  // keeps the system's own.
  if (std::exchange(shown_, cursor) == cursor) return;
  SDL_ShowCursor(cursor == Cursor::hidden ? SDL_DISABLE : SDL_ENABLE);
  auto& made = made_[cursor];
  if (!made) {
    const bool is_hand = cursor == Cursor::open_hand || cursor == Cursor::grabbing_hand;
    made.reset(is_hand ? hand_cursor(cursor == Cursor::open_hand, fonts, display_scale)
                       : SDL_CreateSystemCursor(system_cursor(cursor)));
  }
  SDL_SetCursor(made.get());
}

}  // namespace zov::gui
