// An NCN song whose three files have been brought together: every lyric character has its MIDI tick.
#pragma once

#include <span>

#include "zov_ncnparser/lyrics.h"
#include "zov_ncnparser/midi.h"

namespace zov::ncn {

// One character, with the Thai marks that sit above or below it.
struct NcnTimedPiece {
  std::string text;
  std::size_t position = 0;  // of its first byte in the raw line
  bool valid = false;        // its cursor value was usable
  std::uint16_t cursor = 0;  // that value, or the file's last one when the file ran out
  std::uint32_t tick = 0;    // never decreases along the song
};

struct NcnTimedLine {
  std::string text;
  std::vector<NcnTimedPiece> pieces;
  std::uint32_t start = 0;  // ticks
  std::uint32_t end = 0;
};

// How the number of cursor values compares with what the lyrics need.
struct CursorFit {
  enum class Kind { equal, more, fewer };
  Kind kind = Kind::equal;
  std::size_t by = 0;

  bool operator==(const CursorFit&) const = default;
};

struct NcnSong {
  NcnMidi midi;
  std::string id;
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::vector<NcnTimedLine> lines;
  CursorFit cursor_fit;
  std::size_t dropped = 0;    // needed cursor values that the filter rejected
  std::size_t backsteps = 0;  // cursor values below the one before them
};

NcnSong time_ncn_lyrics(std::string_view id, const NcnLyrics& lyrics, std::span<const std::uint16_t> cursor,
                        const NcnMidi& midi);

}  // namespace zov::ncn
