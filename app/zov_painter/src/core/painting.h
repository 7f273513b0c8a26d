// The painting model: the lyric pieces, the times painted or tapped for them so far, and what changes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/decoded_song.h"
#include "core/split.h"
#include "zov_song/painted_song.h"

namespace zov::painter {

struct LineEnd {
  bool set = false;
  std::uint32_t time = 0;  // ms
};

// The player's clock as the operations see it; `now` is 0 without sound.
struct Moment {
  std::uint32_t now = 0;  // ms
  bool playing = false;
};

struct Painting {
  std::string lyrics_text;
  std::vector<PieceLine> lines;
  std::vector<std::uint32_t> piece_times;  // ms, never decreasing; its length is the painted count
  std::vector<LineEnd> line_ends;          // one a line
  bool tap_mode = false;
  std::vector<std::uint32_t> tapped_starts;
  std::vector<std::optional<std::uint32_t>> tapped_ends;
  std::int32_t compensation_ms = 120;
  float speed = 1.0f;

  // Of the song, for the tap method's line ends.
  song::ChannelLayout channels = song::ChannelLayout::mix;
  bool swap_lr = false;
  std::optional<Waveform> waveform;
  std::uint32_t duration_ms = 0;

  std::size_t total_pieces() const;
  std::size_t painted() const { return piece_times.size(); }
};

// The status texts that ask for play first; nothing when the press counted.
using Refusal = std::optional<std::string_view>;

std::uint32_t press_time(const Painting& painting, std::uint32_t now);
Refusal paint_next_piece(Painting& painting, Moment moment);
Refusal tap_line_start(Painting& painting, Moment moment);
void undo_piece(Painting& painting);
void undo_tapped_line(Painting& painting);
void end_painted_line(Painting& painting, std::uint32_t now);
void end_tapped_line(Painting& painting, std::uint32_t now);
void restart_timing(Painting& painting);
void set_timing_method(Painting& painting, bool tap);
// After every change of the lyrics text.
void rebuild_lines(Painting& painting);
void nudge_piece_time(Painting& painting, std::size_t piece, int delta_ms);
void paint_up_to(Painting& painting, std::size_t piece, Moment moment);
// Where listening from a piece starts.
std::uint32_t listen_start(const Painting& painting, std::size_t piece);

// The tap method's taps made into piece times and line ends.
void auto_time_lines(Painting& painting);

}  // namespace zov::painter
