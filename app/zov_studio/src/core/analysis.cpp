/*
 * Derives chords, sections and a channel mix from a song's MIDI data and the timing of its lyrics.
 * The MIDI is analyzed once, and each part asked for is then computed from that result. Chord
 * finding and the length of gaps work in seconds while the song stores ticks, so tick_seconds and
 * seconds_tick convert both ways over the same tempo list. Computed parts that are not empty are
 * marked as automatic, and putting them into a document leaves the parts marked as the author's
 * alone.
 */
#include "core/analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::studio {
namespace {

constexpr std::uint8_t melody_channel = 8;  // 9 when counted from 1
constexpr std::uint8_t drum_channel = 9;
constexpr double default_bpm = 120;
constexpr std::uint32_t default_tempo = 500000;  // microseconds a quarter

constexpr double block_gap = 2.5;     // seconds of silence that part two blocks of lines
constexpr double intro_least = 5;     // seconds before the first block
constexpr double solo_least = 8;      // seconds between blocks
constexpr double outro_least = 6;     // seconds after the last block
constexpr double chorus_share = 0.6;  // of the lines that two blocks share
// The highest value the verse counter can hold; counting stops there instead of wrapping to 0.
constexpr std::uint8_t most_verses = 255;

struct ProgramRole {
  std::uint8_t last_program;
  std::string_view role;
};
// Rows must stay in rising order, since the first row whose last_program is not below the program
// wins: 24 passes 15 and 23 and gives "guitar". The row for 127 closes the range of MIDI programs.
constexpr ProgramRole program_roles[] = {
    {15, "piano"}, {23, "organ"}, {31, "guitar"}, {39, "bass"}, {55, "strings"},
    {63, "brass"}, {79, "winds"}, {87, "synth"},  {95, "pad"},  {127, "other"},
};

constexpr std::string_view root_names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Indexed by the numeric value of the chord's kind, so the order here has to follow that enum.
constexpr std::string_view quality_suffixes[] = {"", "m", "7", "m7", "maj7", "sus4", "dim"};

// Null means that the file counts ticks by quarter notes, and the tempo list applies. The pointer
// refers into midi and lives no longer than it.
const ncn::Smpte* smpte_of(const ncn::NcnMidi& midi) {
  return std::get_if<ncn::Smpte>(&midi.timing);
}

double smpte_ticks_per_second(const ncn::Smpte& smpte) {
  return std::max<double>(smpte.ticks_per_frame, 1) * smpte.fps;
}

// 480 ticks at 500000 microseconds and 480 ticks a quarter give 0.5 seconds. A division of 0
// counts as 1, so nothing is divided by zero.
double stretch_seconds(std::uint64_t ticks, std::uint32_t tempo, std::uint16_t division) {
  return static_cast<double>(ticks) * tempo / 1e6 / std::max<std::uint16_t>(division, 1);
}

std::string chord_name(const song::ChordSpan& span) {
  return fmt::format("{}{}", root_names[span.root % 12], quality_suffixes[static_cast<int>(span.kind)]);
}

// Reduces a line to what is compared between blocks, so that case, spaces and punctuation do not
// hide a repeat: "Oh, my Love!" and "oh my love" both give "ohmylove".
std::string letters_and_digits(std::string_view text) {
  std::string kept;
  for (const char32_t code : utf8::decode(text)) {
    if (is_alphanumeric(code)) utf8::append(kept, code);
  }
  return to_lower(kept);
}

// A run of lines sung without a long pause, with its bounds in ticks and one reduced text for each
// line. It is made with its first line, so texts is never empty.
struct Block {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::vector<std::string> texts;
};

std::vector<Block> blocks_of(const ncn::NcnMidi& midi, std::span<const LineInfo> lines) {
  std::vector<Block> blocks;
  for (const LineInfo& line : lines) {
    if (is_blank(line.text)) continue;
    const double start = tick_seconds(midi, line.start);
    // After a block that ends at 10 s, a line at 12 s joins it and one at 12.5 s opens a new
    // block. A line that overlaps the block gives a negative gap and joins too.
    if (!blocks.empty() && start - tick_seconds(midi, blocks.back().end) < block_gap) {
      // A line may end before an earlier one that overlaps it, so the block keeps the later end.
      blocks.back().end = std::max(blocks.back().end, line.end);
      blocks.back().texts.push_back(letters_and_digits(line.text));
    } else {
      blocks.push_back({line.start, line.end, {letters_and_digits(line.text)}});
    }
  }
  return blocks;
}

bool shares_chorus(const Block& block, const Block& other) {
  const auto shared = std::ranges::count_if(block.texts, [&](const std::string& text) {
    return std::ranges::find(other.texts, text) != other.texts.end();
  });
  // Measured against the shorter block, so a chorus still matches when one of its rounds has extra
  // lines. With blocks of 4 and 6 lines, 3 shared lines give 0.75 and match, while 2 give 0.5 and
  // do not.
  const auto fewer = std::min(block.texts.size(), other.texts.size());
  return static_cast<double>(shared) / static_cast<double>(fewer) >= chorus_share;
}

// Repetition is the only sign of a chorus: a block that resembles no other one counts as a verse.
bool is_chorus(std::span<const Block> blocks, std::size_t index) {
  for (std::size_t other = 0; other < blocks.size(); ++other) {
    if (other != index && shares_chorus(blocks[index], blocks[other])) return true;
  }
  return false;
}

std::string_view role_of(std::uint8_t channel, std::optional<std::uint8_t> program) {
  // The channel decides before the program does, so drums and melody keep their role whatever
  // instrument is set there.
  if (channel == drum_channel) return "drums";
  if (channel == melody_channel) return "melody";
  if (!program) return "other";
  return std::ranges::find_if(program_roles,
                              [&](const ProgramRole& row) { return *program <= row.last_program; })
      ->role;
}

std::vector<LineInfo> line_infos(const song::Lyrics& lyrics) {
  std::vector<LineInfo> infos;
  for (const song::Line& line : lyrics.lines) {
    // A line without segments has no first time to take, so it starts at its own end.
    LineInfo info{.start = line.segments.empty() ? line.end : line.segments.front().time, .end = line.end};
    for (const auto& segment : line.segments) info.text += segment.text;
    infos.push_back(std::move(info));
  }
  return infos;
}

template <class Part>
void replace_unless_by_author(Part& part, Part computed, bool chosen) {
  if (chosen && part.by != song::by_author) part = std::move(computed);
}

}  // namespace

