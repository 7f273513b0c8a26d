/*
 * Shows text and separators in a way that suits the flow they stand in. heading and weak_label
 * only preset a font or a colour for label, which has lay_out choose between one line, wrapping
 * and eliding before it takes any room.
 */
#include "widgets/face.h"

namespace zov::gui {
namespace {

// Below this a wrapped text would be a column of single clusters.
constexpr float narrowest_wrap = 24;
constexpr float separator_thickness = 5;

// An automatic label elides at a stated width, wraps in a column or a wrapping row, and otherwise
// runs on at full length.
Overflow overflow_of(const Label& label, const Flow& flow) {
  if (label.overflow != Overflow::automatic) return label.overflow;
  if (label.width > 0) return Overflow::elide;
  return !flow.is_row() || flow.wrap ? Overflow::wrap : Overflow::extend;
}

TextLayout lay_out(const Ui& ui, std::string_view text, const Label& label) {
  const Flow& flow = ui.flow();
  const Font font = label.font.value_or(ui.style().font);
  // A wrapping row moves a text to its next line before it breaks it.
  const float line = flow.wrap ? flow.bounds.width() + flow.slack : ui.wrap_width() - 2 * entry_indent(ui);
  const float room = label.width > 0 ? label.width : std::max(line, narrowest_wrap);
  const Overflow overflow = overflow_of(label, flow);

  // Most texts fit, and their layout then stays in the cache while a window is resized.
  TextLayout whole = ui.painter().layout(text, font);
  const bool one_row = whole.rows().size() == 1;
  // A text with line breaks of its own has several rows and is laid out again even if it is
  // narrow, so that its alignment applies.
  if (overflow == Overflow::extend || (one_row && whole.width() <= room)) return whole;
  // Only in a column, and without a stated width, do the rows follow the flow's alignment instead
  // of the label's.
  const Align align = label.width > 0 || flow.is_row() ? label.align : flow.align;
  return ui.painter().layout(text, font, overflow == Overflow::wrap ? wrapped(room, align) : elided(room));
}

}  // namespace

Response label(Ui& ui, std::string_view text, const Label& label) {
  const TextLayout layout = lay_out(ui, text, label);
  const float indent = entry_indent(ui);
  // The indent is added on both sides here and taken off again before painting.
  const Vec2 size{std::max(label.width, layout.width()) + 2 * indent, layout.height()};
  const Response response = ui.allocate(size, label.sense);
  const Anchor anchor = anchor_of(label.align, Align::start);
  ui.painter().text(response.rect.shrink({indent, 0}).at(anchor), anchor, layout,
                    label.color.value_or(ui.style().text));
  return response;
}

Response heading(Ui& ui, std::string_view text) {
  return label(ui, text, {.font = ui.style().heading_font});
}

Response weak_label(Ui& ui, std::string_view text) {
  return label(ui, text, {.color = ui.style().weak_text});
}

void separator(Ui& ui) {
  const Stroke stroke = ui.style().separator;
  // In a row the line stands upright and is as tall as the row's least line height; elsewhere it
  // crosses the available width.
  if (ui.flow().is_row()) {
    const Rect rect = ui.take({separator_thickness, ui.flow().least_line_height});
    ui.painter().line(rect.center_top(), rect.center_bottom(), stroke);
  } else {
    const Rect rect = ui.take({ui.available_width(), separator_thickness});
    ui.painter().line(rect.left_center(), rect.right_center(), stroke);
  }
}

}  // namespace zov::gui
