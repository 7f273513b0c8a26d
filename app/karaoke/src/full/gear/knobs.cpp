/*
 * Draws an amp-style plate and runs the controls on it. `plate` takes its height from the picture,
 * splits the width into equal columns and hands each control to the function for its kind. Knobs
 * write through their value pointer and report a change, while toggles and jewels only report the
 * click and leave `on` for the caller to flip. Sizes follow `s`, a unit derived from the plate, so
 * the parts scale together, and input areas work even when a picture is absent.
 */
#include "full/gear/knobs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "zov_gui/value_drag.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::knobs {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr gui::Color ink = gui::Color::rgb(24, 24, 26);
constexpr float full_drag = 160;  // points of drag across the whole range
constexpr float fine_drag = 700;  // with Shift held

gui::Vec2 at_angle(gui::Vec2 center, float angle, float radius) {
  return {center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius};
}

// Eleven ticks run from 135 to 405 degrees in steps of 27. With y pointing down that is from lower
// left over the top to lower right, the same 270-degree sweep that `knob_frame` uses, so the two
// must change together.
void draw_scale(const gui::Painter& painter, gui::Vec2 center, float s) {
  for (int i = 0; i <= 10; ++i) {
    const float angle = (135.0f + float(i) * 27.0f) * pi / 180;
    const bool major = i == 0 || i == 5 || i == 10;
    painter.line(at_angle(center, angle, 0.6f * s), at_angle(center, angle, major ? 0.72f * s : 0.67f * s),
                 {major ? 1.4f : 1.0f, ink});
  }
}

void draw_bubble(const gui::Painter& painter, gui::Vec2 center, std::string_view text) {
  const gui::TextLayout layout = painter.layout(text, 11);
  const gui::Rect box = gui::Rect::centered(center, layout.size()).expand({4, 2});
  painter.fill(box, 3, gui::black.with_alpha(210));
  painter.text(center, gui::Anchor::center, layout, gui::white);
}

bool knob(gui::Ui& ui, const gear::GearPictures& pictures, gui::Id id, const PlateControl& control,
          gui::Vec2 center, float s) {
  const gui::Painter& painter = ui.painter();
  draw_scale(painter, center, s);
  // The drag works on a double copy. A control without a value pointer still draws and answers the
  // pointer, but shows its minimum and never reports a change.
  double value = control.value ? double(*control.value) : 0;
  // For a range of 1200 cents, 160 points of drag make 7.5 cents a point. With Shift the factor
  // 160 / 700 stretches the full range to 700 points, about 1.7 cents a point.
  const gui::ValueDrag drag{
      .law = gui::Law::linear(control.min, std::max(control.max, control.min)),
      .axis = gui::DragAxis::vertical,
      .grab = gui::Grab::relative,
      .travel = full_drag,
      .reset = control.default_value,
      .fine = full_drag / fine_drag,
      .fine_modifier = gui::shift,
      .takes_keys = false,  // turned by the pointer alone
  };
  const gui::Rect sense = gui::Rect::centered(center, gui::Vec2::splat(1.1f * s));
  const gui::Response response = gui::value_drag(ui, sense, id, value, drag);
  const bool changed = response.changed() && control.value != nullptr;
  if (changed) *control.value = float(value);

  // Read after the write above, so the picture, bubble and tooltip show this frame's new value.
  const float shown = control.value ? *control.value : control.min;
  const float r = plate_position(shown, control.min, control.max);
  painter.disc({center.x + 0.05f * s, center.y + 0.1f * s}, 0.5f * s, gui::black.with_alpha(70));
  gear::draw_frame(painter, pictures, "amp_knobs", gui::Rect::centered(center, gui::Vec2::splat(1.25f * s)),
                   knob_frame(r), 8, 8);
  const std::string text = plate_value_text(control);
  if (response.hovered() || response.held()) draw_bubble(painter, {center.x, center.y - 0.95f * s}, text);
  response.tooltip(fmt::format("{}: {}\n{}\n{}", control.label, text, control.hover,
                               tr("ลากขึ้น–ลงเพื่อหมุน · กด Shift ค้างไว้เพื่อหมุนละเอียด · ดับเบิลคลิก = ค่าเริ่มต้น")));
  return changed;
}

bool toggle(gui::Ui& ui, const gear::GearPictures& pictures, gui::Id id, const PlateControl& control,
            gui::Vec2 center, float s, float plate_height) {
  const gui::Painter& painter = ui.painter();
  const gui::Rect sense = gui::Rect::centered(center, gui::Vec2::splat(0.9f * s));
  const gui::Response response = ui.interact(sense, id, gui::Sense::click);
  const auto found = pictures.find("amp_toggle");
  if (found != pictures.end()) {
    // The sheet holds two halves side by side, with "on" at the left. The jewel's sheet is the
    // other way round.
    const float u = control.on ? 0.0f : 0.5f;
    painter.image(found->second.texture, gui::Rect::centered(center, gui::Vec2::splat(1.8f * s)),
                  gui::Rect{{u, 0}, {u + 0.5f, 1}});
  }
  if (response.hovered()) painter.outline(sense.expand(2), 3, {1, gui::black.with_alpha(120)});
  painter.text({center.x, center.y + 0.765f * s}, gui::Anchor::center, control.on ? "ON" : "OFF",
               std::max(0.07f * plate_height, 7.0f), control.on ? gui::Color::rgb(20, 120, 50) : ink);
  response.tooltip(control.hover);
  // `control.on` is unchanged here, so this frame still shows the old state.
  return response.clicked();
}

