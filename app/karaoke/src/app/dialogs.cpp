/*
 * Runs the system's file dialogs on a worker and puts their answers to use on the UI thread.
 * open_dialog turns a kind into a native request, which the worker asks before it sends the picked
 * paths through a channel. poll_dialog takes them from there in a later frame and passes them on
 * by kind. The request waits in app.dialogs meanwhile, because the answer holds bare paths and
 * only the kind and the slot tell what they are for.
 */
#include "app/dialogs.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/shell.h"
#include "config/settings.h"
#include "djfx/fx_pads.h"
#include "library/library_steps.h"
#include "media/media_steps.h"
#include "mix/genre.h"
#include "sound/sound_actions.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

using Pick = platform::DialogRequest::Pick;

struct DialogForm {
  Pick pick;
  std::string_view title;
  std::string_view filter = {};
  std::string_view extensions = {};  // between spaces
};

// A new kind needs a case both here and in use_picked.
constexpr DialogForm form_of(DialogKind kind) {
  switch (kind) {
    case DialogKind::sound_files:
      return {Pick::files, "เลือก SoundFont / SFZ", "SoundFont / SFZ / ZOVSF", "sf2 sf3 sfz zovsf"};
    case DialogKind::song_folder: return {Pick::folder, "เลือกโฟลเดอร์เพลง (NCN หรือ .zov)"};
    case DialogKind::lyric_font: return {Pick::file, "เลือกฟอนต์เนื้อร้อง", "Font", "ttf otf ttc"};
    case DialogKind::background_picture:
      return {Pick::file, "เลือกรูปพื้นหลัง", "Image", "png jpg jpeg webp bmp gif"};
    case DialogKind::background_folder: return {Pick::folder, "เลือกโฟลเดอร์รูปพื้นหลัง (สไลด์โชว์)"};
    case DialogKind::background_video:
      return {Pick::file, "เลือกวิดีโอพื้นหลัง", "Video", "mp4 mkv webm avi mov m4v wmv flv mpg mpeg ts"};
    case DialogKind::drum_sound: return {Pick::file, "เลือกไฟล์เสียงกลอง (WAV)", "WAV", "wav"};
    case DialogKind::music_folder: return {Pick::folder, "เลือกโฟลเดอร์เพลง (MP3)"};
    case DialogKind::video_folder: return {Pick::folder, "เลือกโฟลเดอร์วิดีโอ"};
    case DialogKind::intermission_files:
      return {Pick::files, "เลือกไฟล์เสียงสำหรับโหมดคั่นเวลา", "Music", "mp3 flac ogg wav m4a aac"};
    case DialogKind::intermission_folder: return {Pick::folder, "เลือกโฟลเดอร์เพลงสำหรับโหมดคั่นเวลา"};
    case DialogKind::genre_font:
      return {Pick::file, "เลือก SoundFont / SFZ", "SoundFont / SFZ / ZOVSF", "sf2 sf3 sfz zovsf"};
    case DialogKind::pad_sound:
      return {Pick::file, "เลือกไฟล์เสียงสำหรับปุ่มเอฟเฟกต์ (WAV / MP3)", "Audio", "mp3 flac ogg wav m4a aac"};
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

// Called before the worker starts, so that translation and the start folder are settled on the
// caller's thread.
platform::DialogRequest native_request(const DialogRequest& request, std::uintptr_t parent) {
  const DialogForm form = form_of(request.kind);
  platform::DialogRequest native{.pick = form.pick,
                                 .title = std::string(tr(form.title)),
                                 .folder = platform::dialog_start_folder(request.start.value_or("")),
                                 .parent = parent};
  // The forms that pick a folder have no filter.
  if (!form.filter.empty()) {
    // The extensions become one filter entry: "sf2 sf3 sfz zovsf" gives a single line in the
    // dialog that accepts four endings.
    const auto extensions = split(form.extensions, ' ');
    native.filters.push_back({std::string(form.filter), {extensions.begin(), extensions.end()}});
  }
  return native;
}

// Runs once for each picked path. The kinds that add to a list thus take several files in turn,
// while the backgrounds and the lyric font are replaced outright.
void use_picked(App& app, const DialogRequest& request, const std::string& path) {
  using Kind = config::BgSource::Kind;
  config::BgSource& background = app.settings.stage.background.source;
  switch (request.kind) {
    case DialogKind::sound_files: return;  // taken together, in poll_dialog
    case DialogKind::song_folder: return scan_library(app, path);
    case DialogKind::lyric_font: app.shell.picked_lyric_font = path; return;
    case DialogKind::background_picture: background = {Kind::image, path}; return;
    case DialogKind::background_folder: background = {Kind::folder, path}; return;
    case DialogKind::background_video: background = {Kind::video, path}; return;
    case DialogKind::drum_sound: return set_rack_font(app, request.slot, path);
    case DialogKind::music_folder: return add_music_folder(app, path);
    case DialogKind::video_folder: return add_video_folder(app, path);
    case DialogKind::intermission_files:
    case DialogKind::intermission_folder: return add_intermission_path(app, path);
    case DialogKind::genre_font: return use_genre_font(app, request.slot, path);
    case DialogKind::pad_sound: return set_fx_pad_sound(app, request.slot, path);
  }
}

}  // namespace

// The open receiver in app.dialogs is what marks a dialog as open, so a second request is dropped,
// not queued.
void open_dialog(App& app, DialogRequest request) {
  if (app.dialogs.is_open()) return;
  auto channel = make_channel<std::vector<std::string>>(1);
  // The worker gets its own copies of the callbacks and the request and no reference to the App,
  // whose state belongs to the UI thread.
  start_worker("dialog", [ask = app.host.dialogs, native = native_request(request, app.host.native_window),
                          answer = std::move(channel.sender), repaint = app.host.repaint] {
    // Sent before the repaint is asked for, so that the frame it brings can find the answer.
    answer.send(ask(native));
    repaint(0);
  });
  // The request is moved only here, after native_request has read it.
  app.dialogs = {.request = std::move(request), .answer = std::move(channel.receiver)};
}

void poll_dialog(App& app) {
  const auto picked = take_result(app.dialogs.answer, [] { return std::vector<std::string>(); });
  // No answer yet. An empty list does pass, and then the loop below has nothing to do.
  if (!picked) return;
  platform::after_dialog(app.host.native_window);
  if (app.dialogs.request.kind == DialogKind::sound_files) return app.edition.use_sound_files(app, *picked);
  for (const auto& path : *picked) use_picked(app, app.dialogs.request, path);
}

}  // namespace zov::player
