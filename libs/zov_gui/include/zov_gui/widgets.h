// The stock widgets. What an option leaves unset comes from the style.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

enum class Overflow : std::uint8_t {
  automatic,  // wraps in a column and in a wrapping row, extends in a plain row
  wrap,
  extend,
  elide,
};

struct Label {
  std::optional<Font> font = {};
  std::optional<Color> color = {};
  Overflow overflow = Overflow::automatic;
  float width = 0;             // takes exactly this width, and elides unless told to wrap
  Align align = Align::start;  // within `width`
  Sense sense = Sense::hover;
};

Response label(Ui& ui, std::string_view text, const Label& label = {});
inline Response label(Ui& ui, std::string_view text, Font font, Color color) {
  return label(ui, text, {.font = font, .color = color});
}
Response heading(Ui& ui, std::string_view text);
Response weak_label(Ui& ui, std::string_view text);

// Across a column, or upright in a row.
void separator(Ui& ui);

struct Button {
  std::optional<Font> font = {};
  std::optional<Color> color = {};  // of the text
  std::optional<Color> fill = {};   // shaded a little when hovered or pressed
  std::optional<Stroke> stroke = {};
  std::optional<float> radius = {};
  Vec2 min_size = {};
  float max_width = infinity;  // a longer text is elided
  std::optional<Align> align = {};
  std::string_view shortcut = {};  // at the right end, small and weak
  std::string_view tooltip = {};
  bool enabled = true;
  bool selected = false;
  bool small = false;
  bool flat = false;  // no face until it is hovered
  bool keep_menu_open = false;
  Sense sense = Sense::click;
};

// In a menu it is an entry: flat, as wide as the menu, and a click closes the menu.
Response button(Ui& ui, std::string_view text, const Button& button = {});

// A flat button that is lit while selected.
Response selectable(Ui& ui, std::string_view text, bool selected, Button button = {});

// A click on what shows `value` lit makes `current` so.
template <class T>
Response choose_on_click(Response response, T& current, const std::type_identity_t<T>& value) {
  if (response.clicked() && current != value) {
    current = value;
    response.mark_changed();
  }
  return response;
}

// Lit while `current` is `value`; a click makes it so.
template <class T>
Response choice(Ui& ui, std::string_view text, T& current, const std::type_identity_t<T>& value,
                const Button& button = {}) {
  return choose_on_click(selectable(ui, text, current == value, button), current, value);
}

Response checkbox(Ui& ui, std::string_view text, bool& checked, const Label& label = {});

struct Collapsing {
  Id name = {};  // the title unless given; give one when the title changes
  bool open_at_first = false;
  std::optional<Font> font = {};
  std::optional<Color> color = {};
};

// Gives the header's response.
Response collapsing(Ui& ui, std::string_view title, const Collapsing& collapsing, Body body);
inline Response collapsing(Ui& ui, std::string_view title, Body body) {
  return collapsing(ui, title, {}, body);
}

struct Combo {
  float width = 0;  // exactly; otherwise the style's, or more for a long text
  float max_height = 320;
  std::optional<Font> font = {};
  std::optional<Color> color = {};
  bool stay_open = false;  // otherwise a click on any row, stock or painted, closes the list
};

// Shows `text`; `rows` fills the list while it is open.
Response combo_box(Ui& ui, Id name, std::string_view text, const Combo& combo, Body rows);
// The least exact width at which a combo box shows `text` whole beside its mark.
float combo_width_for(const Ui& ui, std::string_view text, std::optional<Font> font = {});
inline Response combo_box(Ui& ui, Id name, std::string_view text, Body rows) {
  return combo_box(ui, name, text, {}, rows);
}

struct Progress {
  float width = 0;  // all there is unless given
  float height = 0;
  std::string_view text = {};
  std::optional<Color> fill = {};
};

Response progress_bar(Ui& ui, float fraction, const Progress& progress = {});
Response spinner(Ui& ui, float size = 0, std::optional<Color> color = {});
Response image(Ui& ui, const Texture& texture, Vec2 size, Sense sense = Sense::hover);

}  // namespace zov::gui
