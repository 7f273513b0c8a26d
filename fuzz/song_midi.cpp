// Any MIDI data gives sound notes, and from them a tempo map, chords and a key.
#include "zov_base/panic.h"
#include "zov_song/analyze.h"
#include "zov_song/song_doc.h"
#include "zov_song/timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const auto analysis = song::analyze::analyze({data, size});
  ensure(analysis.has_value() == ncn::parse_midi({data, size}).has_value(), "the two readers disagree");
  if (!analysis) return 0;

  const ncn::TickClock clock(analysis->midi);
  std::vector<song::ChordNote> notes;
  for (const auto& note : analysis->notes) {
    ensure(note.start <= note.end && note.velocity > 0, "a note makes no sense");
    notes.push_back({clock.seconds(note.start), clock.seconds(note.end), note.key, note.velocity});
  }
  const double bpm = song::timeline::from_song({}, analysis->midi).tempo.tempo_at(0).bpm;
  // Hours of windows would only slow the search for new paths down.
  const double duration = std::min(clock.seconds(analysis->midi.length), 20.0);
  song::chordfind::key_from_chords(song::chordfind::find_chords(notes, bpm, duration));
  return 0;
}
