// One pass over a song's MIDI data for all that its automatic chords, sections and mix are made from.
#pragma once

#include <array>

#include "zov_ncnparser/midi.h"
#include "zov_song/chordfind.h"

namespace zov::song {

struct SongDoc;

struct AnalysisNote {
  std::uint32_t start = 0;  // ticks
  std::uint32_t end = 0;
  std::uint8_t channel = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;

  bool operator==(const AnalysisNote&) const = default;
};

struct Marker {
  std::uint32_t tick = 0;
  std::string text;  // never empty

  bool operator==(const Marker&) const = default;
};

// Each setting is the first that the file gives the channel.
struct ChannelInfo {
  std::optional<std::string> name;  // of the first named track that uses the channel
  std::uint32_t note_count = 0;
  std::optional<std::uint8_t> program;
  std::optional<std::uint8_t> volume;
  std::optional<std::uint8_t> pan;
  std::optional<std::uint8_t> reverb;
  std::optional<std::uint8_t> chorus;

  bool operator==(const ChannelInfo&) const = default;
};

struct SongAnalysis {
  static constexpr std::size_t channel_count = 16;

  ncn::NcnMidi midi;                // time base, tempo changes and length
  std::vector<AnalysisNote> notes;  // by start, then by key
  std::vector<Marker> markers;      // markers and cue points, by tick
  std::array<ChannelInfo, channel_count> channels;
};

namespace analyze {

// Nothing when the bytes have no MIDI header.
std::optional<SongAnalysis> analyze(ByteSpan midi);

}  // namespace analyze

// The song's stored chord marks as spans in seconds; nothing when it has none or its MIDI data is unreadable.
std::optional<std::vector<ChordSpan>> analyze_song(const SongDoc& doc);

}  // namespace zov::song
