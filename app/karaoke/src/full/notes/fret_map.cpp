/*
 * Turns a song's notes into the lists the notes view draws, and finds a string and fret for every
 * guitar or bass note. FretMap::update drives it: it reads a new song, settles on a kind and
 * channel, and rebuilds the lists when that outcome or the key has changed. Fingering is a
 * shortest-path search: notes that start together form a chord, each chord is tried at every hand
 * position, and each position keeps its cheapest total with a link to the position before.
 * Following the links back from the cheapest end gives the fingering.
 */
#include "full/notes/fret_map.h"

#include "synth/synth_control.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zov::player {
namespace {

constexpr std::size_t least_notes = 4;  // a channel with fewer is not offered
constexpr double chord_spread = 0.03;   // seconds: notes that start together
// The index finger sits at frets 0 to 17; with the reach of 4 the last position ends at 17 + 4 =
// 21, the highest fret.
constexpr std::size_t hand_positions = 18;
constexpr int hand_reach = 4;  // frets beyond the index finger
// Dearer than the worst fretted note within reach, 2.5 * 0.1 = 0.25, so an open string is taken
// where no free string has the note under the hand.
constexpr double open_string_cost = 0.4;
constexpr double fret_cost = 0.1;  // a fret away from the middle of the hand
// A slight pull toward the nut: position 10 adds 0.2 to a chord, far less than the 1.0 of moving
// the hand by one fret.
constexpr double position_cost = 0.02;
constexpr double rest_before_move = 1.0;  // seconds of silence that make a move cheap
constexpr double resting_move = 0.15;
constexpr double infinite = std::numeric_limits<double>::infinity();

// The first of these that the song has is shown until the user picks a kind. Every NoteKind has to
// be listed, since a song made up of one left out would fall back to an empty guitar.
constexpr NoteKind automatic_order[] = {
    NoteKind::guitar,  NoteKind::bass,  NoteKind::piano, NoteKind::melody, NoteKind::organ,
    NoteKind::strings, NoteKind::winds, NoteKind::synth, NoteKind::other,  NoteKind::drums};

// Shifts by whole octaves, so the note keeps its name. Adding 11 rounds the octave count up: on
// the guitar, 40 to 85, pitch 30 rises by (10 + 11) / 12 = 1 octave to 42, and 90 falls to 78. The
// tuning must not be empty and must span more than an octave, or one shift could overshoot the
// other end.
int fold_into(int pitch, std::span<const std::uint8_t> tuning) {
  const int lowest = tuning.front();
  const int highest = tuning.back() + highest_fret;
  if (pitch < lowest) pitch += (lowest - pitch + 11) / 12 * 12;
  if (pitch > highest) pitch -= (pitch - highest + 11) / 12 * 12;
  return pitch;
}

struct Placed {
  std::uint8_t string = 0;
  std::uint8_t fret = 0;
};

// A chord's places, in the group's order: a group is never larger than the neck has strings.
constexpr std::size_t most_strings = std::max(guitar_tuning.size(), bass_tuning.size());
struct Placement {
  std::array<Placed, most_strings> notes{};
  std::size_t count = 0;

