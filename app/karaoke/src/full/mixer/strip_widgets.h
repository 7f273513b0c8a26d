// The small pieces that every strip of the mixer is drawn with: the fader law, the faders with their scales
// and meters, the letter buttons, pills and chips. They keep nothing between frames.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mix/strip_list.h"
#include "ui/kit.h"
#include "zov_gui/value_drag.h"

namespace zov::player::ui::mixer {

// The law of every level fader and meter of the mixer: -60 dB at the bottom, +12 at the top, 0 dB at 25/36.
inline constexpr gui::Law level_law = gui::Law::fader(-60, 12);
// A gain in dB as a place on that law, 0 at the bottom and 1 at the top.
float fader_position(float db);
// "+0.0", "-6.5", or "-∞" at -60 dB and below.
std::string gain_text(float db);
// A typed gain: "-6", "+3.5 dB", "−6" with a minus sign, or "-∞" for -60.
std::optional<double> typed_gain(std::string_view text);

// The master's volume, 0 to 1 with 0.8 at unity, as a gain on the level law's scale, and back. Its top, a
// volume of 1, is +3.9 dB.
float master_gain(float volume);
float master_volume(float db);
float master_top_db();

// How a level fader moves.
struct LevelFader {
  double reset = 0;                                   // where a double click puts it
  double top = 12;                                    // the highest gain that it holds
  double drag_step = 0.1;                             // a drag takes its gains to multiples of this
  std::optional<gui::Modifiers> wheel_fine_modifier;  // held for a fifth of a notch; Ctrl unless given
};
// A level fader of the mixer on the layer's drag core: it follows a drag once the pointer has moved (a press
// alone leaves it), takes 1.25 dB a notch of the wheel and 1 dB an arrow key, a fifth of those with Ctrl (on
// the wheel, with `wheel_fine_modifier` where given), a double click to `reset` and Enter to type a gain.
// Gains at or below -59.5 dB are -60. `db` changes only when the response says `changed()`. It paints
// nothing: paint the face unless `is_typing_value`.
gui::Response level_fader(gui::Ui& ui, gui::Rect rect, gui::Id id, float& db, const LevelFader& fader = {});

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
// fed with linear peaks, placed by the fader's law. It only paints.
struct FaderLook {
  float position = 0;
  float left = 0;
  float right = 0;
  bool hot = false;
  bool muted = false;
  bool meters = true;
  // Left and right are already how much of the bars to light, from 0 to 1, not peaks.
  bool lit_fractions = false;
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

// A label as it fits into `width` points at `size`: whole, or cut at its end with "…". `cut` tells that the
// whole label belongs in the hover text.
struct FittedLabel {
  std::string text;
  bool cut = false;
};
FittedLabel ellipsized(const gui::Painter& painter, std::string_view text, float width, float size);
// A hover text: the one given, or one made with the whole label before it, which only then costs a copy.
struct HoverText {
  std::string made;
  std::string_view given;
  operator std::string_view() const { return made.empty() ? given : std::string_view(made); }
};
// A hover text that begins with the whole label when the control shows it cut.
HoverText with_whole_label(bool cut, std::string_view whole, std::string_view tooltip);

// A text drawn twice, the second time a little to the right, for a bolder look. Its left edge lies on a whole
// point, so that every label comes out equally bold wherever its centre falls.
void bold_text(const gui::Painter& painter, gui::Vec2 centre, std::string_view text, float size,
               gui::Color ink);

// Over a channel strip whose part a recorded stem plays.
void replaced_badge(const gui::Painter& painter, gui::Rect rect);

}  // namespace zov::player::ui::mixer
