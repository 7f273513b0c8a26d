// The lyric painter's window: five steps from an audio file to a painted song, with a transport below them.
#pragma once

#include "core/export_song.h"
#include "core/player.h"
#include "core/ui_text.h"
#include "zov_gui/gui.h"
#include "zov_gui/runner.h"
#include "zov_toolshell/file_dialog.h"

namespace zov::painter {

struct StartArguments {
  std::optional<std::string> out_path;  // after "--out"
  std::optional<std::string> song;
};
StartArguments parse_arguments(std::span<const std::string> arguments);

class PainterApp : public gui::Program {
 public:
  PainterApp(toolshell::Host host, synth::audio::AudioBackend& sound, StartArguments start);

  void ui(gui::Ui& root) override;

  void open_song(std::string_view path);
  void toggle_play();
  void seek_by(int ms);
  void seek_to(std::uint32_t ms);
  void set_speed(float speed);
  void set_listen(ListenMode mode);
  void export_to(std::string_view folder);
  void ask_for_song();
  void ask_for_export_folder();

  Moment moment() const;
  std::string_view text(std::string_view thai) const { return ui_text(language, thai); }
  void show(std::string_view thai, std::string_view detail, bool is_error);
  // The status line in the language chosen now, so that switching the language shows at once.
  std::string status_line() const;

  // The state that the steps draw and change.
  std::shared_ptr<const DecodedSong> audio;
  std::optional<AudioOutput> output;
  Painting painting;
  SongDetails details;
  UiLanguage language = UiLanguage::thai;
  std::size_t step = 0;
  std::string status;         // its fixed Thai part, looked up when it is shown
  std::string status_detail;  // what follows it, shown as it came
  bool status_is_error = false;
  std::optional<std::string> last_written;
  std::optional<std::string> out_path;
  bool rights_ok = false;
  ListenMode listen = ListenMode::both;
  bool drag_painting = false;
  std::size_t last_scrolled_piece = SIZE_MAX;
  toolshell::FileDialog dialog;

 private:
  void handle_keys(gui::Context& ctx);

  toolshell::Host host_;
  synth::audio::AudioBackend& sound_;
};

// The panels, each in its own file.
void transport_panel(gui::Ui& root, PainterApp& app);
void step_area(gui::Ui& root, PainterApp& app);
void song_file_step(gui::Ui& ui, PainterApp& app);
void channel_step(gui::Ui& ui, PainterApp& app);
void lyrics_step(gui::Ui& ui, PainterApp& app);
void paint_step(gui::Ui& ui, PainterApp& app);
void check_step(gui::Ui& ui, PainterApp& app);
void navigation_row(gui::Ui& ui, PainterApp& app);
void paint_view(gui::Ui& ui, PainterApp& app, bool preview);
void speed_buttons(gui::Ui& row, PainterApp& app);

// Shared pieces of the panels.
bool choice_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip,
                   bool enabled = true);
void hint_line(gui::Ui& ui, std::string_view text);
void step_card(gui::Ui& ui, gui::Body body);
enum class WaveChannel { left, right, both };
void waveform_view(gui::Ui& ui, PainterApp& app, WaveChannel channel, float height);
std::string clock_ms(std::uint32_t ms);  // 3:24.120

}  // namespace zov::painter
