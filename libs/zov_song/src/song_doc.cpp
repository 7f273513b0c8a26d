/*
 * Converts a parsed NCN song into a song document and gives a document's sections their times in
 * seconds. Lyric lines are regrouped by tick and blank ones dropped, while the MIDI bytes are kept
 * in the document. The section times are worked out from those bytes, which are parsed afresh on
 * each call.
 */
#include "zov_song/song_doc.h"

#include <algorithm>
#include <cmath>

#include "zov_base/unicode.h"
#include "zov_ncnparser/ncn_song.h"

namespace zov::song {

namespace {

Line line_from_ncn(const ncn::NcnTimedLine& timed) {
  Line line{.end = timed.end};
  for (const auto& piece : timed.pieces) {
    // Neighbouring pieces on one tick share a segment: "a" at 10, "b" at 10 and "c" at 20 become
    // "ab" at 10 and "c" at 20.
    if (line.segments.empty() || line.segments.back().time != piece.tick)
      line.segments.push_back({piece.tick});
    line.segments.back().text += piece.text;
  }
  return line;
}

// Only the NCN file reader forgives junk in front of the header; no reader of the document would.
Bytes without_leading_junk(Bytes midi_file) {
  if (ncn::has_midi_header(midi_file)) return midi_file;
  return to_bytes(ncn::from_first_header(midi_file));
}

double rounded_to_milliseconds(double seconds) {
  return std::round(seconds * 1000) / 1000;
}

}  // namespace

// Marks without a name do not count, so a list that holds nothing else is as empty as one without
// marks.
bool Chords::empty() const {
  return std::ranges::all_of(marks, [](const ChordMark& mark) { return mark.name.empty(); });
}

SongDoc SongDoc::from_ncn(const ncn::NcnSong& song, Bytes midi_file) {
  const double duration = rounded_to_milliseconds(ncn::TickClock(song.midi).seconds(song.midi.length));
  SongDoc doc{
      .meta = {.title = song.title,
               .artist = song.artist,
               .key = song.key,
               .id = song.id,
               .source = "ncn",
               .duration = duration},
      .midi = without_leading_junk(std::move(midi_file)),
  };
  for (const auto& line : song.lines) {
    if (!is_blank(line.text)) doc.lyrics.lines.push_back(line_from_ncn(line));
  }
  return doc;
}

std::vector<TimedSection> SongDoc::section_times() const {
  const auto timing = ncn::parse_midi(midi);
  // Without readable timing the sections are left out altogether, not returned with made-up times.
  if (!timing) return {};
  const ncn::TickClock clock(*timing);
  std::vector<TimedSection> timed;
  for (const auto& section : sections.list) timed.push_back({clock.seconds(section.tick), section});
  return timed;
}

}  // namespace zov::song
