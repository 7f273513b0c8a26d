/*
 * Draws the master equalizer window and lets the user change gain and Q for each band, half of the
 * bands per page. The settings hold the values, and the controls write to them directly. A small
 * per-frame record carries the chosen page and whether anything changed. The body first makes sure
 * the stored lists are long enough, then runs header, graph, labels and Q fields in that order,
 * and last hands the whole setting to the synth if something changed. The shown page is kept in
 * the interface's memory, not in the settings.
 */
#include "full/eqwin/master_eq.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "command/show_pass.h"
#include "config/settings.h"
#include "mix/mixer_window.h"
#include "synth/mixer.h"
#include "ui/memory_id.h"
#include "zov_base/numeric.h"
#include "zov_gui/mesh.h"
#include "zov_synth/engine/master_eq.h"

namespace zov::player::ui::eqwin {
namespace {

constexpr std::size_t bands = config::master_eq_bands;
constexpr std::size_t per_page = bands / 2;
constexpr float gain_range = 10;
constexpr double q_lowest = 0.3;
constexpr double q_highest = 10;

// The width holds the 34-point axis and 24 columns of 34 points: 34 + 816 = 850.
constexpr gui::Vec2 graph_size{850, 260};
constexpr float axis_width = 34;  // the first points hold the level labels
constexpr float column_width = 34;

// The low page until the user picks one; the mid to high page is shown first.
inline constexpr MemoryId<std::optional<std::size_t>> page_memory{"eq-page"};

// Gives the column's centre: column 0 lies 34 + 17 = 51 points from the left, column 1 at 85.
// Graph, frequency labels and Q fields share it, which keeps them in line.
float column_x(gui::Rect rect, std::size_t column) {
  return rect.left() + axis_width + (static_cast<float>(column) + 0.5f) * column_width;
}

// A stored gain as the graph shows it.
float shown_gain(float db) {
  // A stored 14 is drawn at 10 and a NaN at 0, while the stored value itself stays untouched.
  return std::isfinite(db) ? std::clamp(db, -gain_range, gain_range) : 0;
}

std::string gain_text(float db) {
  // Rounds to half steps, so 3.3 reads 3.5. Adding zero turns the negative zero that -0.2 rounds
  // to into a plain 0, without a minus sign.
  return fmt::format("{}", std::round(db * 2) / 2 + 0.0f);
}

// Passed through all rows of one frame: the header may switch the page before the graph reads it,
// and any control may set `changed`.
struct Frame {
  std::size_t page = 1;
  bool changed = false;
};

bool page_chip(gui::Ui& ui, std::string_view text, bool selected) {
  return gui::button(ui, text,
                     {.color = selected ? on_text() : palette().text,
                      .fill = selected ? on_tint : palette().raised,
                      .stroke = gui::Stroke{1.5f, selected ? on_green : palette().line}})
      .clicked();
}

void header_row(App& app, gui::Ui& ui, Frame& frame) {
  config::Settings& settings = app.settings;
  const Palette& colors = palette();
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("อีควอไลเซอร์รวม"), 16, colors.text);
    row.space(12);
    if (page_chip(row, tr("เสียงต่ำ 20–900 Hz"), frame.page == 0)) frame.page = 0;
    if (page_chip(row, tr("เสียงกลางถึงสูง 1k–18k Hz"), frame.page == 1)) frame.page = 1;
    row.row({.from_right = true}, [&](gui::Ui& right) {
      // Clears only the flag: the rest of this frame is still drawn, and show_window returns early
      // from the next call on.
      if (gui::button(right, icon::close, {.tooltip = tr("ปิด"), .flat = true}).clicked())
        app.mixer_window.master_eq_window = false;
      const bool on = settings.master.eq_on;
      if (gui::button(right, on ? tr("อีคิว: เปิด") : tr("อีคิว: ปิด"),
                      {.color = on ? on_text() : colors.text,
                       .fill = on ? on_tint : colors.raised,
                       .stroke = gui::Stroke{1.5f, on ? on_green : colors.line},
                       .min_size = {84, 22}})
              .clicked()) {
        settings.master.eq_on = !on;
        frame.changed = true;
      }
      // The pass is asked for only after a click, and a refusal leaves everything as it was. The
      // reset covers the bands of both pages but not the on switch.
      if (gui::button(right, tr("รีเซ็ตทั้งหมด")).clicked() && show_pass(app, LockedButton::reset_mix)) {
        settings.master.eq_gains.assign(bands, 0);
        settings.master.eq_q.assign(bands, config::default_master_eq_q);
        frame.changed = true;
      }
    });
  });
}

