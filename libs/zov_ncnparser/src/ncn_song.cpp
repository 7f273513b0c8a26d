/*
 * Times lyrics by pairing the bytes of each raw line with cursor values and turning those into
 * MIDI ticks. One CursorWalk runs through the whole song, so lines must be timed in order, and its
 * counts are complete only after the last of them.
 */
#include "zov_ncnparser/ncn_song.h"

#include <algorithm>

#include "zov_base/utf8.h"
#include "zov_base/windows874.h"
#include "zov_ncnparser/cursor.h"

namespace zov::ncn {

namespace {

bool is_thai_mark(char32_t c) {
  return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E3A') || (c >= U'\u0E47' && c <= U'\u0E4E');
}

// Hands out the cursor file value by value, with a time that only moves forward.
class CursorWalk {
 public:
  struct Step {
    bool valid;
    std::uint16_t cursor;
    std::uint32_t tick;
  };

  CursorWalk(std::span<const std::uint16_t> values, const NcnMidi& midi)
      : values_(values), usable_(filter_cursor_ticks(values, midi)), division_(midi.ticks_per_quarter) {}

  Step next() {
    const auto index = taken_++;
    // Past the end the last value and tick are repeated, while taken_ keeps counting so that fit()
    // can tell how many values were short.
    if (index >= values_.size()) return {false, last_value_, tick_};
    last_value_ = values_[index];
    if (usable_[index]) {
      // Cursor units become ticks here; max holds the time still when a usable value steps back.
      tick_ = std::max(tick_, last_value_ * division_ / cursor_units_per_quarter);
    } else {
      ++dropped_;
    }
    return {usable_[index].has_value(), last_value_, tick_};
  }

  std::size_t dropped() const { return dropped_; }

  CursorFit fit() const {
    if (values_.size() > taken_) return {CursorFit::Kind::more, values_.size() - taken_};
    if (values_.size() < taken_) return {CursorFit::Kind::fewer, taken_ - values_.size()};
    return {};
  }

 private:
  std::span<const std::uint16_t> values_;
  std::vector<std::optional<std::uint16_t>> usable_;
  std::uint32_t division_;
  std::size_t taken_ = 0;
  std::size_t dropped_ = 0;
  std::uint16_t last_value_ = 0;
  std::uint32_t tick_ = 0;
};

// A line takes one value for each raw byte, then one more for its end: five bytes use six values,
// and an empty line uses one, which is both its start and its end.
NcnTimedLine time_line(const NcnLyricLine& line, CursorWalk& walk) {
  NcnTimedLine timed{.text = line.text};
  for (std::size_t position = 0; position < line.raw.size(); ++position) {
    const auto step = walk.next();
    const auto code = windows874::to_unicode(line.raw[position]).value_or(utf8::replacement);
    // A mark joins the piece before it, and its own step goes unrecorded though it may still move
    // the walk's time on; a mark that opens a line has nothing to join and starts a piece.
    if (timed.pieces.empty() || !is_thai_mark(code)) {
      timed.pieces.push_back(
          {.position = position, .valid = step.valid, .cursor = step.cursor, .tick = step.tick});
    }
    utf8::append(timed.pieces.back().text, code);
  }
  timed.end = walk.next().tick;
  timed.start = timed.pieces.empty() ? timed.end : timed.pieces.front().tick;
  return timed;
}

std::size_t count_backsteps(std::span<const std::uint16_t> values) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < values.size(); ++i) count += values[i] < values[i - 1];
  return count;
}

}  // namespace

NcnSong time_ncn_lyrics(std::string_view id, const NcnLyrics& lyrics, std::span<const std::uint16_t> cursor,
                        const NcnMidi& midi) {
  NcnSong song{
      .midi = midi, .id = std::string(id), .title = lyrics.title, .artist = lyrics.artist, .key = lyrics.key};
  CursorWalk walk(cursor, midi);
  for (const auto& line : lyrics.lines) song.lines.push_back(time_line(line, walk));
  song.cursor_fit = walk.fit();
  song.dropped = walk.dropped();
  // Counted on the raw values, so those that the filter rejected take part too.
  song.backsteps = count_backsteps(cursor);
  return song;
}

}  // namespace zov::ncn
