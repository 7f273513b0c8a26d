// The small pieces that every strip of the mixer is drawn with: the fader law, the faders with their scales
// and meters, the letter buttons, pills and chips. They keep nothing between frames.
#pragma once

#include <string>
#include <string_view>

#include "mix/strip_list.h"
#include "ui/kit.h"

namespace zov::player::ui::mixer {

// A gain in dB as a place on a fader, 0 at the bottom and 1 at the top: 0 dB sits at 25/36.
float fader_position(float db);
// The other way, with no rounding.
float fader_db(float position);
// A drag's gain: -60 at or below -59.5, else to the nearest 0.1 dB.
float rounded_fader_db(float position);
// "+0.0", "-6.5", or "-∞" at -60 dB and below.
std::string gain_text(float db);

// A studio stem song is loaded, and no painted song plays.
bool studio_song(const App& app);
bool painted_song(const App& app);

// Colours of the palette that strips share.
gui::Color dark_ink();          // outlines
gui::Color strip_fill();        // a strip's background
gui::Color button_fill();       // an idle button or value box
gui::Color boosted(Rgba tint);  // more saturated, its brightest channel 200
gui::Color boosted(gui::Color colour);
gui::Color from_rgba(Rgba tint);
gui::Color text_on(gui::Color fill);  // near black on a bright fill, white otherwise

// The fader face of the channel strips: groove, scale, level fill, knob and, with meters, two level bars
// fed with linear peaks. It only paints.
struct FaderLook {
  float position = 0;
  float left = 0;
  float right = 0;
  bool hot = false;
  bool muted = false;
  bool meters = true;
};
void paint_fader(const gui::Painter& painter, gui::Rect rect, const FaderLook& look);

// The fader face of the stem and master strips.
void fader_meter(const gui::Painter& painter, gui::Rect rect, const FaderLook& look);

// Two level bars with their green, yellow and red segments, fed with a place from 0 to 1.
void paint_meter_bar(const gui::Painter& painter, gui::Rect bar, float fraction, gui::Color empty);

// "S" for "headphone", else "M".
gui::Response letter_button(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view icon, bool active,
                            gui::Color active_color);
// Texts are shown as given: translate them first.
gui::Response toggle_pill(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view text, bool active,
                          std::string_view tooltip);
std::string_view settings_caption(float width);
// The stem strips' button. A release over it counts as a click too.
bool pill_button(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view text, bool active,
                 gui::Color active_color, std::string_view tooltip);
// The header's on/off pill.
bool pill_switch(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view label, bool on,
                 std::string_view tooltip);
// A pill of the genre row and of the stage layouts: a glow and green while on.
bool genre_pill(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view label, bool on,
                std::string_view tooltip, gui::Response* response = nullptr);
// A button laid out in the row.
bool choice_chip(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip);
// A chip 16 points high at (x, y); x moves past it.
bool small_chip(gui::Ui& ui, float& x, float y, std::string_view label, bool selected,
                std::string_view tooltip);

// A text drawn twice, the second time a little to the right, for a bolder look. Its left edge lies on a whole
// point, so that every label comes out equally bold wherever its centre falls.
void bold_text(const gui::Painter& painter, gui::Vec2 centre, std::string_view text, float size,
               gui::Color ink);

// Over a channel strip whose part a recorded stem plays.
void replaced_badge(const gui::Painter& painter, gui::Rect rect);

// The wheel's move over a hovered control, in points, taken so that the strip list stays still.
float take_wheel(gui::Ui& ui, const gui::Response& response);

}  // namespace zov::player::ui::mixer
