#include "flow/start_song.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/product.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/medley.h"
#include "flow/parked_rhythm.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "flow/preload.h"
#include "flow/start_point.h"
#include "library/library.h"
#include "library/library_steps.h"
#include "library/song_files.h"
#include "midi/midi_io.h"
#include "mix/mix_memory.h"
#include "score/score.h"
#include "search/overlay.h"
#include "stems/stem_start.h"
#include "synth/rack.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "update/updates.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"
#include "zov_song/version.h"

namespace zov::player {
namespace {

void report_failed_start(App& app, const songdb::Song& song, const std::string& error) {
  if (const auto needed = song::required_version_in_message(error)) {
    notify_error(app.toasts, trf(app.edition.texts().newer_version_needed, song.id, *needed, program_version,
                                 site_address()));
    // Where the About page is missing, the open mark would only keep the keys from every other control.
    if (app.edition.has(EditionWindow::settings)) app.overlay.open = {.page = OverlayPage::about};
    update::start_check(app, true);
    return;
  }
  // The catalogue's readers name the song by its code themselves.
  const std::string code = song.id + ": ";
  report_error(app.toasts, error.starts_with(code) ? error : code + error);
}

void load_engine(App& app, const PreparedSong& prepared) {
  SynthControl& synth = app.synth;
  reset_midi_out(app.midi);
  const bool feel_changed = prepared.amounts != synth.transport.human;
  set_song(synth, prepared.midi,
           feel_changed ? humanized(*prepared.midi, synth.transport.human) : prepared.human);
  synth.transport.drum_notes = prepared.drum_notes;
}

void set_key_and_speed(SynthControl& synth, KeyAndSpeed values) {
  set_key(synth, values.key);
  set_speed(synth, values.speed);
}

void set_up_rhythm_key_and_speed(App& app) {
  const bool is_stem_song = app.stems.stem_song_on;
  if (is_stem_song) {
    park_rhythm(app);
  } else {
    restore_parked_rhythm(app);
  }
  if (is_stem_song || !app.settings.show.keep_key_speed) set_key_and_speed(app.synth, {});
}

void apply_booked_key_and_speed(App& app, const std::string& uid) {
  if (const auto booked = app.queue.queued_key_speed.extract(uid))
    set_key_and_speed(app.synth, booked.mapped());
}

// At once, or at the end of a fill.
void begin_playing(App& app, const CurrentSong& song) {
  Medley& medley = app.medley;
  app.queue.gap_timer.reset();
  app.playing.play_timer = medley.next_start;
  if (!medley.next_start && app.settings.medley.on && (medley.rhythm_after_medley || medley.song_ended)) {
    schedule_medley_fill(app, song);
  }
  auto fill = std::move(medley.fill_hits);
  cancel_medley_steps(app);
  if (app.playing.play_timer) {
    medley.fill_hits = std::move(fill);
  } else {
    play_from(app.synth, start_point(app.settings, song));
  }
}

void make_current(App& app, CurrentSong song) {
  NowPlaying& playing = app.playing;
  playing.current = std::move(song);
  playing.song_done = false;
  ++playing.loads;
  app.score = {};
}

}  // namespace

bool start_song(App& app, songdb::Song song) {
  auto prepared = take_prepared(app, song);
  if (!prepared) {
    report_failed_start(app, song, prepared.error().message);
    return false;
  }
  CurrentSong& next = prepared->song;
  load_engine(app, *prepared);
  start_stems(app, next.doc, std::move(prepared->stems));
  // A song that the instruments play waits for the sound files still being read, rather than go by unheard,
  // as it would on a slow computer that is given a song at its start.
  if (!app.synth.stems.mode && awaits_sounds(app.synth)) hold(app.synth, Hold::sounds);
  // Each of the next four may set key and speed, and the later one wins.
  set_up_rhythm_key_and_speed(app);
  choose_song_mix(app, song.uid, next.doc.mix);
  apply_booked_key_and_speed(app, song.uid);
  apply_medley_lock(app, next);
  begin_playing(app, next);
  app.library.record_play(song.uid, app.host.unix_time());  // a failure is told when the write ends
  make_current(app, std::move(next));
  app.host.repaint(0);
  return true;
}

void start_requested_song(App& app, const std::string& code_or_file) {
  // A named pipe is a file that the reader refuses, not a code.
  if (!exists(code_or_file) || is_folder(code_or_file)) {
    app.library.pending_song = code_or_file;
    go_on_after_scan(app);
    return start_found_song(app);
  }
  auto song = open_cli_song_file(absolute_path(code_or_file));
  if (!song) return report_error(app.toasts, song.error().message);
  start_song(app, std::move(*song));
}

void start_found_song(App& app) {
  if (auto song = std::exchange(app.library.found_song, std::nullopt)) start_song(app, std::move(*song));
}

}  // namespace zov::player
