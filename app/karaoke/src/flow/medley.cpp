/*
 * Leads one song into the next over a drum fill and holds the medley's tempo and key. Each frame
 * poll_medley asks whether the running song can be left, then lays out the fill and marks the song
 * done; once the transition's next_start comes, it takes the next song from the queue. The hits
 * wait in fill_hits, soonest at the back, and poll_fill_hits strikes them as they fall due. The
 * steps share app.medley, of which cancel_medley_steps keeps just the reference tempo and key.
 */
#include "flow/medley.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "flow/preload.h"
#include "flow/start_point.h"
#include "rhythm/rhythm.h"
#include "synth/send.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

// Seconds.
constexpr double after_drums = 0.3;
constexpr double after_notes = 0.25;
constexpr double shortest_counted_tail = 1;
constexpr double load_ahead = 0.3;
constexpr double drums_at_once = 0.3;

constexpr double bpm_without_song = 110;
constexpr std::size_t default_groove = 19;

bool is_past(double position, std::optional<double> mark, double margin) {
  return mark && position >= *mark + margin;
}

bool locks_speed(const config::Settings& settings) {
  return settings.medley.detail && settings.medley.lock_speed;
}

// The floor of 1 keeps the division in apply_medley_lock away from zero.
double opening_bpm(const CurrentSong& song) {
  return std::max(song.timeline.tempo.tempo_at(0).bpm, 1.0);
}

bool starts_with_drums(const SongMarks& marks) {
  return marks.first_drum_hit && marks.first_note &&
         *marks.first_drum_hit <= *marks.first_note + drums_at_once;
}

std::optional<double> locked_bpm(const App& app) {
  if (app.settings.medley.speed_bpm) return *app.settings.medley.speed_bpm;
  if (app.medley.tempo) return app.medley.tempo->bpm;
  return std::nullopt;
}

void strike(App& app, std::uint8_t note, std::uint8_t velocity) {
  send(app.synth, cmd::DrumHit{.key = note, .velocity = velocity});
}

bool has_song_to_follow(const App& app) {
  return app.settings.medley.on && !app.queue.songs.empty() && !app.queue.end_after_song &&
         is_song_running(app) && !app.medley.transition;
}

// Needs a current song, so has_song_to_follow is asked first. With trim, a last drum hit at 180 s
// and a melody end at 184 s let the song go at 184.25; with no melody end, at 180.3. A song
// without drums waits for its music end.
bool is_time_to_leave(const App& app) {
  const CurrentSong& song = *app.playing.current;
  const SongMarks& marks = song.marks;
  const double position = song_position(app.synth);
  if (is_past(position, marks.music_end, after_notes)) return true;
  if (!app.settings.medley.trim || cut_end(app.settings, song.song.uid)) return false;
  return is_past(position, marks.last_drum_hit, after_drums) &&
         (!marks.melody_end || is_past(position, marks.melody_end, after_notes));
}

// Reads the count-in, so it must run before poll_count_in, which drops the count-in once a
// transition exists.
FillRequest fill_into_next_song(App& app) {
  FillRequest request{.start = app.now, .outgoing_bpm = current_bpm(app)};
  // A count-in keeps its pulse: the fill starts in place of its next click.
  if (app.medley.count_in) request.start = std::max(app.now, app.medley.count_in->due);

  const PreparedSong* const next = prepared_queue_head(app);
  if (locks_speed(app.settings)) {
    request.bpm = locked_bpm(app).value_or(*request.outgoing_bpm);
  } else {
    request.bpm = next ? opening_bpm(next->song) : *request.outgoing_bpm;
  }
  request.landing = !(app.settings.medley.trim && next && next->song.marks.first_drum_hit);
  return request;
}

void begin_transition(App& app) {
  const FillRequest request = fill_into_next_song(app);
  FillPlan plan = build_medley_fill(app.settings, request);
  app.playing.song_done = true;
  // With song_done set, apply_medley_lock would take the next song for the start of a new medley
  // and forget the reference tempo; this flag tells it otherwise.
  app.medley.advancing = true;
  app.medley.fill_hits = std::move(plan.hits);
  // A fill from 10 to 12 s loads the next song at 11.7. One that ends at 10.1 would give 9.8,
  // before its own start, so the start is the lower bound.
  app.medley.transition = {.next_start = std::max(request.start, plan.end - load_ahead),
                           .fill_end = plan.end};
}

