/*
 * Draws the building blocks of the settings cards anew on each call and answers at once, by the
 * returned bool, whether the user clicked or changed something. Nothing is kept here between
 * calls: the value belongs to the caller, who passes it by reference or as `selected` and acts on
 * the answer. Headings and setting rows pass their texts through tr, and dim lines then go through
 * dim_text, which keeps key names unbroken. The text of big_button, note_line and clipped_text is
 * drawn as given, so any translation is the caller's to do. Colours are read from palette() at
 * each call.
 */
#include "full/settings/settings_controls.h"

#include <algorithm>
#include <array>
#include <string>

#include "full/settings/settings_model.h"
#include "ui/kit.h"
#include "zov_gui/color_picker.h"

namespace zov::player::ui::settings {
namespace {

// A key's name, such as "Ctrl Shift M", is one word to the line breaker: a wrapped line breaks before it or
// after it, never inside it.
std::string keys_kept_whole(std::string_view text) {
  static constexpr std::array<std::string_view, 3> modifiers{"Ctrl", "Shift", "Alt"};
  std::string kept;
  // Each joined modifier grows the text by one byte, since the no-break space takes two bytes in
  // UTF-8 where the plain space took one. The spare 8 bytes cover eight of them without a second
  // allocation.
  kept.reserve(text.size() + 8);
  std::size_t at = 0;
  while (at < text.size()) {
    // A modifier counts only at the start, after a space or after "(", so the same letters inside
    // a longer word are left alone. The test of `at == 0` comes first because it guards the read
    // of text[at - 1].
    const bool word_starts = at == 0 || text[at - 1] == ' ' || text[at - 1] == '(';
    const auto modifier = std::ranges::find_if(modifiers, [&](std::string_view word) {
      const std::string_view rest = text.substr(at);
      // The size test keeps both index reads inside the text. A modifier followed by two spaces,
      // or by nothing more, stays as it is: a double space separates keys rather than joining
      // them.
      return rest.starts_with(word) && rest.size() > word.size() + 1 && rest[word.size()] == ' ' &&
             rest[word.size() + 1] != ' ';
    });
    if (word_starts && modifier != modifiers.end()) {
      kept += *modifier;
      kept += "\u00A0";
      // Steps over the modifier and its space, so the next word is tested as a word start in its
      // turn. "Ctrl Shift M" goes from 0 to 5 to 11 and comes out as one unbroken word, while in
      // "Ctrl ← →" only the first space is joined.
      at += modifier->size() + 1;
    } else {
      kept += text[at++];
    }
  }
  return kept;
}

// Dim and wrapped, with its key names whole.
void dim_text(gui::Ui& ui, std::string_view text, float size) {
  // Expects text that is already translated, because the key names must be joined in the words
  // that are finally shown.
  gui::label(ui, keys_kept_whole(text),
             {.font = size, .color = palette().dim, .overflow = gui::Overflow::wrap});
}

}  // namespace

void card(gui::Ui& ui, gui::Body body) {
  // The outline is a see-through black on a light palette and a see-through white on a dark one,
  // so it stands out from the fill on both.
  const gui::Color outline = palette().light ? gui::Color::black_alpha(40) : gui::Color::white_alpha(60);
  ui.frame(
      {.padding = {16, 16, 14, 14}, .fill = palette().raised, .stroke = {1, outline}, .fill_width = true},
      body);
  ui.space(8);
}

void card_header(gui::Ui& ui, std::string_view icon, std::string_view title, std::string_view hint) {
  ui.row([&](gui::Ui& row) {
    // take reserves the place in the row and moves the layout on; the bar is then painted into
    // that place, and the label follows it.
    row.painter().fill(row.take({4, 20}), 2, palette().accent);
    gui::label(row, with_icon(icon, tr(title)), gui::bold(15.5f), palette().text);
  });
  if (!hint.empty()) {
    dim_text(ui, tr(hint), 12);
  }
  ui.space(2);
  ui.painter().fill(ui.take({ui.available_width(), 1}), veil(40, 26));
  ui.space(4);
}

void sub_heading(gui::Ui& ui, std::string_view title, std::string_view text) {
  ui.space(10);
  gui::label(ui, tr(title), 13.5f, palette().accent);
  dim_text(ui, tr(text), 12);
  ui.space(6);
}

void small_heading(gui::Ui& ui, std::string_view text) {
  ui.space(8);
  gui::label(ui, tr(text), 12.5f, palette().dim);
  ui.space(2);
}

void section_heading(gui::Ui& ui, std::string_view title, std::string_view description) {
  gui::label(ui, tr(title), 18, palette().text);
  dim_text(ui, tr(description), 12.5f);
  ui.space(4);
}

void note(gui::Ui& ui, std::string_view text, float size) {
  dim_text(ui, tr(text), size);
}

// The label column is given its width first and the control is laid out in what remains. In 700
// points the label gets 360. In 500 it would get 160 but is held at 200, so the control has less
// than its 340 and wrapping_row lets its parts go on to another line.
void setting_row(gui::Ui& ui, std::string_view label, std::string_view description, gui::Body control,
                 bool enabled) {
  ui.enabled_if(enabled, [&](gui::Ui& part) {
    part.row([&](gui::Ui& row) {
      // The control keeps 340 points: a 260-point device list stands beside its scan button.
      const float width = std::max(row.available_width() - 340, 200.0f);
      row.column({.width = width, .spacing = 2}, [&](gui::Ui& left) {
        gui::label(left, tr(label), {.color = palette().text, .overflow = gui::Overflow::wrap});
        if (!description.empty()) {
          dim_text(left, tr(description), 12);
        }
      });
      row.wrapping_row(control);
    });
  });
}

bool switch_row(gui::Ui& ui, std::string_view label, std::string_view description, bool& on,
                std::string_view hover) {
  // Set from inside the control's body, which setting_row runs before it returns, so the answer
  // belongs to this same call.
  bool flipped = false;
  setting_row(ui, label, description, [&](gui::Ui& row) {
    const gui::Response response = toggle_switch(row, on);
    if (!hover.empty()) response.tooltip(tr(hover));
    flipped = response.changed();
  });
  return flipped;
}

void fitted_text(const gui::Painter& painter, gui::Vec2 left_center, std::string_view text, float size,
                 float room, gui::Color color) {
  const float width = painter.layout(text, size).size().x;
  // A little under the measured fit, for the rounding of glyph places.
  const float fitted = width > room ? std::max(0.96f * size * room / width, 7.0f) : size;
  // The floor of 7 can leave a very long line still too wide, so painting is clipped to the room,
  // 20 points above and below the centre line.
  painter.clipped(gui::Rect::between(left_center - gui::Vec2{0, 20}, left_center + gui::Vec2{room, 20}))
      .text(left_center, gui::Anchor::left_center, text, fitted, color);
}

gui::Color chosen_text() {
  return palette().light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228);
}

