// The host's shortcuts. A row matches whatever Shift and Alt do unless it names them, so the longer one comes
// first.
#include "app/app.h"
#include "app/edition.h"
#include "app/shell.h"
#include "command/command.h"
#include "command/edition_commands.h"
#include "config/settings.h"
#include "mix/mixer_window.h"
#include "search/overlay.h"
#include "sound/sound_windows.h"
#include "ui/overlay/overlay.h"
#include "ui/stage/rhythm_keys.h"
#include "ui/stage/stage.h"
#include "zov_gui/context.h"

namespace zov::player::ui {
namespace {

using gui::alt;
using gui::ctrl;
using gui::Key;
using gui::shift;

struct Shortcut {
  gui::Modifiers modifiers;
  Key key;
  Command command;
  bool advanced = false;  // acts only in advanced mode
};

// These come before the search box sees the keys, and only one acts in a frame: first these, then the
// mixer's and the window's, then the rest.
constexpr Shortcut first_rows[] = {
    {ctrl | shift, Key::p, Command::show_lock},
    {ctrl, Key::p, Command::setlist},
    {ctrl, Key::k, Command::list_commands, true},
    {ctrl, Key::comma, Command::show_settings},
};

constexpr Shortcut before_search[] = {
    {ctrl, Key::r, Command::score},           {ctrl, Key::c, Command::chords},
    {ctrl, Key::e, Command::second_screen},   {shift, Key::up, Command::volume_up},
    {shift, Key::down, Command::volume_down}, {{}, Key::f9, Command::bar_forward},
    {{}, Key::f8, Command::bar_back},         {ctrl, Key::f, Command::sound_panel},
    {ctrl, Key::g, Command::melody},          {ctrl, Key::l, Command::cycle_lyric_mode},
    {ctrl, Key::d, Command::second_screen},   {ctrl, Key::b, Command::next_picture},
    {ctrl, Key::left, Command::seek_back},    {ctrl, Key::right, Command::seek_forward},
};

// In advanced mode, after the drum machine's digits and before the search box.
constexpr Shortcut practice_keys[] = {
    {{}, Key::f4, Command::rhythm_window, true},
    {{}, Key::f10, Command::drum_pads, true},
};

constexpr Shortcut after_search[] = {
    {{}, Key::f5, Command::play},
    {{}, Key::f6, Command::pause},
    {{}, Key::f7, Command::stop},
    {{}, Key::home, Command::replay},
    {ctrl | alt, Key::backspace, Command::reload_instruments},
    {ctrl, Key::backspace, Command::cut_hanging_notes},
    {alt, Key::backspace, Command::cut_hanging_notes},
    {alt, Key::end, Command::end_after_song},
    {{}, Key::end, Command::next},
    {{}, Key::insert, Command::key_up, true},
    {{}, Key::del, Command::key_down, true},
    {{}, Key::page_up, Command::faster, true},
    {{}, Key::page_down, Command::slower, true},
    {{}, Key::f11, Command::full_screen},
};

// True when it acted. One for advanced mode alone takes its key outside it too, and lets the rows after it
// try the other keys.
bool run_if_pressed(const Shortcut& shortcut, App& app, gui::Context& ctx) {
  if (!ctx.input().consume(shortcut.key, shortcut.modifiers)) return false;
  if (shortcut.advanced && !app.settings.ui.advanced) return false;
  run_in_edition(app, ctx, shortcut.command);
  return true;
}

bool maximize_key(gui::Context& ctx) {
  auto& input = ctx.input();
  if (!input.consume(Key::m, ctrl)) return false;
  ctx.send(gui::command::Maximize{!input.window.maximized});
  return true;
}

void take_escape(App& app, gui::Context& ctx) {
  auto& input = ctx.input();
  if (app.shell.fullscreen && input.consume(Key::escape)) {
    set_full_screen(app, false);
  } else if (app.mixer_window.open && input.consume(Key::escape)) {
    close_mixer(app);
  }
}

bool mixer_keys(App& app, gui::Input& input) {
  if (!shows(app, EditionWindow::mixer)) return false;
  if (input.consume(Key::up, ctrl)) {
    open_mixer(app);
    return true;
  }
  if (input.consume(Key::down, ctrl)) {
    close_mixer(app);
    return true;
  }
  return false;
}

// The keys that a control holding the keyboard steps or types with, Ctrl's fine steps too.
bool steers_the_control(const gui::Event& event) {
  const auto* key = std::get_if<gui::KeyEvent>(&event);
  if (!key || key->modifiers.alt || key->modifiers.shift) return false;
  switch (key->key) {
    case Key::up:
    case Key::down:
    case Key::left:
    case Key::right:
    case Key::page_up:
    case Key::page_down: return true;
    case Key::enter: return !key->modifiers.ctrl;
    default: return false;
  }
}

void run_shortcuts(App& app, gui::Context& ctx) {
  const auto run = [&](const Shortcut& shortcut) { return run_if_pressed(shortcut, app, ctx); };
  if (std::ranges::any_of(first_rows, run) || mixer_keys(app, ctx.input()) || maximize_key(ctx) ||
      std::ranges::any_of(before_search, run))
    return;
  if (app.settings.ui.advanced &&
      (rhythm_keys(app, ctx) || std::ranges::any_of(practice_keys, run) || app.edition.window_keys(app, ctx)))
    return;
  if (app.edition.shows_stage(ctx) && search_keys(app, ctx)) return;
  for (const Shortcut& shortcut : after_search) {
    if (!shortcut.advanced || app.settings.ui.advanced) run(shortcut);
  }
  take_escape(app, ctx);
}

}  // namespace

void handle_keys(App& app, gui::Context& ctx) {
  // The boxes over the screen take the keys themselves, and an open menu keeps them from the stage.
  if (app.overlay.open || app.sound_windows.panel || app.mixer_window.fx_editor || ctx.is_menu_open() ||
      ctx.is_typing())
    return;
  if (!ctx.is_adjusting()) {
    ctx.clear_focus();
    run_shortcuts(app, ctx);
    return;
  }
  // A fader that was pressed keeps its keys from the shortcuts, which get the rest.
  std::vector<gui::Event>& events = ctx.input().events;
  std::vector<gui::Event> held;
  std::erase_if(events, [&](const gui::Event& event) {
    if (!steers_the_control(event)) return false;
    held.push_back(event);
    return true;
  });
  run_shortcuts(app, ctx);
  ctx.input().events.insert(ctx.input().events.end(), held.begin(), held.end());
}

}  // namespace zov::player::ui
