/*
 * Holds the state of a painting session and turns keys, clicks and start arguments into changes to
 * it. open_song replaces the audio, the waveform and the player together; the other methods check
 * that a player or song exists before using it. Each frame passes through ui, which takes in
 * dialog results, the end of a drag and the keys before the panels draw from the same fields.
 */
#include "window/painter_app.h"

#include <algorithm>

#include "zov_base/unicode.h"

namespace zov::painter {
namespace {

constexpr double playing_frame = 0.016;       // seconds between frames while the song plays
constexpr std::uint32_t restart_margin = 50;  // ms before the end, play starts again from the beginning

}  // namespace

StartArguments parse_arguments(std::span<const std::string> arguments) {
  StartArguments start;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--out") {
      // Takes the next argument as its value, even one that looks like an option. As the last
      // argument, "--out" leaves no path. Of the other arguments, the first is the song and the
      // rest are passed over.
      start.out_path = i + 1 < arguments.size() ? std::optional(arguments[++i]) : std::nullopt;
    } else if (!start.song) {
      start.song = arguments[i];
    }
  }
  return start;
}

PainterApp::PainterApp(toolshell::Host host, synth::audio::AudioBackend& sound, StartArguments start)
    : out_path(std::move(start.out_path)), host_(std::move(host)), sound_(sound) {
  if (start.song) open_song(*start.song);
}

Moment PainterApp::moment() const {
  if (!output || !audio) return {};
  return {output->player->position_ms(audio->sample_rate), output->player->playing.load()};
}

void PainterApp::show(std::string_view thai, std::string_view detail, bool is_error) {
  status = thai;
  status_detail = detail;
  status_is_error = is_error;
}

std::string PainterApp::status_line() const {
  if (status_detail.empty()) return std::string(text(status));
  return fmt::format("{}: {}", text(status), status_detail);
}

void PainterApp::open_song(std::string_view path) {
  // The old player goes first, so a file that can't be decoded leaves no output behind for a song
  // that is gone.
  output.reset();
  auto decoded = decode_song_file(path);
  if (!decoded) {
    audio.reset();
    painting.waveform.reset();
    painting.duration_ms = 0;
    return show("เปิดไฟล์ไม่ได้", decoded.error().message, true);
  }
  painting.waveform = waveform_of(**decoded);
  painting.duration_ms = (*decoded)->duration_ms();

  auto opened = open_audio_output(sound_, *decoded);
  if (opened) {
    // A new player takes over the speed and listening mode chosen earlier.
    opened->player->speed = std::clamp(painting.speed, slowest, fastest);
    opened->player->listen = listen;
    output = std::move(*opened);
  } else {
    // The song stays loaded without an output: it can still be looked at and exported, while play,
    // seek and the painting keys do nothing.
    show("เปิดเครื่องเล่นเสียงไม่ได้", opened.error().message, true);
  }
  // A title that is already there is kept.
  if (details.title.empty()) details.title = (*decoded)->name;
  audio = std::move(*decoded);
  restart_timing(painting);
  last_written.reset();
  // Without an output, the error set above has to stay visible.
  if (output) {
    status.clear();
    status_detail.clear();
  }
}

void PainterApp::toggle_play() {
  if (!output) return;
  PlayerState& player = *output->player;
  if (player.playing) {
    player.playing = false;
    return;
  }
  // In a song of 200000 ms, play pressed at 199950 or later starts from the beginning.
  if (moment().now + restart_margin >= painting.duration_ms) player.position = 0;
  player.playing = true;
}

void PainterApp::seek_to(std::uint32_t ms) {
  // open_song sets audio whenever it sets output, so checking output is enough.
  if (output) output->player->seek_ms(audio->sample_rate, std::min(ms, painting.duration_ms));
}

void PainterApp::seek_by(int ms) {
  if (!output) return;
  // Signed 64-bit, since a step back may pass zero: 3000 - 5000 is -2000, which the clamp turns
  // into 0.
  const std::int64_t target = std::int64_t{moment().now} + ms;
  seek_to(static_cast<std::uint32_t>(std::clamp<std::int64_t>(target, 0, painting.duration_ms)));
}

void PainterApp::set_speed(float speed) {
  painting.speed = speed;
  if (output) output->player->speed = std::clamp(speed, slowest, fastest);
}

void PainterApp::set_listen(ListenMode mode) {
  listen = mode;
  if (output) output->player->listen = mode;
}

void PainterApp::export_to(std::string_view folder) {
  if (!audio) return;
  // The channel step edits the painting's copies, so they are carried into the details just before
  // the export.
  details.channels = painting.channels;
  details.swap_lr = painting.swap_lr;
  const auto exported = export_song(painting, details, *audio, out_path, folder);
  show(exported.status, exported.detail, exported.is_error);
  // A failed export leaves the name of the last file written.
  if (exported.written) last_written = exported.written;
}

void PainterApp::ask_for_song() {
  dialog.open(host_,
              {.pick = platform::DialogRequest::Pick::file,
               .title = std::string(text("เลือกไฟล์เพลง")),
               .filters = {{"Audio", {"mp3", "flac", "wav", "ogg", "m4a", "aac"}}}},
              [this](const std::string& path) { open_song(path); });
}

void PainterApp::ask_for_export_folder() {
  dialog.open(host_,
              {.pick = platform::DialogRequest::Pick::folder,
               .title = std::string(text("เลือกโฟลเดอร์สำหรับเก็บไฟล์ .zovM"))},
              [this](const std::string& folder) { export_to(folder); });
}

void PainterApp::handle_keys(gui::Context& ctx) {
  // Step 3, counted from 0, is the paint step. While the user types, space and P belong to the
  // text field.
  if (step != 3 || !output || ctx.is_typing()) return;
  const auto refused = [&](Refusal refusal) {
    if (refusal) show(*refusal, "", true);
  };
  for (const auto& event : ctx.input().events) {
    const auto* key = std::get_if<gui::KeyEvent>(&event);
    if (!key || !key->pressed) continue;
    // Read anew for each event, because a seek or pause earlier in the same frame changes it.
    const Moment now = moment();
    switch (key->key) {
      case gui::Key::space:
        refused(painting.tap_mode ? tap_line_start(painting, now) : paint_next_piece(painting, now));
        break;
      case gui::Key::backspace: painting.tap_mode ? undo_tapped_line(painting) : undo_piece(painting); break;
      case gui::Key::enter:
        painting.tap_mode ? end_tapped_line(painting, now.now) : end_painted_line(painting, now.now);
        break;
      case gui::Key::left: seek_by(-5000); break;
      case gui::Key::right: seek_by(5000); break;
      case gui::Key::p: toggle_play(); break;
      default: break;
    }
  }
}

void PainterApp::ui(gui::Ui& root) {
  gui::Context& ctx = root.ctx();
  dialog.poll();
  // Checked here rather than in the paint view, so a button released outside the pieces ends the
  // drag too.
  if (!ctx.input().pointer.primary.down) drag_painting = false;
  handle_keys(ctx);
  // The play head moves without any input, so the next frame has to be asked for.
  if (moment().playing) ctx.request_repaint(playing_frame);
  transport_panel(root, *this);
  step_area(root, *this);
}

}  // namespace zov::painter
