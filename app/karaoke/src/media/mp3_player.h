// A player of the host's own music files, apart from the karaoke engine: its list, search and play order,
// and the start of a track on its own output. The player's window and the intermission music each have one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/codes.h"
#include "media/media_files.h"
#include "media/mp3_eq.h"
#include "media/mp3_output.h"
#include "zov_base/channel.h"

namespace zov::synth::audio {
class AudioBackend;
}

namespace zov::player {

// The seed of the shuffle from the time since 1970 in nanoseconds; before 1970 counts as 1.
std::uint64_t shuffle_seed(std::int64_t unix_nanoseconds);

struct Mp3Player {
  // `volume` is limited to 0..1.
  Mp3Player(synth::audio::AudioBackend* backend, float volume, bool shuffle, config::Repeat repeat,
            std::uint64_t seed);

  synth::audio::AudioBackend* backend;  // null: no sound system
  std::vector<MediaEntry> tracks;
  std::vector<std::size_t> visible;  // the tracks that the search finds, in list order
  std::string search;
  std::optional<std::size_t> current;  // kept after a stop
  bool playing = false;                // started and not stopped; stays so while paused and after the end
  bool shuffle;
  config::Repeat repeat;
  float volume;
  std::uint64_t rng;
  std::shared_ptr<Mp3EqSettings> eq = std::make_shared<Mp3EqSettings>();
  std::unique_ptr<Mp3Output> output;    // once open, open for good
  std::shared_ptr<BlockPipe> decoding;  // the running decoder's
  std::uint64_t source = 0;             // what the output plays, by its id
  Receiver<std::optional<double>> probe;
  std::optional<double> duration;  // seconds
  std::uint32_t track_rate = 0;
  std::size_t track_channels = 0;
  std::optional<std::string> error;
  Receiver<std::vector<MediaEntry>> scan;  // while a folder walk runs
  bool scan_started = false;
  float meter_left = 0, meter_right = 0;
  bool eq_loaded = false;
};

bool is_paused(const Mp3Player& player);
void set_paused(Mp3Player& player, bool paused);
// Playing, not paused, not at its end.
bool is_sounding(const Mp3Player& player);
bool track_ended(const Mp3Player& player);
// Seconds into the current track.
double position_seconds(const Mp3Player& player);
void set_volume(Mp3Player& player, float volume);

void play_pause(Mp3Player& player);
// `at_end` when the track has ended by itself: only then do repeat One and Off have their say.
void next(Mp3Player& player, bool at_end);
// Restarts a track past 3 s, else goes back one.
void previous(Mp3Player& player);
void stop(Mp3Player& player);
// Starts a track of `tracks` at a time. A failure leaves all as it was but `error`.
void play_track(Mp3Player& player, std::size_t index, double seconds, bool paused);

void refilter(Mp3Player& player);
// A plain list of files: the search is cleared, and a track no longer listed stops.
void set_playlist(Mp3Player& player, std::vector<std::string> paths);
// A folder walk's result: the search stays, and a track no longer listed plays on, unlisted.
void take_walk(Mp3Player& player, std::vector<MediaEntry> tracks);
// Stops, and forgets the list and a walk under way, whose result would fill it again.
void clear_music(Mp3Player& player);
// Walks the folders on a worker; a walk under way is forgotten.
void spawn_music_scan(Mp3Player& player, std::vector<std::string> folders);

// Once a frame: walk and probe results, spent sources, a lost device. True when a track has just ended.
bool poll_player(Mp3Player& player);

}  // namespace zov::player