  std::span<const Placed> placed() const { return {notes.data(), count}; }
};

// One chord at one hand position.
struct Choice {
  // The total from the first chord up to this one, not this chord's alone.
  double cost = infinite;
  // Index into the preceding chord's choices; it has no meaning for the first chord.
  std::size_t back = 0;
  Placement placement;  // empty where the position is impossible
};

// Each note, the highest first, takes the free string that suits the hand best. Nothing when one cannot.
std::optional<std::pair<double, Placement>> at_position(std::span<const FretNote> group, int position,
                                                        std::span<const std::uint8_t> tuning) {
  // The highest first, equals in the group's order: an insertion sort, which a chord's few notes suit.
  std::array<std::size_t, most_strings> order{};
  // The group may hold no more notes than the tuning has strings, or `order` would overflow;
  // place_on_frets cuts its groups to that size.
  for (std::size_t i = 0; i < group.size(); ++i) {
    std::size_t at = i;
    for (; at > 0 && group[order[at - 1]].pitch < group[i].pitch; --at) order[at] = order[at - 1];
    order[at] = i;
  }

  Placement placement{.count = group.size()};
  std::array<bool, most_strings> used{};
  double cost = position_cost * position;
  for (std::size_t k = 0; k < group.size(); ++k) {
    const std::size_t i = order[k];
    std::optional<std::size_t> best;
    double best_cost = infinite;
    for (std::size_t string = 0; string < tuning.size(); ++string) {
      const int fret = group[i].pitch - tuning[string];
      if (used[string] || fret < 0 || fret > highest_fret) continue;
      double note_cost = 0;
      if (fret == 0) {
        note_cost = open_string_cost;
      } else if (fret >= position && fret <= position + hand_reach) {
        // The middle of the hand lies 1.5 frets above the index finger: at position 5, fret 7
        // costs 0.05 and fret 9 costs 0.25. At position 0, pitch 59 goes to fret 4 of the string
        // tuned to 55 (0.25) rather than to the open 59 string (0.4).
        note_cost = std::abs(fret - (position + 1.5)) * fret_cost;
      } else {
        continue;
      }
      if (note_cost < best_cost) {
        best_cost = note_cost;
        best = string;
      }
    }
    // One note without a string rules out the whole position; strings already given to higher
    // notes are not reconsidered.
    if (!best) return std::nullopt;
    used[*best] = true;
    // Stored under the note's index in the group, not in pitch order, because place_on_frets pairs
    // places with notes by index.
    placement.notes[i] = {static_cast<std::uint8_t>(*best),
                          static_cast<std::uint8_t>(group[i].pitch - tuning[*best])};
    cost += best_cost;
  }
  return std::pair{cost, placement};
}

// Where no hand position reaches every note: each takes the free string with the lowest fret.
Placement greedy(std::span<const FretNote> group, std::span<const std::uint8_t> tuning) {
  Placement placement;
  std::array<bool, most_strings> used{};
  for (const auto& note : group) {
    std::optional<std::size_t> best;
    for (std::size_t string = 0; string < tuning.size(); ++string) {
      const int fret = note.pitch - tuning[string];
      if (used[string] || fret < 0 || fret > highest_fret) continue;
      if (!best || fret < note.pitch - tuning[*best]) best = string;
    }
    if (best) {
      used[*best] = true;
      placement.notes[placement.count++] = {static_cast<std::uint8_t>(*best),
                                            static_cast<std::uint8_t>(note.pitch - tuning[*best])};
    } else {
      // With no free string for it, the note shares the lowest string at the nearest fret there.
      // Two notes of pitch 40 both land on string 0, fret 0, as no other guitar string goes that
      // low. This way the count still ends equal to the group's size.
      placement.notes[placement.count++] = {
          0, static_cast<std::uint8_t>(std::clamp(note.pitch - tuning[0], 0, int{highest_fret}))};
    }
  }
  return placement;
}

// Equal costs go to the lowest position, and so does a list in which every cost is infinite.
std::size_t cheapest(const std::array<Choice, hand_positions>& choices) {
  std::size_t best = 0;
  for (std::size_t p = 1; p < hand_positions; ++p) {
    if (choices[p].cost < choices[best].cost) best = p;
  }
  return best;
}

// The cheapest way into each hand position from the chord before, moving costing `move_cost` a fret, and the
// position it comes from, the lowest of equals. A sweep from each side finds them all at once.
struct Arrival {
  double cost = 0;
  std::size_t from = 0;
};

// Distance adds up fret by fret, so a position needs just its neighbour's best, not a comparison
// with all 18. With a move cost of 1, and costs before of 0.2 at position 3 and 3.0 at position 5,
// position 5 is best reached from 3, at 2.2.
std::array<Arrival, hand_positions> cheapest_arrivals(const std::array<Choice, hand_positions>& before,
                                                      double move_cost) {
  std::array<Arrival, hand_positions> from_below;
  for (std::size_t p = 0; p < hand_positions; ++p) {
    from_below[p] = {before[p].cost, p};
    if (p > 0 && from_below[p - 1].cost + move_cost <= from_below[p].cost)
      from_below[p] = {from_below[p - 1].cost + move_cost, from_below[p - 1].from};
  }
  std::array<Arrival, hand_positions> best = from_below;
  Arrival from_above{infinite, hand_positions};
  for (std::size_t p = hand_positions; p-- > 0;) {
    // Infinity compares equal to itself, so the first step takes position 17 even when it is
    // impossible, and the starting `from`, an index past the end, is never handed on.
    from_above = before[p].cost <= from_above.cost + move_cost
                     ? Arrival{before[p].cost, p}
                     : Arrival{from_above.cost + move_cost, from_above.from};
    if (from_above.cost < best[p].cost) best[p] = from_above;
  }
  return best;
}

}  // namespace

