/*
 * Holds the operations that change a painting's times. piece_times is one flat list in which the
 * nth time belongs to the nth piece counted through all lines, so its length alone tells how far
 * painting has come. Painting by hand appends to that list, while the tap method records line
 * starts and ends, from which auto_time_lines derives the whole list and the line ends anew. Times
 * must never decrease, and line_ends must keep one entry a line, so a change of the text has to go
 * through rebuild_lines.
 */
#include "core/painting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::painter {
namespace {

constexpr std::uint32_t listen_lead = 1500;  // ms before a piece
constexpr std::uint32_t end_margin = 50;     // ms; closer to the end, listening starts again from 0

constexpr double last_piece_weight = 1.6;
constexpr double share_of_gap = 0.92;
constexpr double ms_per_piece = 300;
// A stretch whose highest peak is below this counts as having no voice.
constexpr float quiet_peak = 0.01f;
constexpr float fade_share = 0.12f;
constexpr std::uint32_t fade_tail = 80;  // ms after the voice fades

// Clamped before the cast, since casting a double outside the target's range is undefined.
std::uint32_t to_ms(double value) {
  return static_cast<std::uint32_t>(std::clamp(value, 0.0, 4294967295.0));
}

std::size_t pieces_through(const Painting& painting, std::size_t line) {
  std::size_t count = 0;
  for (std::size_t i = 0; i <= line && i < painting.lines.size(); ++i) count += painting.lines[i].size();
  return count;
}

// An end may stand only on a line whose pieces all have times. With lines of 3 and 4 pieces and 6
// painted, the first keeps its end and the second loses it.
void clear_unfinished_ends(Painting& painting) {
  for (std::size_t line = 0; line < painting.line_ends.size(); ++line) {
    if (pieces_through(painting, line) > painting.painted()) painting.line_ends[line] = {};
  }
}

// Keeps the list in order when the player was moved back: a press at 4200 after one at 5000 is
// stored as 5000.
void append_raised(std::vector<std::uint32_t>& times, std::uint32_t time) {
  times.push_back(times.empty() ? time : std::max(time, times.back()));
}

// Counts code points that are not white space, so tone marks add weight too. A blank piece weighs
// 1, never 0.
double piece_weight(const std::string& piece, bool last_of_several) {
  const auto codes = utf8::decode(piece);
  const auto letters = std::ranges::count_if(codes, [](char32_t code) { return !is_whitespace(code); });
  const double weight = letters == 0 ? 1.0 : static_cast<double>(letters);
  return last_of_several ? weight * last_piece_weight : weight;
}

// Gives null when there is no channel with the voice alone to measure; auto_time_lines then
// estimates the line ends.
const std::vector<float>* vocal_envelope(const Painting& painting) {
  if (painting.channels != song::ChannelLayout::vocal_only || !painting.waveform) return nullptr;
  return painting.swap_lr ? &painting.waveform->left_peaks : &painting.waveform->right_peaks;
}

// The end of the last cell in which the voice is still at least a share of its peak between the two times.
std::optional<std::uint32_t> voice_fades(const std::vector<float>& envelope, std::uint32_t ms_per_point,
                                         std::uint32_t start, std::uint32_t bound) {
  const std::size_t g = start / ms_per_point;
  const std::size_t m = std::min<std::size_t>(envelope.size(), bound / ms_per_point);
  // An empty range must stop here, because the result of max_element is dereferenced next. At 20
  // ms a cell, 1000 to 3000 covers cells 50 to 149.
  if (g >= m) return std::nullopt;
  const float peak = *std::max_element(envelope.begin() + static_cast<std::ptrdiff_t>(g),
                                       envelope.begin() + static_cast<std::ptrdiff_t>(m));
  // Written as a negation so that a NaN peak is refused as well.
  if (!(peak >= quiet_peak)) return std::nullopt;
  // Searches backwards, so a short pause inside the line does not end it. If cell 119 is the last
  // one loud enough, the result is 120 * 20 = 2400 ms.
  for (std::size_t k = m; k-- > g;) {
    if (envelope[k] >= fade_share * peak) return to_ms(static_cast<double>(k + 1) * ms_per_point);
  }
  return std::nullopt;
}

}  // namespace

