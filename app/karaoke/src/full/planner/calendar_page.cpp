// The calendar page: the month, the chosen day's jobs as cards that edit them, and the jobs to come.
#include <algorithm>

#include "full/planner/planner_art.h"
#include "full/planner/planner_pages.h"
#include "ui/widgets/lent_rows.h"
#include "zov_base/unicode.h"

namespace zov::player::ui::planner {
namespace {

using zov::planner::Date;
using zov::planner::ForecastDay;
using zov::planner::Job;
using zov::planner::Task;
using zov::planner::YearMonth;

constexpr float cell_height = 40;

// What a card reports to day_jobs. Deletion is only reported because the card is drawn from inside
// the loop over the jobs, where removing one would upset the indices still to come.
struct CardResult {
  bool edited = false;
  bool delete_confirmed = false;
};

std::string month_title(std::uint32_t month, std::int32_t year) {
  return fmt::format("{} {}", tr(zov::planner::month_name(month)), year);
}

// As wide as the year's longest title, so that the buttons beside it stay under the pointer while the months
// are stepped through.
float month_title_width(const gui::Painter& painter, std::int32_t year, gui::Font font) {
  float widest = 0;
  for (std::uint32_t month = 1; month <= 12; ++month)
    widest = std::max(widest, painter.layout(month_title(month, year), font).width());
  return std::ceil(widest);
}

// Changes the planner directly. It runs before the grid is computed, so a click here already shows
// in the same frame's grid.
void month_bar(gui::Ui& ui, Planner& planner, const Date& today) {
  ui.row([&](gui::Ui& row) {
    if (gui::button(row, icon::chevron_left, {.tooltip = tr("เดือนก่อนหน้า")}).clicked())
      planner.view_month = zov::planner::previous_month(planner.view_month);
    // Read after the back button, so the title follows that click at once. The forward and today
    // buttons come later, and the title catches up with them in the next frame.
    const YearMonth shown = planner.view_month;
    const gui::Font font = gui::bold(16);
    gui::label(row, month_title(shown.month, shown.year),
               {.font = font,
                .color = palette().text,
                .width = month_title_width(row.painter(), shown.year, font),
                .align = gui::Align::center});
    if (gui::button(row, icon::chevron_right, {.tooltip = tr("เดือนถัดไป")}).clicked())
      planner.view_month = zov::planner::next_month(planner.view_month);
    if (gui::button(row, tr("วันนี้"), {.tooltip = tr("กลับมาที่วันนี้")}).clicked()) {
      // Both are set, since the visible month and the chosen day are independent: stepping through
      // months leaves the chosen day alone.
      planner.view_month = {today.year, today.month};
      planner.selected_date = today;
    }
  });
}

float cell_width(const gui::Ui& ui) {
  // Whole points keep the columns even. The header and the week rows both use this width, which
  // lines them up. 300 gives 42; 250 would give 35 but is held at 40, making the row 280 wide,
  // more than the space there is.
  return std::max(std::floor(ui.available_width() / 7), 40.0f);
}

void weekday_header(gui::Ui& ui) {
  const float width = cell_width(ui);
  ui.row({.spacing = 0}, [&](gui::Ui& row) {
    for (int day = 0; day < 7; ++day) {
      const gui::Rect cell = row.take({width, 20});
      row.painter().text(cell.center(), gui::Anchor::center, tr(zov::planner::weekday_short(day)),
                         gui::Font(12.5f), day == 0 ? palette().danger : palette().dim);
    }
  });
}

// Draws seven cells, where a day of 0 marks a place outside the month. counts is indexed by the
// day of the month itself, hence its 32 slots with slot 0 unused.
void week_row(gui::Ui& ui, Planner& planner, std::span<const std::uint32_t> days,
              const std::array<std::size_t, 32>& counts, float width, const Date& today) {
  const Palette& colors = palette();
  ui.row({.spacing = 0}, [&](gui::Ui& row) {
    for (std::size_t column = 0; column < days.size(); ++column) {
      const gui::Response cell = row.allocate({width, cell_height}, gui::Sense::click);
      // Skipped only after the cell has been allocated, so that the days after a blank stay in
      // their columns.
      if (days[column] == 0) continue;
      const Date date{planner.view_month.year, planner.view_month.month, days[column]};
      const std::size_t jobs = counts[date.day];
      const gui::Rect inner = cell.rect.shrink(2);
      const gui::Painter& painter = row.painter();
      const bool selected = date == planner.selected_date;
      if (selected) {
        painter.box(inner, 4, chosen_fill, {1.5f, chosen_border});
      } else if (cell.hovered()) {
        painter.fill(inner, 4, colors.raised);
      }
      // Raised by 4 to leave room for the dots underneath.
      const gui::Vec2 number_at = cell.rect.center() - gui::Vec2{0, 4};
      if (date == today) painter.ring(number_at, 12, {1.5f, colors.accent});
      const gui::Color ink = selected ? chosen_text() : column == 0 ? colors.danger : colors.text;
      painter.text(number_at, gui::Anchor::center, fmt::format("{}", date.day), gui::Font(14), ink);
      if (jobs > 0) {
        // At most three dots fit the look of the cell; the tooltip carries the full number.
        const std::size_t dots = std::min<std::size_t>(jobs, 3);
        for (std::size_t j = 0; j < dots; ++j) {
          // Centres the row of dots, 7 apart: two dots sit at -3.5 and 3.5, three at -7, 0 and 7.
          const float x =
              cell.rect.center().x + (static_cast<float>(j) - static_cast<float>(dots - 1) / 2) * 7;
          painter.disc({x, inner.bottom() - 6}, 2.5f, colors.accent);
        }
        cell.tooltip(trn("มีงาน {} คิว — คลิกเพื่อดู", static_cast<std::int64_t>(jobs)));
      } else {
        cell.tooltip(tr("คลิกเพื่อเลือกวันนี้ แล้วเพิ่มงานได้"));
      }
      // The highlight was decided above, so it moves in the next frame, while the header and cards
      // below the grid already use the new date.
      if (cell.clicked()) planner.selected_date = date;
    }
  });
}

void day_header(gui::Ui& ui, Planner& planner, double now) {
  ui.row({.width = ui.available_width()}, [&](gui::Ui& row) {
    gui::label(row, zov::planner::date_text(planner.selected_date), gui::bold(15), palette().text);
    row.row_from_right([&](gui::Ui& right) {
      add_job_button(right, planner.store, zov::planner::date_key(planner.selected_date), planner.dirty_since,
                     now);
    });
  });
}

// What the client's field leaves to the delete button: 90 points, or the armed button's measured width,
// whose words would otherwise push the card, and the window with it, wider in every frame.
float delete_room(const gui::Ui& ui, std::string_view face) {
  const gui::Style& style = ui.style();
  const float button = ui.painter().layout(face, style.font).width() + 2 * style.button_padding.x;
  // A 100 wide face with 8 of padding on each side and 6 of spacing needs 122. A 40 wide one needs
  // 62 and gets the minimum of 90.
  return std::max(90.0f, std::ceil(button + style.item_spacing.x));
}

// Shows the start time, the client and the delete button, whose words and colour change while
// armed. The press goes out through delete_pressed and is judged by job_card once the whole card
// is drawn.
void job_head_row(gui::Ui& ui, Job& job, bool armed, CardResult& result, bool& delete_pressed) {
  const std::string_view face = armed ? tr("กดอีกครั้งเพื่อลบ") : icon::trash;
  ui.row([&](gui::Ui& row) {
    // The |= always evaluates its right side, so each field is built even after an earlier one
    // reported a change. A short-circuiting || would leave fields out of that frame.
    result.edited |= gui::text_field(row, job.time, {.hint = "19:00", .width = 56})
                         .tooltip(tr("เวลาเริ่มงาน เช่น 19:00"))
                         .changed();
    result.edited |=
        gui::text_field(row, job.client,
                        {.hint = tr("ใครว่าจ้าง"),
                         .width = std::max(row.available_width() - delete_room(row, face), 80.0f)})
            .tooltip(tr("ชื่อผู้ว่าจ้าง หรือเจ้าของงาน"))
            .changed();
    delete_pressed = gui::button(row, face,
                                 {.color = armed ? palette().danger : palette().text,
                                  .tooltip = tr("ลบคิวงานนี้ (กด 2 ครั้ง)")})
                         .clicked();
  });
}

void job_place_row(gui::Ui& ui, Job& job, CardResult& result) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("สถานที่"), {.color = palette().dim});
    result.edited |= gui::text_field(row, job.place, {.hint = tr("สถานที่จัดงาน"), .width = gui::infinity})
                         .tooltip(tr("สถานที่จัดงาน หรือที่ที่ต้องไป"))
                         .changed();
  });
}