// The channel decides before the program. The program is the note's own, so a channel that changes
// from a piano to a guitar program counts under both kinds.
NoteKind kind_of(const synth::MidiNote& note) {
  if (note.channel == melody_channel) return NoteKind::melody;
  if (note.channel == drum_channel) return NoteKind::drums;
  const int program = note.program;
  if (program <= 7) return NoteKind::piano;
  if (program <= 15) return NoteKind::other;
  if (program <= 23) return NoteKind::organ;
  if (program <= 31) return NoteKind::guitar;
  if (program <= 39) return NoteKind::bass;
  if (program <= 55) return NoteKind::strings;
  if (program <= 79) return NoteKind::winds;
  if (program <= 103) return NoteKind::synth;
  return NoteKind::other;
}

std::vector<ChannelStat> channels_of_kind(std::span<const ChannelStat> stats, NoteKind kind) {
  std::vector<ChannelStat> found;
  std::ranges::copy_if(stats, std::back_inserter(found),
                       [&](const ChannelStat& stat) { return stat.kind == kind; });
  return found;
}

std::vector<FretNote> place_on_frets(std::vector<FretNote> notes, std::span<const std::uint8_t> tuning) {
  std::ranges::sort(notes, [](const FretNote& a, const FretNote& b) {
    return a.start != b.start ? a.start < b.start : a.pitch < b.pitch;
  });
  struct Group {
    std::size_t first = 0;
    std::size_t count = 0;
  };
  std::vector<Group> groups;
  for (std::size_t i = 0; i < notes.size();) {
    std::size_t end = i + 1;
    // The spread is measured from the group's first note, not from the neighbour: starts of 0,
    // 0.02 and 0.04 give a pair and a single note. Notes beyond the number of strings begin
    // another group.
    while (end < notes.size() && end - i < tuning.size() && notes[end].start - notes[i].start <= chord_spread)
      ++end;
    groups.push_back({i, end - i});
    i = end;
  }

  std::vector<std::array<Choice, hand_positions>> choices(groups.size());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::span group(notes.data() + groups[g].first, groups[g].count);
    double rested_until = 0;
    if (g > 0) {
      for (const auto& note : std::span(notes.data() + groups[g - 1].first, groups[g - 1].count)) {
        rested_until = std::max(rested_until, note.end);
      }
    }
    // The rest runs from the latest end in the preceding chord. If that is 2.0 and this chord
    // starts at 3.5, a move of five frets costs 0.75 instead of 5.
    const double move_cost = group.front().start - rested_until > rest_before_move ? resting_move : 1.0;
    const auto arrivals =
        g == 0 ? std::array<Arrival, hand_positions>{} : cheapest_arrivals(choices[g - 1], move_cost);
    bool any = false;
    for (std::size_t p = 0; p < hand_positions; ++p) {
      auto here = at_position(group, static_cast<int>(p), tuning);
      if (!here) continue;
      Choice& choice = choices[g][p];
      if (g == 0) {
        choice.cost = here->first;
      } else {
        if (arrivals[p].cost == infinite) continue;
        choice.back = arrivals[p].from;
        choice.cost = here->first + arrivals[p].cost;
      }
      choice.placement = here->second;
      any = true;
    }
    // When no position works, the hand stays at the cheapest position so far and the chord adds no
    // cost. Each chord thus keeps at least one finite choice, so the next has somewhere to come
    // from and the walk back is never cut.
    if (!any) {
      const std::size_t at = g == 0 ? 0 : cheapest(choices[g - 1]);
      const double cost = g == 0 ? 0 : choices[g - 1][at].cost;
      choices[g][at] = {.cost = cost < infinite ? cost : 0, .back = at, .placement = greedy(group, tuning)};
    }
  }

  std::vector<FretNote> placed;
  placed.reserve(notes.size());
  if (!groups.empty()) {
    // Chords come out last to first here; the sort below restores the order in time.
    for (std::size_t g = groups.size(), p = cheapest(choices.back()); g-- > 0;) {
      const Choice& choice = choices[g][p];
      const std::span<const Placed> chord = choice.placement.placed();
      for (std::size_t i = 0; i < chord.size(); ++i) {
        FretNote note = notes[groups[g].first + i];
        note.string = chord[i].string;
        note.fret = chord[i].fret;
        placed.push_back(note);
      }
      p = choice.back;
    }
  }
  std::ranges::sort(placed, [](const FretNote& a, const FretNote& b) {
    return a.start != b.start ? a.start < b.start : a.string < b.string;
  });
  return placed;
}

void FretMap::update(const synth::Smf* song, std::uint64_t song_id, int transpose) {
  // This has to come before choose(), which reads the stats and the user's choices that a new song
  // replaces or clears.
  follow_song(song, song ? song_id : 0);
  choose();
  const Built wanted{
      .found = found, .channel = found ? channel : std::uint8_t{0}, .kind = kind, .transpose = transpose};
  if (built_ == wanted) return;
  built_ = wanted;
  rebuild(transpose);
}

