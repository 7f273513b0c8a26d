// Shows everything the GUI layer draws: dark in the main window, light in a second one.
#include <cstdio>

#include "pages.h"
#include "zov_gui/os_window.h"
#include "zov_gui/runner.h"
#include "zov_platform/program.h"

namespace zov::gallery {
namespace {

using namespace gui;

constexpr Vec2 window_size{940, 800};
constexpr float window_gap = 24;

// A tab's name and the function that draws its page. The name also identifies the page's scroll
// area, so two pages should not share one.
struct Page {
  std::string_view name;
  void (*show)(Ui&, Values&);
};
constexpr Page pages[] = {{"Widgets", widgets_page},
                          {"Text", text_page},
                          {"Painter", painter_page},
                          {"Table", table_page},
                          {"Controls", controls_page}};

// Draws both windows from one set of members. The chosen page and the edited values are therefore
// common to them, and a change made in one shows in the other.
class Gallery final : public Program {
 public:
  explicit Gallery(std::string adapter_name) : adapter_name_(std::move(adapter_name)) {}

  void ui(Ui& root) override {
    auto& ctx = root.ctx();
    ctx.set_zoom(zoomed_ ? 1.3f : 1);
    // Done in the first frame alone, so that windows the user has since moved stay where they are.
    if (ctx.frame_number() == 0) place_side_by_side(ctx);
    if (second_open_) {
      // The style belongs to the context and not to a window, so it is set right before each
      // window is drawn. Without the dark style set again below, the main window would turn light
      // as well.
      ctx.set_style(Style::light());
      os_window(ctx, "light",
                {.kind = "light gallery",
                 .title = "Gallery, light",
                 .size = window_size,
                 .position = second_corner_},
                [&](Ui& second) {
                  // Lowers the flag but still draws this frame; from the next frame on, os_window
                  // is no longer called. The checkbox in the status bar raises the flag again.
                  if (second.input().window.close_requested) second_open_ = false;
                  screen(second);
                });
    }
    ctx.set_style(Style::dark());
    screen(root);
  }

 private:
  // Where the monitor has room for both, the dark window goes on the left and the light one on the right.
  void place_side_by_side(Context& ctx) {
    const WindowInfo& window = ctx.input().window;
    if (!window.position || !window.monitor_size) return;
    // Two windows of 940 and the gap of 24 make 1904. On a monitor 1920 wide that leaves 16, so
    // the dark window starts at 8 and the light one at 8 + 940 + 24 = 972. A narrower monitor than
    // 1904 leaves both as they were, with second_corner_ empty.
    const float both = 2 * window_size.x + window_gap;
    if (window.monitor_size->x < both) return;
    const Vec2 corner{(window.monitor_size->x - both) / 2, window.position->y};
    ctx.send(OsWindow::main, command::Position{corner});
    second_corner_ = corner + Vec2{window_size.x + window_gap, 0};
  }

  void screen(Ui& ui) {
    if (ui.input().consume(Key::f11)) ui.ctx().send(command::Fullscreen{!ui.input().window.fullscreen});
    const auto& style = ui.style();
    ui.bottom_panel(0, {.padding = {16, 6}, .fill = style.window_fill}, [&](Ui& bar) { status_bar(bar); });
    ui.central_panel({.padding = 16, .fill = style.panel_fill}, [&](Ui& panel) {
      // The tabs come before page_ is read, so a click on one shows its page in the same frame.
      tabs(panel);
      panel.space(6);
      scroll_area(panel, page_->name, [&](Ui& page) { page_->show(page, values_); });
    });
  }

  void tabs(Ui& ui) {
    ui.row([&](Ui& row) {
      heading(row, fmt::format("{}  Gallery", icon::sparkles));
      row.space(16);
      // The loop variable must stay a reference: page_ keeps its address beyond this call, and the
      // address of a copy would dangle.
      for (const auto& page : pages) choice(row, page.name, page_, &page);
    });
  }

  void status_bar(Ui& ui) {
    ui.row([&](Ui& row) {
      weak_label(row, fmt::format("{}  {}", icon::monitor, adapter_name_));
      row.row_from_right([&](Ui& right) {
        checkbox(right, "Second window", second_open_);
        checkbox(right, "Zoom", zoomed_);
      });
    });
  }

  std::string adapter_name_;
  Values values_;
  // Points into the constant pages array and is not null, so screen() uses it unchecked.
  const Page* page_ = pages;
  std::optional<Vec2> second_corner_;
  bool second_open_ = true;
  bool zoomed_ = false;
};

// Takes the arguments because run_program passes them, and ignores them. A failed run prints its
// message to stderr and gives exit code 1.
int show_gallery(std::vector<std::string>) {
  const auto outcome =
      run({.title = "Gallery, dark", .size = window_size, .min_size = {640, 400}},
          [](const Startup& startup) { return std::make_unique<Gallery>(startup.adapter_name); });
  if (!outcome) fmt::print(stderr, "{}\n", outcome.error().message);
  return outcome ? 0 : 1;
}

}  // namespace

void card(Ui& ui, std::string_view title, Body body) {
  const auto& style = ui.style();
  const Frame frame{
      .padding = 14, .fill = style.window_fill, .stroke = style.separator, .radius = 10, .fill_width = true};
  ui.frame(frame, [&](Ui& inside) {
    label(inside, title, bold(12), style.weak_text);
    body(inside);
  });
  ui.space(2);
}

}  // namespace zov::gallery

int main(int argc, char** argv) {
  return zov::platform::run_program(argc, argv, zov::gallery::show_gallery);
}
