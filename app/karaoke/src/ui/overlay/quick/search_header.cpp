#include "ui/overlay/quick/search_header.h"

#include "app/app.h"
#include "library/library.h"
#include "ui/kit.h"
#include "ui/overlay/quick/panel_parts.h"
#include "ui/overlay/song_look.h"

namespace zov::player::ui {
namespace {

constexpr float gap = 6;
constexpr float button_height = 28;
constexpr float least_pager_width = 360;  // with less, the pager takes the preview's place

constexpr double marquee_rest = 1.5;  // seconds before it moves
constexpr double marquee_speed = 45;  // points per second
constexpr float marquee_gap = 90;
constexpr double marquee_frame = 0.033;

gui::Color well_fill() {
  return palette().ink.faded(0.55f);
}

// A query that is too long shows its end.
void paint_query(const gui::Painter& painter, gui::Rect box, const std::string& query) {
  painter.fill(box, well_fill());
  const gui::Rect room = box.shrink({8, 0});
  const gui::TextLayout text = painter.layout(query + "_", 40);
  const gui::Anchor anchor =
      text.width() > room.width() ? gui::Anchor::right_center : gui::Anchor::left_center;
  painter.clipped(box).text(room.at(anchor), anchor, text, palette().sung);
}

bool lyric_switch(gui::Ui& ui, gui::Rect rect, bool on) {
  const gui::Response response =
      ui.interact(rect, gui::Sense::click).tooltip(tr("ค้นหาจากเนื้อเพลง แทนชื่อเพลง / ศิลปิน / รหัส (กด Tab ก็ได้)"));
  const gui::Color idle = response.hovered() ? veil(40, 26) : palette().raised;
  ui.painter().box(rect, 2, on ? on_tint : idle, {1.5f, on ? on_green : palette().accent});
  ui.painter().text(rect.center(), gui::Anchor::center, lyric_switch_text(on), 14,
                    on ? on_text() : palette().text);
  return response.clicked();
}

struct PagerButton {
  SearchAction action;
  std::string_view icon;
  std::string_view label;
  std::string_view tooltip;
};

// As many of its buttons as fit, from the left.
std::optional<SearchAction> search_result_pager(gui::Ui& ui, const App& app, gui::Rect room) {
  const bool sings = starts_at_once(app);
  const PagerButton buttons[] = {
      {SearchAction::previous, icon::chevron_left, "ก่อนหน้า", "เพลงก่อนหน้าในผลค้นหา (ปุ่ม ←)"},
      {SearchAction::next, icon::chevron_right, "ถัดไป", "เพลงถัดไปในผลค้นหา (ปุ่ม →)"},
      {SearchAction::pick, icon::corner_down_left, sings ? "ร้องเลย" : "จองคิว",
       sings ? "ร้องเพลงนี้เลย (Enter)" : "จองเพลงนี้เข้าคิว (Enter)"},
      {SearchAction::details, icon::info, "รายละเอียด", "ดูรายละเอียดเพลงนี้ (Space)"},
      {SearchAction::close, icon::close, "ปิด", "ปิดช่องค้นหา (Esc)"},
  };
  std::optional<SearchAction> clicked;
  gui::Vec2 at = room.left_center();
  for (const PagerButton& button : buttons) {
    const std::string label = with_icon(button.icon, tr(button.label));
    const gui::Vec2 size{ui.painter().measure(label, overlay_button_font).x + 22, button_height};
    const auto rect = gui::Rect::anchored(at + gui::Vec2{gap, 0}, gui::Anchor::left_center, size);
    if (rect.right() > room.right()) break;
    if (overlay_button(ui, rect, label, palette().text, tr(button.tooltip))) clicked = button.action;
    at.x = rect.right();
  }
  return clicked;
}

// Scrolls round and round when it is too long.
void paint_marquee(gui::Ui& ui, gui::Rect room, const std::string& words, double age) {
  const gui::Painter painter = ui.painter().clipped(room);
  const gui::TextLayout text = painter.layout(words, 20);
  gui::Vec2 at = room.left_center() + gui::Vec2{2, 0};
  if (text.width() > room.width() - 4) {
    const float period = text.width() + marquee_gap;
    at.x -= static_cast<float>(std::fmod(std::max(age - marquee_rest, 0.0) * marquee_speed, period));
    painter.text(at + gui::Vec2{period, 0}, gui::Anchor::left_center, text, palette().sung);
    ui.ctx().request_repaint(std::max(marquee_rest - age, marquee_frame));
  }
  painter.text(at, gui::Anchor::left_center, text, palette().sung);
}

void paint_preview(gui::Ui& ui, gui::Rect room, const LyricPreview& preview) {
  if (!preview.text) {
    paint_line(ui.painter(), room, "…", 20, palette().dim);
  } else if (preview.text->empty()) {
    paint_line(ui.painter(), room, tr("เพลงนี้ไม่มีตัวอย่างเนื้อร้อง"), 15, palette().dim);
  } else {
    paint_marquee(ui, room, *preview.text, preview.age);
  }
}

}  // namespace

std::optional<SearchAction> search_header(gui::Ui& ui, const App& app, gui::Rect header,
                                          const std::optional<LyricPreview>& preview) {
  const gui::Painter& painter = ui.painter();
  const bool in_lyrics = app.library.in_lyrics;
  const gui::Rect inside = header.shrink(gap);
  const gui::Rect query_box = inside.with_width(std::clamp(0.34f * header.width(), 150.0f, 300.0f));
  const gui::Rect lower_box = inside.with_left(query_box.right() + gap).with_top(header.top() + 42);
  const auto toggle = gui::Rect::sized(header.right_top() + gui::Vec2{-246, 8}, {190, button_height});

  painter.fill(header, header_fill());
  paint_query(painter, query_box, app.search.query);
  painter.fill(lower_box, well_fill());
  const bool toggled = lyric_switch(ui, toggle, in_lyrics);
  const gui::Rect caption = painter.text(toggle.left_center() - gui::Vec2{14, 0}, gui::Anchor::right_center,
                                         tr(in_lyrics ? "เนื้อร้อง" : "ชื่อเพลง"), 16, palette().sung);
  const gui::Rect top_row = toggle.with_left(lower_box.left()).with_right(caption.left() - 12);

  std::optional<SearchAction> action;
  if (app.search.query.empty()) {
    paint_line(painter, lower_box.shrink({10, 0}),
               tr(in_lyrics ? "พิมพ์คำในเนื้อเพลงเพื่อค้นหา" : "พิมพ์ชื่อเพลงเพื่อค้นหา"), 15, palette().sung);
  } else if (preview && top_row.width() >= least_pager_width) {
    action = search_result_pager(ui, app, top_row);
    paint_preview(ui, lower_box.shrink({8, 0}), *preview);
  } else {
    action = search_result_pager(ui, app, lower_box);
  }
  return toggled ? SearchAction::toggle_lyrics : action;
}

}  // namespace zov::player::ui