// Adds up the stretches between tempo changes, each at the tempo in force there. With 480 ticks a
// quarter and a change to 1000000 at tick 480, tick 960 lies at 0.5 + 1.0 = 1.5 seconds. The
// changes must be in rising order of tick, since the unsigned differences would wrap otherwise.
double tick_seconds(const ncn::NcnMidi& midi, std::uint64_t tick) {
  if (const auto* smpte = smpte_of(midi)) return static_cast<double>(tick) / smpte_ticks_per_second(*smpte);
  double seconds = 0;
  std::uint64_t at = 0;
  std::uint32_t tempo = default_tempo;
  for (const auto& change : midi.tempos) {
    // A change at the wanted tick itself affects only what comes after it.
    if (change.tick >= tick) break;
    seconds += stretch_seconds(change.tick - at, tempo, midi.ticks_per_quarter);
    at = change.tick;
    tempo = change.micros_per_quarter;
  }
  return seconds + stretch_seconds(tick - at, tempo, midi.ticks_per_quarter);
}

// The inverse of tick_seconds, rounded to the nearest tick: it finds the last tempo change before
// the wanted time and goes on from there. In the example above, 1.5 seconds lead to the change at
// tick 480, and the remaining second adds 480 more, which gives 960.
std::uint32_t seconds_tick(const ncn::NcnMidi& midi, double seconds) {
  // Written as a negation so that NaN gives 0 as well, along with zero and negative times.
  if (!(seconds > 0)) return 0;
  double ticks = 0;
  if (const auto* smpte = smpte_of(midi)) {
    ticks = seconds * smpte_ticks_per_second(*smpte);
  } else {
    double at_seconds = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = default_tempo;
    for (const auto& change : midi.tempos) {
      const double change_seconds =
          at_seconds + stretch_seconds(change.tick - at, tempo, midi.ticks_per_quarter);
      if (!(change_seconds < seconds)) break;
      at_seconds = change_seconds;
      at = change.tick;
      tempo = change.micros_per_quarter;
    }
    ticks = static_cast<double>(at) +
            (seconds - at_seconds) * 1e6 * std::max<std::uint16_t>(midi.ticks_per_quarter, 1) / tempo;
  }
  // Capped before the cast, because converting a double too large for the integer type is
  // undefined.
  return static_cast<std::uint32_t>(
      std::min(std::round(ticks), static_cast<double>(std::numeric_limits<std::uint32_t>::max())));
}

