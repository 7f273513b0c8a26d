// The painted pieces that the bottom bar is built of: its buttons, captions, badges and the camera drawn in
// code.
#pragma once

#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player::ui::bar {

// Glyphs of the icon font that only the bar shows.
namespace glyph {
inline constexpr std::string_view play = "\uE13C";
inline constexpr std::string_view pause = "\uE12E";
inline constexpr std::string_view stop = "\uE167";
inline constexpr std::string_view next = "\uE160";
inline constexpr std::string_view speaker = "\uE1AB";
inline constexpr std::string_view loading = "\uE10A";
inline constexpr std::string_view warning = "\uE193";
inline constexpr std::string_view full_screen = "\uE112";
inline constexpr std::string_view leave_full_screen = "\uE11A";
inline constexpr std::string_view mini = "\uE11C";
inline constexpr std::string_view commands = "\uE09A";
inline constexpr std::string_view score_on = "\uE176";
inline constexpr std::string_view score_off = "\uE2B0";
inline constexpr std::string_view lock = "\uE10B";
inline constexpr std::string_view queue = "\uE2E0";
inline constexpr std::string_view sound_aids = "\uE6BC";
inline constexpr std::string_view singer = "\uE349";
inline constexpr std::string_view guitar = "\uE55F";
inline constexpr std::string_view medley = "\uE55A";
inline constexpr std::string_view remote = "\uE0B9";
inline constexpr std::string_view intermission = "\uE087";
inline constexpr std::string_view drum = "\uE55D";
}  // namespace glyph

inline constexpr gui::Vec2 button_size{32, 36};
inline constexpr float caption_drop = 26;  // below the row's centre line
inline constexpr float caption_size = 9.5f;

// Fills a button's face; gives the colour for the icon on it.
gui::Color paint_bar_button(const gui::Painter& painter, gui::Rect rect, bool hovered, bool active,
                            bool enabled);

gui::Response button(gui::Ui& ui, std::string_view key, gui::Vec2 center, std::string_view face, bool active,
                     bool enabled = true);
// An instrument picture, drawn faint and struck through while its item is off.
gui::Response picture_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, std::string_view picture,
                             bool off, bool highlight);
void caption(gui::Ui& ui, gui::Vec2 center, std::string_view text);
gui::Response record_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);
// "99+" from 100 on.
void count_badge(const gui::Painter& painter, gui::Vec2 center, int count);
std::string badge_text(int count);

// The LED sign's button: a small panel of lit dots.
gui::Response led_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);

// The screen recording's button, whose face is drawn in code.
gui::Response camera_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);
// The planner's: a calendar page.
gui::Response calendar_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);
// The games' button and the tools group's, drawn in code too.
gui::Response gamepad_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);
gui::Response four_squares_button(gui::Ui& ui, std::string_view key, gui::Vec2 center, bool active);

}  // namespace zov::player::ui::bar

namespace zov::player::ui {

// A framed text button, as the bar's pieces look; `hover` is translated here.
gui::Response pill_button(gui::Ui& ui, std::string_view label, std::string_view hover);

}  // namespace zov::player::ui