// The curve through the dots, by cosine steps between neighbours, as a filled area under a line.
void paint_curve(const gui::Painter& painter, std::span<const gui::Vec2> dots, float bottom,
                 gui::Color color) {
  if (dots.size() < 2) return;
  const float x0 = dots.front().x;
  const float x1 = dots.back().x;
  // Steps are at most 2 points wide: two dots 34 points apart give 17 steps and 18 curve points.
  // Dots that share one x give no step, and the return below avoids dividing by zero.
  const auto n = static_cast<std::size_t>(std::ceil((x1 - x0) / 2));
  if (n == 0) return;
  std::vector<gui::Vec2> curve(n + 1);
  // Only moves forward, since x grows with k, so one pass over the dots serves the whole curve.
  std::size_t next = 0;
  for (std::size_t k = 0; k <= n; ++k) {
    const float x = x0 + static_cast<float>(k) * (x1 - x0) / static_cast<float>(n);
    while (next < dots.size() && dots[next].x < x) ++next;
    // The last dot's height stands in when rounding carries x past the last dot.
    float y = dots.back().y;
    if (next == 0) {
      y = dots.front().y;
    } else if (next < dots.size()) {
      const gui::Vec2 a = dots[next - 1];
      const gui::Vec2 b = dots[next];
      // Here a.x < x <= b.x holds, so the divisor is above zero. A quarter of the way gives a
      // weight of about 0.15, and half way gives 0.5.
      const float t = (x - a.x) / (b.x - a.x);
      const float w = (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
      y = a.y + (b.y - a.y) * w;
    }
    curve[k] = {x, y};
  }
  const auto plain = color.straight();
  const gui::Color top = color.faded(0.75f);
  const gui::Color foot = gui::Color::rgba(plain[0] / 3, plain[1] / 3, plain[2] / 2, 40);
  gui::Mesh area;
  for (std::size_t k = 0; k < curve.size(); ++k) {
    area.add_vertex(curve[k], top);
    area.add_vertex({curve[k].x, bottom}, foot);
    if (k > 0) {
      // Each curve point adds two vertices, the even one on the curve and the odd one at the
      // bottom. For k = 1 the quad is 0, 2, 3, 1, which goes once around the strip.
      const auto at = static_cast<std::uint32_t>(2 * k);
      area.add_quad(at - 2, at, at + 1, at - 1);
    }
  }
  painter.mesh(std::move(area));
  painter.polyline(curve, {2, gui::mix(color, gui::white, 0.55f)});
}

void graph(App& app, gui::Ui& ui, Frame& frame) {
  config::Settings& settings = app.settings;
  const Palette& colors = palette();
  const bool light = colors.light;
  const bool on = settings.master.eq_on;
  const gui::Rect rect = ui.allocate(graph_size).rect;
  const gui::Painter& painter = ui.painter();
  const float top = rect.top() + 26;
  const float bottom = rect.bottom() - 8;
  const float middle = (top + bottom) / 2;
  const float half = (bottom - top) / 2;
  // The plot is 226 points high, so half is 113: 10 dB lies on its top edge, and 5 dB lies 56.5
  // points above the middle.
  const auto y_of = [&](float db) { return middle - db / gain_range * half; };

  painter.fill(rect, 2, colors.ink);
  for (const float db : {10.0f, 0.0f, -10.0f}) {
    painter.text({rect.left() + 28, y_of(db)}, gui::Anchor::right_center, fmt::format("{}", db), 12,
                 colors.text);
  }
  painter.hline(rect.left() + axis_width, rect.right(), middle,
                {1, light ? gui::Color::black_alpha(46) : gui::Color::rgba(70, 70, 70, 70)});

  std::array<gui::Vec2, per_page> dots;
  for (std::size_t j = 0; j < per_page; ++j) {
    const std::size_t band = frame.page * per_page + j;
    const float x = column_x(rect, j);
    const gui::Rect column{{x - column_width / 2, rect.top()}, {x + column_width / 2, rect.bottom()}};
    // The whole column takes the pointer, so a drag need not start on the dot. The id uses the
    // band rather than the column, which keeps the two pages apart.
    const gui::Response sense = ui.interact(column, ui.id("eq-col").with(band), gui::Sense::click_and_drag);
    // Needs a list of at least `bands` entries, which window_body provides before it calls this.
    float& gain = settings.master.eq_gains[band];
    // With the equalizer off the graph only displays: clicks and drags change nothing, and curve
    // and dots turn grey.
    if (on) {
      // Tested before the drag, so that a button still held in the same frame cannot overwrite the
      // reset.
      if (sense.double_clicked()) {
        gain = 0;
        frame.changed = true;
      } else if (const auto pointer = sense.pointer(); sense.held() && pointer) {
        const float dragged = dragged_gain((middle - pointer->y) / half);
        // Written as a negation for the sake of NaN: a stored NaN fails the comparison, so the
        // first drag replaces it.
        if (!(std::abs(dragged - gain) <= 0.01f)) {
          gain = dragged;
          frame.changed = true;
        }
      }
    }
    painter.text({x, rect.top() + 10}, gui::Anchor::center, fmt::format("{}", band + 1), 11,
                 light ? gui::Color::black_alpha(133) : gui::Color::rgba(200, 200, 200, 200));
    const int guide_alpha = sense.hovered() ? 160 : 90;
    painter.vline(
        x, top, bottom,
        {1.5f, light ? gui::Color::black_alpha(guide_alpha * 2 / 3) : gui::Color::white_alpha(guide_alpha)});
    // Taken after the edit above, so the dot follows the pointer within the same frame.
    dots[j] = {x, y_of(shown_gain(gain))};
  }

  const gui::Color curve = on ? colors.accent : gui::Color::gray(140);
  paint_curve(painter, dots, bottom, curve);
  for (std::size_t j = 0; j < per_page; ++j) {
    painter.disc(dots[j], 6.5f, on ? gui::white : gui::Color::gray(190), {1.5f, colors.ink});
    // The label moves below its dot near the top, clear of the band numbers: at 8 dB the dot is
    // 22.6 points down and the label stays above, at 8.5 dB it goes below.
    const float label_y = dots[j].y > top + 22 ? dots[j].y - 14 : dots[j].y + 14;
    painter.text({dots[j].x, label_y}, gui::Anchor::center,
                 gain_text(shown_gain(settings.master.eq_gains[frame.page * per_page + j])), 12, gui::white);
  }
}

void frequency_row(gui::Ui& ui, const Frame& frame) {
  const gui::Rect rect = ui.allocate({graph_size.x, 20}).rect;
  const gui::Painter& painter = ui.painter();
  painter.text({rect.left() + 28, rect.center().y}, gui::Anchor::right_center, "Hz", 12, palette().dim);
  for (std::size_t j = 0; j < per_page; ++j) {
    painter.text({column_x(rect, j), rect.center().y}, gui::Anchor::center,
                 band_label(frame.page * per_page + j), 11, palette().text);
  }
}

void q_row(App& app, gui::Ui& ui, Frame& frame) {
  const gui::Rect rect = ui.allocate({graph_size.x, 22}).rect;
  ui.painter().text({rect.left() + 28, rect.center().y}, gui::Anchor::right_center, "Q", 12, palette().dim);
  for (std::size_t j = 0; j < per_page; ++j) {
    const std::size_t band = frame.page * per_page + j;
    const float x = column_x(rect, j);
    float& q = app.settings.master.eq_q[band];
    // The field edits a clamped copy, with 0.3 in place of a value that is not finite. Showing it
    // alone does not alter the stored Q.
    double value = std::isfinite(q) ? std::clamp(static_cast<double>(q), q_lowest, q_highest) : q_lowest;
    // The field is 31 points wide in a column of 34, which leaves a gap of 3 between neighbours.
    ui.place({{x - 15.5f, rect.top()}, {x + 15.5f, rect.bottom()}}, [&](gui::Ui& cell) {
      cell.scope(band, [&](gui::Ui& field) {
        if (gui::drag_value(field, value, q_lowest, q_highest, {.speed = 0.02, .decimals = 1, .width = 31})
                .changed()) {
          q = static_cast<float>(value);
          frame.changed = true;
        }
      });
    });
  }
}

}  // namespace

