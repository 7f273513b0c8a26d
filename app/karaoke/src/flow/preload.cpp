/*
 * Keeps one prepared song ready for the front of the queue, all of it held in the queue's preload
 * pointer. The frame poll starts a job when the head changes, drops the one for the old head, and
 * later moves the job's result into the preload. A start takes that result, or prepares the song
 * on the calling thread when there is none.
 */
#include "flow/preload.h"

#include <utility>

#include "app/app.h"
#include "app/jobs.h"
#include "flow/play_queue.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

// A worker that died leaves no result, and its song is prepared when it starts.
void collect(Preload& preload) {
  if (!preload.job) return;
  if (auto received = preload.job.try_recv()) {
    preload.result = std::move(*received);
    preload.job = {};
  }
}

Result<PreparedSong> prepare_with_stems(const songdb::Song& song, const HumanAmounts& amounts) {
  auto prepared = prepare_song(song, amounts);
  if (prepared) prepared->stems = preload_stems(prepared->song.doc);
  return prepared;
}

void discard_preload(PlayQueue& queue) {
  // The exchange nulls the queue's pointer first, so from here on is_preloading answers false.
  if (queue.preload) drop_on_low_priority(std::exchange(queue.preload, nullptr));
}

bool is_preloading(const PlayQueue& queue, const songdb::Song& song) {
  return queue.preload && queue.preload->song == song;
}

}  // namespace

void poll_preload(App& app) {
  PlayQueue& queue = app.queue;
  if (queue.songs.empty()) return discard_preload(queue);

  const songdb::Song& head = queue.songs.front();
  if (is_preloading(queue, head)) return collect(*queue.preload);
  discard_preload(queue);
  // The job gets its own copies of the row and the amounts. Amounts changed meanwhile are noticed
  // at the song's start, which compares them with those in the result.
  auto job = start_job(
      "preload", [head, amounts = app.synth.transport.human] { return prepare_with_stems(head, amounts); });
  queue.preload = std::make_shared<Preload>(Preload{.song = head, .job = std::move(job)});
}

Result<PreparedSong> take_prepared(App& app, const songdb::Song& song) {
  std::optional<Result<PreparedSong>> ready;
  if (is_preloading(app.queue, song)) {
    // Picks up a result that came in since the last frame's poll.
    collect(*app.queue.preload);
    ready = std::move(app.queue.preload->result);
  }
  discard_preload(app.queue);
  return ready ? std::move(*ready) : prepare_song(song, app.synth.transport.human);
}

const PreparedSong* prepared_queue_head(App& app) {
  poll_preload(app);
  Preload* const preload = app.queue.preload.get();
  if (!preload) return nullptr;
  // The result is stored, a failure too, so that the next call does not open the same song again.
  if (!preload->result) preload->result = prepare_song(preload->song, app.synth.transport.human);
  return *preload->result ? &**preload->result : nullptr;
}

}  // namespace zov::player
