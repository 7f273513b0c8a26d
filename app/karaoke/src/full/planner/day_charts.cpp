// The chosen day over its 24 local hours: the temperature as a curve with a read-out, the rain as bars.
#include <algorithm>
#include <cmath>
#include <limits>

#include "full/planner/planner_art.h"
#include "full/planner/planner_pages.h"
#include "zov_base/numeric.h"

namespace zov::player::ui::planner {
namespace {

using zov::planner::Date;
using zov::planner::ForecastDay;
using zov::planner::ForecastHour;

// Fully opaque, while area_fill is the same blue already multiplied by an alpha of 70: 110 * 70 /
// 255 gives 30, 175 gives 48 and 255 gives 70. A change to one calls for reworking the other.
constexpr gui::Color chart_blue = gui::Color::rgb(110, 175, 255);
constexpr gui::Color area_fill = gui::Color::premultiplied(30, 48, 70, 70);

// Halves all four channels of the theme's line colour, alpha included. They are premultiplied, so
// halving them together gives the same hue at half the opacity. Halves round up: 51 becomes 26.
gui::Color grid_colour() {
  const gui::Color line = palette().line;
  const auto half = [](std::uint8_t channel) { return static_cast<int>(std::floor(channel * 0.5 + 0.5)); };
  return gui::Color::premultiplied(half(line.r), half(line.g), half(line.b), half(line.a));
}

// Places a local time on a 24-hour axis: 21600 seconds (06:00) lands a quarter of the way across.
// Both charts go through here, so their hours line up when they are given the same left and width.
float x_of(float left, float width, std::int64_t second_of_day) {
  return left + static_cast<float>(second_of_day) * width / 86400;
}

std::string two_digits(std::int64_t value) {
  return fmt::format("{:02}", value);
}

}  // namespace

void temperature_chart(gui::Ui& ui, const ForecastDay& day, bool show_feels, std::int32_t utc_offset,
                       std::int64_t now, const Date& today) {
  const Palette& colors = palette();
  const gui::Response chart = ui.allocate({ui.available_width(), 170}, gui::Sense::hover);
  const gui::Rect r = chart.rect;
  const gui::Painter painter = ui.painter().clipped(r);
  painter.fill(r, 8, colors.raised);
  const float left = r.left() + 16, width = r.right() - 16 - left, top = r.top() + 34, base = r.bottom() - 26;
  const auto value = [&](const ForecastHour& hour) { return show_feels ? hour.feels : hour.temp; };

  // The extremes start reversed, so the first real value replaces both. NaN readings are left out
  // of the scale.
  float high = std::numeric_limits<float>::lowest(), low = std::numeric_limits<float>::max();
  for (const ForecastHour& hour : day.hours) {
    if (std::isnan(value(hour))) continue;
    high = std::max(high, value(hour));
    low = std::min(low, value(hour));
  }
  // Keeps the axis at least 4 degrees tall, so a steady day isn't drawn as wild swings and the
  // division by high - low below never meets zero. Readings of 30 to 31 give an axis from 28.5 to
  // 32.5. With no usable reading the reversed extremes also land here and give -2 to 2.
  if (high - low < 4) {
    const float middle = (high + low) / 2;
    high = middle + 2;
    low = middle - 2;
  }
  const gui::Color grid = grid_colour();
  // Runs to 24 inclusive so the day gets a closing line at its right edge, but that line carries
  // no label.
  for (int h = 0; h <= 24; h += 3) {
    const float x = left + static_cast<float>(h) * width / 24;
    painter.vline(x, top, base, {1, grid});
    if (h < 24)
      painter.text({x, base + 12}, gui::Anchor::center, two_digits(h), gui::Font(11.5f), colors.dim);
  }
  // One point is made for each hour, in the same order, because the labels and the tooltip use a
  // point's index to look up day.hours. Skipping an hour here would shift both.
  std::vector<gui::Vec2> points;
  for (const ForecastHour& hour : day.hours) {
    const float x = x_of(left, width, zov::planner::local_second_of_day(hour.time, utc_offset));
    points.push_back({x, base - (value(hour) - low) * (base - top) / (high - low)});
  }
  // Fills the area under the curve as one four-sided piece per pair of neighbours, before the line
  // and dots so that those stay on top.
  for (std::size_t j = 0; j + 1 < points.size(); ++j) {
    const gui::Vec2 a = points[j], b = points[j + 1];
    painter.polygon({a, b, {b.x, base}, {a.x, base}}, area_fill);
  }
  if (points.size() >= 2) painter.polyline(points, {2.5f, chart_blue});
  if (day.date() == today)
    painter.vline(x_of(left, width, zov::planner::local_second_of_day(now, utc_offset)), top, base,
                  {1.5f, colors.accent});
  // Each hour gets a dot, but only local hours divisible by 3 get a figure: 09:00 does, 10:00
  // doesn't.
  for (std::size_t j = 0; j < points.size(); ++j) {
    painter.disc(points[j], 3, chart_blue);
    if (zov::planner::local_second_of_day(day.hours[j].time, utc_offset) / 3600 % 3 == 0)
      painter.text(points[j] - gui::Vec2{0, 12}, gui::Anchor::center,
                   zov::planner::degrees_text(value(day.hours[j])), gui::Font(12.5f), colors.text);
  }
  painter.text({r.left() + 12, r.top() + 14}, gui::Anchor::left_center,
               tr(show_feels ? "อุณหภูมิที่รู้สึก (ตลอดวัน)" : "อุณหภูมิ (ตลอดวัน)"), gui::Font(12.5f), colors.dim);

  // The read-out picks the hour by horizontal distance alone, so the pointer may be anywhere above
  // or below the curve. On a tie the earlier hour stays. The empty check guards points[0].
  const auto pointer = chart.pointer();
  if (!chart.hovered() || !pointer || points.empty()) return;
  std::size_t nearest = 0;
  for (std::size_t j = 1; j < points.size(); ++j) {
    if (std::abs(points[j].x - pointer->x) < std::abs(points[nearest].x - pointer->x)) nearest = j;
  }
  const ForecastHour& hour = day.hours[nearest];
  const std::int64_t second = zov::planner::local_second_of_day(hour.time, utc_offset);
  chart.tooltip(fmt::format("{}:{}  {}  \u00b7  {} {:.1f} {}  \u00b7  {}", two_digits(second / 3600),
                            two_digits(second % 3600 / 60), zov::planner::degrees_text(value(hour)), tr("ฝน"),
                            hour.rain_mm, tr("มม."), tr(zov::planner::sky_name(hour.sky))));
}

void rain_chart(gui::Ui& ui, const ForecastDay& day, std::int32_t utc_offset) {
  const Palette& colors = palette();
  gui::label(ui, trf("ปริมาณฝน — รวมทั้งวัน {} มม.", fmt::format("{:.1f}", day.rain_mm)), gui::bold(13.5f),
             colors.text);
  const gui::Response chart = ui.allocate({ui.available_width(), 90}, gui::Sense::hover);
  const gui::Rect r = chart.rect;
  const gui::Painter painter = ui.painter().clipped(r);
  painter.fill(r, 8, colors.raised);
  const float left = r.left() + 16, width = r.right() - 16 - left, top = r.top() + 10, base = r.bottom() - 22;
  // Rain per hour, since a forecast entry may cover several: 6 mm over 6 hours counts as 1 mm an
  // hour. A period of 0 is divided as 1.
  const auto rate = [](const ForecastHour& hour) {
    return hour.rain_mm / static_cast<float>(std::max<std::uint8_t>(hour.period_h, 1));
  };
  // The scale never drops below 2 mm an hour, so light rain looks light: 0.5 fills a quarter of
  // the height.
  float scale = 2.0f;
  for (const ForecastHour& hour : day.hours) {
    if (!std::isnan(rate(hour))) scale = std::max(scale, rate(hour));
  }
  for (int h = 0; h < 24; h += 3)
    painter.text({left + static_cast<float>(h) * width / 24, base + 11}, gui::Anchor::center, two_digits(h),
                 gui::Font(11.5f), colors.dim);
  painter.hline(left, r.right() - 16, base, {1, colors.line});
  for (const ForecastHour& hour : day.hours) {
    const float height = rate(hour) * (base - top) / scale;
    // Written as a negated comparison so that a NaN height is skipped too, along with bars under
    // half a unit tall.
    if (!(height > 0.5f)) continue;
    const float x0 = x_of(left, width, zov::planner::local_second_of_day(hour.time, utc_offset));
    // The bar spans its whole period less a gap of 1. One that runs past midnight is cut by the
    // clipped painter at the card's edge.
    painter.fill(
        gui::Rect{{x0, base - height}, {x0 + static_cast<float>(hour.period_h) * width / 24 - 1, base}}, 2,
        chart_blue);
  }
  // Below this the total in the heading prints as 0.0, so the words agree with the figure.
  if (day.rain_mm < 0.05f)
    painter.text({r.center().x, r.center().y - 8}, gui::Anchor::center, tr("ไม่มีฝน"), gui::Font(13),
                 colors.dim);
}

}  // namespace zov::player::ui::planner
