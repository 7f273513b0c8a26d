#include "ui/overlay/window/chrome.h"

#include "app/app.h"
#include "flow/play_queue.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float tabs_height = 44;
constexpr float title_height = 48;
constexpr float footer_height = 34;
constexpr float side_margin = 18;

void take_rule(gui::Ui& ui) {
  ui.painter().fill(ui.take({ui.available_width(), 1}), palette().line);
}

// True when the tab that is not shown was clicked.
bool tabs(gui::Ui& ui, gui::Rect header, OverlayPage shown, std::size_t queued) {
  const std::pair<OverlayPage, std::string> labels[] = {
      {OverlayPage::songs, std::string(tr("เพลง", "songs"))},
      {OverlayPage::queue, queued == 0 ? std::string(tr("คิว")) : fmt::format("{}  {}", tr("คิว"), queued)},
  };
  bool switched = false;
  float left = header.left() + side_margin;
  for (const auto& [page, label] : labels) {
    const gui::TextLayout text = ui.painter().layout(label, 14);
    const gui::Rect tab = header.with_left(left).with_width(text.width());
    const gui::Response response = ui.interact(tab.expand({8, 0}), gui::Sense::click);
    const bool is_lit = page == shown || response.hovered();
    ui.painter().text(tab.center(), gui::Anchor::center, text, is_lit ? palette().text : palette().dim);
    if (page == shown) ui.painter().fill(tab.with_top(tab.bottom() - 2), palette().accent);
    switched |= page != shown && response.clicked();
    left = tab.right() + 26;
  }
  return switched;
}

void paint_title(const gui::Painter& painter, gui::Rect header, OverlayPage page) {
  const auto [glyph, title] = page == OverlayPage::about ? std::pair{icon::info, "เกี่ยวกับ"}
                              : page == OverlayPage::settings ? std::pair{icon::settings, "ตั้งค่า"}
                                                              : std::pair{icon::command, "คำสั่งทั้งหมด"};
  painter.text(header.left_center() + gui::Vec2{20, 0}, gui::Anchor::left_center, glyph, 17, palette().sung);
  painter.text(header.left_center() + gui::Vec2{46, 0}, gui::Anchor::left_center, tr(title), 16,
               palette().text);
}

}  // namespace

gui::Rect take_band(gui::Ui& ui, float height) {
  const gui::Rect band = ui.take({ui.available_width(), height});
  take_rule(ui);
  return band;
}

CommandOutcome overlay_header(gui::Ui& ui, const App& app, OverlayPage page, gui::Id popup) {
  const gui::Rect header = take_band(ui, is_tab(page) ? tabs_height : title_height);
  drag_popup_offset(ui.interact(header, gui::Sense::click_and_drag), popup);

  CommandOutcome outcome = CommandOutcome::stay;
  if (!is_tab(page)) {
    paint_title(ui.painter(), header, page);
  } else if (tabs(ui, header, page, app.queue.songs.size())) {
    outcome = to_other_tab(page);
  }
  const gui::Response close = close_button(ui, header.right_center() - gui::Vec2{26, 0}, tr("ปิด (Esc)"));
  hint_text(ui.painter(), close.rect.left_center() - gui::Vec2{8, 0}, "Esc");
  return close.clicked() ? CommandOutcome::close : outcome;
}

void overlay_footer(gui::Ui& ui, std::span<const KeyHint> hints) {
  take_rule(ui);
  const gui::Rect footer = ui.take({ui.available_width(), footer_height});
  paint_key_hints(ui.painter().clipped(footer), footer.left_center() + gui::Vec2{side_margin, 0}, hints,
                  side_margin);
}

}  // namespace zov::player::ui
