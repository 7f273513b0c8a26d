#include "full/notes/fret_map.h"

#include "synth/synth_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zov::player {
namespace {

constexpr std::size_t least_notes = 4;  // a channel with fewer is not offered
constexpr double chord_spread = 0.03;   // seconds: notes that start together
constexpr std::size_t hand_positions = 18;
constexpr int hand_reach = 4;  // frets beyond the index finger
constexpr double open_string_cost = 0.4;
constexpr double fret_cost = 0.1;  // a fret away from the middle of the hand
constexpr double position_cost = 0.02;
constexpr double rest_before_move = 1.0;  // seconds of silence that make a move cheap
constexpr double resting_move = 0.15;
constexpr double infinite = std::numeric_limits<double>::infinity();

constexpr NoteKind automatic_order[] = {
    NoteKind::guitar,  NoteKind::bass,  NoteKind::piano, NoteKind::melody, NoteKind::organ,
    NoteKind::strings, NoteKind::winds, NoteKind::synth, NoteKind::other,  NoteKind::drums};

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

// One chord at one hand position.
struct Choice {
  double cost = infinite;
  std::size_t back = 0;
  std::vector<Placed> placed;  // in the group's order; empty where the position is impossible
};

// Each note, the highest first, takes the free string that suits the hand best. Nothing when one cannot.
std::optional<std::pair<double, std::vector<Placed>>> at_position(std::span<const FretNote> group,
                                                                  int position,
                                                                  std::span<const std::uint8_t> tuning) {
  std::vector<std::size_t> order(group.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return group[i].pitch; });

  std::vector<Placed> placed(group.size());
  std::vector<bool> used(tuning.size());
  double cost = position_cost * position;
  for (const std::size_t i : order) {
    std::optional<std::size_t> best;
    double best_cost = infinite;
    for (std::size_t string = 0; string < tuning.size(); ++string) {
      const int fret = group[i].pitch - tuning[string];
      if (used[string] || fret < 0 || fret > highest_fret) continue;
      double note_cost = 0;
      if (fret == 0) {
        note_cost = open_string_cost;
      } else if (fret >= position && fret <= position + hand_reach) {
        note_cost = std::abs(fret - (position + 1.5)) * fret_cost;
      } else {
        continue;
      }
      if (note_cost < best_cost) {
        best_cost = note_cost;
        best = string;
      }
    }
    if (!best) return std::nullopt;
    used[*best] = true;
    placed[i] = {static_cast<std::uint8_t>(*best), static_cast<std::uint8_t>(group[i].pitch - tuning[*best])};
    cost += best_cost;
  }
  return std::pair{cost, std::move(placed)};
}

// Where no hand position reaches every note: each takes the free string with the lowest fret.
std::vector<Placed> greedy(std::span<const FretNote> group, std::span<const std::uint8_t> tuning) {
  std::vector<Placed> placed;
  std::vector<bool> used(tuning.size());
  for (const auto& note : group) {
    std::optional<std::size_t> best;
    for (std::size_t string = 0; string < tuning.size(); ++string) {
      const int fret = note.pitch - tuning[string];
      if (used[string] || fret < 0 || fret > highest_fret) continue;
      if (!best || fret < note.pitch - tuning[*best]) best = string;
    }
    if (best) {
      used[*best] = true;
      placed.push_back(
          {static_cast<std::uint8_t>(*best), static_cast<std::uint8_t>(note.pitch - tuning[*best])});
    } else {
      placed.push_back(
          {0, static_cast<std::uint8_t>(std::clamp(note.pitch - tuning[0], 0, int{highest_fret}))});
    }
  }
  return placed;
}

std::size_t cheapest(const std::array<Choice, hand_positions>& choices) {
  std::size_t best = 0;
  for (std::size_t p = 1; p < hand_positions; ++p) {
    if (choices[p].cost < choices[best].cost) best = p;
  }
  return best;
}

}  // namespace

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
    const double move_cost = group.front().start - rested_until > rest_before_move ? resting_move : 1.0;
    bool any = false;
    for (std::size_t p = 0; p < hand_positions; ++p) {
      auto here = at_position(group, static_cast<int>(p), tuning);
      if (!here) continue;
      Choice& choice = choices[g][p];
      if (g == 0) {
        choice.cost = here->first;
      } else {
        double best = infinite;
        for (std::size_t q = 0; q < hand_positions; ++q) {
          const double via = choices[g - 1][q].cost + std::abs(static_cast<double>(p) - q) * move_cost;
          if (choices[g - 1][q].cost < infinite && via < best) {
            best = via;
            choice.back = q;
          }
        }
        if (best == infinite) continue;
        choice.cost = here->first + best;
      }
      choice.placed = std::move(here->second);
      any = true;
    }
    if (!any) {
      const std::size_t at = g == 0 ? 0 : cheapest(choices[g - 1]);
      const double cost = g == 0 ? 0 : choices[g - 1][at].cost;
      choices[g][at] = {.cost = cost < infinite ? cost : 0, .back = at, .placed = greedy(group, tuning)};
    }
  }

  std::vector<FretNote> placed;
  placed.reserve(notes.size());
  if (!groups.empty()) {
    for (std::size_t g = groups.size(), p = cheapest(choices.back()); g-- > 0;) {
      const Choice& choice = choices[g][p];
      for (std::size_t i = 0; i < choice.placed.size(); ++i) {
        FretNote note = notes[groups[g].first + i];
        note.string = choice.placed[i].string;
        note.fret = choice.placed[i].fret;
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
  follow_song(song, song ? song_id : 0);
  choose();
  const Built wanted{
      .found = found, .channel = found ? channel : std::uint8_t{0}, .kind = kind, .transpose = transpose};
  if (built_ == wanted) return;
  built_ = wanted;
  rebuild(transpose);
}

void FretMap::follow_song(const synth::Smf* song, std::uint64_t song_id) {
  if (song_id == song_id_) return;
  song_id_ = song_id;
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
  std::erase_if(stats, [](const ChannelStat& stat) { return stat.notes < least_notes; });
  if (song) {
    const double bpm = song->bpm >= 30 ? song->bpm : 30;
    seconds_per_beat = std::clamp(60 / bpm, 0.2, 2.0);
  }
}

void FretMap::choose() {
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
  const auto chosen = std::ranges::find_if(
      candidates, [&](const ChannelStat& stat) { return channel_choice && stat.channel == *channel_choice; });
  if (chosen != candidates.end()) {
    channel = chosen->channel;
    return;
  }
  const ChannelStat* busiest = &candidates.front();
  for (const auto& candidate : candidates) {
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
  strings = kind == NoteKind::bass ? bass_tuning.size() : guitar_tuning.size();
  if (!song_id_ || !found) return;

  std::vector<FretNote> fretted;
  for (const auto& note : song_notes_) {
    if (note.channel != channel || kind_of(note) != kind) continue;
    programs.push_back({.start = note.start, .program = note.program});
    if (kind == NoteKind::drums) {
      hits.push_back({.start = note.start, .key = note.key, .velocity = note.velocity});
      continue;
    }
    const int key = note.key + transpose;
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
