// `mixer-songs`: songs of steady tones for the checks that drive the mixer's stem strips. "FOUR1.zovs" is a
// studio song of four tracks: a kick of 1000 Hz that the song raises by 11 dB, a bass of 300 Hz, a lead voice
// of 2000 Hz and backing voices of 3000 Hz, each at -36 dBFS, so that no style's compressor or limiter takes
// hold of them. "PAINT1.zovm" is a painted song whose left channel (the music) holds 600 Hz and whose right
// (the music with the singer) 1500 Hz: which of the two is heard tells which layer plays.
#include <cmath>

#include "bench.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"

namespace zov::bench {
namespace {

constexpr std::uint32_t rate = 16000;   // enough for the highest tone
constexpr std::uint32_t seconds = 180;  // for a loaded machine that takes its time
constexpr std::size_t frames = std::size_t{seconds} * rate;

// At -36 dBFS: a sixty-fourth of full scale, as `sine_pcm` gives half.
fixtures::Pcm quiet_tone(double hertz) {
  auto values = fixtures::sine_pcm(hertz, rate, frames);
  for (auto& value : values) value = static_cast<std::int16_t>(value / 32);
  return values;
}

// Left and right, interleaved.
fixtures::Pcm two_tones(double left, double right) {
  const auto a = fixtures::sine_pcm(left, rate, frames);
  const auto b = fixtures::sine_pcm(right, rate, frames);
  fixtures::Pcm values(2 * frames);
  for (std::size_t i = 0; i < frames; ++i) {
    values[2 * i] = a[i];
    values[2 * i + 1] = b[i];
  }
  return values;
}

Result<Figures> write_mixer_songs(Arguments arguments) {
  const std::string folder(arguments[0]);
  ZOV_TRY(create_folders(folder));

  // A lyric line every two seconds makes a song of as many minutes as its tones.
  std::vector<std::string> lines(seconds / 2 - 4, "la la la");
  auto four = fixtures::stem_song({.id = "FOUR1", .title = "Four Tracks", .lines = lines});
  const std::tuple<const char*, const char*, double, float> tracks[] = {
      {"kick", "Kick", 1000, 11},
      {"bass", "Bass", 300, 0},
      {"lead", "Lead vocal", 2000, 0},
      {"backing", "Backing vocals", 3000, 0}};
  four.tracks.clear();
  for (const auto& [role, name, hertz, gain_db] : tracks) {
    four.tracks.push_back(
        {{.role = role, .name = name, .rate = rate, .channels = 1, .frames = frames, .gain_db = gain_db},
         fixtures::wav_file(quiet_tone(hertz), {.rate = rate})});
  }
  ZOV_TRY(write_file(path::join(folder, "FOUR1.zovs"), fixtures::zovs_file(four)));

  auto painted =
      fixtures::painted_song({.id = "PAINT1", .title = "Painted Layers", .lines = lines},
                             fixtures::wav_file(two_tones(600, 1500), {.rate = rate, .channels = 2}));
  painted.meta.channels = song::ChannelLayout::mix;
  painted.meta.duration = seconds;
  ZOV_TRY(write_file(path::join(folder, "PAINT1.zovm"), fixtures::zovm_file(painted)));
  return Figures{{"songs", std::size_t{2}}};
}

const Verb verb("mixer-songs", "FOLDER", write_mixer_songs);

}  // namespace
}  // namespace zov::bench
