/*
 * Walks a sheet's systems in order, keeping a running tick position, and collects chords by tick
 * and strokes by part. After the rows of a system are played, its words are laid over the notes
 * that the "voice" part has just gained. When all systems are done, finish turns the strokes into
 * MIDI tracks and moves the document out, so it can be called only once. Rows that play chord
 * notes look the chord up as they are read, so the row that names it must stand above them.
 */
#include "performance.h"

#include <algorithm>

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_ncnparser/midi_writer.h"

namespace zov::song_maker {
namespace {

using Tick = std::uint32_t;

constexpr Tick beat = 480;
constexpr Tick bar = 4 * beat;
// A drum hit lasts 60 ticks however wide its cell is.
constexpr Tick drum_length = beat / 8;
constexpr std::string_view sung_part = "voice";

enum Controller { volume = 7, pan = 10, reverb = 91, all_notes_off = 123 };

// One of a bar's equal steps.
struct Cell {
  // A view into the sheet's text, as are the chord and part names kept below.
  std::string_view text;
  Tick start = 0;
  Tick end = 0;
};

// What a part plays at one moment.
struct Stroke {
  std::vector<int> notes;
  Tick start = 0;
  Tick end = 0;
  int force = 100;  // percent of the part's velocity
};

// With the default velocity of 90 an accent plays at 90 * 122 / 100 = 109 and a ghost note at 55.
constexpr int accent = 122;
constexpr int ghost = 62;

// Each character of a drum bar is a step and spaces only group them: "x..x o..o" has eight steps.
std::vector<std::string_view> characters_of(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ' ') characters.push_back(text.substr(i, 1));
  }
  return characters;
}

// The last of each word keeps the space behind it.
std::vector<std::string> syllables_of(std::string_view line) {
  // "la-la love" becomes "la", "la " and "love".
  std::vector<std::string> syllables;
  for (const auto word : split_whitespace(line)) {
    if (!syllables.empty()) syllables.back() += ' ';
    for (const auto syllable : split(word, '-')) syllables.emplace_back(syllable);
  }
  return syllables;
}

// Keeps a reference to the sheet, which must outlive it.
class Performance {
 public:
  explicit Performance(const Sheet& sheet) : sheet_(sheet), length_(static_cast<Tick>(sheet.beats) * beat) {}

  // bars_ has to be known before any row is played, since shorter rows are repeated up to it, and
  // now_ moves on only after the words are set. A system with no rows and no words takes no time.
  Result<> play(const System& system) {
    bars_ = 0;
    for (const auto& row : system.rows) bars_ = std::max(bars_, static_cast<Tick>(row.bars.size()));
    // Marks where this system's melody begins among the strokes of the whole song.
    const auto sung_before = strokes_[sung_part].size();
    for (const auto& row : system.rows) {
      if (const auto played = play(row); !played)
        return fail("line {}: {}", row.line, played.error().message);
    }
    ZOV_TRY(sing(system.words, std::span(strokes_[sung_part]).subspan(sung_before)));
    now_ += bars_ * bar;
    return {};
  }

  song::SongDoc finish() {
    // The first track has no notes, just the tempo and the closing event. MIDI states tempo in
    // microseconds per beat: 120 beats a minute gives 500,000.
    std::vector<ncn::MidiTrack> tracks(1);
    // The last event tells a player where the song ends.
    tracks.front().tempo(0, 60'000'000 / sheet_.tempo).control(length_, 0, all_notes_off, 0);
    for (const auto& [name, part] : sheet_.parts) tracks.push_back(track_of(part, strokes_[name]));
    doc_.midi = ncn::midi_file(tracks, beat);
    doc_.meta = sheet_.meta;
    doc_.meta.duration = 60.0 * sheet_.beats / sheet_.tempo;
    doc_.chords.by = song::by_author;
    // doc_ is a member, so without the move it would be copied.
    return std::move(doc_);
  }

 private:
  // Moves only a tick exactly halfway through a beat; finer steps stay put. Swing 50 leaves the
  // halfway tick at 240, and 66 puts it at 480 * 66 / 100 = 316.
  Tick swung(Tick tick) const {
    const Tick offbeat = beat * static_cast<Tick>(sheet_.swing) / 100;
    return tick % beat == beat / 2 ? tick - beat / 2 + offbeat : tick;
  }

  // A row with fewer bars than its system goes round again.
  std::vector<Cell> cells_of(const Row& row, auto split_bar) const {
    std::vector<Cell> cells;
    for (Tick i = 0; i < bars_; ++i) {
      const auto texts = split_bar(row.bars[i % row.bars.size()]);
      const auto steps = static_cast<Tick>(texts.size());
      // Multiplying before dividing keeps uneven steps from drifting: with seven steps the first
      // ends at 274 and the last at exactly 1920. A step's end is computed just like the next
      // one's start, and strike relies on the two being equal. Cells beyond the song's length
      // shrink to nothing.
      const auto tick_of = [&](Tick step) {
        return std::min(swung(now_ + i * bar + step * bar / steps), length_);
      };
      for (Tick step = 0; step < steps; ++step)
        cells.push_back({texts[step], tick_of(step), tick_of(step + 1)});
    }
    return cells;
  }

  // Both chord rows steer the voicings, but only "chords" leaves marks for the reader. A part with
  // a nonzero note is a drum piece and is read by character; other parts are read by word.
  Result<> play(const Row& row) {
    if (row.name == "chords" || row.name == "harmony") {
      for (const auto& cell : cells_of(row, split_whitespace)) set_chord(cell, row.name == "chords");
      return {};
    }
    const auto part = sheet_.parts.find(row.name);
    if (part == sheet_.parts.end()) return fail("there is no part \"{}\"", row.name);
    auto& strokes = strokes_[row.name];
    if (const int drum = part->second.note) {
      for (const auto& cell : cells_of(row, characters_of)) hit(strokes, drum, cell);
    } else {
      for (const auto& cell : cells_of(row, split_whitespace)) ZOV_TRY(strike(strokes, cell));
    }
    return {};
  }

