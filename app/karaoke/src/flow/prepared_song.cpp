/*
 * Turns a catalogue row into all that a start needs. The document is loaded and its MIDI data
 * parsed twice, once by ticks and once by seconds; the study then draws timeline, marks, melody,
 * chords, key and choruses from both. A failed load or parse ends the preparation with its error.
 */
#include "flow/prepared_song.h"

#include "flow/song_study.h"
#include "synth/transport.h"
#include "zov_song/analyze.h"
#include "zov_songdb/load.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

CurrentSong study(const songdb::Song& row, song::SongDoc doc, const ncn::NcnMidi& ticks,
                  const synth::Smf& midi) {
  CurrentSong song{.song = row, .doc = std::move(doc)};
  song.timeline = song::timeline::from_song(song.doc, ticks);
  song.marks = song_marks(midi);
  song.melody_notes = melody_of(midi);
  // A failed analysis does not fail the song: the chords stay empty and are found from the notes
  // instead.
  if (auto marked = song::analyze_song(song.doc)) song.chords = std::move(*marked);
  if (song.chords.empty()) song.chords = chords_of(midi);
  // Has to follow both attempts at the chords, since the key is worked out from them.
  song.key = song::chordfind::key_from_chords(song.chords);
  song.choruses = choruses_of(song.doc.sections, ticks);
  return song;
}

}  // namespace

Result<PreparedSong> prepare_song(const songdb::Song& song, const HumanAmounts& amounts) {
  auto doc = songdb::load(song);
  if (!doc) return fail(doc.error().message);
  // Lyrics, chords and sections count in ticks; the engine counts in seconds.
  const ncn::NcnMidi ticks = ZOV_TRY(ncn::parse_midi(doc->midi));
  const auto midi = std::make_shared<const synth::Smf>(ZOV_TRY(synth::smf::parse(doc->midi, song.id)));
  // The document is moved away here, so both parses of its MIDI data must come before.
  return PreparedSong{.song = study(song, std::move(*doc), ticks, *midi),
                      .midi = midi,
                      .human = humanized(*midi, amounts),
                      .amounts = amounts,
                      .drum_notes = drum_notes_of(*midi)};
}

}  // namespace zov::player
