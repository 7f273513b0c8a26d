// The overlay's list of commands.
#include "app/app.h"
#include "app/shell.h"
#include "command/command_list.h"
#include "config/settings.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/overlay/song_look.h"
#include "ui/overlay/window/list_page.h"

namespace zov::player::ui {
namespace {

using enum Command;

std::string_view command_icon(const App& app, Command command) {
  const config::Settings& settings = app.settings;
  switch (command) {
    case play_pause: return app.synth.transport.play_state == PlayState::playing ? icon::pause : icon::play;
    case restart: return icon::rotate_ccw;
    case stop: return icon::stop;
    case next: return icon::skip_forward;
    case key_up:
    case key_down:
    case key_reset: return icon::keyboard_music;
    case faster:
    case slower:
    case speed_reset: return icon::metronome;
    case search_songs: return icon::search;
    case show_queue: return icon::list_music;
    case clear_queue: return icon::trash;
    case melody: return app.synth.mixer.melody_off ? icon::mic_off : icon::guitar;
    case mixer:
    case reset_mixer: return icon::sliders;
    case master_effects: return icon::sparkles;
    case sound_panel:
    case add_sound_file: return icon::file_music;
    case cycle_lyric_mode:
      return settings.lyrics.mode == config::LyricMode::wide ? icon::gallery_vertical : icon::rows;
    case full_screen: return icon::maximize;
    case second_screen: return settings.stage.second_screen.open ? icon::monitor_off : icon::tv;
    case next_picture: return icon::shuffle;
    case clock: return icon::clock;
    case add_song_folder:
    case rescan: return icon::folder_open;
    case show_settings: return icon::settings;
    case show_about: return icon::info;
    default: return icon::command;
  }
}

// The pages are the overlay's own; a command that changes what is being looked at leaves it open.
CommandOutcome run_listed(App& app, Command command) {
  switch (command) {
    case search_songs: return CommandOutcome::search_page;
    case show_queue: return CommandOutcome::queue_page;
    case show_about: return CommandOutcome::about_page;
    case show_settings: return CommandOutcome::settings_page;
    case add_song_folder: return CommandOutcome::add_folder;
    default: break;
  }
  run_command(app, command);
  switch (command) {
    case key_up:
    case key_down:
    case key_reset:
    case faster:
    case slower:
    case speed_reset:
    case clear_queue:
    case melody:
    case reset_mixer: return CommandOutcome::stay;
    default: return CommandOutcome::close;
  }
}

constexpr KeyHint key_hints[] = {{"↵", "ทำคำสั่ง"}, {"↑↓", "เลือก"}, {"Esc", "ปิด"}};

// The category, and the keys before it. Gives their left edge.
float paint_category_and_keys(const gui::Painter& painter, gui::Vec2 right_center, Command command) {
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
    const Command command = commands_[row];
    painter.text(room.left_center() + gui::Vec2{12, 0}, gui::Anchor::center, command_icon(app_, command), 16,
                 selected ? palette().sung : palette().dim);
    room.max.x = paint_category_and_keys(painter, room.right_center(), command);
    // A name longer than the room before its keys ends in an ellipsis.
    const gui::Rect name = room.shrink({36, 8, 0, 0});
    painter.text(name.left_center(), gui::Anchor::left_center, command_label(app_, command), 15,
                 palette().text, gui::elided(name.width()));
  }

  CommandOutcome pick(gui::Context&, std::size_t row, bool) override {
    return run_listed(app_, commands_[row]);
  }

 private:
  std::vector<Command> commands_;
};

}  // namespace

std::unique_ptr<ListPage> make_commands_page(App& app, OverlayState& state) {
  return std::make_unique<CommandsPage>(app, state);
}

}  // namespace zov::player::ui