// True when its remove button was clicked.
bool task_row(gui::Ui& ui, Task& task, CardResult& result) {
  bool remove = false;
  ui.row([&](gui::Ui& row) {
    result.edited |= gui::checkbox(row, "", task.done).tooltip(tr("ติ๊กเมื่อทำเสร็จแล้ว")).changed();
    result.edited |= gui::text_field(row, task.text,
                                     {.hint = tr("เช่น เตรียมเครื่องเสียง"),
                                      .width = std::max(row.available_width() - 34, 60.0f)})
                         .changed();
    remove = gui::button(row, icon::close, {.tooltip = tr("ลบรายการนี้", "item"), .small = true}).clicked();
  });
  return remove;
}

// Draws nothing when the job's date cannot be parsed or the forecast has no entry for that day.
void forecast_line(gui::Ui& ui, const Job& job, std::span<const ForecastDay> days) {
  const auto date = zov::planner::parse_date(job.date);
  if (!date) return;
  const auto day = std::ranges::find(days, *date, &ForecastDay::date);
  if (day == days.end()) return;
  gui::label(ui,
             trf("พยากรณ์วันงาน: {} สูงสุด {} ต่ำสุด {} ฝนรวม {} มม.", tr(zov::planner::sky_name(day->sky)),
                 zov::planner::degrees_text(day->temp_max), zov::planner::degrees_text(day->temp_min),
                 fmt::format("{:.1f}", day->rain_mm)),
             gui::Font(12), palette().dim);
}

