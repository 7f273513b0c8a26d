/*
 * Paints a panel with the local time, the date and two displays of the running minute, a ring and
 * a thin bar, which share one fraction so that they move together. Hours, minutes, seconds and
 * date come from the caller's `unix_time`, while the part of the second is read from the system
 * clock. The texts are laid out before the panel, whose width depends on them. Each call asks for
 * the next repaint, which keeps the movement going.
 */
#include "ui/stage/stage_clock.h"

#include <array>
#include <chrono>

#include "ui/skin/emblems.h"
#include "ui/stage/lyric_palette.h"
#include "ui/style/surfaces.h"
#include "zov_base/numeric.h"
#include "zov_base/time.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

using gui::Anchor;
using gui::Color;
using gui::Vec2;

constexpr float panel_height = 44;
constexpr float text_left = 46;
constexpr float text_right = 11;
constexpr float time_size = 24;
constexpr float date_size = 10.5f;
constexpr double frame_interval = 0.05;
constexpr Color seconds_color = Color::rgba(235, 237, 241, 230);  // a shade under the time's

// Parsing to a number also drops leading zeros, so "05" becomes 5. Text that does not parse counts
// as 0.
int local_number(const char* format, std::int64_t when) {
  return parse_number<int>(format_local_time(format, when)).value_or(0);
}

std::string date_text(std::int64_t when) {
  // The order must stay Sunday first, because %w gives 0 for Sunday up to 6 for Saturday and
  // indexes the array directly.
  const std::array from_sunday{tr("อา."), tr("จ."), tr("อ."), tr("พ."), tr("พฤ."), tr("ศ."), tr("ส.")};
  return fmt::format("{}  ·  {}/{}", from_sunday[local_number("%w", when)], local_number("%d", when),
                     local_number("%m", when));
}

float fraction_of_second() {
  using namespace std::chrono_literals;
  // The remainder after whole seconds, from 0 to just under 1: 12.25 s since the epoch gives 0.25.
  return std::chrono::duration<float>(std::chrono::system_clock::now().time_since_epoch() % 1s).count();
}

void paint_seconds_ring(const gui::Painter& painter, Vec2 center, float of_minute, std::string_view digits,
                        std::optional<config::Skin> emblem, double time) {
  constexpr float radius = 11;
  // Angle zero points right, so a quarter turn back is the top. At 15 seconds `of_minute` is 0.25
  // and the hand is at angle zero, pointing right.
  constexpr float noon = -gui::full_turn / 4;
  const float hand = noon + of_minute * gui::full_turn;
  painter.disc(center, radius + 0.5f, Color::black_alpha(90));
  painter.ring(center, radius, {2.5f, Color::white_alpha(26)});
  painter.arc(center, radius, noon, hand, {2.4f, stage_color::blue});
  painter.disc(center + Vec2::angled(hand) * radius, 4.2f, stage_color::blue.with_alpha(64));
  painter.disc(center + Vec2::angled(hand) * radius, 2.4f, gui::white);
  // An emblem takes the place of the digits, so they are painted only without one.
  if (emblem) return draw_emblem(painter, *emblem, center, 5.8f, 1, time);
  painter.text(center, Anchor::center, digits, 10, seconds_color);
}

// The colon breathes once a second.
float colon_opacity(float of_second) {
  // Rises from 0 at the start of the second to 1 at its middle and falls back. Squared, it gives
  // an opacity of 0.475 at a quarter second and 1 at the half; the floor of 0.4 holds near both
  // ends, where the formula would go down to 0.3.
  const float swell = 1 - std::abs(2 * of_second - 1);
  return std::max(0.3f + 0.7f * swell * swell, 0.4f);
}

}  // namespace

gui::Rect stage_clock(gui::Ui& ui, Vec2 right_top, std::int64_t unix_time,
                      std::optional<config::Skin> emblem) {
  const auto& painter = ui.painter();
  const auto hours = painter.layout(format_local_time("%H", unix_time), time_size);
  const auto colon = painter.layout(":", time_size);
  const auto minutes = painter.layout(format_local_time("%M", unix_time), time_size);
  const auto date = painter.layout(date_text(unix_time), date_size);
  // The time and the date share a left edge on two rows, so the wider one decides. A text 60 wide
  // makes a panel of 46 + 60 + 11 = 117, which grows leftwards from its fixed right top corner.
  const float text_width = std::max(hours.width() + colon.width() + minutes.width(), date.width());
  const auto panel =
      gui::Rect::anchored(right_top, Anchor::right_top, {text_left + text_width + text_right, panel_height});
  paint_panel(painter, panel, 10);

  const float of_second = fraction_of_second();
  // Adding the part of the second makes the ring glide instead of jumping: 30 s and a half give
  // 30.5 / 60, about 0.508.
  const float of_minute = (local_number("%S", unix_time) + of_second) / 60;
  paint_seconds_ring(painter, panel.left_center() + Vec2{23.5f, -1}, of_minute,
                     format_local_time("%S", unix_time), emblem, ui.ctx().time());

  const Vec2 row = panel.left_center() + Vec2{text_left, -6.5f};
  painter.text(row, Anchor::left_center, hours, stage_color::light);
  painter.text(row + Vec2{hours.width(), -1.5f}, Anchor::left_center, colon,
               stage_color::blue.faded(colon_opacity(of_second)));
  painter.text(row + Vec2{hours.width() + colon.width(), 0}, Anchor::left_center, minutes,
               stage_color::light);
  painter.text(panel.left_center() + Vec2{text_left, 12.5f}, Anchor::left_center, date, stage_color::grey);

  const auto track = panel.with_top(panel.bottom() - 3).with_height(1.5f).shrink({8, 0});
  painter.fill(track.with_width(of_minute * track.width()), 1, stage_color::blue.with_alpha(217));
  // Asked for again in each frame, about 20 times a second. Without it the ring, bar and colon
  // would stand still until something else caused a repaint.
  ui.ctx().request_repaint(frame_interval);
  return panel;
}

}  // namespace zov::player::ui