bool choice_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view hover) {
  // Both looks have the same minimum size and stroke width and differ only in colours, so choosing
  // a button does not move its neighbours.
  const gui::Button look = selected ? gui::Button{.color = chosen_text(),
                                                  .fill = on_tint,
                                                  .stroke = gui::Stroke{1.5f, on_green},
                                                  .min_size = {84, 30},
                                                  .tooltip = tr(hover)}
                                    : gui::Button{.color = palette().text,
                                                  .fill = palette().raised,
                                                  .stroke = gui::Stroke{1.5f, palette().line},
                                                  .min_size = {84, 30},
                                                  .tooltip = tr(hover)};
  return gui::button(ui, tr(text), look).clicked();
}

bool toggle_chip(gui::Ui& ui, bool selected, std::string_view text, std::string_view hover) {
  // At the text size of the page's rows, not the smaller one of the toolkit's chips.
  return gui::chip(ui, tr(text), selected,
                   {.font = ui.style().font, .min_size = {72, 28}, .tooltip = tr(hover)})
      .clicked();
}

namespace {

// Black on a bright accent, else white.
gui::Color on_accent() {
  const gui::Color accent = palette().accent;
  // The weights add up to 1, so the result keeps the 0 to 255 range of the channels. A yellow of
  // (255, 210, 63) gives about 209 and takes black text; a navy of (0, 0, 128) gives about 9 and
  // takes white.
  const float luminance = 0.2126f * accent.r + 0.7152f * accent.g + 0.0722f * accent.b;
  return luminance > 118 ? gui::Color::rgb(0, 0, 0) : gui::Color::rgb(255, 255, 255);
}

}  // namespace