std::size_t Painting::total_pieces() const {
  std::size_t total = 0;
  for (const auto& line : lines) total += line.size();
  return total;
}

// The compensation is in real time and so shrinks with the speed: 120 ms at half speed is 60 ms of
// the song, and a press at 10000 counts as 9940. The signed 64-bit difference lets an early press
// stop at 0 instead of wrapping.
std::uint32_t press_time(const Painting& painting, std::uint32_t now) {
  const auto compensation =
      static_cast<std::int64_t>(std::round(static_cast<float>(painting.compensation_ms) * painting.speed));
  return static_cast<std::uint32_t>(std::max<std::int64_t>(0, std::int64_t{now} - compensation));
}

Refusal paint_next_piece(Painting& painting, Moment moment) {
  if (!moment.playing) return "ต้องกดเล่นเพลงก่อน จึงจะปาดได้";
  // A press after the last piece is accepted but adds nothing.
  if (painting.painted() < painting.total_pieces()) {
    append_raised(painting.piece_times, press_time(painting, moment.now));
  }
  return std::nullopt;
}

Refusal tap_line_start(Painting& painting, Moment moment) {
  if (!moment.playing) return "ต้องกดเล่นเพลงก่อน จึงจะเคาะได้";
  if (painting.tapped_starts.size() < painting.lines.size()) {
    append_raised(painting.tapped_starts, press_time(painting, moment.now));
    // Each start gets an empty end beside it, so that end_tapped_line and undo_tapped_line can
    // work on the last entries of both lists.
    painting.tapped_ends.emplace_back();
    auto_time_lines(painting);
  }
  return std::nullopt;
}

void undo_piece(Painting& painting) {
  if (painting.piece_times.empty()) return;
  painting.piece_times.pop_back();
  clear_unfinished_ends(painting);
}

void undo_tapped_line(Painting& painting) {
  if (!painting.tapped_ends.empty()) painting.tapped_ends.pop_back();
  if (painting.tapped_starts.empty()) return;
  painting.tapped_starts.pop_back();
  auto_time_lines(painting);
}

void end_painted_line(Painting& painting, std::uint32_t now) {
  if (painting.piece_times.empty()) return;
  std::size_t through = 0;
  for (std::size_t line = 0; line < painting.lines.size(); ++line) {
    through += painting.lines[line].size();
    // The end counts only when painting stands exactly at a line's end. With lines of 3 and 4
    // pieces that is after 3 or 7 presses; after 5 nothing changes.
    if (through == painting.painted()) {
      painting.line_ends.at(line) = {true, std::max(now, painting.piece_times.back())};
      return;
    }
  }
}

void end_tapped_line(Painting& painting, std::uint32_t now) {
  if (!painting.tapped_starts.empty() && !painting.tapped_ends.empty()) {
    // Only the start limits the end here; auto_time_lines later cuts it to the next tap or the
    // song's end.
    painting.tapped_ends.back() = std::max(press_time(painting, now), painting.tapped_starts.back());
  }
  auto_time_lines(painting);
}

void restart_timing(Painting& painting) {
  painting.piece_times.clear();
  painting.line_ends.assign(painting.lines.size(), {});
  painting.tapped_starts.clear();
  painting.tapped_ends.clear();
}

void set_timing_method(Painting& painting, bool tap) {
  if (tap == painting.tap_mode) return;
  painting.tap_mode = tap;
  restart_timing(painting);
}

void rebuild_lines(Painting& painting) {
  painting.lines = prepare_lines(painting.lyrics_text);
  // Times are kept by position, not by text, so a piece added early in the lyrics shifts the times
  // of those after it.
  if (painting.piece_times.size() > painting.total_pieces())
    painting.piece_times.resize(painting.total_pieces());
  painting.line_ends.assign(painting.lines.size(), {});
  if (painting.tap_mode) auto_time_lines(painting);
}

