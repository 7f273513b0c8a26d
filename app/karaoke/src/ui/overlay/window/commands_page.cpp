// The overlay's list of commands.
#include "ui/kit.h"
#include "ui/overlay/song_look.h"
#include "ui/overlay/window/list_page.h"

namespace zov::player::ui {
namespace {

constexpr KeyHint key_hints[] = {{"↵", "ทำคำสั่ง"}, {"↑↓", "เลือก"}, {"Esc", "ปิด"}};

// The category, and the keys before it. Gives their left edge.
float paint_category_and_keys(const gui::Painter& painter, gui::Vec2 right_center, QuickCommand command) {
  float left =
      painter.text(right_center, gui::Anchor::right_center, command_category(command), 12, palette().dim)
          .left();
  const std::vector<std::string_view> keys = command_keys(command);
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const float gap = key == keys.rbegin() ? 18 : 4;
    left = hint_text(painter, {left - gap, right_center.y}, *key).left();
  }
  return left;
}

class CommandsPage final : public ListPage {
 public:
  CommandsPage(App& app, OverlayState& state)
      : ListPage(app, state), commands_(matching_commands(app, state.query)) {}

  ListLook look() const override {
    return {.icon = icon::command,
            .placeholder = "พิมพ์คำสั่ง",
            .row_height = 42,
            .page_step = 8,
            .hints = key_hints};
  }

  std::size_t count() const override { return commands_.size(); }
  std::string empty_text() const override { return std::string(tr("ไม่พบ")); }

  void paint_row(const gui::Painter& painter, gui::Rect room, std::size_t row, bool selected) const override {
    const QuickCommand command = commands_[row];
    painter.text(room.left_center() + gui::Vec2{12, 0}, gui::Anchor::center, command_icon(app_, command), 16,
                 selected ? palette().sung : palette().dim);
    room.max.x = paint_category_and_keys(painter, room.right_center(), command);
    paint_line(painter, room.shrink({36, 8, 0, 0}), command_label(app_, command), 15, palette().text);
  }

  CommandOutcome pick(gui::Context& ctx, std::size_t row, bool) override {
    return run_command(app_, ctx, commands_[row]);
  }

 private:
  std::vector<QuickCommand> commands_;
};

}  // namespace

std::unique_ptr<ListPage> make_commands_page(App& app, OverlayState& state) {
  return std::make_unique<CommandsPage>(app, state);
}

}  // namespace zov::player::ui
