/*
 * Draws the playback entries of a menu and turns each click into a command. The play state is read
 * once, before the first entry, so all the entries of a frame judge by the same state even if a
 * click changes it halfway.
 */
#include "app/app.h"
#include "command/command_list.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/menus/menu_item.h"
#include "ui/menus/menus.h"
#include "zov_gui/icons.h"

namespace zov::player::ui {

void menu_transport(gui::Ui& menu, App& app) {
  if (app.playing.current) menu_heading(menu, app.playing.current->song.title);

  const PlayState state = app.synth.transport.play_state;
  const bool loaded = state != PlayState::fresh;
  const bool playing = state == PlayState::playing;
  if (menu_item(menu, playing ? icon::pause : icon::play, playing ? "พัก" : "เล่น",
                {.shortcut = "F5 F6", .enabled = loaded})) {
    run_command(app, Command::play_pause);
  }
  // Greyed when already stopped as well, while restart below needs only a loaded song.
  if (menu_item(menu, icon::stop, "หยุด (กลับไปต้นเพลง)",
                {.shortcut = "F7", .enabled = loaded && state != PlayState::stopped})) {
    run_command(app, Command::stop);
  }
  if (menu_item(menu, icon::rotate_ccw, "เริ่มเพลงนี้ใหม่", {.enabled = loaded}))
    run_command(app, Command::restart);
  // Depends on the queue alone, so it works before any song is loaded.
  if (menu_item(menu, icon::skip_forward, command_label(app, Command::next),
                {.shortcut = "End", .enabled = !app.queue.songs.empty()})) {
    run_command(app, Command::next);
  }
}

}  // namespace zov::player::ui