std::string band_label(std::size_t band) {
  // A band past the end gets the last band's frequency instead of reading outside the table.
  const float hz = synth::master_eq_hz[std::min(band, bands - 1)];
  return band < per_page ? fmt::format("{}", std::lround(hz)) : fmt::format("{:.1f}k", hz / 1000);
}

float dragged_gain(float fraction_above_middle) {
  // Clamping comes first, so 1.4 gives 10 and an infinite fraction also ends at the limit; only
  // NaN is left for the 0 below. A fraction of 0.33 is 3.3 dB and snaps to 3.5.
  const float db = std::clamp(fraction_above_middle * gain_range, -gain_range, gain_range);
  return std::isfinite(db) ? std::round(db * 2) / 2 + 0.0f : 0;
}

void window_body(App& app, gui::Ui& ui) {
  config::Settings& settings = app.settings;
  // Only grows short lists, and keeps the values already in them. It must run first, since graph
  // and q_row index these lists without a check.
  if (settings.master.eq_gains.size() < bands) settings.master.eq_gains.resize(bands, 0);
  if (settings.master.eq_q.size() < bands) settings.master.eq_q.resize(bands, config::default_master_eq_q);
  std::optional<std::size_t>& kept_page = page_memory.at(ui.ctx());
  // With no page kept yet, page 1 is shown; a kept value above 1 is brought down to it.
  Frame frame{.page = std::min<std::size_t>(kept_page.value_or(1), 1)};

  header_row(app, ui, frame);
  ui.space(8);
  graph(app, ui, frame);
  frequency_row(ui, frame);
  q_row(app, ui, frame);
  ui.space(4);
  gui::label(ui, tr("ลากจุดขึ้นลงเพื่อปรับ · ดับเบิลคลิกเพื่อรีเซ็ตแถบนั้น · ปรับ Q ให้แคบหรือกว้าง"), {.color = palette().dim});

  kept_page = frame.page;
  // One call per frame sends both lists and the switch together, however many controls changed; a
  // mere page change sends nothing.
  if (frame.changed)
    set_master_eq(app.synth, settings.master.eq_gains, settings.master.eq_q, settings.master.eq_on);
}

void show_window(gui::Context& ctx, App& app) {
  if (!app.mixer_window.master_eq_window) return;
  // Leaves 84 points of the screen free but never goes below 200: a screen 900 high allows 816,
  // one 250 high still 200.
  const float tallest = std::max(ctx.screen().height() - 84, 200.0f);
  gui::window(ctx, "eq-window",
              {.frame = panel_frame(14, 14),
               .default_pos = gui::Vec2{40, 60},
               .default_size = {graph_size.x + 28, 420},
               .max_size = {gui::infinity, tallest + 28},
               .scroll = true},
              [&](gui::Ui& ui) { window_body(app, ui); });
}

}  // namespace zov::player::ui::eqwin
