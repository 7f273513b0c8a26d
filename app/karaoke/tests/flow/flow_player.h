// A test player that writes songs to measure, and tells which one it is at.
#pragma once

#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "flow/start_song.h"
#include "support/test_app.h"
#include "synth/transport.h"
#include "zov_fixtures/midi.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"

namespace zov::player {

// In beats. A bass plays from `first_note` to `last_note`, and the file goes on for `tail` more.
struct Tune {
  static constexpr std::uint32_t beat = 480;  // ticks
  static constexpr int bass_channel = 1;

  std::uint32_t bpm = 120;
  std::uint32_t first_note = 0;
  std::uint32_t last_note = 8;
  std::uint32_t tail = 0;
  std::vector<std::uint32_t> kicks;
  song::Sections sections;
  song::Mix mix;
};

class FlowPlayer : public TestApp {
 public:
  // Times follow from the numbers: at 120 bpm a beat is half a second, so last_note 4 and tail 20
  // give a bass that stops at 2 s in a file of 12 s. The beats are unsigned, so last_note must not
  // be below first_note.
  songdb::Song write_tune(const std::string& id, const Tune& tune = {}) {
    constexpr auto beat = Tune::beat;
    fixtures::MidiTrack track;
    // MIDI gives the tempo in microseconds per beat: 120 bpm is 500000. The division drops a
    // remainder.
    track.tempo(0, 60'000'000 / tune.bpm).program(0, Tune::bass_channel, 33);
    track.note(tune.first_note * beat, (tune.last_note - tune.first_note) * beat, Tune::bass_channel, 48);
    for (const auto kick : tune.kicks) track.note(kick * beat, beat / 4, drum_channel, 36);
    // A program change makes no sound, but as the last event it makes the file outlast its notes
    // by the tail.
    track.program((tune.last_note + tune.tail) * beat, Tune::bass_channel, 0);

    auto doc = fixtures::song_doc({.id = id});
    doc.midi = fixtures::midi_file({track});
    doc.sections = tune.sections;
    doc.mix = tune.mix;
    return write_file(id, fixtures::zov_file(doc));
  }

  songdb::Song write_file(const std::string& id, const Bytes& bytes) {
    // The given bytes replace the file that write_song makes, so they must be written after it.
    const auto song = write_song(id);
    folder.write("songs/" + id + ".zov", bytes);
    return song;
  }

  // Empty while there is no current song, so a test may compare it with an id at any time.
  std::string current() { return app().playing.current ? app().playing.current->song.id : ""; }
  double position() { return song_position(app().synth); }
  bool advance_to_song(std::string_view id) {
    return advance_until([&] { return current() == id; });
  }
};

}  // namespace zov::player
