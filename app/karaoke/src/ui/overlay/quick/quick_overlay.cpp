// Shows the search box's panel on the stage, and carries out what the panel reports.
#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "library/library.h"
#include "search/overlay.h"
#include "search/preview_loader.h"
#include "ui/overlay/overlay.h"
#include "ui/overlay/quick/panels.h"
#include "ui/stage/stage.h"
#include "ui/style/style.h"
#include "zov_gui/containers.h"

namespace zov::player::ui {
namespace {

constexpr float stage_margin = 18;
constexpr float below_title_line = 48;        // the least; a taller title line pushes the panels further down
constexpr double preview_poll_period = 0.08;  // seconds
constexpr float backing_opacity = 0.88f;

// The panels' own fills are glass; under them lies a darker pane, so that lyrics behind do not show through.
void panel_area(gui::Context& ctx, gui::Id id, gui::Vec2 corner, gui::Body panel) {
  gui::area(ctx, id, {.order = gui::Order::foreground, .pos = corner, .keep_on_screen = false},
            [&](gui::Ui& ui) {
              ui.set_spacing({});
              // Keeps a place in the drawing order below the panel. The pane can be filled only
              // afterwards, when the room that the panel used is known, and without the reserved
              // place it would cover the panel.
              const gui::Painter backing = ui.painter().reserve();
              panel(ui);
              backing.fill(ui.used_rect(), palette().ink.faded(backing_opacity));
            });
}

// A panel that would reach past the stage's foot, over a docked mixer's header, rises by as much, as far as
// the stage's top: its height is the frame before's.
gui::Vec2 on_stage(const gui::Context& ctx, gui::Id id, gui::Rect stage, gui::Vec2 corner) {
  constexpr float foot_margin = 8;
  const auto last = ctx.area_rect(id);
  // In its first frame a panel has no height on record yet and stands at the corner.
  if (!last) return corner;
  // On a stage from 0 to 600 with the corner at 48, a panel 560 high rises to 600 - 8 - 560 = 32.
  // One 620 high would come to -28 and is held at 0.
  return {corner.x, std::max(stage.top(), std::min(corner.y, stage.bottom() - foot_margin - last->height()))};
}

std::optional<LyricPreview> preview_of_selected_hit(App& app, gui::Context& ctx) {
  SearchBox& box = app.search;
  // Runs ahead of the early return, so the loader is polled even when no preview is wanted.
  app.previews.poll();
  const songdb::Song* song = app.library.hit(selected_hit(app));
  if (!song || !app.settings.library.lyric_preview || box.query.empty()) return std::nullopt;

  // The age counts from the moment the selected song's path changed. The same path in later frames
  // leaves the start alone, or the age would stay at 0.
  if (const std::string& path = main_path(song->location); path != box.preview_path) {
    box.preview_path = path;
    box.preview_started_at = app.now;
  }
  LyricPreview preview{.text = app.previews.preview(*song), .age = app.now - box.preview_started_at};
  // Loading ends without any input from the user, so frames are asked for until it does.
  if (app.previews.is_loading()) ctx.request_repaint(preview_poll_period);
  return preview;
}

// Called once the panel has been drawn, so what changes here shows from the next frame.
void carry_out(App& app, SearchAction action) {
  SearchBox& box = app.search;
  // Every action counts as input, whichever it is.
  box.last_input_at = app.now;
  switch (action) {
    case SearchAction::previous: return step_hit(app, Step::back);
    case SearchAction::next: return step_hit(app, Step::forward);
    case SearchAction::close: return close_search(app);
    case SearchAction::toggle_lyrics: return toggle_lyric_search(app);
    // Reset by nudging back the whole way: a key of 3 is nudged by -3. The speed below is set to 1
    // outright.
    case SearchAction::key_reset: return nudge_pick_key(box, -box.pick.key);
    case SearchAction::key_down: return nudge_pick_key(box, -1);
    case SearchAction::key_up: return nudge_pick_key(box, 1);
    case SearchAction::speed_down: return nudge_pick_speed(box, -1);
    case SearchAction::speed_up: return nudge_pick_speed(box, 1);
    case SearchAction::speed_reset: box.pick.speed = 1; return;
    case SearchAction::pick: queue_selected_result(app); return;
    case SearchAction::details:
      box.moved_by_keys = true;
      box.show_details = !box.show_details;
      return;
  }
}

void show_search(App& app, gui::Context& ctx, gui::Rect stage, gui::Vec2 corner, float width) {
  const std::optional<LyricPreview> preview = preview_of_selected_hit(app, ctx);
  panel_area(ctx, "quick-search", on_stage(ctx, "quick-search", stage, corner), [&](gui::Ui& ui) {
    if (const auto action = quick_search_panel(ui, app, width, preview)) carry_out(app, *action);
  });
}

void show_queue(App& app, gui::Context& ctx, gui::Rect stage, gui::Vec2 corner, float width) {
  panel_area(ctx, "quick-queue", on_stage(ctx, "quick-queue", stage, corner), [&](gui::Ui& ui) {
    // The panel only reports, and the queue is changed after all its rows are drawn. Acting inside
    // the loop could shift the entries that are still to come, and the reported place is valid
    // only for the queue as drawn.
    const QueueReport report = quick_queue_panel(ui, app, width);
    if (report.close) close_search(app);
    if (!report.action) return;
    app.search.last_input_at = app.now;
    act_on_entry(app, *report.action, report.place);
    // The panel was drawn from the state before the action, so another frame is needed to show the
    // result.
    ctx.request_repaint();
  });
}

void show_detail(App& app, gui::Context& ctx, gui::Rect stage, gui::Vec2 corner, float width) {
  // The card needs a current song. If there is none any more, the search is cleared instead of
  // drawing it.
  if (!app.playing.current) return clear_search(app);
  panel_area(ctx, "quick-now", on_stage(ctx, "quick-now", stage, corner), [&](gui::Ui& ui) {
    if (quick_song_detail_panel(ui, app, width)) clear_search(app);
  });
}

}  // namespace

// Chooses at most one panel a frame and works out its corner and width from the stage. The overlay
// window takes precedence: while it is open, nothing is drawn here and the idle check does not
// run.
void quick_overlay(gui::Ui& ui, App& app, gui::Rect stage) {
  if (app.overlay.open) return;
  // Has to come before `face` is read, so that a search closed for idleness is not drawn once
  // more.
  close_idle_search(app);
  // With a song the panel starts below the title line, at 48 or lower; without one, the plain
  // margin is enough.
  const float top =
      app.playing.current ? std::max(below_title_line, title_line_room(stage).height()) : stage_margin;
  const gui::Vec2 corner = stage.min + gui::Vec2{stage_margin, top};
  const float room = stage.width() - 2 * stage_margin;
  switch (app.search.face()) {
    case SearchFace::closed: return;
    // A stage 1000 wide leaves 964. The floor wins on a narrow one: 320 leaves 284, and the panel
    // is still 300 wide.
    case SearchFace::search: return show_search(app, ui.ctx(), stage, corner, std::max(room, 300.0f));
    case SearchFace::queue: return show_queue(app, ui.ctx(), stage, corner, std::max(room, 300.0f));
    case SearchFace::detail:
      // The card holds short rows, so it stops growing at 360 where the other two panels fill the
      // width.
      return show_detail(app, ui.ctx(), stage, corner, std::clamp(room, 240.0f, 360.0f));
  }
}

}  // namespace zov::player::ui
