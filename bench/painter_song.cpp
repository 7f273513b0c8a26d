// `painter-song`: how long the lyric painter takes to open one audio song, and how many samples it holds.
#include "bench.h"
#include "core/decoded_song.h"
#include "zov_base/time.h"

namespace zov::bench {
namespace {

Result<Figures> painter_song(Arguments arguments) {
  const double start = steady_seconds();
  const auto song = ZOV_TRY(painter::decode_song_file(arguments[0]));
  return Figures{{"wall_s", steady_seconds() - start},
                 {"cpu_s", cpu_seconds()},
                 {"file_bytes", song->file_bytes.size()},
                 {"frames", song->frames()},
                 {"samples", song->left.size() + song->right.size()}};
}

const Verb verb("painter-song", "AUDIO", painter_song);

}  // namespace
}  // namespace zov::bench
