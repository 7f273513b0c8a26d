// `song-audio`: how long the recorded audio of one song file takes to decode as the player decodes it, and
// how many samples it holds: the stems of a `.zov` or a `.zovS`, or the one file of a painted song.
// `zov-of-stems` writes a `.zov` song whose stems are the audio files given, to measure it by.
#include "bench.h"
#include "stems/stem_decode.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"
#include "zov_songdb/audio_song.h"
#include "zov_songdb/load.h"

namespace zov::bench {
namespace {

Result<Figures> song_audio(Arguments arguments) {
  const double start = steady_seconds();
  const auto doc = ZOV_TRY(songdb::read_song_doc(arguments[0]));
  std::size_t file_bytes = 0;
  for (const auto& stem : doc.stems) file_bytes += stem.audio.size();
  const auto painted =
      doc.stems.empty() ? std::nullopt : songdb::audio_song_tag_parse(doc.stems[0].info.name);
  const auto stems =
      ZOV_TRY(painted && doc.stems.size() == 1 ? player::load_painted_audio(doc.stems[0], *painted)
                                               : player::load_stems(doc.stems));
  std::size_t samples = 0;
  for (const auto& stem : stems) samples += stem.left.size() + stem.right.size();
  return Figures{{"wall_s", steady_seconds() - start},
                 {"cpu_s", cpu_seconds()},
                 {"stems", stems.size()},
                 {"audio_bytes", file_bytes},
                 {"samples", samples}};
}

const Verb verb("song-audio", "SONG", song_audio);

Result<Figures> zov_of_stems(Arguments arguments) {
  auto doc = fixtures::song_doc({.id = "STEMS1"});
  for (const auto& audio : arguments.subspan(1)) {
    doc.stems.push_back(
        {.info = {.name = std::string(path::stem(audio))}, .audio = ZOV_TRY(read_file(audio))});
  }
  const auto file = fixtures::zov_file(doc);
  ZOV_TRY(write_file(arguments[0], file));
  return Figures{{"bytes", file.size()}, {"stems", doc.stems.size()}};
}

const Verb writer("zov-of-stems", "SONG AUDIO [AUDIO] [AUDIO] [AUDIO] [AUDIO] [AUDIO] [AUDIO] [AUDIO]",
                  zov_of_stems);

}  // namespace
}  // namespace zov::bench