// Edits the job in place and tells the caller what happened. armed is the state from before this
// card was drawn, so the press that arms the button cannot also confirm the deletion.
CardResult job_card(gui::Ui& ui, Job& job, bool armed, std::optional<std::uint64_t>& delete_armed,
                    std::span<const ForecastDay> days) {
  CardResult result;
  // Fixing both limits to the same width keeps the card's contents from stretching or narrowing
  // it.
  ui.set_min_width(ui.available_width());
  ui.set_max_width(ui.available_width());
  bool delete_pressed = false;
  job_head_row(ui, job, armed, result, delete_pressed);
  job_place_row(ui, job, result);
  gui::label(ui, tr("สิ่งที่ต้องทำ"), {.color = palette().dim});
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < job.tasks.size(); ++i) {
    // Tasks have no id of their own here, so their position tells the widgets of one line from
    // those of the next.
    ui.scope(i, [&](gui::Ui& line) {
      // Only noted here and erased after the loop, because erasing now would move the remaining
      // tasks while they are being drawn.
      if (task_row(line, job.tasks[i], result)) removed = i;
    });
  }
  if (removed) {
    job.tasks.erase(job.tasks.begin() + static_cast<std::ptrdiff_t>(*removed));
    result.edited = true;
  }
  if (gui::button(ui, fmt::format("{} {}", icon::plus, tr("เพิ่มรายการที่ต้องทำ")),
                  {.tooltip = tr("เพิ่มบรรทัดสิ่งที่ต้องเตรียมหรือต้องทำสำหรับงานนี้")})
          .clicked()) {
    job.tasks.push_back({});
    result.edited = true;
  }
  result.edited |= gui::text_area(ui, job.note, 2,
                                  {.hint = tr("บันทึกเพิ่มเติม (ค่าตัว ผู้ติดต่อ เบอร์โทร ฯลฯ)"), .width = gui::infinity})
                       .changed();
  forecast_line(ui, job, days);
  if (delete_pressed) {
    // The first press stores this job's id, and the second, in a later frame, confirms. There is
    // one slot for all cards: arming job 9 while job 7 is armed disarms 7.
    if (armed) {
      result.delete_confirmed = true;
    } else {
      delete_armed = job.id;
    }
  }
  return result;
}

