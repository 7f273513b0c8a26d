/*
 * Clears the last song's stems and starts the next one's on a background job. start_stems() takes
 * the audio out of the document and chooses between a painted song and a list of tracks. Either
 * way the names and gains are filled in at once, so that they can be shown while the job runs, and
 * the result is left in `stems.job` for the frame loop to collect. Audio that was decoded
 * beforehand takes the same road.
 */
#include "stems/stem_start.h"

#include "app/app.h"
#include "app/jobs.h"
#include "config/settings.h"
#include "stems/stem_decode.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr float switched_off_db = -80;
constexpr float lowest_start_db = -40;
constexpr float highest_start_db = 12;
constexpr std::size_t first_midi_stem_slot = 32;  // above those of the studio roles

float held_to_range(float gain_db) {
  return bounded(gain_db, lowest_start_db, highest_start_db);
}

// At -80 dB or less a stem counts as switched off and starts muted. A faint one is raised to the
// lowest gain: -60 becomes -40.
StemLevel initial_level(const song::StemInfo& stem) {
  if (stem.gain_db <= switched_off_db) return {.muted = true};
  return {.gain_db = held_to_range(stem.gain_db)};
}

SharedStems share(synth::StemSet stems) {
  return std::make_shared<const synth::StemSet>(std::move(stems));
}

// Studio tracks come balanced by their maker; a stem beside MIDI parts has to be matched to them.
Result<LoadedStems> load_tracks(std::span<const song::Stem> sources, bool beside_midi) {
  LoadedStems loaded{.audio = share(ZOV_TRY(load_stems(sources)))};
  for (std::size_t i = 0; i < sources.size(); ++i) {
    auto& level = loaded.levels.emplace_back(initial_level(sources[i].info));
    // The sum is held to the range once more: a stem at +6 dB with a correction of +9 ends at 12
    // and not at 15.
    if (beside_midi) level.gain_db = held_to_range(level.gain_db + loudness_correction((*loaded.audio)[i]));
  }
  return loaded;
}

Result<LoadedStems> load_painted(const song::Stem& source, songdb::AudioSongTag tag) {
  LoadedStems loaded{.audio = share(ZOV_TRY(load_painted_audio(source, tag))), .levels = {{}}};
  // The vocal starts muted, in line with `guide_vocal`, which start_painted() sets to false.
  if (loaded.audio->size() > 1) loaded.levels.push_back({.muted = true});
  return loaded;
}

void clear_stems(App& app) {
  load_song(app.synth, nullptr, {});
  // The engine lets go of the audio first. The kept copy must be moved out before the reset below,
  // which would otherwise free a whole song's samples right here.
  if (app.stems.kept) drop_on_low_priority(std::move(app.stems.kept));
  app.stems = {};
  set_stem_rate(app.synth, 1, 1);
  set_stem_mode(app.synth, false);
}

void start_painted(App& app, song::Stem source, songdb::AudioSongTag tag) {
  auto& stems = app.stems;
  stems.painted_prefs = app.settings.songs.zovm_prefs;
  stems.painted_layout = tag.layout;
  stems.guide_vocal = false;
  if (tag.layout == song::ChannelLayout::stereo) {
    stems.names = {"เพลง"};
  } else {
    stems.names = {"ดนตรี", "เสียงร้องต้นฉบับ"};
  }
  stems.gains.assign(stems.names.size(), 0);
  set_stem_mode(app.synth, true);
  // Holds the start of the song until poll_stems() has the result. The job owns the source, so it
  // does not depend on the document.
  hold(app.synth, Hold::audio);
  stems.job = start_job("stem-load", [source = std::move(source), tag] { return load_painted(source, tag); });
}

// Fills names, gains and roles in step, so that index i means the same stem in each of them.
void list_tracks(Stems& stems, std::span<const song::Stem> sources) {
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto& info = sources[i].info;
    const auto track = songdb::stem_song_tag_parse(info.name);
    const auto role = track ? stemsong::stem_role_from_name(track->role) : std::nullopt;
    stems.names.emplace_back(track ? track->name : info.name);
    stems.gains.push_back(initial_level(info).gain_db);
    if (role == stemsong::StemRole::lead) stems.lead_stems.push_back(i);

    auto& slot = stems.roles.emplace_back();
    if (stems.song_stems_on) {
      // The third stem of a MIDI song gets slot 34. A studio track takes its role's number, and
      // one without a known role keeps an empty slot, so no mix is saved for it.
      slot = first_midi_stem_slot + i;
    } else if (role) {
      slot = static_cast<std::size_t>(*role);
    }
  }
}

Receiver<Result<LoadedStems>> finished_job(Result<LoadedStems> result) {
  // Room for one result lets it be sent before anyone waits for it.
  auto channel = make_channel<Result<LoadedStems>>(1);
  channel.sender.send(std::move(result));
  return channel.receiver;
}

void start_tracks(App& app, std::vector<song::Stem> sources, bool studio, PreloadedStems preloaded) {
  auto& stems = app.stems;
  stems.stem_song_on = studio;
  stems.song_stems_on = !studio;
  list_tracks(stems, sources);
  set_stem_mode(app.synth, studio);
  if (preloaded) {
    stems.job = finished_job(std::move(*preloaded));
    return;
  }
  // A MIDI song starts without waiting, and its stems join in when they are ready.
  if (studio) hold(app.synth, Hold::audio);
  stems.job = start_job("stem-load",
                        [sources = std::move(sources), studio] { return load_tracks(sources, !studio); });
}

std::vector<song::Stem> take_audio(song::SongDoc& doc) {
  std::vector<song::Stem> sources;
  // The audio is moved out and the info copied, so the document keeps its list of stems but can't
  // supply their sound a second time.
  for (auto& stem : doc.stems) sources.push_back({.info = stem.info, .audio = std::exchange(stem.audio, {})});
  return sources;
}

}  // namespace

bool is_stem_song(const song::SongDoc& doc) {
  return doc.meta.source == "zovS";
}

// Decodes in the calling thread and leaves the document's audio in place. Without a value,
// start_stems() has the stems decoded by a job.
PreloadedStems preload_stems(const song::SongDoc& doc) {
  if (!is_stem_song(doc)) return std::nullopt;
  return load_tracks(doc.stems, false);
}

void start_stems(App& app, song::SongDoc& doc, PreloadedStems preloaded) {
  // Comes before the check for an empty list, so that a song without audio also gets rid of the
  // last one's stems.
  clear_stems(app);
  auto sources = take_audio(doc);
  if (sources.empty()) return;
  const auto painted = songdb::audio_song_tag_parse(sources.front().info.name);
  // A painted song is a single file. The same tag among several files is ignored, and they are all
  // treated as tracks.
  if (painted && sources.size() == 1) {
    start_painted(app, std::move(sources.front()), *painted);
  } else {
    start_tracks(app, std::move(sources), is_stem_song(doc), std::move(preloaded));
  }
}

}  // namespace zov::player