void FretMap::follow_song(const synth::Smf* song, std::uint64_t song_id) {
  // The id alone decides: another song under the same id would not be read.
  if (song_id == song_id_) return;
  song_id_ = song_id;
  // Forces a rebuild even when the new song leads to the same kind, channel and key as the old
  // one.
  built_.reset();
  kind_choice.reset();
  channel_choice.reset();
  song_notes_ = song ? synth::midi_notes(*song) : std::vector<synth::MidiNote>{};
  stats.clear();
  for (const auto& note : song_notes_) {
    const NoteKind note_kind = kind_of(note);
    const auto stat = std::ranges::find_if(stats, [&](const ChannelStat& stat) {
      return stat.channel == note.channel && stat.kind == note_kind;
    });
    if (stat == stats.end()) {
      stats.push_back({.notes = 1, .channel = note.channel, .kind = note_kind});
    } else {
      ++stat->notes;
    }
  }
  // Has to wait until all notes are counted. Counts are per channel and kind, so a channel with 3
  // piano notes and 50 guitar notes keeps just its guitar entry.
  std::erase_if(stats, [](const ChannelStat& stat) { return stat.notes < least_notes; });
  if (song) {
    // The floor keeps a tempo of zero from dividing by zero. 120 gives 0.5 seconds; 400 gives
    // 0.15, raised to 0.2. Without a song the last value stays.
    const double bpm = song->bpm >= 30 ? song->bpm : 30;
    seconds_per_beat = std::clamp(60 / bpm, 0.2, 2.0);
  }
}

void FretMap::choose() {
  // A picked kind holds even when the song lacks it; `found` then turns false and the lists come
  // out empty.
  if (kind_choice) {
    kind = *kind_choice;
  } else {
    const auto present = std::ranges::find_if(automatic_order, [&](NoteKind candidate) {
      return std::ranges::any_of(stats, [&](const ChannelStat& stat) { return stat.kind == candidate; });
    });
    kind = present == std::end(automatic_order) ? NoteKind::guitar : *present;
  }
  const auto candidates = channels_of_kind(stats, kind);
  found = !candidates.empty();
  if (!found) return;
  // A picked channel that this kind does not have is passed over, and the busiest is taken
  // instead.
  const auto chosen = std::ranges::find_if(
      candidates, [&](const ChannelStat& stat) { return channel_choice && stat.channel == *channel_choice; });
  if (chosen != candidates.end()) {
    channel = chosen->channel;
    return;
  }
  const ChannelStat* busiest = &candidates.front();
  for (const auto& candidate : candidates) {
    // Among equally busy channels the later in the list wins.
    if (candidate.notes >= busiest->notes) busiest = &candidate;
  }
  channel = busiest->channel;
}

void FretMap::rebuild(int transpose) {
  notes.clear();
  hits.clear();
  frets.clear();
  programs.clear();
  piano_first_key = -1;
  // Set before the early return, so that the string count fits the kind even when there are no
  // notes.
  strings = kind == NoteKind::bass ? bass_tuning.size() : guitar_tuning.size();
  if (!song_id_ || !found) return;

  std::vector<FretNote> fretted;
  for (const auto& note : song_notes_) {
    // The channel alone is not enough, since its notes may belong to several kinds.
    if (note.channel != channel || kind_of(note) != kind) continue;
    programs.push_back({.start = note.start, .program = note.program});
    if (kind == NoteKind::drums) {
      hits.push_back({.start = note.start, .key = note.key, .velocity = note.velocity});
      continue;
    }
    const int key = note.key + transpose;
    // The piano and staff key is clamped to the MIDI range, while the fret pitch below is folded
    // from the unclamped key and so keeps its note name.
    notes.push_back(
        {.start = note.start, .end = note.end, .key = static_cast<std::uint8_t>(std::clamp(key, 0, 127))});
    if (kind == NoteKind::guitar || kind == NoteKind::bass) {
      const std::span<const std::uint8_t> tuning =
          kind == NoteKind::bass ? std::span<const std::uint8_t>(bass_tuning) : guitar_tuning;
      fretted.push_back(
          {.start = note.start, .end = note.end, .pitch = static_cast<std::uint8_t>(fold_into(key, tuning))});
    }
  }
  std::ranges::stable_sort(programs, {}, &ProgramMark::start);
  if (!fretted.empty()) {
    frets = place_on_frets(std::move(fretted), kind == NoteKind::bass
                                                   ? std::span<const std::uint8_t>(bass_tuning)
                                                   : std::span<const std::uint8_t>(guitar_tuning));
  }
}

}  // namespace zov::player
