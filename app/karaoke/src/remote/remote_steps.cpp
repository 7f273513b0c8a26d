/*
 * Applies the phones' commands to the player and writes the state text that they poll.
 * apply_remote takes the waiting commands in one swap under the shared lock, applies them through
 * Applier with the lock released, repeats the search when the catalogue has changed, and stores a
 * new state text when it is due. A phone acts on a state that may be out of date, so positions and
 * strip numbers are checked against the player's present lists before use. The numbers written
 * into the state are the ones that commands send back, so both directions must change together.
 */
#include "remote/remote_steps.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/host.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "library/library.h"
#include "mix/genre.h"
#include "mix/mix_memory.h"
#include "mix/silencing.h"
#include "mix/strip_list.h"
#include "remote/remote_server.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_base/unicode.h"
#include "zov_json/json.h"
#include "zov_json/writer.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/strip_eq.h"
#include "zov_synth/instrument/drum_map.h"

namespace zov::player {
namespace {

constexpr std::size_t most_results = 60;
constexpr double state_interval = 0.1;    // seconds, while a phone is heard
constexpr double connected_frames = 0.1;  // the next frame, while a phone is heard
constexpr float curve_rate = 48000;
constexpr std::size_t curve_points = 161;
constexpr float curve_limit_db = 18;

// Fills `results` and `result_places` side by side, in the same order and of the same length;
// shown_song relies on both having the same position for a song.
void run_search(App& app) {
  RemoteServer& server = app.remote;
  const auto& db = app.library.db();
  // Recorded before the blank query returns: apply_remote compares this revision, and would search
  // again on each call if a blank query left it behind.
  server.results_revision = db.revision();
  server.results.clear();
  server.result_places.clear();
  if (is_blank(server.query)) return;
  auto hits = db.search(server.query);
  if (hits.size() > most_results) hits.resize(most_results);
  // The places are copied while the hits' positions still fit this revision of the catalogue;
  // after a scan they are what finds the songs again.
  for (const std::size_t hit : hits) server.result_places.push_back(db.songs()[hit].location);
  server.results = std::move(hits);
}

// The song at a position of the results that the phone was shown. After a scan the catalogue's positions name
// other songs: the song is then looked for where it lay, and is none when the scan took it away.
const songdb::Song* shown_song(const App& app, std::size_t position) {
  const RemoteServer& server = app.remote;
  const auto& db = app.library.db();
  if (position >= server.results.size() || position >= server.result_places.size()) return nullptr;
  const songdb::Location& place = server.result_places[position];
  // With the revision unchanged the stored position still names the same song, which spares a walk
  // through the whole catalogue.
  if (server.results_revision == db.revision()) {
    const std::size_t index = server.results[position];
    return index < db.songs().size() ? &db.songs()[index] : nullptr;
  }
  const auto found = std::ranges::find_if(
      db.songs(), [&](const songdb::Song& song) { return songdb::same_location(song.location, place); });
  return found == db.songs().end() ? nullptr : &*found;
}

// The strips that a phone addresses: channels, then drum pieces.
struct StripRef {
  StripKind kind;
  std::size_t index;
  // The channel whose pan the strip's own pan is added to; for a drum piece that is the drum
  // channel.
  std::size_t channel;
};

// A drum piece's number is its index plus 16, so piece 2 is number 18. write_strip does the
// reverse when it writes `s`, and a number in neither range names no strip.
std::optional<StripRef> strip_of(std::uint64_t number) {
  if (number < channel_count) return StripRef{StripKind::channel, number, number};
  if (number >= remote::first_drum_strip && number < remote::first_drum_strip + synth::drum_piece_count) {
    return StripRef{StripKind::piece, number - remote::first_drum_strip, drum_channel};
  }
  return std::nullopt;
}

// The bands and filters: touching any of them switches the strip's EQ on.
float* eq_field(synth::StripParams& strip, std::string_view name) {
  const std::pair<std::string_view, float*> fields[] = {
      {"hpf_hz", &strip.hpf_hz},       {"lpf_hz", &strip.lpf_hz},         {"eq_low_hz", &strip.eq_low_hz},
      {"eq_low_db", &strip.eq_low_db}, {"eq_mid_hz", &strip.eq_mid_hz},   {"eq_mid_db", &strip.eq_mid_db},
      {"eq_mid_q", &strip.eq_mid_q},   {"eq_hmid_hz", &strip.eq_hmid_hz}, {"eq_hmid_db", &strip.eq_hmid_db},
      {"eq_hmid_q", &strip.eq_hmid_q}, {"eq_high_hz", &strip.eq_high_hz}, {"eq_high_db", &strip.eq_high_db},
  };
  for (const auto& [field_name, field] : fields) {
    if (field_name == name) return field;
  }
  return nullptr;
}

void apply_strip(App& app, const remote::cmd::Strip& command) {
  if (is_mix_locked(app)) return;
  const auto ref = strip_of(command.strip);
  if (!ref) return;
  const synth::StripParams* current = find_strip(app.synth, ref->kind, ref->index);
  if (!current) return;
  // The edit is made on a copy, so a refused or unknown change leaves the mixer's strip untouched.
  synth::StripParams strip = *current;
  const double v = command.value;
  const std::string_view field = command.field;
  if (field == "gain_db") {
    strip.gain_db = static_cast<float>(v);
  } else if (field == "pan") {
    // The phone shows and sends the pan as heard, while the strip stores an offset from its
    // channel's pan: 0.5 sent with the channel at 0.2 stores 0.3, which write_strip adds up to 0.5
    // again.
    strip.pan = static_cast<float>(std::clamp(v, -1.0, 1.0)) - channel_pan(app.synth, ref->channel);
  } else if (field == "mute") {
    strip.mute = v > 0.5;
  } else if (field == "solo") {
    strip.solo = v > 0.5;
  } else if (field == "eq_on") {
    strip.eq_off = !(v > 0.5);
  } else if (field == "reset") {
    // Puts back every field's default, mute and solo included, not just the EQ.
    strip = {};
  } else if (float* band = eq_field(strip, field)) {
    *band = static_cast<float>(v);
    strip.eq_off = false;
  } else {
    return;
  }
  // Clamped before the comparison, so that a value beyond the range, on a strip already at its
  // limit, counts as no change. may_change is asked last, with both the old and the new settings.
  strip = strip.clamp();
  if (strip != *current && may_change(app, *current, strip))
    set_strip(app.synth, ref->kind, ref->index, strip);
}

template <class Command>
bool position_in(const std::deque<songdb::Song>& songs, const Command& command) {
  return command.position < songs.size();
}

struct Applier {
  App& app;