bool jewel(gui::Ui& ui, const gear::GearPictures& pictures, gui::Id id, const PlateControl& control,
           gui::Vec2 center, float s) {
  const gui::Painter& painter = ui.painter();
  const gui::Rect sense = gui::Rect::centered(center, gui::Vec2::splat(0.8f * s));
  const gui::Response response = ui.interact(sense, id, gui::Sense::click);
  // Four discs with radii growing by 2.5 points and alphas of 24, 18, 12 and 6 overlap into a glow
  // that fades outwards. They are drawn first so that the jewel covers their middle.
  if (control.on) {
    for (int k = 1; k <= 4; ++k) {
      painter.disc(center, 0.4f * s + 2.5f * float(k), gui::Color::rgba(255, 50, 30, 30 - 6 * k));
    }
  }
  const auto found = pictures.find("amp_jewel");
  if (found != pictures.end()) {
    const float u = control.on ? 0.5f : 0.0f;
    painter.image(found->second.texture, gui::Rect::centered(center, gui::Vec2::splat(0.92f * s)),
                  gui::Rect{{u, 0}, {u + 0.5f, 1}});
  }
  response.tooltip(control.hover);
  return response.clicked();
}

}  // namespace

float plate_position(float value, float min, float max) {
  // NaN must be caught here because `clamp` would let it through to the frame number. The negated
  // test also turns away an empty or reversed range and NaN limits.
  if (std::isnan(value) || !(max > min)) return 0;
  return std::clamp((value - min) / std::max(max - min, 0.000001f), 0.0f, 1.0f);
}

// Maps a position of 0 to 1 onto 64 frames for a full turn, starting at 135 degrees. Position 0
// gives frame 24, 0.5 gives 48 (straight up), and 1 passes the full turn and gives 8.
int knob_frame(float position) {
  const float turn = 2 * pi;
  const float angle = std::fmod(position * 1.5f * pi + 0.75f * pi, turn);
  const int frame = static_cast<int>(std::lround(angle / turn * 64));
  // An angle just short of a full turn rounds to 64, one past the last frame, and is the same
  // direction as frame 0.
  return frame >= 64 ? 0 : frame;
}

std::string plate_value_text(const PlateControl& control) {
  float value = control.value ? *control.value : control.min;
  // Infinity becomes the nearer limit and NaN the minimum, so the text never reads "inf" or "nan"
  // while the limits are finite.
  if (!std::isfinite(value))
    value = std::isnan(value) ? control.min : std::clamp(value, control.min, control.max);
  // Narrow ranges need the decimal: punch over 0 to 12 reads "3.5 dB", while tune over 1200 cents
  // reads "-250 ct".
  if (control.max - control.min <= 20) return fmt::format("{:.1f}{}", value, control.unit);
  return fmt::format("{:.0f}{}", value, control.unit);
}

void plate_text(const gui::Painter& painter, gui::Vec2 center, std::string_view text, float size,
                gui::Color color, float fit) {
  const float width = painter.measure(text, size).x;
  // Shrinks in proportion and never enlarges: text 120 wide at size 10 with a fit of 96 is drawn
  // at size 8.
  if (width > fit && width > 0) size = size * fit / width;
  painter.text(center, gui::Anchor::center, text, size, color);
}

PlateResult plate(gui::Ui& ui, const gear::GearPictures& pictures, gui::Id id, float width,
                  std::span<const PlateControl> controls) {
  const auto found = pictures.find("amp_plate");
  const float W = width;
  // Without the picture the plate is a square, and the controls are still laid out on it.
  const float H =
      found == pictures.end() ? W : W * float(found->second.height) / float(std::max(found->second.width, 1));
  const gui::Rect rect = ui.allocate({W, H}).rect;
  const gui::Painter& painter = ui.painter();
  gear::draw_picture(painter, pictures, "amp_plate", rect);
  painter.text({rect.right() - 0.06f * W, rect.bottom() - 0.085f * H}, gui::Anchor::right_center, "ZOVELTA",
               std::max(0.075f * H, 8.0f), gui::Color::rgb(150, 22, 26));

  PlateResult result;
  if (controls.empty()) return result;
  const float margin = 0.055f * W;
  const float column = (W - 2 * margin) / float(controls.size());
  // The smaller of the two bounds wins, so many controls shrink to their columns and few controls
  // stay within the plate's height.
  const float s = std::min(0.46f * H, 0.74f * column);
  const float caption = std::max(0.085f * H, 7.0f);
  for (std::size_t k = 0; k < controls.size(); ++k) {
    const PlateControl& control = controls[k];
    const float x = rect.left() + margin + (float(k) + 0.5f) * column;
    const gui::Vec2 center{x, rect.top() + 0.56f * H};
    plate_text(painter, {x, rect.top() + 0.2f * H}, control.label, caption, ink, 0.96f * column);
    // The id comes from the index, so a control's drag state belongs to its place in the span;
    // keep the order steady between frames.
    const gui::Id control_id = id.with(k);
    switch (control.kind) {
      case PlateControl::Kind::knob:
        // `|=` does not short-circuit, so the remaining knobs are still drawn and handled after
        // one has changed.
        result.changed |= knob(ui, pictures, control_id, control, center, s);
        break;
      case PlateControl::Kind::toggle:
        if (toggle(ui, pictures, control_id, control, center, s, H)) result.clicked = k;
        break;
      case PlateControl::Kind::jewel:
        if (jewel(ui, pictures, control_id, control, center, s)) result.clicked = k;
        break;
    }
  }
  return result;
}

}  // namespace zov::player::ui::knobs