bool big_button(gui::Ui& ui, std::string_view text, Tone tone, bool enabled, std::string_view hover,
                gui::Vec2 min_size) {
  // The tone fills in the three colours left open here. A new Tone needs its own case below, or
  // the button is drawn with the toolkit's defaults.
  gui::Button look{
      .font = 14, .min_size = min_size, .tooltip = hover.empty() ? hover : tr(hover), .enabled = enabled};
  switch (tone) {
    case Tone::accent:
      look.color = on_accent();
      look.fill = palette().accent;
      look.stroke = gui::Stroke{1.5f, palette().accent};
      break;
    case Tone::plain:
      look.color = palette().text;
      look.fill = palette().raised;
      look.stroke = gui::Stroke{1.5f, palette().accent};
      break;
    case Tone::danger:
      look.color = palette().danger;
      look.fill = palette().raised;
      look.stroke = gui::Stroke{1.5f, palette().danger};
      break;
    case Tone::danger_fill:
      look.color = gui::Color::rgb(255, 255, 255);
      look.fill = palette().danger;
      look.stroke = gui::Stroke{1.5f, palette().accent};
      break;
  }
  return gui::button(ui, text, look).clicked();
}

bool icon_button(gui::Ui& ui, std::string_view icon, std::string_view hover, bool enabled) {
  return gui::button(ui, icon, {.font = 15, .min_size = {30, 28}, .tooltip = tr(hover), .enabled = enabled})
      .clicked();
}

bool colour_choice(gui::Ui& ui, std::string_view id, Rgb& rgb) {
  bool changed = false;
  // The combo box inside has the fixed id "named", so this scope is what keeps two colour choices
  // on one page apart. Each call on a page needs a different `id`.
  ui.scope(gui::Id(id), [&](gui::Ui& scope) {
    scope.row([&](gui::Ui& row) {
      changed |= gui::color_button(row, rgb).tooltip(tr("กดเพื่อเลือกสีอื่นจากแผงสี")).changed();
      // Looked up after the colour button has run, so a colour just picked there is named at once.
      // A colour that matches no entry exactly is shown as one picked by the user.
      const NamedColour* named = colour_named(rgb);
      const std::string_view shown = named ? tr(named->name) : tr("สีที่เลือกเอง");
      gui::combo_box(row, "named", shown, {.width = 150}, [&](gui::Ui& list) {
        for (const NamedColour& entry : named_colours()) {
          list.row([&](gui::Ui& line) {
            const gui::Rect swatch = line.take({16, 16});
            line.painter().fill(swatch, 0, to_color(entry.rgb));
            // Without the outline a swatch close to the colour of the list behind it could not be
            // seen.
            line.painter().outline(swatch, 0, {1, palette().line});
            if (gui::selectable(line, tr(entry.name), entry.rgb == rgb).clicked()) {
              rgb = entry.rgb;
              changed = true;
            }
          });
        }
      });
    });
  });
  return changed;
}

void note_line(gui::Ui& ui, std::string_view text, gui::Color dot) {
  ui.row([&](gui::Ui& row) {
    const gui::Rect place = row.take({8, 8});
    row.painter().disc(place.center(), 4, dot);
    // The text turns red by comparing colours, so a caller who wants a red line must pass
    // palette().danger itself, not another red.
    gui::label(row, text,
               {.font = 12,
                .color = dot == palette().danger ? palette().danger : palette().dim,
                .overflow = gui::Overflow::wrap});
  });
}

void clipped_text(gui::Ui& ui, std::string_view text) {
  gui::label(
      ui, text,
      {.font = 12, .color = palette().text, .overflow = gui::Overflow::elide, .width = ui.available_width()})
      .tooltip(text);
}

void song_count_card(gui::Ui& ui, std::size_t count) {
  // The height is fixed at 66: the number hangs from the top edge and the caption stands on the
  // bottom edge, each placed on its own, so a larger font for either needs a taller card.
  const gui::Rect rect = ui.take({ui.available_width(), 66});
  const gui::Painter& painter = ui.painter();
  painter.fill(rect, 0, palette().raised);
  painter.text(rect.left_top() + gui::Vec2{16, 14}, gui::Anchor::left_top, std::to_string(count), 22,
               palette().text);
  painter.text(rect.left_bottom() + gui::Vec2{16, -12}, gui::Anchor::left_bottom, tr("เพลงทั้งหมด"), 12,
               palette().dim);
}

}  // namespace zov::player::ui::settings
