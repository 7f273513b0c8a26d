#include "app/app.h"
#include "app/toasts.h"
#include "command/show_pass.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "session/session.h"
#include "synth/transport.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

bool resume_song(App& app, const config::Snapshot& show) {
  if (!start_song(app, *show.song)) return false;
  // A medley would lead in with a fill, and then start from the beginning.
  cancel_medley_steps(app);
  app.playing.play_timer.reset();
  set_key(app.synth, show.key);
  set_speed(app.synth, show.speed > 0 ? show.speed : 1);
  seek(app.synth, show.pos);
  if (show.playing) {
    play(app.synth);
  } else if (app.synth.transport.play_state == PlayState::playing) {
    toggle_pause(app.synth);
  }
  return true;
}

}  // namespace

void restore_session(App& app) {
  // It takes the place of the queue and of the song that plays.
  if (!app.session.offer || !show_pass(app, LockedButton::sing_now)) return;
  auto show = *std::exchange(app.session.offer, std::nullopt);

  auto skipped = std::erase_if(show.queue, [](const songdb::Song& song) { return !song.files_exist(); });
  app.queue.songs.assign(show.queue.begin(), show.queue.end());
  app.queue.end_after_song = show.stop_after;
  if (show.song && !show.song->files_exist()) {
    show.song.reset();
    ++skipped;
  }

  // A song that will not open has had its own toast, and does not carry on.
  if (!show.song || resume_song(app, show)) notify(app.toasts, "กู้คืนแล้ว: เพลงเล่นต่อจากเดิม");
  if (skipped > 0) notify_error(app.toasts, trf("หาไฟล์ของ {} เพลงไม่พบ จึงข้ามไป", skipped));
}

std::string_view why_offered(const config::Snapshot& show) {
  // Only the snapshots taken while the show runs bear a time; the one written at closing bears none.
  if (show.saved_at == 0) return "ครั้งก่อนปิดโปรแกรมไปตอนที่ยังมีเพลงค้างอยู่";
  return "ครั้งก่อนโปรแกรมปิดไม่เรียบร้อย (เช่น ไฟดับ หรือโปรแกรมล่ม)";
}

}  // namespace zov::player
