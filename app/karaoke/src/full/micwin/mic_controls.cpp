/*
 * Draws the microphone window's building blocks: chips and switches, a folding section, slider
 * rows and a level meter. The controls are drawn anew each frame and report a click or change by
 * returning true; what follows is up to the caller, except that param_slider reads and writes the
 * shared microphone state itself. A section's fold is kept in the context under its id. Sliders
 * pass through slider_row, which paints its rail with Rail and keeps values in range.
 */
#include "full/micwin/mic_controls.h"

#include <cmath>

#include "full/micwin/mic_ids.h"
#include "ui/kit.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player::ui::micwin {
namespace {

// Premultiplied: the channels are already scaled by the alpha of 92 (about 36 percent), so none of
// them may exceed 92.
constexpr gui::Color chosen_fill = gui::Color::premultiplied(17, 77, 41, 92);
constexpr gui::Color yellow = gui::Color::hex(0xFFD23F);

// A function and not a constant, because the palette can be light or dark when it is asked.
gui::Color chosen_text() {
  return palette().light ? gui::Color::hex(0x056B2F) : gui::Color::hex(0xD2FFE4);
}

// Selected and unselected differ in colours alone. The stroke is 1.5 in both, so a chip keeps its
// size when it is switched. Without a font the button uses its own.
gui::Button chip_look(bool selected, std::optional<gui::Font> font, gui::Vec2 min_size,
                      std::string_view tooltip) {
  const Palette& colors = palette();
  return {.font = font,
          .color = selected ? chosen_text() : colors.text,
          .fill = selected ? chosen_fill : colors.raised,
          .stroke = gui::Stroke{1.5f, selected ? green : colors.line},
          .min_size = min_size,
          .tooltip = tooltip};
}

// The groove and handle of a slider, filled in the row's own colour.
struct Rail {
  gui::Color accent;

  void operator()(const gui::Ui& ui, const gui::Response& rail, float knob_x) const {
    const Palette& colors = palette();
    const gui::Painter& painter = ui.painter();
    rail.cursor(gui::Cursor::pointing_hand);
    const gui::Rect groove = rail.rect.place({rail.rect.width() - 4, 7}, gui::Anchor::center);
    painter.box(groove, 1, colors.ink, {1, colors.line});
    // Shrunk by 1 to stay inside the groove's border; it ends at the knob's centre, where the knob
    // painted afterwards hides the edge.
    painter.fill(groove.shrink(1).with_right(knob_x), accent);
    // `held` keeps the highlight while a drag takes the pointer off the rail.
    const bool hot = rail.hovered() || rail.held();
    const gui::Rect knob = gui::Rect::centered({knob_x, rail.rect.center().y}, {14, 20});
    painter.box(knob, 2, mix(colors.raised, accent, hot ? 0.3f : 0.0f),
                hot ? gui::Stroke{2, accent} : gui::Stroke{1.5f, colors.text});
  }
};

}  // namespace

// Shows text and hover text as they stand, unlike switch_button, which translates both.
bool chip(gui::Ui& ui, bool selected, std::string_view text, std::string_view tooltip, float min_width,
          float min_height) {
  return gui::button(ui, text, chip_look(selected, 12.5f, {min_width, min_height}, tooltip)).clicked();
}

bool switch_button(gui::Ui& ui, bool lit, std::string_view text, std::string_view tooltip) {
  return gui::button(ui, tr(text), chip_look(lit, std::nullopt, {84, 24}, tr(tooltip))).clicked();
}