song::Chords chords_from_analysis(const song::SongAnalysis& analysis) {
  std::vector<song::ChordNote> notes;
  for (const auto& note : analysis.notes) {
    // The tune and the drums are left out, so that chords are judged by the accompaniment alone.
    if (note.channel == melody_channel || note.channel == drum_channel) continue;
    notes.push_back({.start = tick_seconds(analysis.midi, note.start),
                     .end = tick_seconds(analysis.midi, note.end),
                     .key = note.key,
                     .velocity = note.velocity});
  }
  // Only a tempo set at tick 0 holds from the start of the song; a first change further on leaves
  // the default of 120 in place.
  const auto& tempos = analysis.midi.tempos;
  const double bpm =
      !tempos.empty() && tempos.front().tick == 0 ? 60e6 / tempos.front().micros_per_quarter : default_bpm;
  const auto spans =
      song::chordfind::find_chords(notes, bpm, tick_seconds(analysis.midi, analysis.midi.length));

  song::Chords chords;
  std::uint32_t previous_end = 0;
  for (const auto& span : spans) {
    const std::uint32_t start = seconds_tick(analysis.midi, span.start);
    // An empty name ends the chord before a gap. A gap of one tick can come from rounding and is
    // passed over: after an end at 480, a start at 481 adds no such mark, but one at 482 does.
    if (!chords.marks.empty() && previous_end + 1 < start) chords.marks.push_back({previous_end, ""});
    chords.marks.push_back({start, chord_name(span)});
    previous_end = seconds_tick(analysis.midi, span.end);
  }
  // Each mark holds until the next one, so the last chord needs an empty mark to end it.
  if (!chords.marks.empty()) chords.marks.push_back({previous_end, ""});
  if (!chords.empty()) chords.by = song::by_auto;
  return chords;
}

song::Sections sections_from_lyrics(const song::SongAnalysis& analysis, std::span<const LineInfo> lines) {
  const ncn::NcnMidi& midi = analysis.midi;
  const auto blocks = blocks_of(midi, lines);
  song::Sections sections;
  if (blocks.empty()) return sections;

  auto& list = sections.list;
  if (tick_seconds(midi, blocks.front().start) >= intro_least) list.push_back({0, "intro", 0});
  std::uint8_t verses = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // A solo begins where the singing before it ends. Shorter pauses add no section and stay part
    // of the one before.
    if (i > 0 && tick_seconds(midi, blocks[i].start) - tick_seconds(midi, blocks[i - 1].end) >= solo_least) {
      list.push_back({blocks[i - 1].end, "solo", 0});
    }
    if (is_chorus(blocks, i)) {
      list.push_back({blocks[i].start, "chorus", 0});
    } else {
      if (verses < most_verses) ++verses;
      list.push_back({blocks[i].start, "verse", verses});
    }
  }
  if (tick_seconds(midi, midi.length) - tick_seconds(midi, blocks.back().end) >= outro_least) {
    list.push_back({blocks.back().end, "outro", 0});
  }
  // Choruses that follow each other directly become one section, starting at the first. A solo
  // between them keeps them apart, and verses are never merged because each has its own number.
  const auto repeats = std::ranges::unique(list, [](const song::Section& a, const song::Section& b) {
    return a.kind == "chorus" && b.kind == "chorus";
  });
  list.erase(repeats.begin(), repeats.end());
  sections.by = song::by_auto;
  return sections;
}

song::Mix mix_from_analysis(const song::SongAnalysis& analysis) {
  song::Mix mix;
  for (std::uint8_t ch = 0; ch < song::SongAnalysis::channel_count; ++ch) {
    const auto& channel = analysis.channels[ch];
    // A channel without notes gets no strip, even if it has a name or a program.
    if (channel.note_count == 0) continue;
    mix.strips.push_back({.ch = ch,
                          .program = channel.program,
                          .name = channel.name.value_or(""),
                          .role = std::string(role_of(ch, channel.program))});
  }
  if (analysis.channels[melody_channel].note_count > 0) mix.melody_ch = melody_channel;
  if (!mix.empty()) mix.by = song::by_auto;
  return mix;
}

Analyses analyze_for_conversion(ByteSpan midi, std::span<const LineInfo> lines, AnalysisOptions options) {
  const auto analysis = song::analyze::analyze(midi);
  // MIDI data that cannot be analyzed gives empty parts and no error.
  if (!analysis) return {};
  Analyses result;
  if (options.chords) result.chords = chords_from_analysis(*analysis);
  if (options.sections) result.sections = sections_from_lyrics(*analysis, lines);
  if (options.mix) result.mix = mix_from_analysis(*analysis);
  return result;
}

// Parts that were not asked for come back empty from the computation, so the same options are
// checked again below to keep those empty parts from wiping what the document holds.
void apply_analysis(song::SongDoc& doc, AnalysisOptions options) {
  auto computed = analyze_for_conversion(doc.midi, line_infos(doc.lyrics), options);
  replace_unless_by_author(doc.chords, std::move(computed.chords), options.chords);
  replace_unless_by_author(doc.sections, std::move(computed.sections), options.sections);
  replace_unless_by_author(doc.mix, std::move(computed.mix), options.mix);
}

// Any one of the parts is enough, whether it was computed or made by the author.
bool has_analysis(const song::SongDoc& doc) {
  return !doc.chords.empty() || !doc.sections.empty() || !doc.mix.empty();
}

}  // namespace zov::studio
