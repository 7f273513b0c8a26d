// One frame of the overlay: its keys, the backdrop, the window, and what follows from them.
#include "app/app.h"
#include "command/command.h"
#include "library/library_steps.h"
#include "search/overlay.h"
#include "ui/kit.h"
#include "ui/overlay/overlay.h"
#include "ui/overlay/window/chrome.h"
#include "ui/overlay/window/list_page.h"
#include "ui/root/window_ids.h"
#include "zov_gui/modal.h"

namespace zov::player::ui {
namespace {

constexpr KeyHint about_hints[] = {{"Esc", "ปิด"}};

// How much of a dragged window stays on the screen.
constexpr float least_width_on_screen = 80;
constexpr float least_height_on_screen = 48;

struct Placing {
  gui::Id popup;  // under which the dragged offset is kept
  float max_width = 0;
};

Placing placing_of(OverlayPage page) {
  if (is_tab(page)) return {"songs", 760};
  switch (page) {
    case OverlayPage::commands: return {"Commands", 640};
    case OverlayPage::settings: return {"Settings", 940};
    default: return {"About", 660};
  }
}

// Null for the page that is no list.
std::unique_ptr<ListPage> make_list_page(App& app, OverlayState& state) {
  switch (state.page) {
    case OverlayPage::songs: return make_songs_page(app, state);
    case OverlayPage::queue: return make_queue_page(app, state);
    case OverlayPage::commands: return make_commands_page(app, state);
    case OverlayPage::about:
    case OverlayPage::settings: break;
  }
  return nullptr;
}

CommandOutcome take_keys(gui::Context& ctx, OverlayState& state, ListPage* list) {
  gui::Input& input = ctx.input();
  if (!popup_takes_dismissal(ctx) && input.consume(gui::Key::escape)) return CommandOutcome::close;
  if (is_tab(state.page) && input.consume(gui::Key::tab)) return to_other_tab(state.page);
  return list ? list_keys(ctx, *list, state) : CommandOutcome::stay;
}

// Lies over every floating window, and under the overlay's own. True when it was clicked.
bool backdrop(gui::Context& ctx) {
  constexpr gui::Layer layer{gui::Order::middle, "overlay-backdrop"};
  const gui::Response response = gui::scrim(ctx, layer.id, layer.order, gui::Color::black_alpha(160));
  ctx.raise(layer);
  return response.clicked();
}

// The middle of the window's top edge, with the dragged offset held to where the header can be reached.
gui::Vec2 window_top(gui::Context& ctx, gui::Id popup, float width) {
  const gui::Rect screen = ctx.screen();
  const gui::Vec2 home = screen.center_top() + gui::Vec2{0, std::max(0.09f * screen.height(), 16.0f)};
  const float overhang = width / 2 - std::min(least_width_on_screen, width);
  const gui::Rect allowed = screen.expand({overhang, overhang, 0, -least_height_on_screen});
  gui::Vec2& offset = kept::popup_offset.with(popup).at(ctx);
  offset = allowed.clamp(home + offset) - home;
  return home + offset;
}

gui::Frame glass_frame() {
  // Whole, so that no lyric on the stage shows through the text.
  return {.fill = palette().glass,
          .stroke = {1, palette().line},
          .shadow = {.offset = {0, 4}, .blur = 14, .color = gui::Color::black_alpha(120)}};
}

CommandOutcome overlay_container(gui::Ui& ui, const App& app, OverlayState& state, ListPage* list,
                                 const OverlayPages& pages) {
  const float max_list_height = std::max(0.58f * ui.ctx().screen().height(), 160.0f);
  const gui::Vec2 usual_spacing = ui.spacing();
  ui.set_spacing({});

  const CommandOutcome of_header = overlay_header(ui, app, state.page, placing_of(state.page).popup);
  CommandOutcome of_list = CommandOutcome::stay;
  if (list) {
    of_list = list_body(ui, *list, state, max_list_height);
  } else if (state.page == OverlayPage::settings) {
    ui.set_spacing(usual_spacing);
    pages.settings(ui, state.settings_section, max_list_height + 60);
    ui.set_spacing({});
  } else {
    gui::scroll_area(ui, "overlay-about", {.max_height = max_list_height + 60}, [&](gui::Ui& page) {
      page.set_spacing(usual_spacing);
      pages.about(page);
    });
  }
  overlay_footer(ui, list ? list->look().hints : about_hints);
  return of_header == CommandOutcome::stay ? of_list : of_header;
}

CommandOutcome show_window(gui::Context& ctx, const App& app, OverlayState& state, ListPage* list,
                           const OverlayPages& pages) {
  const bool dismissed = backdrop(ctx);
  const Placing placing = placing_of(state.page);
  const float width = std::min(ctx.screen().width() - 48, placing.max_width);
  const gui::Area area{.order = gui::Order::foreground,
                       .pos = window_top(ctx, placing.popup, width) - gui::Vec2{width / 2, 0},
                       .min_width = width,
                       .max_width = width,
                       .frame = glass_frame(),
                       .keep_on_screen = false};
  CommandOutcome outcome = CommandOutcome::stay;
  gui::area(ctx, "overlay", area,
            [&](gui::Ui& ui) { outcome = overlay_container(ui, app, state, list, pages); });
  return dismissed ? CommandOutcome::close : outcome;
}

void follow(App& app, CommandOutcome outcome) {
  switch (outcome) {
    case CommandOutcome::stay: return;
    case CommandOutcome::close: return close_overlay(app);
    case CommandOutcome::search_page: return turn_overlay_page(app, OverlayPage::songs);
    case CommandOutcome::queue_page: return turn_overlay_page(app, OverlayPage::queue);
    case CommandOutcome::about_page: return turn_overlay_page(app, OverlayPage::about);
    case CommandOutcome::settings_page: return turn_overlay_page(app, OverlayPage::settings);
    case CommandOutcome::add_folder:
      // The library's section, where the chosen folder will show; nothing opens when show mode refuses.
      if (run_command(app, Command::add_song_folder)) open_settings(app, 1);
      return;
  }
}

// Runs a step on a copy of the state, since a command or the About page may close the overlay meanwhile.
void run_step(App& app, FunctionRef<CommandOutcome(OverlayState&, ListPage*)> step) {
  if (!app.overlay.open) return;
  OverlayState state = *app.overlay.open;
  const CommandOutcome outcome = step(state, make_list_page(app, state).get());
  if (app.overlay.open) app.overlay.open = std::move(state);
  follow(app, outcome);
}

}  // namespace

// The list is made anew after the keys, which may have changed it.
void overlay_window(gui::Context& ctx, App& app, const OverlayPages& pages) {
  run_step(app, [&](OverlayState& state, ListPage* list) { return take_keys(ctx, state, list); });
  run_step(app,
           [&](OverlayState& state, ListPage* list) { return show_window(ctx, app, state, list, pages); });
}

}  // namespace zov::player::ui