void section(gui::Ui& ui, gui::Id id, std::string_view title, std::span<const gui::Color> dots,
             gui::Body body) {
  // A reference to the kept flag, so flipping it below lasts into later frames. Two sections with
  // the same id would fold together.
  bool& closed = kept::section_closed.with(id).at(ui.ctx());
  const gui::Response header = ui.allocate({ui.available_width(), 26}, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  if (header.hovered()) painter.fill(header.rect, 4, colors.raised);
  float x = header.rect.left() + 4;
  const float y = header.rect.center().y;
  painter.text({x, y}, gui::Anchor::left_center, closed ? "▸" : "▾", 12, colors.dim);
  x += 18;
  // Each dot starts where the one before it ended, and the title follows the last. Without dots
  // the title stands right behind the arrow, 22 points from the left.
  for (const gui::Color dot : dots) x = painter.text({x, y}, gui::Anchor::left_center, "● ", 14, dot).right();
  painter.text({x, y}, gui::Anchor::left_center, tr(title), 14, colors.text);
  // Flipped before the body is drawn, so the content reacts in this frame; the arrow, painted
  // above, turns in the next.
  if (header.clicked()) closed = !closed;
  if (!closed) body(ui);
}

bool slider_row(gui::Ui& ui, std::string_view label, std::string_view tooltip, float& value, float min,
                float max, SliderText text, std::optional<gui::Color> accent) {
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    if (accent) {
      row.painter().fill(row.allocate({4, 16}).rect, 1, *accent);
    } else {
      row.space(8);
    }
    (void)gui::label(row, tr(label), {.font = 12.5f, .color = palette().text, .width = 96})
        .tooltip(tr(tooltip));
    // The slider works on a double, so the caller's float is copied and written back only after
    // the checks below.
    double wide = value;
    const Rail rail{accent.value_or(palette().accent)};
    const gui::Number number{.format = [&](double shown) { return text.format(static_cast<float>(shown)); },
                             .parse = [&](std::string_view typed) -> std::optional<double> {
                               const auto parsed = slider_parse(text.unit, typed);
                               if (!parsed) return std::nullopt;
                               return *parsed;
                             },
                             .width = 168,
                             .paint_rail = rail};
    const gui::Response response = gui::slider(row, wide, min, max, number);
    (void)response.tooltip(tr(tooltip));
    if (!response.changed()) return;
    // NaN is caught first because std::clamp would let it through. Clamping comes after the cast
    // to float, so rounding cannot carry the value past an end: 1.2 in a range of 0 to 1 becomes
    // 1.
    const float next = std::isnan(wide) ? min : std::clamp(static_cast<float>(wide), min, max);
    // Pulling on past an end yields the same value again and is not reported as a change.
    if (next == value) return;
    value = next;
    changed = true;
  });
  return changed;
}

bool param_slider(gui::Ui& ui, synth::MicShared& mic, std::size_t strip, synth::MicParam which,
                  std::string_view label, std::string_view tooltip) {
  using enum synth::MicParam;
  std::optional<gui::Color> accent;
  // Parameters of one effect share a colour. The rest leave accent empty, and slider_row then uses
  // the palette's accent and no bar.
  switch (which) {
    case echo_time:
    case echo_feedback:
    case echo: accent = gui::Color::hex(0xFB923C); break;
    case compressor: accent = gui::Color::hex(0xFBBF24); break;
    case reverb:
    case room: accent = gui::Color::hex(0xA78BFA); break;
    case doubler: accent = gui::Color::hex(0x2DD4BF); break;
    case tune_speed:
    case tune_amount: accent = gui::Color::hex(0xE879F9); break;
    default: break;
  }
  // The parameter's number is the index, so the table must stay in the order of the enum.
  const auto& spec = synth::mic_param_specs[static_cast<std::size_t>(which)];
  // Read afresh each frame, so a change made elsewhere shows; written back only when the user
  // moved the slider.
  float value = mic.param(strip, which);
  if (!slider_row(ui, label, tooltip, value, spec.min, spec.max, percent_text, accent)) return false;
  mic.set_param(strip, which, value);
  return true;
}

// Maps -48 dB to 0 and +6 dB to 1, a span of 54. A level of 1 is 0 dB and gives 48 / 54 = 0.889;
// 0.5 is about -6 dB and gives 0.778. The result can exceed 1.
float meter_fraction(float level) {
  // Written as a negation so that NaN also gives 0. It keeps zero and negative levels away from
  // the logarithm.
  if (!(level > 0.00001f)) return 0;
  return std::max((20 * std::log10(level) + 48) / 54, 0.0f);
}

void paint_level(const gui::Painter& painter, gui::Rect bar, float level) {
  const Palette& colors = palette();
  painter.fill(bar, 3, colors.ink);
  const float x = meter_fraction(level);
  // Above +6 dB, a level of about 2, the bar is full; without this it would be painted past its
  // right edge.
  if (x > 1) return painter.fill(bar, 3, colors.danger);
  if (x <= 0) return;
  // 0.889 is 0 dB and 0.667 is -12 dB (36 / 54): green up to -12, yellow up to 0, the danger
  // colour above.
  const gui::Color color = x > 0.889f ? colors.danger : x > 0.667f ? yellow : green;
  painter.fill(bar.with_right(bar.left() + bar.width() * x), 3, color);
}

}  // namespace zov::player::ui::micwin
