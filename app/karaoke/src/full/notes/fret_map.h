// What the notes view draws of the playing song: its instruments and channels, the notes of the one chosen,
// the drum hits, and for guitar and bass a string and fret for every note, placed so that the hand moves
// little. Rebuilt only when the song, the choice or the key changes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "zov_synth/midi/notes.h"

namespace zov::player {

// In the order in which they are stored and shown.
enum class NoteKind : std::uint8_t {
  melody,
  guitar,
  bass,
  piano,
  organ,
  strings,
  winds,
  synth,
  other,
  drums
};

NoteKind kind_of(const synth::MidiNote& note);

struct ChannelStat {
  std::uint64_t notes = 0;
  std::uint8_t channel = 0;
  NoteKind kind = NoteKind::other;

  bool operator==(const ChannelStat&) const = default;
};

struct ViewNote {
  double start = 0;  // seconds
  double end = 0;
  std::uint8_t key = 0;  // transposed
};

struct DrumHit {
  double start = 0;
  std::uint8_t key = 0;  // never transposed
  std::uint8_t velocity = 0;
};

struct FretNote {
  double start = 0;
  double end = 0;
  std::uint8_t pitch = 0;   // transposed, and folded into the neck's range
  std::uint8_t string = 0;  // 0 is the lowest-sounding
  std::uint8_t fret = 0;    // 0 is the open string

  bool operator==(const FretNote&) const = default;
};

struct ProgramMark {
  double start = 0;
  std::uint8_t program = 0;
};

// Open strings, the lowest first.
inline constexpr std::array<std::uint8_t, 6> guitar_tuning{40, 45, 50, 55, 59, 64};
inline constexpr std::array<std::uint8_t, 4> bass_tuning{28, 33, 38, 43};
inline constexpr std::uint8_t highest_fret = 21;

// Those of one kind, in the list's order.
std::vector<ChannelStat> channels_of_kind(std::span<const ChannelStat> stats, NoteKind kind);

// Strings and frets for notes played on a neck with this tuning, sorted by start and then by string.
std::vector<FretNote> place_on_frets(std::vector<FretNote> notes, std::span<const std::uint8_t> tuning);

struct FretMap {
  // Once a frame, and again after a new choice. `song_id` tells one song start from another, 0 for none.
  void update(const synth::Smf* song, std::uint64_t song_id, int transpose);

  // The song's channels of each kind with at least four notes, in the order of their first note.
  std::vector<ChannelStat> stats;
  // The user's; a new song resets both. Picking a kind clears the channel.
  std::optional<NoteKind> kind_choice;
  std::optional<std::uint8_t> channel_choice;

  bool note_names = false;  // on the markers and keys

  // In effect.
  NoteKind kind = NoteKind::guitar;
  std::uint8_t channel = 0;
  bool found = false;  // the song has a channel of that kind

  std::vector<ViewNote> notes;
  std::vector<DrumHit> hits;
  std::vector<FretNote> frets;
  std::vector<ProgramMark> programs;
  std::size_t strings = 6;
  double seconds_per_beat = 0.5;
  int piano_first_key = -1;  // the piano's window; every rebuild lets it find its place again

 private:
  struct Built {
    bool found = false;
    std::uint8_t channel = 0;
    NoteKind kind = NoteKind::guitar;
    int transpose = 0;

    bool operator==(const Built&) const = default;
  };

  void follow_song(const synth::Smf* song, std::uint64_t song_id);
  void choose();
  void rebuild(int transpose);

  std::uint64_t song_id_ = 0;
  std::vector<synth::MidiNote> song_notes_;
  std::optional<Built> built_;
};

}  // namespace zov::player