// The time stays between its neighbours: with 1000, 1500 and 1800, moving the second by 500 gives
// 1800. In the tap method the next run of auto_time_lines replaces a nudged time.
void nudge_piece_time(Painting& painting, std::size_t piece, int delta_ms) {
  auto& times = painting.piece_times;
  if (piece >= times.size()) return;
  std::int64_t time = std::int64_t{times[piece]} + delta_ms;
  time = std::max<std::int64_t>(time, piece == 0 ? 0 : times[piece - 1]);
  if (piece + 1 < times.size()) time = std::min<std::int64_t>(time, times[piece + 1]);
  times[piece] = static_cast<std::uint32_t>(std::max<std::int64_t>(time, 0));
}

void paint_up_to(Painting& painting, std::size_t piece, Moment moment) {
  const std::uint32_t time = press_time(painting, moment.now);
  while (painting.painted() <= piece && painting.painted() < painting.total_pieces()) {
    append_raised(painting.piece_times, time);
  }
}

std::uint32_t listen_start(const Painting& painting, std::size_t piece) {
  if (piece >= painting.piece_times.size()) return 0;
  const std::uint32_t time = painting.piece_times[piece];
  const std::uint32_t start = std::min(time > listen_lead ? time - listen_lead : 0, painting.duration_ms);
  // Too near the end there would be almost nothing to hear. A piece at 10000 is otherwise heard
  // from 8500.
  return start + end_margin >= painting.duration_ms ? 0 : start;
}

void auto_time_lines(Painting& painting) {
  const std::size_t n = painting.lines.size();
  // A shorter text can leave more taps than lines, and the loop below indexes lines by tap.
  if (painting.tapped_starts.size() > n) painting.tapped_starts.resize(n);
  if (painting.tapped_ends.size() > n) painting.tapped_ends.resize(n);
  const auto* envelope = vocal_envelope(painting);
  const std::uint32_t ms_per_point =
      painting.waveform ? std::max<std::uint32_t>(painting.waveform->ms_per_point, 1) : 1;
  const auto& starts = painting.tapped_starts;

  std::vector<std::uint32_t> times;
  std::vector<LineEnd> ends(n);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::uint32_t start = starts[i];
    // The next tap limits the line, or the song's end for the last one, but never a time before
    // its own start.
    const std::uint32_t bound = std::max(start, i + 1 < starts.size() ? starts[i + 1] : painting.duration_ms);
    const auto given = i < painting.tapped_ends.size() ? painting.tapped_ends[i] : std::nullopt;
    const auto fades = envelope ? voice_fades(*envelope, ms_per_point, start, bound) : std::nullopt;
    const auto& pieces = painting.lines[i];

    std::uint32_t end = 0;
    if (given) {
      end = std::min(std::max(*given, start), bound);
    } else if (fades && *fades > start) {
      end = std::min(bound, *fades + fade_tail);
    } else {
      const double gap = bound - start;
      // Six pieces ask for 1800 ms: a gap of 4000 gives 1800, a gap of 1000 gives 920, and a gap
      // of 200 is used whole.
      end = to_ms(start +
                  std::max(std::min(share_of_gap * gap, ms_per_piece * static_cast<double>(pieces.size())),
                           std::min(gap, ms_per_piece)));
    }

    double total = 0;
    for (std::size_t j = 0; j < pieces.size(); ++j)
      total += piece_weight(pieces[j], j + 1 == pieces.size() && j > 0);
    double before = 0;
    for (std::size_t j = 0; j < pieces.size(); ++j) {
      // Each piece starts after the share of the weights before it. Pieces of 2 and 5 letters
      // weigh 2 and 8, so a line from 1000 to 2000 gives 1000 and 1200.
      times.push_back(to_ms(start + before * (end - start) / std::max(total, 1e-9)));
      before += piece_weight(pieces[j], j + 1 == pieces.size() && j > 0);
    }
    // An estimated end is left unset, so that export_lines applies its own tail instead.
    if (given || fades) ends[i] = {true, end};
  }
  painting.piece_times = std::move(times);
  painting.line_ends = std::move(ends);
}

}  // namespace zov::painter
