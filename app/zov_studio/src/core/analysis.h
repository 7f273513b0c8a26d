// The chords, sections and instrument mix that a conversion adds to a song made only of MIDI and lyrics.
#pragma once

#include "zov_song/analyze.h"
#include "zov_song/song_doc.h"

namespace zov::studio {

struct AnalysisOptions {
  bool chords = true;
  bool sections = true;
  bool mix = true;

  bool operator==(const AnalysisOptions&) const = default;
};

// One lyric line as the section finder sees it; times in ticks.
struct LineInfo {
  std::string text;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

struct Analyses {
  song::Chords chords;
  song::Sections sections;
  song::Mix mix;
};

// A computed part that came out empty has an empty "by", so that it reads back as it was written.
Analyses analyze_for_conversion(ByteSpan midi, std::span<const LineInfo> lines, AnalysisOptions options);

song::Chords chords_from_analysis(const song::SongAnalysis& analysis);
song::Sections sections_from_lyrics(const song::SongAnalysis& analysis, std::span<const LineInfo> lines);
song::Mix mix_from_analysis(const song::SongAnalysis& analysis);

// Replaces each chosen part, except one that its author made by hand.
void apply_analysis(song::SongDoc& doc, AnalysisOptions options);

// Whether the song carries anything that an analysis would have added.
bool has_analysis(const song::SongDoc& doc);

// Seconds to ticks and back on the song's own clock.
double tick_seconds(const ncn::NcnMidi& midi, std::uint64_t tick);
std::uint32_t seconds_tick(const ncn::NcnMidi& midi, double seconds);

}  // namespace zov::studio
