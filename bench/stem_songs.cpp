// `stem-songs`: songs whose recorded stems hold steady tones, for the checks that listen to the stems
// windows. "LIVE1.zov" plays a MIDI guitar striking A3 (220 Hz) on every beat on channel 4, a recorded guitar
// of 990 Hz in its place, and two layers of the singer's own voice at 2530 and 3190 Hz, none of them a
// harmonic of the MIDI guitar's note. "PLAIN1.zov" has no stems. "HELD1.zovs", a studio song without a melody
// channel, has a lead voice that holds A4 for 20 s: the notes a singer is scored against. With VOICE, a WAV
// file, "SPOKEN1.zovs" is the same with that voice as its lead.
#include "bench.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/midi.h"
#include "zov_fixtures/songs.h"
#include "zov_song/song_doc.h"

namespace zov::bench {
namespace {

constexpr std::uint32_t rate = 16000;   // enough for the highest tone
constexpr std::uint32_t seconds = 180;  // for a loaded machine that takes its time

Bytes tone(double hertz) {
  return fixtures::wav_file(fixtures::sine_pcm(hertz, rate, seconds * rate), {.rate = rate});
}

Result<Figures> write_stem_songs(Arguments arguments) {
  const std::string folder(arguments[0]);
  ZOV_TRY(create_folders(folder));
  fixtures::MidiTrack guitar;
  guitar.program(0, 3, 27);
  for (std::uint32_t beat = 0; beat < 2 * seconds; ++beat)
    guitar.note(beat * 480, 470, 3, 57);  // 120 a minute
  song::SongDoc live = fixtures::song_doc({.id = "LIVE1", .title = "Live Guitar"});
  live.midi = fixtures::midi_file({guitar});
  live.stems.push_back({.info = {.name = "Guitar", .ch = 3}, .audio = tone(990)});
  live.stems.push_back({.info = {.name = "zovS:lead:0:Vocal A"}, .audio = tone(2530)});
  live.stems.push_back({.info = {.name = "zovS:lead:0:Vocal B"}, .audio = tone(3190)});
  ZOV_TRY(write_file(path::join(folder, "LIVE1.zov"), fixtures::zov_file(live)));

  song::SongDoc plain = fixtures::song_doc({.id = "PLAIN1", .title = "No Stems"});
  plain.midi = live.midi;
  ZOV_TRY(write_file(path::join(folder, "PLAIN1.zov"), fixtures::zov_file(plain)));

  constexpr std::uint32_t voice_rate = 44100;
  auto held = fixtures::stem_song(
      {.id = "HELD1", .title = "Held A4", .lines = {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      fixtures::wav_file(fixtures::sine_pcm(440, voice_rate, 20 * voice_rate), {.rate = voice_rate}));
  std::erase_if(held.tracks, [](const auto& track) { return track.info.role != "lead"; });
  ZOV_TRY(write_file(path::join(folder, "HELD1.zovs"), fixtures::zovs_file(held)));
  if (arguments.size() < 2) return Figures{{"songs", std::size_t{3}}};

  auto spoken = fixtures::stem_song(
      {.id = "SPOKEN1", .title = "Spoken", .lines = {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      ZOV_TRY(read_file(arguments[1])));
  std::erase_if(spoken.tracks, [](const auto& track) { return track.info.role != "lead"; });
  ZOV_TRY(write_file(path::join(folder, "SPOKEN1.zovs"), fixtures::zovs_file(spoken)));
  return Figures{{"songs", std::size_t{4}}};
}

const Verb verb("stem-songs", "FOLDER [VOICE]", write_stem_songs);

}  // namespace
}  // namespace zov::bench
