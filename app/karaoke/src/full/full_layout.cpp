// The full player's main window. What comes later lies on top.
#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "full/about/about_page.h"
#include "full/bar/bar_panel.h"
#include "full/effects/fx_editor.h"
#include "full/eqwin/master_eq.h"
#include "full/full_edition.h"
#include "full/games/game_keys.h"
#include "full/games/games_window.h"
#include "full/ledsign/led_window.h"
#include "full/lights/lights_window.h"
#include "full/media/media_windows.h"
#include "full/medley/medley_window.h"
#include "full/micwin/mic_window.h"
#include "full/mixer/mixer.h"
#include "full/notes/notes_view.h"
#include "full/partswin/parts_window.h"
#include "full/planner/planner_pages.h"
#include "full/remote/remote_window.h"
#include "full/rhythm/pads_window.h"
#include "full/rhythm/rhythm_window.h"
#include "full/screen2/second_screen.h"
#include "full/setlist/setlist_window.h"
#include "full/settings/settings_page.h"
#include "full/skinfx/skin_fx.h"
#include "full/songfeel/human_window.h"
#include "full/songfeel/sections_window.h"
#include "full/sound/sound_window.h"
#include "full/splitwin/split_window.h"
#include "full/stemwin/stems_window.h"
#include "full/stripdetail/group_window.h"
#include "full/stripdetail/strip_window.h"
#include "full/stripeq/eq_windows.h"
#include "full/tour/tour.h"
#include "media/mini_browser.h"
#include "planner/planner.h"
#include "rhythm/practice_windows.h"
#include "ui/background/backdrop.h"
#include "ui/overlay/overlay.h"
#include "ui/root/toast_stack.h"
#include "ui/stage/stage.h"
#include "zov_gui/ui.h"

namespace zov::player {

// The tour, while it shows, takes every key. A video over the whole window takes Escape, which leaves it.
bool FullEdition::take_keys(App& app, gui::Context& ctx) {
  // The tour goes first and ends the function, so while it takes the keys neither a game nor a
  // video sees them.
  if (ui::tour::handle_keys(app, ctx)) return true;
  // Runs before the shortcuts read the input, as it removes the hovered game's keys from the
  // frame's events.
  games::hold_game_keys(ctx);
  ui::take_video_keys(ctx, app);
  ui::effects::take_escape(ctx, app);
  // False although some keys may be gone by now: those left in the input are still free for the
  // shortcuts.
  return false;
}

bool FullEdition::window_keys(App& app, gui::Context& ctx) {
  return ui::pad_keys(app, ctx);
}

void FullEdition::decorate_backdrop(App& app, gui::Context& ctx, const gui::Painter& painter,
                                    const gui::Rect& stage) {
  // The same decoration that layout() paints over the main window, here for the caller's painter
  // and stage rectangle.
  ui::skinfx::decorate_stage(ctx, painter, stage, app);
}

void FullEdition::layout(App& app, gui::Ui& root) {
  gui::Context& ctx = root.ctx();
  FrameTimer& timer = app.shell.frame_timer;

  // The backdrop and its decoration come first, because everything painted later has to cover
  // them.
  ui::paint_backdrop(ctx, root.painter(), root.max_rect(), app);
  ui::skinfx::decorate_stage(ctx, root.painter(), root.max_rect(), app);
  timer.lap(FrameBucket::backdrop);

  ui::bar_panel(root, app);
  timer.lap(FrameBucket::bar);

  // Asked once and used for both calls below, so the mixer cannot count as docked and floating
  // within one frame.
  const ui::mixer::MixerPlace place = ui::mixer::mixer_place(app);
  if (place == ui::mixer::MixerPlace::docked) ui::mixer::docked_mixer(root, app);
  // Lapped even when no mixer is docked; otherwise its share of the time would run into the
  // stage's.
  timer.lap(FrameBucket::mixer);

  // Before the stage, so that the sign shows an edit in the frame that makes it.
  ui::ledsign::window(ctx, app);
  // The bar and the docked mixer are laid out before the central panel, so that the stage gets the
  // room they leave.
  root.central_panel([&](gui::Ui& stage) { ui::karaoke_screen(stage, app); });
  timer.lap(FrameBucket::stage);
  // Called in every frame with the answer as a flag, unlike the docked mixer, which is skipped
  // when it is not in place.
  ui::mixer::floating_mixer(ctx, app, place == ui::mixer::MixerPlace::floating);
  ui::live_box(ctx, app);
  ui::remote_badge(ctx, app);
  ui::remote_window(ctx, app);
  ui::stage_lights::window(ctx, app);

  // From here on the order is the stacking order: moving a call changes which window covers which.
  ui::human_window(ctx, app);
  ui::sections_window(ctx, app);
  ui::parts_window(ctx, app);
  ui::rhythm_window(ctx, app);
  ui::drum_pads_window(ctx, app);
  ui::medley_window(ctx, app);
  ui::notes_window(ctx, app);
  ui::games_window(ctx, app);
  ui::setlist_window(ctx, app);
  ui::perform_banner(ctx, app);
  ui::mic_window(ctx, app);
  ui::split_window(ctx, app);
  ui::stripdetail::show_strip_window(ctx, app);
  ui::stripdetail::show_group_window(ctx, app);
  ui::stemwin::stems_window(ctx, app);
  ui::sound_window(ctx, app);
  ui::effects::fx_editor_window(ctx, app);
  ui::stripeq::show_strip_window(ctx, app);
  ui::stripeq::show_group_window(ctx, app);
  ui::eqwin::show_window(ctx, app);
  ui::cuts_window(ctx, app);
  ui::mp3_window(ctx, app);
  ui::video_window(ctx, app);
  ui::browser_window(ctx, app);
  ui::planner::planner_window(ctx, app.planner, app.now);
  // The two pages are passed in as callbacks that hold app by reference, so they are good only
  // while this call runs. The settings page gets its section by reference and can change it.
  ui::overlay_window(ctx, app,
                     {.about = [&](gui::Ui& page) { ui::about_page(page, app); },
                      .settings = [&](gui::Ui& page, std::uint8_t& section,
                                      float height) { ui::settings_page(page, app, section, height); }});
  // After the windows and the overlay, so that a message is not hidden behind them.
  ui::toast_stack(ctx, app);
  ui::second_screen(ctx, app);
  // The tour's window follows the toasts and the second screen, so it lies over whatever it
  // explains.
  ui::tour::window(ctx, app);
  ui::skinfx::decorate_windows(ctx, app);
  // The browser's tick and the placing of the web views close the frame, when browser_window() and
  // the other windows have already run for it.
  browser_tick(app, app.host.native_window);
  ui::place_web_views(ctx, app);
}

}  // namespace zov::player
