#include "lite/search_page.h"

#include "app/app.h"
#include "library/library.h"
#include "lite/song_rows.h"
#include "lite/widgets.h"
#include "search/search_box.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_gui/containers.h"
#include "zov_gui/text_field.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {
namespace {

constexpr float field_text_size = 26;

// Typing, pasting and the field's own editing may bring control characters, which no song's words hold.
std::string without_controls(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char32_t code : utf8::decode(text)) {
    if (!is_control(code)) utf8::append(kept, code);
  }
  return kept;
}

// The page's text is the library's own, and is there again when the page opens again. The karaoke screen's
// type-to-search box is not touched, so the stage shows no search of its own for it.
void search_field(gui::Ui& ui, App& app) {
  Library& library = app.library;
  std::string text = library.query;
  const gui::Id id = ui.id("lite-search-field");
  gui::text_field(ui, text,
                  {.id = id,
                   .hint = tr("พิมพ์ชื่อเพลง ชื่อนักร้อง หรือเลขเพลง"),
                   .width = gui::infinity,
                   .font = gui::Font(field_text_size)});
  // Whatever is typed goes into the search, unless the user has gone to another control.
  if (!ui.ctx().focused()) ui.ctx().request_focus(id);
  text = without_controls(text);
  if (text == library.query) return;
  library.query = std::move(text);
  library.search();
}

// At most one line under the field, of why no song shows.
void search_message(gui::Ui& ui, const App& app) {
  const auto say = [&](std::string_view thai) {
    gui::label(ui, tr(thai), {.font = gui::Font(20), .color = look::dim(), .overflow = gui::Overflow::wrap});
  };
  if (app.library.db().songs().empty()) {
    say("ยังไม่มีเพลงในเครื่องนี้ กดปุ่ม ช่วยเหลือ ที่มุมขวาล่างเพื่อดูวิธีใช้งาน");
  } else if (is_blank(app.library.query)) {
    say("พิมพ์ตัวอักษรแรกของชื่อเพลง ชื่อนักร้อง หรือเลขเพลง แล้วเพลงจะขึ้นให้เลือก");
  } else if (app.library.hits.empty()) {
    say("ไม่พบเพลงที่ค้นหา ลองพิมพ์ให้สั้นลง");
  }
}

std::optional<songdb::Song> search_list(gui::Ui& ui, const Library& library) {
  std::optional<songdb::Song> picked;
  std::size_t shown = 0;
  for (std::size_t row = 0; row < library.hits.size() && shown < most_search_rows; ++row) {
    // A hit that the catalogue no longer holds, as after a scan, is passed over.
    const songdb::Song* song = library.hit(row);
    if (!song) continue;
    ++shown;
    ui.scope(row, [&](gui::Ui& scoped) {
      if (search_row(scoped, *song)) picked = *song;
    });
    ui.space(4);
  }
  if (library.hits.size() > most_search_rows) {
    gui::label(ui, trf("แสดง {} เพลงแรก พิมพ์เพิ่มเพื่อให้แคบลง", most_search_rows),
               {.font = gui::Font(16), .color = look::dim()});
  }
  return picked;
}

}  // namespace

std::optional<songdb::Song> lite_search_page(gui::Ui& ui, App& app) {
  std::optional<songdb::Song> picked;
  ui.set_min_width(ui.available_width());
  lite_heading(ui, "ค้นหาเพลง");
  search_field(ui, app);
  ui.space(8);
  search_message(ui, app);
  const bool has_hits = !app.library.db().songs().empty() && !is_blank(app.library.query);
  gui::scroll_area(ui, "lite-search-list", {.fill_height = true}, [&](gui::Ui& list) {
    list.set_min_width(list.available_width());
    if (has_hits) picked = search_list(list, app.library);
  });
  return picked;
}

}  // namespace zov::player::lite
