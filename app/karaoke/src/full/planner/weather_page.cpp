// The weather page: the home place and its search, the conditions now, the coming days, and the chosen
// day's charts.
#include <algorithm>
#include <cmath>
#include <limits>

#include "full/planner/planner_art.h"
#include "full/planner/planner_pages.h"
#include "zov_base/utf8.h"

namespace zov::player::ui::planner {
namespace {

using zov::planner::Date;
using zov::planner::ForecastDay;
using zov::planner::ForecastHour;
using zov::planner::Place;

// Draws the search field with its two buttons. Searching needs only that no place search is
// pending, while refreshing needs an empty inbox and a home place to fetch for.
void search_row(gui::Ui& ui, Planner& planner) {
  const bool idle = !planner.inbox;
  // A search takes the place of a weather fetch still on its way.
  const bool can_search = !zov::planner::place_search_pending(planner);
  // The field takes what is left after 150 units for the buttons, but never less than 120.
  ui.row([&](gui::Ui& row) {
    const gui::Response field = gui::text_field(row, planner.search_text,
                                                {.hint = tr("พิมพ์ชื่อเมือง/อำเภอ หรือพิกัด เช่น 17.41, 102.78"),
                                                 .width = std::max(row.available_width() - 150, 120.0f)})
                                    .tooltip(tr("พิมพ์ที่ตั้งของคุณ (หรือสถานที่จัดงาน) แล้วกดค้นหา"));
    const bool search = gui::button(row, fmt::format("{} {}", icon::search, tr("ค้นหา")),
                                    {.tooltip = tr("ค้นหาที่ตั้งนี้ในแผนที่"), .enabled = can_search})
                            .clicked();
    // can_search is tested again because submitting from the field doesn't pass through the
    // button, so the button's disabled state wouldn't stop it.
    if ((search || gui::submitted(field)) && can_search) zov::planner::submit_search(planner, row.time());
    const bool can_refresh = idle && planner.store.place;
    if (gui::button(row, icon::refresh, {.tooltip = tr("ดึงพยากรณ์ล่าสุดอีกครั้ง"), .enabled = can_refresh})
            .clicked()) {
      // Cleared before the call, so fetch_weather sees 0 and not the value left by an earlier
      // fetch.
      planner.fetch_started = 0;
      zov::planner::fetch_weather(planner);
    }
  });
}

// Lists the search hits as buttons and makes the clicked one the home place. The button shows at
// most a 90-character prefix, but the place keeps the full name. The index scopes the widget ids,
// so hits with equal names stay apart.
void place_hits(gui::Ui& ui, Planner& planner) {
  std::optional<Place> picked;
  for (std::size_t i = 0; i < planner.hits.size(); ++i) {
    const auto& hit = planner.hits[i];
    ui.scope(i, [&](gui::Ui& line) {
      if (gui::button(line, utf8::prefix(hit.display_name, 90), {.tooltip = tr("ใช้ที่ตั้งนี้")}).clicked())
        picked = Place{hit.display_name, hit.lat, hit.lon};
    });
  }
  // Applied only after the loop, so whatever set_place does to the planner can't disturb the hits
  // while they are being walked.
  if (picked) zov::planner::set_place(planner, std::move(*picked), ui.time());
}

// The day must have at least one hour, as the search starts from the front. On a tie the earlier
// hour wins: at 10:30, between entries for 10:00 and 11:00, it returns 10:00. The reference points
// into the day and lives no longer than it.
const ForecastHour& hour_nearest(const ForecastDay& day, std::int64_t now) {
  const ForecastHour* nearest = &day.hours.front();
  for (const ForecastHour& hour : day.hours) {
    if (std::llabs(hour.time - now) < std::llabs(nearest->time - now)) nearest = &hour;
  }
  return *nearest;
}

// Needs a home place to be set, which weather_page checks before it calls this. The large figure
// is the forecast for the hour nearest to now, while the highest and lowest are those of the whole
// first day.
void now_card(gui::Ui& ui, const Planner& planner, const ForecastDay& first, std::int64_t now) {
  const Palette& colors = palette();
  const ForecastHour& hour = hour_nearest(first, now);
  const bool feels = planner.show_feels;
  const std::string& name = planner.store.place->name;
  // Keeps the part before the first comma, so "Bangkok, Thailand" shows as "Bangkok". Without a
  // comma find returns npos, which min turns into the full length. The tooltip still gives the
  // whole name.
  const std::string_view town = std::string_view(name).substr(0, std::min(name.find(','), name.size()));
  const std::int64_t local_hour =
      zov::planner::local_second_of_day(now, zov::planner::utc_offset(planner)) / 3600;
  ui.column({.align = gui::Align::center}, [&](gui::Ui& card) {
    gui::label(card, utf8::prefix(town, 40), gui::Font(20), colors.text).tooltip(name);
    const gui::Response icon_area = card.allocate({56, 56});
    // Night is judged by the local clock alone, before 06:00 or from 18:00 on. The window's fill
    // is passed because it is what lies behind the moon's crescent.
    paint_weather_icon(card.painter(), icon_area.rect.center(), 26, hour.sky,
                       local_hour < 6 || local_hour >= 18, card.style().window_fill);
    gui::label(card, zov::planner::degrees_text(feels ? hour.feels : hour.temp), gui::Font(54), colors.text);
    gui::label(card, tr(zov::planner::sky_name(hour.sky)), gui::Font(15), colors.dim);
    gui::label(card,
               trf("สูงสุด {}  ต่ำสุด {}", zov::planner::degrees_text(feels ? first.feels_max : first.temp_max),
                   zov::planner::degrees_text(feels ? first.feels_min : first.temp_min)),
               gui::Font(14), colors.text);
  });
}

// Draws up to seven day cards and stores the index of a clicked one. The days must not be empty:
// with n at 0, n - 1 would wrap around and the width would be divided by zero.
void day_strip(gui::Ui& ui, Planner& planner, std::span<const ForecastDay> days, const Date& today) {
  const Palette& colors = palette();
  const std::size_t n = std::min<std::size_t>(days.size(), 7);
  // Shares the row evenly after taking off the gaps, whose 6 must match the row's spacing. Seven
  // cards in 608 units get (608 - 36) / 7, floored to 81. The lower bound of 52 means seven cards
  // need 400 units, and a narrower row overflows.
  const float width =
      std::clamp(std::floor((ui.available_width() - 6 * static_cast<float>(n - 1)) / static_cast<float>(n)),
                 52.0f, 100.0f);
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    for (std::size_t i = 0; i < n; ++i) {
      const ForecastDay& day = days[i];
      const bool selected = i == planner.forecast_day;
      const gui::Response card = row.allocate({width, 96}, gui::Sense::click);
      const gui::Painter& painter = row.painter();
      painter.box(card.rect, 8, selected ? chosen_fill : colors.raised,
                  selected ? gui::Stroke{1.5f, chosen_border} : gui::Stroke{1, colors.line});
      const gui::Color ink = selected ? chosen_text() : colors.text;
      const float x = card.rect.center().x, top = card.rect.top();
      // The days start no earlier than today, so only the first can be today.
      const std::string_view title = i == 0 && day.date() == today
                                         ? tr("วันนี้")
                                         : tr(zov::planner::weekday_short(zov::planner::weekday(day.date())));
      painter.text({x, top + 14}, gui::Anchor::center, title, gui::Font(13), ink);
      // The cards always use the daytime icon, which never paints with the background colour
      // passed here.
      paint_weather_icon(painter, {x, top + 42}, 15, day.sky, false, colors.raised);
      const bool feels = planner.show_feels;
      painter.text({x, top + 68}, gui::Anchor::center,
                   zov::planner::degrees_text(feels ? day.feels_max : day.temp_max), gui::Font(14), ink);
      painter.text({x, top + 83}, gui::Anchor::center,
                   zov::planner::degrees_text(feels ? day.feels_min : day.temp_min), gui::Font(13),
                   selected ? ink : colors.dim);
      card.tooltip(zov::planner::date_text(day.date()));
      if (card.clicked()) planner.forecast_day = i;
    }
  });
}

