/*
 * Works out the seconds at which a song starts, enters after a fill, and ends. The host's cut is
 * looked up by the song's uid and is the base for the rest: the trims can move a start later than
 * the cut's start, never earlier. Nothing is stored; each call reads the settings anew.
 */
#include "flow/start_point.h"

#include <algorithm>

#include "config/settings.h"
#include "flow/now_playing.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

// Seconds. An end pinned at exactly a second after the start counts, whatever the rounding.
constexpr double shortest_cut = 1;
constexpr double cut_leeway = 0.001;
constexpr double shortest_trim = 0.3;
constexpr double shortest_skipped_intro = 0.6;
constexpr double before_entry = 0.03;

constexpr std::uint32_t most_lead_bars = 8;
constexpr double beats_per_bar = 4;

// The pointer leads into the settings' list and holds only while that list is unchanged.
const config::SongCut* find_cut(const config::Settings& settings, std::string_view uid) {
  const auto cut = std::ranges::find(settings.songs.cuts, uid, &config::SongCut::uid);
  return cut == settings.songs.cuts.end() ? nullptr : &*cut;
}

}  // namespace

double cut_start(const config::Settings& settings, std::string_view uid) {
  const auto* const cut = find_cut(settings, uid);
  return cut ? std::max(0.0, cut->start) : 0;
}

std::optional<double> cut_end(const config::Settings& settings, std::string_view uid) {
  const auto* const cut = find_cut(settings, uid);
  // With a start at 10, an end at 11 counts and one at 10.5 does not. An end of 0 or less means
  // that none is set.
  return cut && cut->end > 0 && cut->end >= cut->start + shortest_cut - cut_leeway ? std::optional(cut->end)
                                                                                   : std::nullopt;
}

double start_point(const config::Settings& settings, const CurrentSong& song) {
  const double cut = cut_start(settings, song.song.uid);
  if (!settings.show.start_trim || !song.marks.first_note) return cut;

  const double bars = std::clamp<std::uint32_t>(settings.show.lead_bars, 1, most_lead_bars);
  const double bpm = bounded(song.timeline.tempo.tempo_at(0).bpm, 30, 300);
  // A first note at 20 s with two bars at 120 beats per minute gives 20 - 2 * 4 * 60 / 120 = 16 s.
  // A first note at 4.2 s would give 0.2, too little to trim, so the cut's start stands.
  const double trimmed = *song.marks.first_note - bars * beats_per_bar * 60 / bpm;
  return trimmed > cut + shortest_trim ? trimmed : cut;
}

double entry_point(const config::Settings& settings, const CurrentSong& song) {
  const double cut = cut_start(settings, song.song.uid);
  const SongMarks& marks = song.marks;
  const auto entry = settings.medley.trim && marks.first_drum_hit ? marks.first_drum_hit : marks.first_note;
  // An entry that is not there compares as less than any number, so a song without notes falls
  // back to the cut's start. An entry at 5 s gives 4.97.
  return settings.medley.on && entry > shortest_skipped_intro ? std::max(*entry - before_entry, cut) : cut;
}

}  // namespace zov::player
