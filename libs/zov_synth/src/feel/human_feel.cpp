/*
 * Turns a song into a played version of itself by moving and accenting its note events. `humanize`
 * sorts the notes into one line per channel, lets the drum or pitched players set their played
 * times and velocities, adds bends, keeps repeated keys apart and writes the result into a copy of
 * the song. Notes refer to their events by index, so events may only be appended until
 * `write_notes` is done, and the sorting comes last. Notes without a family, or whose family has
 * an amount of 0, stay out of the lines and keep their events as written.
 */
#include "zov_synth/feel/human_feel.h"

#include <utility>

#include "feel/drummer.h"
#include "feel/expression.h"
#include "feel/family.h"
#include "feel/phrasing.h"
#include "feel/rhythm_section.h"

namespace zov::synth::human {
namespace {

constexpr double shortest_sounding_seconds = 0.02;

struct Channel {
  std::vector<PlayedNote> line;
  std::vector<double> setting_times;  // of its controllers, programs, pressures and bends
  bool bends_itself = false;          // then bends of ours would fight the song's, or have another range
};

using Channels = std::array<Channel, midi::channel_count>;

float amount_of(const Amounts& amounts, Family family) {
  return bounded(amounts[static_cast<std::size_t>(family)], 0, 1);
}

// Controllers that select or set a registered parameter count too, as the bend range is set
// through them. Which parameter is meant is not checked.
bool concerns_bend(const SmfEvent& event) {
  constexpr std::uint8_t controllers[] = {midi::cc::rpn_lsb, midi::cc::rpn_msb, midi::cc::data_entry_msb};
  return event.kind() == midi::pitch_bend ||
         (event.kind() == midi::control_change && std::ranges::count(controllers, event.data1) > 0);
}

Channels split_into_channels(const Smf& song, std::span<const MidiNote> notes, const Amounts& amounts) {
  Channels channels;
  for (const auto& note : notes) {
    const auto family = family_of(note);
    const auto amount = family ? amount_of(amounts, *family) : 0;
    if (amount > 0)
      channels[note.channel].line.push_back({.written = note, .family = *family, .amount = amount});
  }
  for (const auto& event : song.events) {
    // Skips note-offs and note-ons below this range and system messages above it.
    if (event.status < midi::key_pressure || event.status >= midi::system) continue;
    auto& channel = channels[event.channel()];
    channel.setting_times.push_back(event.time);
    if (concerns_bend(event)) channel.bends_itself = true;
  }
  return channels;
}

// Gathers notes of one family that start within `chord_seconds` of the first note, not of the one
// before. The line must not be empty, and the result holds at least one note, so the loop in
// `play_pitched` moves on each time.
Line first_chord(Line line) {
  const auto& first = line.front();
  if (first.family == Family::bass) return line.first(1);
  const auto end = std::ranges::find_if(line.subspan(1), [&](const PlayedNote& note) {
    return note.family != first.family || note.written.start - first.written.start > chord_seconds;
  });
  return {line.begin(), end};
}

bool is_played_note_by_note(Line chord) {
  const auto family = chord.front().family;
  return family == Family::bass || (family == Family::guitar && chord.size() < 3) ||
         (family == Family::keys && chord.size() < 2);
}

void play_pitched(Line line, const Groove& groove) {
  // Has to come before the playing, since `play_sustained` reads the phrase marks.
  mark_phrases(line, groove);
  Fingers fingers;
  Percussionist percussionist;
  while (!line.empty()) {
    const auto chord = first_chord(line);
    line = line.subspan(chord.size());
    if (is_played_note_by_note(chord)) {
      const auto place = groove.place_of(chord.front().written.start);
      for (auto& note : chord) fingers.play(note, place, groove);
      continue;
    }
    fingers.lift();
    switch (chord.front().family) {
      case Family::guitar: strum(chord, groove); break;
      case Family::keys: roll(chord); break;
      case Family::percussion: percussionist.play(chord, groove); break;
      // `line` has already moved past the chord, so its front is the note that follows.
      default: play_sustained(chord, line.empty() ? nullptr : &line.front(), groove);
    }
  }
}

// A note-off that slid past the next note-on of its key would cut that note short.
void separate(PlayedNote& earlier, PlayedNote& later) {
  constexpr double gap = 0.002;
  const auto deadline = later.start - gap;
  if (earlier.end <= deadline) return;
  earlier.end = std::max(deadline, earlier.start + shortest_sounding_seconds);
  if (earlier.end <= deadline) return;
  later.start = earlier.end + gap;
  later.end = std::max(later.end, earlier.end + shortest_note_seconds);
}

// `notes` are all notes of the song: one that is left as written keeps its neighbours apart.
void separate_repeated_keys(Line line, std::span<const MidiNote> notes) {
  std::array<PlayedNote*, midi::key_count> last_on_key{};
  auto next_played = line.begin();
  for (const auto& note : notes) {
    if (next_played == line.end()) break;
    if (note.channel != next_played->written.channel) continue;
    auto* const played = note.on_event == next_played->written.on_event ? &*next_played++ : nullptr;
    auto* const before = std::exchange(last_on_key[note.key % midi::key_count], played);
    if (before && played) separate(*before, *played);
  }
}

// A note never starts before the program or controller that was set for it.
void write_notes(std::vector<SmfEvent>& events, const Channel& channel) {
  const auto& settings = channel.setting_times;
  for (const auto& note : channel.line) {
    // Finds the last setting at or before the written start. With a program change at 0.995 and a
    // note written at 1.0 but played at 0.99, the note-on goes to 0.995. Without such a setting
    // the limit is 0, which also rules out negative times. The search needs the settings in time
    // order.
    const auto later_setting = std::ranges::upper_bound(settings, note.written.start);
    auto& on = events[note.written.on_event];
    on.time = std::max(note.start, later_setting == settings.begin() ? 0 : *std::prev(later_setting));
    on.data2 = note.velocity;
    if (const auto off = note.written.off_event) {
      // Measured from the final note-on, which may be later than the played start.
      events[*off].time = std::max(note.end, on.time + shortest_sounding_seconds);
    }
  }
}

}  // namespace

// Returns nothing when no note would be changed, so the caller can go on with the song it has.
std::optional<Smf> humanize(const Smf& song, const Amounts& amounts) {
  if (std::ranges::all_of(amounts, [](float amount) { return amount <= 0; })) return std::nullopt;
  const auto notes = midi_notes(song);
  auto channels = split_into_channels(song, notes, amounts);
  if (std::ranges::all_of(channels, [](const Channel& channel) { return channel.line.empty(); })) {
    return std::nullopt;
  }

  const Groove groove(song, notes, amount_of(amounts, Family::drums));
  auto played = song;
  for (auto& channel : channels) {
    if (&channel == &channels[midi::drum_channel]) {
      play_drums(channel.line, groove);
    } else {
      play_pitched(channel.line, groove);
    }
    // Appends at the end, which leaves the indices that `write_notes` uses below valid.
    if (!channel.bends_itself) add_pitch_expression(played.events, channel.line, song.duration);
    separate_repeated_keys(channel.line, notes);
    write_notes(played.events, channel);
  }
  // Events at the same time are ordered by rank, and equal ranks keep their order.
  std::ranges::stable_sort(played.events, {}, [](const SmfEvent& e) { return std::pair(e.time, e.rank()); });
  played.duration = std::max(song.duration, played.events.back().time);
  return played;
}

}  // namespace zov::synth::human