  void operator()(const remote::cmd::Search& search) const {
    app.remote.query = search.query;
    run_search(app);
  }
  void operator()(const remote::cmd::Play& play) const {
    const songdb::Song* shown = shown_song(app, play.position);
    if (!shown) return;
    // The catalogue keeps its own song; this copy is the one moved into the queue or the player.
    songdb::Song song = *shown;
    // Queueing asks for no pass, while singing at once goes ahead only when show_pass grants one.
    if (play.enqueue) {
      queue_song(app, std::move(song));
    } else if (show_pass(app, LockedButton::sing_now)) {
      start_song(app, std::move(song));
    }
  }
  void operator()(remote::cmd::Toggle) const {
    if (app.playing.current) run_command(app, Command::play_pause);
  }
  void operator()(remote::cmd::Stop) const { run_command(app, Command::stop); }
  void operator()(remote::cmd::Next) const { run_command(app, Command::next); }
  void operator()(const remote::cmd::Key& key) const { set_key(app.synth, key.semitones); }
  void operator()(const remote::cmd::Speed& speed) const { set_speed(app.synth, speed.factor); }
  void operator()(const remote::cmd::Volume& volume) const {
    set_master_volume(app.synth, std::clamp(volume.level, 0.0f, 1.0f));
  }
  void operator()(const remote::cmd::Strip& strip) const { apply_strip(app, strip); }
  void operator()(const remote::cmd::QPlay& entry) const {
    if (!position_in(app.queue.songs, entry)) return;
    // The position is checked first, so an outdated one does not ask for a pass. The pass granted
    // is handed on to play_queued.
    if (const auto pass = show_pass(app, LockedButton::sing_now)) play_queued(app, entry.position, *pass);
  }
  void operator()(const remote::cmd::QRemove& entry) const {
    if (position_in(app.queue.songs, entry)) remove_queued(app.queue, entry.position);
  }
  void operator()(const remote::cmd::Seek& seek_to) const {
    // Without a loaded song there is no length to clamp the time to.
    if (!app.synth.transport.song) return;
    seek(app.synth, std::clamp(seek_to.seconds, 0.0, song_length(app.synth)));
  }
  // Takes effect in the next state text, where write_strip adds a curve to the strip of this
  // number; none removes it.
  void operator()(const remote::cmd::Detail& detail) const { app.remote.detail = detail.strip; }
  void operator()(const remote::cmd::Genre& genre) const {
    // Choosing the current style again returns early, so its font is not applied a second time.
    if (genre.genre >= genre_count || genre.genre == app.settings.style.genre) return;
    app.settings.style.genre = genre.genre;
    apply_genre_font(app);
  }
  void operator()(const remote::cmd::GenreFont& font) const {
    if (font.genre >= genre_count) return;
    const auto& entries = app.synth.rack.entries;
    std::optional<std::string> path;
    // The rack index is turned into a path at once, as the index means something only in the
    // rack's present order. An index past the rack's end leaves no path, the same as asking for
    // the default sound.
    if (font.rack_entry && *font.rack_entry < entries.size()) path = entries[*font.rack_entry].path;
    set_genre_font(app, font.genre, std::move(path));
  }
  void operator()(remote::cmd::View) const {}
};

void write_hex(json::Writer& out, config::Rgb rgb) {
  out.string(fmt::format("#{:02x}{:02x}{:02x}", rgb[0], rgb[1], rgb[2]));
}

void write_peaks(json::Writer& out, synth::Frame peaks) {
  out.begin_array();
  out.number(meter_fraction(peaks.left));
  out.number(meter_fraction(peaks.right));
  out.end_array();
}

void write_curve(json::Writer& out, const synth::StripParams& strip) {
  // The stages are designed once, and only their response is asked at each point.
  const auto stages = synth::strip_eq_stages(strip, curve_rate);
  out.begin_array();
  for (std::size_t k = 0; k < curve_points; ++k) {
    // Equal steps of k are equal ratios of frequency, as on an EQ's usual scale: k = 0 is 20 Hz, k
    // = 80 about 632 Hz and k = 160 is 20000 Hz.
    const double hz = 20 * std::pow(1000.0, static_cast<double>(k) / (curve_points - 1));
    const float db = bounded(synth::chain_response_db(stages, curve_rate, static_cast<float>(hz)),
                             -curve_limit_db, curve_limit_db);
    // Rounded to tenths to keep 161 numbers short in a text sent again and again: 3.14159 becomes
    // 3.1.
    out.number(std::round(static_cast<double>(db) * 10) / 10);
  }
  out.end_array();
}

std::string tint_text(Rgba tint) {
  // The shift drops the lowest byte, leaving six digits of colour: 0x4a74ffff gives #4a74ff.
  return fmt::format("#{:06x}", tint >> 8);
}

// The keys of a channel or drum-piece row, in byte order as every object's.
void write_strip(json::Writer& out, const App& app, const StripRow& row) {
  const SynthControl& synth = app.synth;
  // Kind 0 is a channel and any other is taken as a drum piece, so the master's row, kind 2, must
  // go to write_master instead.
  const StripRef ref = row.kind == 0 ? StripRef{StripKind::channel, row.index, row.index}
                                     : StripRef{StripKind::piece, row.index, drum_channel};
  const std::size_t number = row.kind == 0 ? row.index : remote::first_drum_strip + row.index;
  const synth::StripParams* found = find_strip(synth, ref.kind, ref.index);
  // Leaves before the object is opened, so a row without settings adds nothing to the array.
  if (!found) return;
  const synth::StripParams& strip = *found;
  // Melody-off silences the melody channel without touching its own mute switch. The state
  // therefore carries both: `mute` for the switch, and `silenced` for what is heard, which also
  // sets the peaks to zero.
  const bool melody_silenced =
      ref.kind == StripKind::channel && ref.index == melody_channel && synth.mixer.melody_off;
  const bool silenced = strip.mute || melody_silenced;
  out.begin_object();
  // The curve takes 161 response calculations, so it is written for just the one strip that a
  // phone has asked for.
  if (app.remote.detail == number) {
    out.key("curve");
    write_curve(out, strip);
  }
  out.member("eq_high_db", strip.eq_high_db);
  out.member("eq_high_hz", strip.eq_high_hz);
  out.member("eq_hmid_db", strip.eq_hmid_db);
  out.member("eq_hmid_hz", strip.eq_hmid_hz);
  out.member("eq_hmid_q", strip.eq_hmid_q);
  out.member("eq_low_db", strip.eq_low_db);
  out.member("eq_low_hz", strip.eq_low_hz);
  out.member("eq_mid_db", strip.eq_mid_db);
  out.member("eq_mid_hz", strip.eq_mid_hz);
  out.member("eq_mid_q", strip.eq_mid_q);
  out.member("eq_on", !strip.eq_off);
  out.member("gain_db", strip.gain_db);
  out.member("group", row.group);
  out.member("hpf_hz", strip.hpf_hz);
  out.member("icon", std::string(row.icon));
  out.member("lpf_hz", strip.lpf_hz);
  out.member("mute", strip.mute);
  out.member("name", row.name);
  out.member("number", row.number);
  out.member("pan", std::clamp(channel_pan(synth, ref.channel) + strip.pan, -1.0f, 1.0f));
  out.key("peaks");
  write_peaks(out, silenced ? synth::Frame{} : strip_peaks(synth, ref.kind, ref.index));
  out.member("s", number);
  out.member("silenced", silenced);
  out.member("solo", strip.solo);
  out.member("tint", tint_text(row.tint));
  out.member("used", row.used);
  out.end_object();
}

void write_master(json::Writer& out, const App& app, const StripRow& row) {
  const float volume = app.synth.mixer.volume;
  out.begin_object();
  out.member("db", volume_db(volume));
  out.member("group", row.group);
  out.member("icon", std::string(row.icon));
  out.member("master", true);
  out.member("name", row.name);
  out.member("number", row.number);
  out.key("peaks");
  write_peaks(out, app.synth.live.main_peak.load());
  out.member("s", remote::master_strip);
  out.member("tint", tint_text(row.tint));
  out.member("used", row.used);
  out.member("vol", volume);
  out.end_object();
}

// The styles, the rack's sound files, and which of them each style plays.
void write_genre(json::Writer& out, const App& app) {
  out.begin_object();
  out.member("cur", current_genre(app));
  out.key("fonts");
  out.begin_array();
  for (const auto& entry : app.synth.rack.entries) out.string(display_name(entry));
  out.end_array();
  out.key("names");
  out.begin_array();
  for (const auto name : genre_names) out.string(name);
  out.end_array();
  out.key("pick");
  out.begin_array();
  for (std::size_t genre = 0; genre < genre_count; ++genre) {
    const auto entry = own_font_entry(app, genre);
    out.integer(entry ? static_cast<std::int64_t>(*entry) : -1);
  }
  out.end_array();
  out.end_object();
}

void write_theme(json::Writer& out, const RemoteTheme& theme) {
  out.begin_object();
  const auto colour = [&](std::string_view name, config::Rgb rgb) {
    out.key(name);
    write_hex(out, rgb);
  };
  colour("accent", theme.accent);
  colour("danger", theme.danger);
  colour("dim", theme.dim);
  colour("glass", theme.glass);
  colour("ink", theme.ink);
  out.member("light", theme.light);
  colour("line", theme.line);
  // This colour is not part of RemoteTheme and stays the same under every skin.
  colour("on", {0x2e, 0xd5, 0x73});
  colour("panel", theme.panel);
  colour("raised", theme.raised);
  colour("sung", theme.sung);
  colour("text", theme.text);
  out.end_object();
}

// `i` is the position that a phone sends back to play, queue or remove the song. With `with_key`,
// a song without a key gets an explicit null; otherwise the field is left out.
void write_song(json::Writer& out, const songdb::Song& song, std::size_t position, bool with_key) {
  out.begin_object();
  out.member("artist", song.artist);
  out.member("i", position);
  out.member("id", song.id);
  if (with_key) {
    out.key("key");
    if (song.key) {
      out.string(*song.key);
    } else {
      out.null();
    }
  }
  out.member("title", song.title);
  out.end_object();
}

void store_state(App& app) {
  // Built before the lock is taken, so connection threads wait for no more than a swap. The old
  // text lands in the local string and is freed after the lock is released.
  std::string state = remote_state_json(app);
  {
    const std::scoped_lock hold(app.remote.shared->lock);
    app.remote.shared->state.swap(state);
  }
  app.remote.last_state_time = app.now;
}

}  // namespace

void start_remote_server(App& app) {
  if (app.settings.network.remote_on) start_remote(app.remote);
}

void apply_remote_command(App& app, const remote::RemoteCmd& command) {
  std::visit(Applier{app}, command);
}

void apply_remote(App& app) {
  RemoteServer& server = app.remote;
  if (!server.running) return;
  std::deque<remote::RemoteCmd> commands;
  {
    const std::scoped_lock hold(server.shared->lock);
    // Swapping empties the shared queue in one step; commands that arrive while these are applied
    // wait for the next call.
    commands.swap(server.shared->commands);
  }
  // Applied before the search below is repeated: a play command refers to the list the phone was
  // shown, and shown_song can still find that song by its place after a scan.
  for (const auto& command : commands) apply_remote_command(app, command);
  bool changed = !commands.empty();

  // The results are positions in the catalogue: after a scan they would name other songs.
  if (server.results_revision != app.library.db().revision()) {
    // Repeats the stored query and records the new revision, so this runs once for each change of
    // the catalogue.
    run_search(app);
    changed = true;
  }

  if (phone_connected(server)) {
    // Cleared just on the step from unheard to heard, so the window can be opened again while a
    // phone stays connected.
    if (!server.was_connected) server.window_open = false;
    server.was_connected = true;
    // Asks for another frame in 0.1 seconds, so that the meters and the time in the state keep
    // moving when nothing else causes a redraw.
    app.host.repaint(connected_frames);
    // A change is stored at once, ahead of the interval, so the phone's next poll shows the effect
    // of its command.
    if (changed || app.now - server.last_state_time > state_interval) store_state(app);
  } else {
    server.was_connected = false;
    if (changed) store_state(app);
  }
}

std::string remote_state_json(const App& app) {
  const RemoteServer& server = app.remote;
  const SynthControl& synth = app.synth;
  const auto& songs = app.library.db().songs();
  const auto* current = app.playing.current ? &app.playing.current->song : nullptr;
  // Title, artist and id follow `current`, while duration and time follow the transport's song;
  // each is tested on its own, and the fields of an absent one get empty text or zero.
  const bool has_song = static_cast<bool>(synth.transport.song);

  json::Writer out;
  // The keys here are in byte order, nested objects included; a new key belongs at its sorted
  // place.
  out.begin_object();
  out.member("artist", current ? current->artist : std::string{});
  out.member("duration", has_song ? song_length(synth) : 0.0);
  out.key("genre");
  write_genre(out, app);
  out.member("id", current ? current->id : std::string{});
  out.member("key", synth.transport.key);
  out.member("loaded", current != nullptr);
  out.member("locked", current != nullptr && is_mix_locked(app));
  out.member("melodyOff", synth.mixer.melody_off);
  out.member("mx", false);
  out.member("pc", !app.settings.mixer.folded);
  out.member("playing", synth.transport.play_state == PlayState::playing);
  out.member("query", server.query);
  out.key("queue");
  out.begin_array();
  for (std::size_t i = 0; i < app.queue.songs.size(); ++i) write_song(out, app.queue.songs[i], i, false);
  out.end_array();
  out.key("results");
  out.begin_array();
  for (std::size_t p = 0; p < server.results.size(); ++p) {
    // An outdated position past the catalogue's end is skipped, but `p` still counts it, so the
    // songs after it keep the numbers that shown_song expects.
    if (server.results[p] < songs.size()) write_song(out, songs[server.results[p]], p, true);
  }
  out.end_array();
  out.member("scanning",
             app.library.is_scanning() || app.library.is_checking() || app.library.is_indexing_lyrics());
  out.member("songs", songs.size());
  out.member("speed", synth.transport.speed);
  out.key("strips");
  out.begin_array();
  // Packs the three bytes with red highest: 4a, 74, ff becomes 0x4a74ff.
  const auto rgb = [](config::Rgb c) { return std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2]; };
  for (const auto& row : list_strips(app, strip_tints(rgb(server.theme.accent), rgb(server.theme.dim)))) {
    if (row.kind == 2) {
      write_master(out, app, row);
    } else {
      write_strip(out, app, row);
    }
  }
  out.end_array();
  out.key("theme");
  write_theme(out, server.theme);
  out.member("time", has_song ? song_position(synth) : 0.0);
  out.member("title", current ? current->title : std::string{});
  out.member("volume", synth.mixer.volume);
  out.end_object();
  return out.take();
}

}  // namespace zov::player
