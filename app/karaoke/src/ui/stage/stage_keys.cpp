// The host's shortcuts. A row matches whatever Shift and Alt do unless it names them, so the longer one comes
// first.
#include "app/app.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "search/overlay.h"
#include "sound/sound_actions.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "ui/overlay/overlay.h"
#include "ui/stage/stage.h"
#include "ui/window/full_screen.h"
#include "zov_gui/context.h"

namespace zov::player::ui {
namespace {

using gui::alt;
using gui::ctrl;
using gui::Key;
using gui::shift;

constexpr float volume_step = 0.05f;
constexpr double seek_step = 5;  // seconds

struct Shortcut {
  gui::Modifiers modifiers;
  Key key;
  void (*run)(App&);
};

void nudge_volume(App& app, float by) {
  set_master_volume(app.synth, app.synth.mixer.volume + by);
}

void seek_by(App& app, double seconds) {
  seek(app.synth, song_position(app.synth) + seconds);
}

bool is_playing(const App& app) {
  return app.synth.transport.play_state == PlayState::playing;
}

void pause_if_playing(App& app) {
  if (is_playing(app)) toggle_pause(app.synth);
}

void restart(App& app) {
  stop(app);
  play(app.synth);
}

void play_unless_playing(App& app) {
  if (is_playing(app)) return;
  if (app.playing.song_done) return restart(app);
  play_pause(app);
}

void list_commands(App& app) {
  if (app.settings.advanced) open_overlay(app, OverlayPage::commands);
}

void reload_instruments(App& app) {
  if (app.shell.show_lock) return notify_locked(app);
  sound_reset(app, SoundReset::instruments);
}

void cut_hanging_notes(App& app) {
  sound_reset(app, SoundReset::hanging_notes);
}

// These come before the search box sees the keys, and only one acts in a frame.
constexpr Shortcut before_search[] = {
    {ctrl | shift, Key::p, [](App& app) { set_show_lock(app, !app.shell.show_lock); }},
    {ctrl, Key::k, list_commands},
    {ctrl, Key::r, [](App& app) { app.settings.score_enabled = !app.settings.score_enabled; }},
    {ctrl, Key::c, toggle_chords},
    {ctrl, Key::e, toggle_second_screen},
    {shift, Key::up, [](App& app) { nudge_volume(app, volume_step); }},
    {shift, Key::down, [](App& app) { nudge_volume(app, -volume_step); }},
    {{}, Key::f9, [](App& app) { seek_bars(app, 1); }},
    {{}, Key::f8, [](App& app) { seek_bars(app, -1); }},
    {ctrl, Key::g, toggle_melody},
    {ctrl, Key::l, cycle_lyric_mode},
    {ctrl, Key::d, toggle_second_screen},
    {ctrl, Key::b, skip_background_picture},
    {ctrl, Key::left, [](App& app) { seek_by(app, -seek_step); }},
    {ctrl, Key::right, [](App& app) { seek_by(app, seek_step); }},
};

constexpr Shortcut transport_keys[] = {
    {{}, Key::f5, play_unless_playing},
    {{}, Key::f6, pause_if_playing},
    {{}, Key::f7, stop},
    {{}, Key::home, restart},
    {ctrl | alt, Key::backspace, reload_instruments},
    {ctrl, Key::backspace, cut_hanging_notes},
    {alt, Key::backspace, cut_hanging_notes},
    {alt, Key::end, toggle_end_after_song},
    {{}, Key::end, play_next},
};

constexpr Shortcut advanced_keys[] = {
    {{}, Key::insert, [](App& app) { set_key(app.synth, app.synth.transport.key + 1); }},
    {{}, Key::del, [](App& app) { set_key(app.synth, app.synth.transport.key - 1); }},
    {{}, Key::page_up, [](App& app) { nudge_tempo(app, 1); }},
    {{}, Key::page_down, [](App& app) { nudge_tempo(app, -1); }},
};

bool run_if_pressed(const Shortcut& shortcut, App& app, gui::Input& input) {
  if (!input.consume(shortcut.key, shortcut.modifiers)) return false;
  shortcut.run(app);
  return true;
}

void take_window_keys(App& app, gui::Context& ctx) {
  auto& input = ctx.input();
  if (input.consume(Key::m, ctrl)) ctx.send(gui::command::Maximize{!input.window.maximized});
  if (input.consume(Key::f11)) set_full_screen(app, ctx, !app.shell.fullscreen);
  if (app.shell.fullscreen && input.consume(Key::escape)) set_full_screen(app, ctx, false);
}

}  // namespace

void handle_keys(App& app, gui::Context& ctx) {
  if (app.overlay.open || ctx.is_typing()) return;
  ctx.clear_focus();
  const auto run = [&](const Shortcut& shortcut) { return run_if_pressed(shortcut, app, ctx.input()); };
  if (std::ranges::any_of(before_search, run)) return;
  if (search_keys(app, ctx)) return;
  std::ranges::for_each(transport_keys, run);
  if (app.settings.advanced) std::ranges::for_each(advanced_keys, run);
  take_window_keys(app, ctx);
}

}  // namespace zov::player::ui
