/*
 * Keeps a snapshot of the show on disk, so that an interrupted one can be offered at the next
 * start. `start_session_writer` reads the old file and only then starts the thread that overwrites
 * it. From then on `save_session` compares the state with what was last sent and passes changes as
 * JSON through a channel, so disk work stays off the caller's thread. The destructor sends the
 * closing snapshot.
 */
#include "session/session.h"

#include "app/app.h"
#include "app/host.h"
#include "assets/program_moves.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "report/crash_log.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"

namespace zov::player {
namespace {

using config::Snapshot;

constexpr double check_interval = 3;  // seconds

std::optional<Snapshot> interrupted_show(const std::string& path) {
  const auto text = read_text_file(path);
  if (!text) return std::nullopt;
  auto show = Snapshot::from_json(*text);
  // Nothing is offered after a clean end, or when neither a song nor a queue is left to restore.
  if (!show || show->clean || (!show->song && show->queue.empty())) return std::nullopt;
  return std::move(*show);
}

bool write_snapshot(const std::string& path, const std::string& text) {
  return create_folders(path::parent(path)) && replace_file(path, bytes_of(text));
}

// Nobody on stage could do anything about a failure, as of a full disk, so it is not told of. The snapshot is
// tried again until it is written or a newer one comes: a paused show sends no newer one.
void write_snapshots(const Receiver<std::string>& texts, const std::string& path) {
  constexpr std::chrono::seconds retry_interval{3};
  // Ends when the channel is closed and drained.
  while (auto text = texts.recv()) {
    for (;;) {
      while (auto newer = texts.try_recv()) text = std::move(*newer);
      if (write_snapshot(path, *text)) break;
      // The pause before a retry also listens, so a newer text replaces the failed one at once. If
      // the channel closes meanwhile, the failed text is given up.
      auto newer = texts.recv_for(retry_interval);
      if (newer) {
        text = std::move(*newer);
      } else if (newer.error() == RecvError::closed) {
        return;
      }
    }
  }
}

void send(const Session& session, const Snapshot& snapshot) {
  if (auto text = snapshot.to_json()) session.texts.send(std::move(*text));
}

// A few cheap values to compare in each frame, where a whole snapshot would copy the queue.
Session::Outline outline_of(const App& app) {
  Session::Outline outline{.queued = app.queue.songs.size(), .song_done = app.playing.song_done};
  if (app.playing.current) outline.uid = app.playing.current->song.uid;
  return outline;
}

Snapshot snapshot_of(const App& app) {
  Snapshot show{.key = app.synth.transport.key,
                .speed = app.synth.transport.speed,
                .queue = {app.queue.songs.begin(), app.queue.songs.end()},
                .stop_after = app.queue.end_after_song};
  // A finished song is left out, so that it is not offered again; the queue is kept regardless.
  if (app.playing.current && !app.playing.song_done) {
    show.song = app.playing.current->song;
    show.pos = song_position(app.synth);
    show.playing = app.synth.transport.play_state == PlayState::playing;
  }
  return show;
}

}  // namespace

Session::~Session() {
  // In both cases the file is to stay as it is, for the next start to offer.
  if (offer || report::main_panicked()) return;
  auto closing = last.value_or(Snapshot{});
  // A queue alone counts as a clean end and is not offered next time; only a song still unfinished
  // makes it an interruption.
  closing.clean = !closing.song;
  send(*this, closing);
}

void start_session_writer(App& app) {
  const auto path = app.host.folders.data_file("session.json");
  if (!path) return;
  app.session.offer = interrupted_show(*path);
  if (auto& offer = app.session.offer) {
    // The stored paths may point into a folder that the program has since left, so the song and
    // the queue are both adjusted before they are offered.
    const auto move = find_program_move(app.host.folders, app.settings);
    if (offer->song) follow_program(*offer->song, move);
    for (auto& song : offer->queue) follow_program(song, move);
  }

  auto channel = make_channel<std::string>(unbounded);
  auto writer = start_thread("session", [texts = channel.receiver, path] { write_snapshots(texts, *path); });
  if (!writer) return;
  app.session.texts = std::move(channel.sender);
  app.session.writer = std::move(*writer);
}

void save_session(App& app) {
  auto& session = app.session;
  // Until the offer is answered nothing is sent, or the new state would overwrite the show on
  // offer.
  if (session.offer) return;
  // Asks for another frame, so that the check also comes when nothing else repaints.
  app.host.repaint(check_interval);

  auto outline = outline_of(app);
  // A change of song or queue length is saved at once, anything else within about three seconds:
  // after a check at 10, the next is due at 13.
  if (outline == session.outline && app.now < session.next_check) return;
  session.outline = std::move(outline);
  session.next_check = app.now + check_interval;

  auto show = snapshot_of(app);
  // A paused show yields equal snapshots, so nothing is written.
  if (show == session.last) return;
  // Stored before the time is set; otherwise each snapshot would differ from the last one, and the
  // comparison above would never hold.
  session.last = show;
  show.saved_at = saturate<std::uint64_t>(app.host.unix_time());
  send(session, show);
}

}  // namespace zov::player
