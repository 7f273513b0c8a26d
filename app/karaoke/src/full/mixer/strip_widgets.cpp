/*
 * Draws the mixer's small controls, which are faders with their meters, letter buttons, pills and
 * chips, and holds the colour and text helpers they share. Decibels become heights through
 * fader_position, for the scale marks as well as for peaks, so a peak stands level with the mark
 * of the same value. level_fader takes the input and writes decibels back, while paint_fader and
 * fader_meter only draw a position worked out beforehand. No control keeps its own state between
 * frames: it comes in as an argument, and clicks go back to the caller, who makes the change.
 * Colours are asked from palette() at each draw.
 */
#include "full/mixer/strip_widgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/app.h"
#include "stems/stems.h"
#include "synth/levels.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::player::ui::mixer {
namespace {

// Heights, as shares of the bar, where a meter turns from yellow to red (25/36, about 0.694) and
// from green to yellow (4/9, about 0.444). They are fixed here and not asked from level_law, so a
// change to that law has to be carried over by hand, or the colours part from the scale marks.
constexpr float zero_db_place = 25.0f / 36;
constexpr float minus_12_place = 4.0f / 9;
constexpr gui::Color meter_green = gui::Color::hex(0x2ED16C);
constexpr gui::Color meter_yellow = gui::Color::hex(0xFFD23F);
constexpr gui::Color meter_red = gui::Color::hex(0xFF4545);
constexpr gui::Color solo_green = gui::Color::hex(0x2ED573);

gui::Rect box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

gui::Color toward_black(gui::Color color, float t) {
  return mix_color(color, gui::black, t);
}

gui::Color scaled(gui::Color color, float factor) {
  return color.faded(factor);
}

// The place that a linear peak lights, or nothing.
std::optional<float> peak_place(float level) {
  // Keeps zero and negative levels away from the logarithm. The test is written as a negation so
  // that a NaN level also lights nothing.
  if (!(level > 0.000001f)) return std::nullopt;
  // A linear peak of 1 gives 0 dB and 0.5 about -6 dB. At 0.001 the result is about -60 dB, the
  // floor of the scale, where the meter goes dark.
  const float db = 20 * std::log10(level);
  if (!(db > -60)) return std::nullopt;
  return fader_position(db);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Mixes the three colour channels only; the result is opaque whatever alpha the two colours have.
gui::Color blend(gui::Color from, gui::Color to, float t) {
  return gui::Color::rgb(round_to<int>(lerp(from.r, to.r, t)), round_to<int>(lerp(from.g, to.g, t)),
                         round_to<int>(lerp(from.b, to.b, t)));
}

gui::Color chip_text(bool selected) {
  if (selected) return on_text();
  return palette().text;
}

}  // namespace

bool painted_song(const App& app) {
  return app.stems.guide_vocal.has_value();
}

// A guide vocal takes precedence: while there is one, the song counts as painted and not as a
// studio song, even with stem_song_on set, so the two tests are not true together.
bool studio_song(const App& app) {
  return app.stems.stem_song_on && !painted_song(app);
}

// Callers use the result as a share of the fader's height counted from the bottom, and subtract it
// from the lower edge because y grows downwards.
float fader_position(float db) {
  return static_cast<float>(level_law.position(db));
}

std::string gain_text(float db) {
  // -60 dB is the value that stands for silence in these controls, so it is shown as minus
  // infinity. Written as a negation, the test takes NaN the same way.
  if (!(db > -60)) return "-\u221E";
  // Rounded before the sign is chosen: -0.04 becomes -0.0, which equals 0 and is replaced by a
  // plain zero, so the text is "+0.0" and not "-0.0".
  const float shown = std::round(db * 10) / 10;
  return fmt::format("{:+.1f}", shown == 0 ? 0.0f : shown);
}

std::optional<double> typed_gain(std::string_view text) {
  // The typographic minus becomes a hyphen first, so that the tests below and the number parser
  // meet one sign only. "−6 dB" turns into "-6 dB", then loses its unit and is read as -6.
  std::string typed = replace_all(trim(text), "\u2212", "-");
  for (const std::string_view unit : {"dB", "db", "DB"}) {
    // The right side is built as a new string before it is assigned, so the view into the old text
    // is still valid while it is being read.
    if (typed.ends_with(unit)) typed = std::string(trim(std::string_view(typed).substr(0, typed.size() - 2)));
  }
  // Silence typed as minus infinity becomes the floor of -60 dB, the same value that gain_text
  // shows that way.
  if (typed == "-\u221E" || typed == "-inf") return -60.0;
  return parse_number<double>(typed);
}

// A volume at or under muted_volume does not reach volume_db; it gives the floor. Quiet volumes
// above it are held at -60 too, so the result stays on the fader's scale.
float master_gain(float volume) {
  return volume > muted_volume ? std::max(volume_db(volume), -60.0f) : -60.0f;
}

float master_volume(float db) {
  if (!(db > -60)) return 0;
  // Dividing by 40 and not by 20 makes the volume follow the square root of the amplitude ratio.
  // At 0 dB it is unity_volume, at -12 dB about half of that, and large gains stop at 1.
  return std::min(unity_volume * std::pow(10.0f, db / 40), 1.0f);
}

float master_top_db() {
  return volume_db(1);
}

// Handles dragging, wheel, keys and typed values for a level, but paints no fader. db is both
// input and output, and it is written only in a frame where the value changed.
gui::Response level_fader(gui::Ui& ui, gui::Rect rect, gui::Id id, float& db, const LevelFader& fader) {
  double value = db;
  const gui::Response response =
      gui::value_drag(ui, rect, id, value,
                      {.law = level_law,
                       .axis = gui::DragAxis::vertical,
                       .grab = gui::Grab::follow,
                       .step = 0.1,
                       .reset = fader.reset,
                       .wheel_step = 1.25,
                       .key_step = 1,
                       .page_step = 6,
                       .fine = 0.2,
                       .fine_modifier = gui::ctrl,
                       .wheel_fine_modifier = fader.wheel_fine_modifier,
                       .format = [](double gain) { return fmt::format("{:.1f}", gain); },
                       .parse = typed_gain});
  // Leaving here keeps the snapping and limits below from altering a stored level just because its
  // fader was shown.
  if (!response.changed()) return response;
  // Only drags snap to the coarse step; wheel, keys and typing keep their finer values. With a
  // step of 0.5, a drag to 3.3 lands on 3.5.
  if (response.dragged() && fader.drag_step > 0)
    value = std::round(value / fader.drag_step) * fader.drag_step;
  // The last half decibel above the floor snaps to -60, so silence is easy to reach: -59.6 becomes
  // -60 while -59.4 stays. The upper limit comes after the snapping, so rounding cannot lift the
  // value past fader.top.
  db = value <= -59.5 ? -60.0f : static_cast<float>(std::min(value, fader.top));
  return response;
}

// Like the two fills below, this stays dark in the light theme by using a fixed colour, and is
// darkened from the palette in the dark theme. A strip therefore keeps a dark face in both.
gui::Color dark_ink() {
  return palette().light ? gui::Color::hex(0x121417) : toward_black(palette().ink, 0.5f);
}

gui::Color strip_fill() {
  return palette().light ? gui::Color::hex(0x32363D) : toward_black(palette().panel, 0.25f);
}

gui::Color button_fill() {
  return palette().light ? gui::Color::hex(0x22252A) : toward_black(palette().raised, 0.15f);
}

// Red sits in the highest byte and alpha in the lowest: 0x2ED573FF unpacks to 46, 213, 115 and
// alpha 255.
gui::Color from_rgba(Rgba tint) {
  return gui::Color::rgba(static_cast<int>(tint >> 24 & 255), static_cast<int>(tint >> 16 & 255),
                          static_cast<int>(tint >> 8 & 255), static_cast<int>(tint & 255));
}

// Makes a tint more vivid in two steps: it spreads the channels 1.3 times further from their mean,
// then scales them so that the strongest is 200. From 100, 80, 60 the mean is 80, the spread gives
// 106, 80, 54, and the scaling 200, 151, 102. A very bright tint is dimmed by the same rule, and
// the alpha is dropped.
gui::Color boosted(Rgba tint) {
  std::array<float, 3> c = {static_cast<float>(tint >> 24 & 255), static_cast<float>(tint >> 16 & 255),
                            static_cast<float>(tint >> 8 & 255)};
  const float mean = (c[0] + c[1] + c[2]) / 3;
  for (float& v : c) v = bounded(mean + (v - mean) * 1.3f, 0, 255);
  // The lower bound of 1 prevents a division by zero for black, which stays black.
  const float gain = 200 / std::max(std::max({c[0], c[1], c[2]}), 1.0f);
  for (float& v : c) v = bounded(v * gain, 0, 255);
  return gui::Color::rgb(round_to<int>(c[0]), round_to<int>(c[1]), round_to<int>(c[2]));
}

gui::Color boosted(gui::Color colour) {
  const auto c = colour.straight();
  // Each channel is widened to Rgba before it is shifted, so that a large red does not run into
  // the sign bit of an int.
  return boosted(Rgba{c[0]} << 24 | Rgba{c[1]} << 16 | Rgba{c[2]} << 8 | 255);
}

gui::Color text_on(gui::Color fill) {
  const auto c = fill.straight();
  // The usual weights for perceived brightness, with green counting most. The solo green 46, 213,
  // 115 comes to about 152 and takes dark text; the meter red 255, 69, 69 comes to about 125 and
  // takes white. Alpha plays no part, so a see-through fill is judged as if it were solid.
  const float luminance = 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
  return luminance > 150 ? gui::Color::rgb(16, 18, 21) : gui::white;
}

// Fills the whole bar with the empty colour and lays up to three coloured segments over it from
// the bottom. At a fraction of 0.6, green runs to 0.444 and yellow from there to 0.6, with no red.
void paint_meter_bar(const gui::Painter& painter, gui::Rect bar, float fraction, gui::Color empty) {
  painter.fill(bar, empty);
  const float height = bar.height();
  const auto segment = [&](float from, float to, gui::Color color) {
    // Drops the segments that the level does not reach: at 0.6 the red one would run from 0.694
    // down to 0.6. A fraction of zero or less lights nothing for the same reason.
    if (to <= from) return;
    painter.fill(box(bar.min.x, bar.max.y - to * height, bar.max.x, bar.max.y - from * height), color);
  };
  const float f = std::min(fraction, 1.0f);
  segment(0, std::min(f, minus_12_place), meter_green);
  segment(minus_12_place, std::min(f, zero_db_place), meter_yellow);
  segment(zero_db_place, f, meter_red);
  // The separators cut the lit segments; over the empty part they would not show, so they stop at its top.
  const float lit_top = bar.max.y - std::max(f, 0.0f) * height - 1;
  // One line in every three points splits the lit part into small blocks. For a bar from 10 to 100
  // at half height, lines run from 98 up to 56; the next, at 53, is above the limit of 54.
  for (float y = bar.max.y - 2; y > bar.min.y && y >= lit_top; y -= 3)
    painter.hline(bar.min.x, bar.max.x, y, {1, empty});
}

// Paints from back to front: groove, scale, lit part of the groove, cap, then the meters. The cap
// has to follow the scale and the groove because it covers them. The fader's axis lies 12 points
// from the left edge at any width.
void paint_fader(const gui::Painter& painter, gui::Rect rect, const FaderLook& look) {
  const Palette& colors = palette();
  const float height = rect.height();
  const float cx = rect.min.x + 12;
  const auto y_of = [&](float p) { return rect.max.y - p * height; };

  painter.fill(box(cx - 3.5f, rect.min.y - 1, cx + 3.5f, rect.max.y + 1), dark_ink());
  painter.fill(box(cx - 2.5f, rect.min.y, cx + 2.5f, rect.max.y), colors.ink);
  painter.hline(cx - 8, cx + 8, y_of(zero_db_place), {1, colors.line});

  // A mark may lie a point above the top but must be 3 points clear of the bottom.
  const auto visible = [&](float y) { return y >= rect.min.y - 1 && y <= rect.max.y - 3; };
  // Compares the space between the numbers' left edge and the first meter bar. With the axis at 12
  // points this holds for a rect wider than 52; a narrower one, or one without meters, gets a
  // denser scale without numbers on both sides of the groove.
  if (look.meters && (rect.max.x - 14) - (cx + 14) > 12) {
    for (const int mark : {12, 6, 0, -6, -12, -24, -40}) {
      const float y = y_of(fader_position(static_cast<float>(mark)));
      if (!visible(y)) continue;
      painter.hline(cx + 8, cx + 12, y, {1, colors.dim});
      painter.text({cx + 14, y}, gui::Anchor::left_center,
                   mark > 0 ? fmt::format("+{}", mark) : fmt::format("{}", mark), 7, colors.dim);
    }
  } else {
    for (const int mark : {12, 9, 6, 3, 0, -3, -6, -9, -12, -18, -24, -30, -40, -50}) {
      const float y = y_of(fader_position(static_cast<float>(mark)));
      if (!visible(y)) continue;
      const float w = mark == 0 ? 10 : (mark == 12 || mark == -12 || mark == -24) ? 8 : 6.5f;
      const gui::Color color = mark == 0 ? colors.text : colors.dim;
      painter.hline(cx + 4, cx + w, y, {1, color});
      painter.hline(cx - w, cx - 4, y, {1, color});
    }
  }

  const float knob_y = y_of(look.position);
  painter.fill(box(cx - 2.5f, knob_y, cx + 2.5f, rect.max.y),
               look.muted ? scaled(colors.dim, 0.5f) : scaled(colors.accent, 0.7f));

  // The cap is centred on the value, so at either end of the travel half of its 36 points reaches
  // outside rect. The caller has to leave about 18 points free above and below.
  const gui::Rect cap = gui::Rect::centered({cx, knob_y}, {18, 36});
  const gui::Color c1 = look.hot ? gui::Color::hex(0xFFF3D2) : gui::Color::hex(0xE4F6FF);
  const gui::Color c2 = look.hot ? gui::Color::hex(0xE8A82C) : gui::Color::hex(0x2F9AEE);
  painter.fill(cap.translate({1.5f, 2}).expand(0.5f), 3, gui::Color::premultiplied(0, 0, 0, 0x5A));
  painter.fill(cap, 3, c2);
  // The face's light steps from c1 down to c2 in fourteen bands over 33 points, each the colour at its
  // middle.
  constexpr int bands = 14;
  // 33 points are the cap's height less 1.5 at each end, which leaves the rim of c2 visible around
  // the face.
  constexpr float band = 33.0f / bands;
  for (int n = 0; n < bands; ++n) {
    const float top = cap.min.y + 1.5f + static_cast<float>(n) * band;
    painter.fill(box(cap.min.x + 1, top, cap.max.x - 1, top + band),
                 blend(c1, c2, std::min((2.0f * static_cast<float>(n) + 1) / (2 * bands), 1.0f)));
  }
  painter.vline(cap.min.x + 2, cap.min.y + 4, cap.max.y - 4,
                {1, gui::Color::premultiplied(0x6E, 0x6E, 0x6E, 0x6E)});
  // Grip lines in pairs, each a dark line with a light one a point below it, which looks engraved.
  // None lies near the middle, where the thick line marks the exact value.
  for (const float offset : {-6.1f, 6.1f, -9.7f, 9.7f, -13.3f, 13.3f}) {
    const float y = knob_y + offset;
    painter.hline(cx - 6, cx + 6, y, {1, gui::Color::premultiplied(0, 0, 0, 0x46)});
    painter.hline(cx - 6, cx + 6, y + 1, {1, gui::Color::premultiplied(0x5A, 0x5A, 0x5A, 0x5A)});
  }
  painter.outline(cap, 3, {1, gui::Color::premultiplied(0, 0, 0, 0xDC)});
  painter.hline(cap.min.x + 1, cap.max.x - 1, knob_y, {2, gui::Color::hex(0x0C1016)});
  painter.hline(cap.min.x + 1, cap.max.x - 1, knob_y + 1.5f,
                {1, gui::Color::premultiplied(0x78, 0x78, 0x78, 0x78)});

  if (!look.meters) return;
  const auto bar = [&](float x0, float x1, float level) {
    // A muted strip lights nothing. With lit_fractions the levels are already shares of the height
    // and are only bounded; otherwise they are linear peaks, so that a level of 1 stands at the 0
    // dB mark and not at the top.
    const auto place = look.muted           ? std::nullopt
                       : look.lit_fractions ? std::optional(bounded(level, 0, 1))
                                            : peak_place(level);
    paint_meter_bar(painter, box(x0, rect.min.y, x1, rect.max.y), place.value_or(0), colors.ink);
  };
  bar(rect.max.x - 14, rect.max.x - 10, look.left);
  bar(rect.max.x - 8, rect.max.x - 4, look.right);
}

// A second look for the same fader, with a wider handle and its numbers to the left of the groove.
// Unlike paint_fader it draws the meters in every case and treats the levels as linear peaks,
// without asking look.meters or look.lit_fractions.
void fader_meter(const gui::Painter& painter, gui::Rect rect, const FaderLook& look) {
  const Palette& colors = palette();
  const float l = rect.min.x;
  const float t = rect.min.y;
  const float r = rect.max.x;
  const float b = rect.max.y;
  const float height = b - t;
  // Moved 4 points left of the middle to make room for the two bars, which take the last 12 points
  // on the right.
  const float xc = (l + r) / 2 - 4;

  painter.fill(box(xc - 4.5f, t - 1.5f, xc + 4.5f, b + 1.5f), 2, gui::Color::rgb(58, 61, 68));
  painter.fill(box(xc - 3, t, xc + 3, b), 1, gui::black);

  for (const int mark : {12, 6, 0, -6, -12, -24, -40}) {
    const float y = b - fader_position(static_cast<float>(mark)) * height;
    if (y < t - 1 || y > b - 3) continue;
    const gui::Color color = mark == 0 ? colors.text : colors.dim;
    painter.hline(xc - 8, xc - 5, y, {1, color});
    painter.hline(xc + 5, xc + 8, y, {1, color});
    painter.text({xc - 10, y}, gui::Anchor::right_center,
                 mark > 0 ? fmt::format("+{}", mark) : fmt::format("{}", mark), 8, color);
  }

  const auto bar = [&](float x0, float x1, float level) {
    const auto place = look.muted ? std::nullopt : peak_place(level);
    paint_meter_bar(painter, box(x0, t, x1, b), place.value_or(0), colors.ink);
  };
  bar(r - 12, r - 8, look.left);
  bar(r - 6, r - 2, look.right);

  // The handle takes 44% of the width within limits: 70 points give 30.8, while anything under
  // about 55 gives 24 and anything over about 86 gives 38.
  const float width = bounded(0.44f * (r - l), 24, 38);
  const float y = b - look.position * height;
  const gui::Rect handle = gui::Rect::centered({xc, y}, {width, 38});
  const gui::Color body = look.hot ? gui::Color::rgb(184, 188, 196) : gui::Color::rgb(140, 144, 152);
  const gui::Color top = look.hot ? gui::white : gui::Color::rgb(238, 239, 241);
  painter.fill(handle.translate({2, 3}), 5, gui::Color::black_alpha(130));
  painter.fill(handle, 5, body);
  constexpr int bands = 16;
  const float band = handle.height() / bands;
  for (int n = 0; n < bands; ++n) {
    const float u = (n + 0.5f) / bands;
    // The shade changes slowly in the upper half, up to 0.3, and faster in the lower, up to 1,
    // which makes the face look rounded. Both formulas give 0.3 in the middle, so there is no
    // visible step between them.
    const float s = u < 0.5f ? 0.6f * u : 0.3f + 1.4f * (u - 0.5f);
    const float y0 = handle.min.y + n * band;
    painter.fill(box(handle.min.x + 1, y0, handle.max.x - 1, y0 + band), blend(top, body, std::min(s, 1.0f)));
  }
  painter.vline(handle.min.x + 3, handle.min.y + 5, handle.max.y - 5, {1, gui::Color::white_alpha(140)});
  for (const float offset : {-6.4f, 6.4f, -9.8f, 9.8f, -13.2f, 13.2f, -16.6f, 16.6f}) {
    const float gy = y + offset;
    // A grip line needs 3 points of clearance from the handle's ends, counting the light line
    // drawn one point lower.
    if (gy < handle.min.y + 3 || gy + 1 > handle.max.y - 3) continue;
    painter.hline(handle.min.x + 4, handle.max.x - 4, gy, {1, gui::Color::black_alpha(60)});
    painter.hline(handle.min.x + 4, handle.max.x - 4, gy + 1, {1, gui::Color::white_alpha(110)});
  }
  painter.outline(handle, 5, {1, gui::Color::black_alpha(230)});
  painter.hline(handle.min.x + 1, handle.max.x - 1, y, {2.5f, gui::Color::rgb(16, 18, 22)});
  painter.hline(handle.min.x + 1, handle.max.x - 1, y + 2, {1, gui::Color::white_alpha(150)});
}

// A square button with one letter, lit in active_color while active. It reports the click through
// the response and leaves the switching to the caller.
gui::Response letter_button(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view icon, bool active,
                            gui::Color active_color) {
  const gui::Response response = ui.interact(rect, id, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  if (active) {
    paint_glow(painter, rect, 2);
    // The colour itself selects the fill: solo green gets a faint tint and other colours 75% of
    // their strength. The tint is the same green at alpha 0x5C with the alpha multiplied in
    // already, for example 213 × 92 / 255, about 77 or 0x4D. A slightly different green passed in
    // would miss this case.
    painter.fill(rect, 2,
                 active_color == solo_green ? gui::Color::premultiplied(0x11, 0x4D, 0x29, 0x5C)
                                            : scaled(active_color, 0.75f));
  } else {
    const gui::Color idle =
        palette().light ? gui::Color::hex(0x22252A) : toward_black(palette().raised, 0.15f);
    painter.fill(rect, 2, response.hovered() ? mix_color(idle, gui::white, 0.12f) : idle);
  }
  painter.outline(rect, 2, {1, active ? active_color : dark_ink()});
  if (!active) {
    painter.hline(rect.min.x + 1, rect.max.x - 1, rect.min.y + 1,
                  {1, gui::Color::premultiplied(0x16, 0x16, 0x16, 0x16)});
  }
  const gui::Color ink = active               ? gui::white
                         : response.hovered() ? palette().text
                                              : gui::Color::hex(0xC8CCD2);
  // The icon name only selects the letter: "headphone" gives S, and any other name gives M.
  painter.text(rect.center(), gui::Anchor::center, icon == "headphone" ? "S" : "M", 12, ink);
  return response.cursor(gui::Cursor::pointing_hand);
}

gui::Response toggle_pill(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view text, bool active,
                          std::string_view tooltip) {
  const gui::Response response = ui.interact(rect, id, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const bool light = palette().light;
  const bool hot = response.hovered();
  gui::Color ink = hot ? palette().text : palette().dim;
  if (active) {
    paint_glow(painter, rect, 0);
    painter.box(rect, 0, gui::Color::premultiplied(0x11, 0x4D, 0x29, 0x5C), {1, solo_green});
    ink = light ? gui::Color::hex(0x056B2F) : gui::Color::hex(0xD2FFE4);
  } else if (light) {
    painter.box(rect, 0, gui::Color::black_alpha(hot ? 0x18 : 0x09),
                {1, gui::Color::black_alpha(hot ? 0x3C : 0x20)});
  } else {
    painter.box(rect, 0, gui::Color::white_alpha(hot ? 0x24 : 0x0E),
                {1, gui::Color::white_alpha(hot ? 0x5A : 0x30)});
  }
  const float natural = painter.measure(text, 10).x;
  // The width at 10 points tells how far to shrink. A pill 46 wide has 40 for its text, so a text
  // of 50 is drawn at size 8. Below 7.5 it shrinks no further and the clip cuts it; the lower
  // bound of 1 covers an empty text.
  const float size = bounded((rect.width() - 6) * 10 / std::max(natural, 1.0f), 7.5f, 10);
  painter.clipped(rect).text(rect.center(), gui::Anchor::center, text, size, ink);
  return response.tooltip(tooltip).cursor(gui::Cursor::pointing_hand);
}

std::string_view settings_caption(float width) {
  return width < 40 ? tr("ปรับ") : tr("ตั้งค่า");
}

bool pill_button(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view text, bool active,
                 gui::Color active_color, std::string_view tooltip) {
  const gui::Response response = ui.interact(rect, id, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  if (active) {
    paint_glow(painter, rect, 2);
    painter.fill(rect, 2, active_color);
  } else {
    painter.fill(rect, 2, response.hovered() ? mix_color(button_fill(), gui::white, 0.12f) : button_fill());
  }
  painter.outline(rect, 2, {1, active ? active_color : dark_ink()});
  // The text stays at 11 points at any width, and whatever does not fit is clipped without an
  // ellipsis.
  painter.clipped(rect).text(rect.center(), gui::Anchor::center, text, 11,
                             active ? gui::white : gui::Color::hex(0xC8CCD2));
  response.tooltip(tooltip).cursor(gui::Cursor::pointing_hand);
  return response.clicked();
}

// Removes characters from the end until the text and its ellipsis fit, measuring again each time.
// The flag tells the caller that the label is incomplete, so that the hover text can show it
// whole.
FittedLabel ellipsized(const gui::Painter& painter, std::string_view text, float width, float size) {
  if (painter.measure(text, size).x <= width) return {std::string(text), false};
  std::string cut{text};
  while (!cut.empty()) {
    // Back by one whole character, and past the spaces before it.
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    // The loop above has removed the UTF-8 continuation bytes, and this takes the lead byte. A
    // Thai letter of three bytes thus goes in one round, and no half character is ever measured or
    // drawn.
    if (!cut.empty()) cut.pop_back();
    // Trimming applies to the candidate only, so "Grand P" loses its P and becomes "Grand…" with
    // no gap before the dots.
    const std::string_view kept = trim_end(cut);
    if (kept.empty()) break;
    std::string candidate = std::string(kept) + "…";
    if (painter.measure(candidate, size).x <= width) return {std::move(candidate), true};
  }
  // Not even one character fits beside the ellipsis. The text comes back whole but marked as cut,
  // so callers have to clip what they draw.
  return {std::string(text), true};
}

// An uncut label passes the tooltip on as it is; a cut one gets a new text with the whole label on
// a line above it. Without a tooltip the label stands alone, so no empty line follows it.
HoverText with_whole_label(bool cut, std::string_view whole, std::string_view tooltip) {
  if (!cut) return {.given = tooltip};
  return {.made = tooltip.empty() ? std::string(whole) : fmt::format("{}\n{}", whole, tooltip)};
}

namespace {

// At 12 points, or 11 where 12 does not fit, and then cut; true when it was cut.
bool paint_label_twice(const gui::Painter& painter, gui::Rect rect, std::string_view label, gui::Color ink) {
  // The 6 points are a margin of 3 on each side. The clip below lies 2 points in, which leaves
  // room for the second copy that bold_text draws 0.6 to the right.
  const float size = painter.measure(label, 12).x <= rect.width() - 6 ? 12 : 11;
  const FittedLabel fitted = ellipsized(painter, label, rect.width() - 6, size);
  bold_text(painter.clipped(rect.shrink({2, 0})), rect.center(), fitted.text, size, ink);
  return fitted.cut;
}

gui::Color resting_fill(bool hot) {
  return palette().light ? gui::Color::black_alpha(hot ? 29 : 14) : gui::Color::white_alpha(hot ? 44 : 22);
}

gui::Color resting_stroke(bool hot) {
  return mix_color(palette().line, palette().text, hot ? 0.45f : 0.2f);
}

}  // namespace

// Shows the state it is given and returns true in the frame of a click; the caller has to flip the
// value. The label is painted before the tooltip is set, because only the painting tells whether
// it was cut.
bool pill_switch(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view label, bool on,
                 std::string_view tooltip) {
  const gui::Response response = ui.interact(rect, id, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  if (on) {
    paint_glow(painter, rect, 2);
    painter.box(rect, 2, on_tint, {1.5f, on_green});
  } else {
    painter.box(rect, 2, resting_fill(response.hovered()), {1.5f, resting_stroke(response.hovered())});
  }
  const bool cut = paint_label_twice(painter, rect, label, on ? on_text() : palette().text);
  response.tooltip(with_whole_label(cut, label, tooltip)).cursor(gui::Cursor::pointing_hand);
  return response.clicked();
}

bool genre_pill(gui::Ui& ui, gui::Rect rect, gui::Id id, std::string_view label, bool on,
                std::string_view tooltip, gui::Response* out) {
  const gui::Response response = ui.interact(rect, id, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const bool light = palette().light;
  if (on) {
    paint_glow(painter, rect, 2);
    painter.box(rect, 2, on_tint, {1.5f, on_green});
  } else {
    const gui::Color fill = response.hovered() ? palette().raised
                            : light            ? gui::Color::black_alpha(12)
                                               : gui::Color::white_alpha(18);
    painter.box(rect, 2, fill, {1.5f, light ? gui::Color::black_alpha(60) : gui::Color::white_alpha(90)});
  }
  // Every pill of a row at one size: a long name ends in "…", and its hover text has it whole.
  const FittedLabel fitted = ellipsized(painter, label, rect.width() - 6, 12);
  painter.clipped(rect.shrink({2, 0}))
      .text(rect.center(), gui::Anchor::center, fitted.text, 12, on ? on_text() : palette().text);
  response.tooltip(with_whole_label(fitted.cut, label, tooltip)).cursor(gui::Cursor::pointing_hand);
  // For callers that need more than the click, such as hovering. It may be null, and the return
  // value is the same either way.
  if (out) *out = response;
  return response.clicked();
}

bool choice_chip(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip) {
  // The button takes over the enabled state of the surrounding ui, so a chip in a disabled block
  // is disabled too.
  const gui::Button look = {.color = chip_text(selected),
                            .fill = selected ? on_tint : palette().raised,
                            .stroke = gui::Stroke{1.5f, selected ? on_green : palette().line},
                            .tooltip = tooltip,
                            .enabled = ui.is_enabled()};
  return gui::button(ui, text, look).clicked();
}

// Draws a chip as wide as its label and moves x on for the next one, so a row is made by calling
// it repeatedly with the same x. From x = 10, a label 30 wide fills 10 to 52 and leaves x at 55.
// It does not wrap; the caller has to watch the row's end.
bool small_chip(gui::Ui& ui, float& x, float y, std::string_view label, bool selected,
                std::string_view tooltip) {
  const gui::Painter& painter = ui.painter();
  // Laid out once and used both for the width and for the drawing, so the two cannot differ.
  const gui::TextLayout text = painter.layout(label, 10.5f);
  const gui::Rect rect = box(x, y, x + text.size().x + 12, y + 16);
  x = rect.max.x + 3;
  // The id comes from the label, so two chips with the same label in one ui would share it and
  // need separate parent ids.
  const gui::Response response = ui.interact(rect, ui.id("small-chip").with(label), gui::Sense::click);
  const bool light = palette().light;
  if (selected) {
    painter.box(rect, 2, gui::Color::rgba(46, 213, 115, 92), {1, on_green});
  } else {
    const gui::Color fill = response.hovered() ? gui::Color::rgb(58, 64, 72)
                            : light            ? gui::Color::rgb(34, 37, 42)
                                               : toward_black(palette().raised, 0.15f);
    painter.box(rect, 2, fill, {1, gui::Color::rgb(107, 115, 125)});
  }
  const gui::Color ink = selected ? (light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228))
                                  : gui::Color::rgb(196, 202, 210);
  painter.text(rect.center(), gui::Anchor::center, text, ink);
  response.tooltip(tooltip).cursor(gui::Cursor::pointing_hand);
  return response.clicked();
}

void bold_text(const gui::Painter& painter, gui::Vec2 centre, std::string_view text, float size,
               gui::Color ink) {
  // Drawn 0.4 points apart from a centre anywhere, the two copies meet on one pixel or on two, so that
  // labels side by side would look bold and plain by turns.
  const float left = std::round(centre.x - painter.measure(text, size).x / 2);
  // Weight comes from drawing the text twice, 0.6 points apart, starting from a whole coordinate.
  // A text 31.4 wide centred on 50 would start at 34.3; it is rounded to 34, with the second copy
  // at 34.6. The extra 0.6 is not part of the measured width.
  painter.text({left + 0.6f, centre.y}, gui::Anchor::left_center, text, size, ink);
  painter.text({left, centre.y}, gui::Anchor::left_center, text, size, ink);
}

// Dims everything already painted in rect and puts a label over it, so it has to be called after
// the control that it covers.
void replaced_badge(const gui::Painter& painter, gui::Rect rect) {
  painter.fill(rect, gui::Color::black_alpha(120));
  // The pill is at least 24 points wide, so in a rect narrower than that it reaches past the
  // sides. The text is clipped to the pill and not to rect.
  const gui::Rect pill = gui::Rect::centered(rect.center(), {std::max(rect.width() - 6, 24.0f), 20});
  painter.box(pill, 3, gui::Color::hex(0x5C3D0A), {1, gui::Color::hex(0xFDBA74)});
  painter.clipped(pill).text(pill.center(), gui::Anchor::center, tr("สดแทน"), 11, gui::Color::hex(0xFFD79A));
}

}  // namespace zov::player::ui::mixer