void end_transition(App& app) {
  Medley& medley = app.medley;
  // Set just for the song that play_next starts, and cleared after it so that a later start does
  // not inherit an old time.
  medley.next_start = medley.transition->fill_end;
  medley.transition.reset();
  if (!app.queue.songs.empty()) play_next(app);
  medley.next_start.reset();
  medley.advancing = false;
}

bool is_in_drumless_tail(const App& app) {
  const SongMarks& marks = app.playing.current->marks;
  return is_past(song_position(app.synth), marks.last_drum_hit, after_drums) &&
         marks.music_end > *marks.last_drum_hit + shortest_counted_tail;
}

void poll_count_in(App& app) {
  auto& count_in = app.medley.count_in;
  if (!has_song_to_follow(app) || app.settings.medley.trim || !is_in_drumless_tail(app)) {
    count_in.reset();
    return;
  }
  if (!count_in) count_in = {.due = app.now, .step = fill_beat(*current_bpm(app)) / 2};
  if (app.now < count_in->due) return;

  const FillHit click = pulse_hit(count_in->clicks++);
  strike(app, click.note, click.velocity);
  // Stepping from the due time, not from now, keeps frame delays from adding up. After a stall the
  // missed clicks are skipped: with a step of 0.25, due at 10 and now 10.6, the next click comes
  // at 10.85.
  count_in->due += count_in->step;
  if (count_in->due < app.now) count_in->due = app.now + count_in->step;
}

}  // namespace

void poll_medley(App& app) {
  if (has_song_to_follow(app) && is_time_to_leave(app)) begin_transition(app);
  poll_count_in(app);
  if (app.medley.transition && app.now >= app.medley.transition->next_start) end_transition(app);
  if (app.synth.transport.play_state == PlayState::playing) end_rhythm_after_medley(app);
}

void poll_fill_hits(App& app) {
  for (auto& hits = app.medley.fill_hits; !hits.empty() && app.now >= hits.back().time; hits.pop_back()) {
    strike(app, hits.back().note, hits.back().velocity);
  }
}

void apply_medley_lock(App& app, const CurrentSong& next) {
  const config::Settings& settings = app.settings;
  if (!settings.medley.on || !settings.medley.detail) return;

  Medley& medley = app.medley;
  const bool follows_a_song = app.playing.current && !app.playing.song_done;
  if (!follows_a_song && !medley.advancing && !medley.rhythm_after_medley) medley.tempo.reset();

  const double bpm = opening_bpm(next);
  // A medley's first song has no target unless the settings name a tempo, so it keeps its speed
  // and becomes the reference below. A target of 120 over an opening of 96 gives speed 1.25.
  if (const auto target = locked_bpm(app); target && settings.medley.lock_speed) {
    set_speed(app.synth, *target / bpm);
  }
  if (settings.medley.lock_key) {
    set_key(app.synth,
            settings.medley.key.value_or(medley.tempo ? medley.tempo->key : app.synth.transport.key));
  }
  if (!medley.tempo) medley.tempo = {.bpm = bpm * app.synth.transport.speed, .key = app.synth.transport.key};
}

void schedule_medley_fill(App& app, const CurrentSong& next) {
  const bool drums_take_over =
      starts_with_drums(next.marks) || (app.settings.medley.trim && next.marks.first_drum_hit);
  FillPlan plan = build_medley_fill(app.settings, {.start = app.now,
                                                   .bpm = opening_bpm(next) * app.synth.transport.speed,
                                                   .outgoing_bpm = current_bpm(app),
                                                   .landing = !drums_take_over});
  app.medley.fill_hits = std::move(plan.hits);
  // The timer holds the song back until the fill ends; poll_delayed_start then plays it.
  app.playing.play_timer = plan.end;
}

void start_rhythm_after_medley(App& app) {
  RhythmState& rhythm = app.rhythm.state;
  const double bpm = bounded(current_bpm(app).value_or(bpm_without_song), 50, 200);
  rhythm.tempo_x100 = rhythm.perc_tempo_x100 = saturate<std::uint32_t>(bpm * 100);
  if (rhythm.style == 0) rhythm.style = default_groove;
  app.medley.rhythm_after_medley = true;
}

void end_rhythm_after_medley(App& app) {
  if (std::exchange(app.medley.rhythm_after_medley, false)) app.rhythm.state.style = 0;
}

void cancel_medley_steps(App& app) {
  // Must come before the reset, which clears the flag that tells whether the groove is the
  // medley's to stop.
  end_rhythm_after_medley(app);
  app.medley = {.tempo = app.medley.tempo};
}

}  // namespace zov::player
