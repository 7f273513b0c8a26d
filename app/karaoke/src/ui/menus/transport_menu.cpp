#include "app/app.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/commands/commands.h"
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
    play_pause(app);
  }
  if (menu_item(menu, icon::stop, "หยุด (กลับไปต้นเพลง)",
                {.shortcut = "F7", .enabled = loaded && state != PlayState::stopped})) {
    stop(app);
  }
  if (menu_item(menu, icon::rotate_ccw, "เริ่มเพลงนี้ใหม่", {.enabled = loaded})) restart_song(app);
  if (menu_item(menu, icon::skip_forward, command_label(app, QuickCommand::next),
                {.shortcut = "End", .enabled = !app.queue.songs.empty()})) {
    play_next(app);
  }
}

}  // namespace zov::player::ui