// Shows a card for each job on the chosen date and applies what the cards report.
void day_jobs(gui::Ui& ui, Planner& planner, double now) {
  const auto days = zov::planner::forecast_days(planner.forecast, zov::planner::utc_offset(planner));
  const auto list = zov::planner::jobs_on(planner, planner.selected_date);
  if (list.empty()) {
    gui::label(ui, tr("ยังไม่มีคิวงานในวันนี้"), {.color = palette().dim});
    return;
  }
  std::optional<std::uint64_t> deleted;
  for (const std::size_t index : list) {
    // list holds indices into store.jobs, so jobs must not be added, removed or reordered until
    // the loop is done.
    Job& job = planner.store.jobs[index];
    CardResult result;
    // Scoped by the job's id instead of its position, so a card's widget state stays with its job
    // when another one is deleted.
    ui.scope(gui::Id("job").with(job.id), [&](gui::Ui& scoped) {
      scoped.frame({.padding = 8, .fill = palette().raised, .radius = 6, .fill_width = true},
                   [&](gui::Ui& card) {
                     result = job_card(card, job, planner.delete_armed == job.id, planner.delete_armed, days);
                   });
    });
    if (result.edited) zov::planner::mark_edited(planner, now);
    ui.space(4);
    // The id is copied, as the reference to the job would not survive the erase below.
    if (result.delete_confirmed) deleted = job.id;
  }
  if (deleted) {
    std::erase_if(planner.store.jobs, [&](const Job& job) { return job.id == *deleted; });
    // Disarmed along with the deletion, so no id of a removed job is left waiting for a second
    // press.
    planner.delete_armed.reset();
    zov::planner::mark_edited(planner, now);
  }
}

void upcoming_jobs(gui::Ui& ui, Planner& planner, const Date& today) {
  gui::label(ui, tr("งานที่กำลังมาถึง"), gui::bold(14), palette().text);
  const std::string key = zov::planner::date_key(today);
  // Dates are compared as text, which needs keys whose alphabetical order is their order in time.
  // Today's jobs count as upcoming.
  if (std::ranges::none_of(planner.store.jobs, [&](const Job& job) { return job.date >= key; })) {
    gui::label(ui, tr("ยังไม่มีคิวงานล่วงหน้า"), {.color = palette().dim});
    return;
  }
  // Applied after the loop, so the list is finished with the dates it started from.
  std::optional<Date> chosen;
  for (const auto& line : zov::planner::upcoming_lines(planner, today)) {
    const gui::Response clicked =
        gui::label(ui, line.text, {.color = palette().text, .sense = gui::Sense::click})
            .tooltip(tr("คลิกเพื่อไปที่วันของงานนี้"))
            .cursor(gui::Cursor::pointing_hand);
    if (clicked.clicked()) chosen = line.date;
  }
  if (chosen) {
    planner.selected_date = *chosen;
    // The month moves along with the day, otherwise the chosen day could lie outside the visible
    // grid. The grid is already drawn by now and follows in the next frame.
    planner.view_month = {chosen->year, chosen->month};
  }
}

}  // namespace

// Builds the page from top to bottom, and the order matters: a click on the month bar or a day
// cell takes effect in the parts drawn after it, and one in the upcoming list in the next frame.
void calendar_page(gui::Ui& ui, Planner& planner) {
  const double now = ui.time();
  const Date today = zov::planner::today(planner);
  month_bar(ui, planner, today);
  ui.space(4);
  weekday_header(ui);
  const float width = cell_width(ui);
  // Six weeks of seven day numbers in one flat array, so week 2 starts at index 14. Grid and
  // counts are both taken after month_bar and thus describe the same month.
  const auto grid = zov::planner::month_grid(planner.view_month);
  const auto counts = zov::planner::jobs_per_day(planner, planner.view_month);
  for (std::size_t week = 0; week < 6; ++week) {
    const std::span<const std::uint32_t> days(grid.data() + week * 7, 7);
    // A week without any day of the month takes up no height, so the page below moves up in
    // shorter months.
    if (std::ranges::all_of(days, [](std::uint32_t day) { return day == 0; })) continue;
    ui.scope(week, [&](gui::Ui& row) { week_row(row, planner, days, counts, width, today); });
  }
  ui.space(8);
  gui::separator(ui);
  day_header(ui, planner, now);
  day_jobs(ui, planner, now);
  ui.space(8);
  gui::separator(ui);
  upcoming_jobs(ui, planner, today);
}

}  // namespace zov::player::ui::planner