// Picks real or felt temperature for the whole page. The chart is drawn after this switch and
// follows a click at once; the card and strip above it are already drawn and follow on the next
// pass.
void feels_switch(gui::Ui& ui, Planner& planner) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    if (tab_button(row, tr("อุณหภูมิจริง"), !planner.show_feels, tr("แสดงอุณหภูมิของอากาศตามจริง")))
      planner.show_feels = false;
    if (tab_button(row, tr("อุณหภูมิที่รู้สึก"), planner.show_feels,
                   tr("แสดงอุณหภูมิที่ร่างกายรู้สึก คิดจากความชื้นและลม (ค่าประมาณ)")))
      planner.show_feels = true;
  });
}

}  // namespace

// Draws the page from top to bottom, stopping early when there is no place or no day to show. Each
// way out ends with the credit line, and a new early return must keep that.
void weather_page(gui::Ui& ui, Planner& planner) {
  const Palette& colors = palette();
  search_row(ui, planner);
  place_hits(ui, planner);
  if (!planner.status.empty()) gui::label(ui, tr(planner.status), gui::Font(12), colors.danger);
  if (!planner.store.place) {
    ui.space(20);
    gui::label(ui, tr("ยังไม่ได้ตั้งที่ตั้ง — พิมพ์ชื่อเมืองหรืออำเภอด้านบน แล้วกดค้นหา จากนั้นเลือกที่ตั้งที่ถูกต้อง"),
               {.color = colors.dim});
    return attribution(ui);
  }
  const std::int64_t now = zov::planner::unix_now(planner);
  const std::int32_t offset = zov::planner::utc_offset(planner);
  const Date today = zov::planner::local_date(now, offset);
  // A forecast kept from days ago shows only what is still to come.
  const auto days = zov::planner::days_from(zov::planner::forecast_days(planner.forecast, offset), today);
  if (days.empty()) {
    ui.space(12);
    gui::label(ui, tr(planner.inbox ? "กำลังดึงพยากรณ์อากาศ…" : "ยังไม่มีข้อมูลพยากรณ์ — กดปุ่มรีเฟรชด้านบน"),
               {.color = colors.dim});
    return attribution(ui);
  }
  // The choice is a position in the list, not a date, and the list can shrink as days pass.
  // Clamping keeps the index valid; the subtraction relies on the empty check above.
  planner.forecast_day = std::min(planner.forecast_day, days.size() - 1);
  // Bound before the strip is drawn, so a click on a card changes the charts on the next pass.
  const ForecastDay& chosen = days[planner.forecast_day];
  ui.space(6);
  now_card(ui, planner, days.front(), now);
  ui.space(8);
  day_strip(ui, planner, days, today);
  ui.space(8);
  feels_switch(ui, planner);
  ui.space(6);
  gui::label(ui, zov::planner::date_text(chosen.date()), gui::bold(14.5f), colors.text);
  temperature_chart(ui, chosen, planner.show_feels, offset, now, today);
  ui.space(10);
  rain_chart(ui, chosen, offset);
  ui.space(8);
  // Whole minutes, rounded down: 1799 seconds shows as 29. A fetch time ahead of the clock counts
  // as 0.
  const std::int64_t minutes = std::max<std::int64_t>(now - planner.fetched_at, 0) / 60;
  gui::label(ui, trf("ข้อมูลเมื่อ {} นาทีที่แล้ว — ดึงใหม่เองเมื่อเก่ากว่า 30 นาที", minutes), gui::Font(12), colors.dim);
  attribution(ui);
}

}  // namespace zov::player::ui::planner
