/*
 * Lays out the settings page anew on each call, from a section byte that the caller owns and a
 * search text that is read from the context at the start and stored back at the end. The left
 * column runs before the right one and both work on the same two values, so a click on a section
 * or a typed letter shows on the right in the same frame. A query of more than white space puts
 * the list of hits in place of the section's cards. A click on a hit changes both values after the
 * page was chosen, so its section appears with the next frame.
 */
#include "full/settings/settings_page.h"

#include "app/app.h"
#include "app/shell.h"
#include "config/settings.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "library/library.h"
#include "ui/kit.h"
#include "ui/widgets/lent_rows.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui {
namespace {

using settings::Section;

constexpr float nav_width = 190;
constexpr std::string_view search_glyph = "\uE151";

// An empty text means no badge, and nav_row then draws none. A library without songs still gets
// one, since its count reads "0".
std::string badge_of(const App& app, Section section) {
  if (section == Section::library) return std::to_string(app.library.db().songs().size());
  if (section == Section::display && app.settings.stage.second_screen.open) return std::string(tr("2 จอ"));
  return {};
}

// The highlight is decided before the click is applied, so a clicked row lights up as chosen one
// frame later, while rows drawn after it already compare with the new value.
void nav_row(gui::Ui& ui, const App& app, Section section, std::uint8_t& selected) {
  const gui::Response response = ui.allocate({ui.available_width(), 42}, gui::Sense::click);
  const bool chosen = static_cast<std::uint8_t>(section) == selected;
  // The full 42 points of height take the click and only the drawing is shrunk, to 36. With the
  // zero spacing set in nav_column, highlights stand 6 points apart without a dead strip between
  // the rows.
  const gui::Rect rect = response.rect.shrink({10, 3});
  const gui::Painter& painter = ui.painter();
  if (chosen || response.hovered()) painter.fill(rect, 0, palette().raised);
  if (chosen)
    painter.fill(gui::Rect::between({rect.left(), rect.top() + 9}, {rect.left() + 3, rect.bottom() - 9}), 0,
                 palette().accent);
  const settings::SectionInfo& info = settings::section_info(section);
  painter.text({rect.left() + 16, rect.center().y}, gui::Anchor::left_center, info.icon, 15,
               chosen ? on_green : palette().dim);
  painter.text({rect.left() + 40, rect.center().y}, gui::Anchor::left_center, tr(info.name), 14,
               chosen ? palette().text : palette().dim);
  if (const std::string badge = badge_of(app, section); !badge.empty()) {
    painter.text({rect.right() - 12, rect.center().y}, gui::Anchor::right_center, badge, 12, palette().dim);
  }
  if (response.clicked()) selected = static_cast<std::uint8_t>(section);
}

void nav_column(gui::Ui& ui, const App& app, std::string& search, std::uint8_t& section, float height) {
  ui.column({.width = nav_width}, [&](gui::Ui& column) {
    column.set_min_height(height);
    const gui::Response search_box = column.frame({.padding = {12, 12, 10, 10}}, [&](gui::Ui& box) {
      gui::text_field(
          box, search,
          {.id = "settings-search-field", .hint = with_icon(search_glyph, tr("ค้นหาการตั้งค่า")), .width = 162});
    });
    column.space(12);
    // On a low window the rows scroll, so that the page keeps its height.
    const float rows_height =
        std::max(height - search_box.rect.height() - 12 - 2 * column.spacing().y, 84.0f);
    // The search box has to be laid out first, because its measured height is taken off here
    // together with the gap of 12 and two item spacings. The floor of 84 keeps two rows of 42 in
    // view however low the window is.
    gui::scroll_area(column, "settings-nav", {.max_height = rows_height}, [&](gui::Ui& rows) {
      rows.set_spacing({0, 0});
      for (const Section listed : settings::listed_sections(app.settings.ui.advanced))
        nav_row(rows, app, listed, section);
    });
  });
}

// The settings that the words find; a click on one opens its section and empties the search.
void search_results(gui::Ui& ui, const App& app, std::string& search, std::uint8_t& section) {
  gui::label(ui, tr("ผลการค้นหาการตั้งค่า"), 18, palette().text);
  ui.space(6);
  const auto found = settings::find_settings(search, app.settings.ui.advanced);
  // The click is only noted in the loop and applied after it, so the query stays whole until all
  // its hits are drawn.
  std::optional<Section> clicked;
  for (const settings::SearchEntry* entry : found) {
    const gui::Response row = ui.allocate({ui.available_width(), 40}, gui::Sense::click);
    const gui::Painter& painter = ui.painter();
    if (row.hovered()) painter.fill(row.rect, 0, palette().raised);
    painter.text(row.rect.left_center() + gui::Vec2{12, 0}, gui::Anchor::left_center, tr(entry->label), 14.5f,
                 palette().text);
    painter.text(row.rect.right_center() - gui::Vec2{12, 0}, gui::Anchor::right_center,
                 tr(settings::section_info(entry->section).name), 12, palette().dim);
    if (row.clicked()) clicked = entry->section;
  }
  if (found.empty()) gui::label(ui, tr("ไม่พบการตั้งค่าที่ตรงกัน"), {.color = palette().dim});
  if (clicked) {
    section = static_cast<std::uint8_t>(*clicked);
    search.clear();
  }
}

// The flag lives in the shell, so the note follows the user from section to section until the
// banner row returns true.
void show_lock_note(gui::Ui& ui, App& app) {
  if (!app.shell.show_lock) return;
  if (perform_banner_row(ui)) app.shell.show_lock = false;
  ui.space(6);
}

void draw_section(gui::Ui& ui, App& app, Section section) {
  const settings::SectionInfo& info = settings::section_info(section);
  settings::section_heading(ui, info.name, info.description);
  show_lock_note(ui, app);
  // There is no default case: a section added to the enumeration needs its own case here, or it
  // shows a heading and nothing below.
  switch (section) {
    case Section::general: return settings::general_section(ui, app);
    case Section::library: return settings::library_section(ui, app);
    case Section::audio: return settings::audio_section(ui, app);
    case Section::lyrics: return settings::lyrics_section(ui, app);
    case Section::background: return settings::background_section(ui, app);
    case Section::display: return settings::display_section(ui, app);
    case Section::shortcuts: return settings::shortcuts_section(ui, app);
    case Section::data_files: return settings::data_files_section(ui, app);
    case Section::reset: return settings::reset_section(ui, app);
  }
}

// Resting controls lie on the ink, and light up toward the line colour when hovered.
void dress_controls(gui::Ui& ui) {
  gui::Style& style = ui.edit_style();
  style.idle.fill = palette().ink;
  style.field_fill = palette().ink;
  style.hovered.fill = mix_color(palette().ink, palette().line, 0.8f);
  style.item_spacing = {8, 8};
}

void page_column(gui::Ui& ui, App& app, std::string& search, std::uint8_t& section, float height) {
  ui.column([&](gui::Ui& column) {
    column.set_min_height(height);
    // Copied because search_results can write a new section while the page is being drawn. The
    // copy also goes into the scroll area's id, which gives each section a scroll position of its
    // own.
    const std::uint8_t shown = section;
    gui::scroll_area(column, gui::Id("settings").with(shown), {.max_height = height}, [&](gui::Ui& scroll) {
      scroll.frame({.padding = {22, 22, 18, 18}, .fill_width = true}, [&](gui::Ui& body) {
        body.scope([&](gui::Ui& dressed) {
          dress_controls(dressed);
          if (settings::is_search(search)) {
            search_results(dressed, app, search, section);
          } else {
            // 8 is the last section, reset, so a stored byte of 200 draws that one instead of
            // becoming a value that the switch doesn't know. The bound has to grow with the
            // enumeration.
            draw_section(dressed, app, static_cast<Section>(std::min<std::uint8_t>(shown, 8)));
          }
        });
      });
    });
  });
}

}  // namespace

void settings_page(gui::Ui& ui, App& app, std::uint8_t& section, float height) {
  gui::Context& ctx = ui.ctx();
  std::string search = settings::kept::search.get(ctx);
  // Advanced mode can be switched off while the data files are shown; the page then falls back to
  // the general section. This comes before the comparison below, so that the section recorded
  // there is the one really shown.
  if (section == static_cast<std::uint8_t>(Section::data_files) && !app.settings.ui.advanced) section = 0;
  // Nothing is recorded on the first frame, which counts as a change too. A click in this frame's
  // column is noticed here on the next one.
  if (const std::uint8_t* shown = settings::kept::shown_section.find(ctx); !shown || *shown != section) {
    settings::forget_empty_devices(ctx);
    settings::kept::shown_section.set(ctx, section);
  }
  ui.row({.spacing = 0}, [&](gui::Ui& row) {
    nav_column(row, app, search, section, height);
    row.painter().fill(row.take({1, height}), 0, palette().line);
    page_column(row, app, search, section, height);
  });
  // Both columns edit the local copy, so it is stored only after them; otherwise typed letters and
  // the emptied query would be lost.
  settings::kept::search.set(ctx, std::move(search));
}

}  // namespace zov::player::ui
