// A song's chords as they sound: in the key to which it is shifted.
#pragma once

#include <algorithm>

#include "zov_base/numeric.h"
#include "zov_song/chordfind.h"

namespace zov::player::ui {

struct SongChords {
  std::span<const song::ChordSpan> spans;  // in time order
  int shift = 0;                           // semitones

  // Those that are not yet over.
  std::span<const song::ChordSpan> from(double time) const {
    return {std::ranges::upper_bound(spans, time, {}, &song::ChordSpan::end), spans.end()};
  }
  song::Chord sounding(const song::ChordSpan& span) const {
    return {span.kind, static_cast<std::uint8_t>(wrap(span.root + shift, 12))};
  }
  std::string name(const song::ChordSpan& span) const {
    return song::chordfind::chord_label(span.kind, sounding(span).root);
  }
};

}  // namespace zov::player::ui
