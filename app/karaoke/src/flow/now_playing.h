// The song that is loaded in the engine and shown on the stage, with what was found out about it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "zov_song/chordfind.h"
#include "zov_song/song_doc.h"
#include "zov_song/timeline.h"
#include "zov_songdb/song.h"

namespace zov::player {

class App;

struct NoteSegment {
  double start = 0;  // seconds
  double end = 0;
  std::uint8_t note = 0;

  bool operator==(const NoteSegment&) const = default;
};

// In seconds of song time.
struct SongMarks {
  std::optional<double> first_note;
  std::optional<double> first_drum_hit;
  std::optional<double> last_drum_hit;
  std::optional<double> melody_end;
  std::optional<double> music_end;
};

struct ChorusMark {
  double start = 0;     // seconds
  bool filled = false;  // the drums have had their turn to lead into it
};

struct CurrentSong {
  songdb::Song song;
  song::SongDoc doc;
  song::Timeline timeline;
  SongMarks marks;
  std::vector<NoteSegment> melody_notes;  // by start
  std::vector<song::ChordSpan> chords;    // the file's own, or else those found in its notes
  std::optional<song::Key> key;
  std::vector<ChorusMark> choruses;
};

struct NowPlaying {
  std::optional<CurrentSong> current;
  std::uint64_t loads = 0;           // counts song starts: the key of whatever is cached for one song
  bool song_done = false;            // it has ended, was cut or was passed over
  std::optional<double> play_timer;  // when a delayed start is due
};

// The current song's title; none without a song.
std::optional<std::string_view> current_title(const App& app);
// A song is current and not done, and the engine plays it.
bool is_song_running(const App& app);
// Beats per minute at the playing position, with the speed applied. Nothing without a current song.
std::optional<double> current_bpm(const App& app);

}  // namespace zov::player