  void set_chord(const Cell& cell, bool shown) {
    // A held or repeated chord adds no entry, so the earlier one stays in force.
    if (cell.text == "-" || (!chords_.empty() && chords_.rbegin()->second == cell.text)) return;
    chords_[cell.start] = cell.text;
    if (shown) doc_.chords.marks.push_back({cell.start, std::string(cell.text)});
  }

  static void hit(std::vector<Stroke>& strokes, int drum, const Cell& cell) {
    if (cell.text == ".") return;
    const int force = cell.text == "X" ? accent : cell.text == "o" ? ghost : 100;
    strokes.push_back({{drum}, cell.start, cell.start + drum_length, force});
  }

  Result<> strike(std::vector<Stroke>& strokes, Cell cell) const {
    if (cell.text == ".") return {};
    if (cell.text == "-") {
      // A hold lengthens the last stroke only if that stroke reaches this cell. In "1 - . -" the
      // stroke grows from 480 to 960 ticks, and the last hold, at 1440, prolongs the silence.
      if (!strokes.empty() && strokes.back().end == cell.start) strokes.back().end = cell.end;
      return {};
    }
    Stroke stroke{.start = cell.start, .end = cell.end};
    // The mark must come off before the notes are read, as it is no part of a note's name.
    if (cell.text.ends_with('!') || cell.text.ends_with('?')) {
      stroke.force = cell.text.ends_with('!') ? accent : ghost;
      cell.text.remove_suffix(1);
    }
    stroke.notes = ZOV_TRY(notes_of(cell));
    strokes.push_back(std::move(stroke));
    return {};
  }

  // "x" plays the whole voicing, while "1+3" plays its first and third notes; places and note
  // names can be mixed.
  Result<std::vector<int>> notes_of(const Cell& cell) const {
    if (cell.text == "x") return voicing_at(cell.start);
    std::vector<int> notes;
    for (const auto name : split(cell.text, '+')) notes.push_back(ZOV_TRY(note_of(name, cell.start)));
    return notes;
  }

  Result<int> note_of(std::string_view name, Tick tick) const {
    const auto place = parse_number<std::size_t>(name);
    if (!place) return note_number(name);
    const auto voicing = ZOV_TRY(voicing_at(tick));
    if (*place < 1 || *place > voicing.size()) return fail("the chord has no note {}", *place);
    return voicing[*place - 1];
  }

  Result<std::vector<int>> voicing_at(Tick tick) const {
    // upper_bound finds the first chord after the tick, so the one before it is in force,
    // including a chord that starts on the tick itself.
    const auto next = chords_.upper_bound(tick);
    if (next == chords_.begin()) return fail("no chord has been named yet");
    const auto chord = std::prev(next)->second;
    if (!sheet_.voicings.contains(chord)) return fail("{} has no voicing", chord);
    return sheet_.voicings.at(chord);
  }

  // One syllable to the note.
  Result<> sing(std::span<const std::string_view> lines, std::span<const Stroke> melody) {
    for (const auto text : lines) {
      auto& line = doc_.lyrics.lines.emplace_back();
      for (auto& syllable : syllables_of(text)) {
        // A held note is one longer stroke, so it takes one syllable however many cells it spans.
        if (melody.empty()) return fail("the melody ends before \"{}\" does", text);
        line.segments.push_back({melody.front().start, std::move(syllable)});
        line.end = melody.front().end;
        melody = melody.subspan(1);
      }
    }
    // Bars are counted from 1 over the whole song: tick 3840 is in bar 3.
    if (!melody.empty()) return fail("the melody has no words in bar {}", melody.front().start / bar + 1);
    return {};
  }

  static ncn::MidiTrack track_of(const Part& part, std::span<const Stroke> strokes) {
    ncn::MidiTrack track;
    const int channel = part.channel - 1;
    if (part.program > 0) {
      track.program(0, channel, part.program - 1)
          .control(0, channel, volume, part.volume)
          .control(0, channel, pan, 64 + part.pan)
          .control(0, channel, reverb, part.reverb);
    }
    for (const auto& stroke : strokes) {
      // At a gate of 92 a beat of 480 ticks sounds for 441.
      const Tick end = stroke.start + (stroke.end - stroke.start) * static_cast<Tick>(part.gate) / 100;
      // At least 1, because a MIDI note-on with velocity 0 means note off.
      const int velocity = std::clamp(part.velocity * stroke.force / 100, 1, 127);
      Tick start = stroke.start;
      for (const int note : stroke.notes) {
        // Strummed notes start one after another but end together. One that would start at or
        // after the end is left out, which also keeps the unsigned length from wrapping.
        if (start < end) track.note(start, end - start, channel, note + part.shift, velocity);
        start += static_cast<Tick>(part.strum);
      }
    }
    return track;
  }

  const Sheet& sheet_;
  const Tick length_;
  Tick now_ = 0;   // where the system being played starts
  Tick bars_ = 0;  // and how long it is
  std::map<Tick, std::string_view> chords_;
  std::map<std::string_view, std::vector<Stroke>> strokes_;  // by part
  song::SongDoc doc_;
};

}  // namespace

Result<song::SongDoc> perform(const Sheet& sheet) {
  Performance performance(sheet);
  for (const auto& system : sheet.systems) ZOV_TRY(performance.play(system));
  return performance.finish();
}

}  // namespace zov::song_maker
