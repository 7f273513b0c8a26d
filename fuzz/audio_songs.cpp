// The painted and the stem song readers, on whole files and, to get past the envelope, on bare payloads.
#include "zov_base/panic.h"
#include "zov_song/painted_song.h"
#include "zov_stemsong/stem_song.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const ByteSpan input(data, size);
  song::PaintedSong::from_bytes(to_bytes(input));
  stemsong::StemSong::from_bytes(to_bytes(input));
  stemsong::StemSong::parse(bytes_of("{}"), input);

  if (const auto file = song::PaintedSong::parse(bytes_of("{}"), input).and_then(song::build_painted_song)) {
    ensure(song::PaintedSong::from_bytes(*file).has_value(), "a written song does not open");
  }
  return 0;
}
