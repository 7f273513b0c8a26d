// Any lyrics file with any cursor file gives lyrics whose times never run backwards.
#include "zov_ncnparser/ncn_song.h"

#include "zov_base/panic.h"
#include "zov_ncnparser/cursor.h"
#include "zov_song/song_doc.h"
#include "zov_song/timeline.h"

// Splits the input into lyrics and cursor, times them against a fixed MIDI outline, and checks the
// resulting song before a timeline is built from it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const ByteSpan input(data, size);
  // An odd byte goes to the cursor: 5 bytes give 2 of lyrics and 3 of cursor.
  const auto lyrics = ncn::parse_lyrics(input.first(size / 2));
  const auto cursor = ncn::parse_cursor(input.subspan(size / 2));
  const ncn::NcnMidi midi{.ticks_per_quarter = 480, .length = 500'000};

  const auto doc = song::SongDoc::from_ncn(ncn::time_ncn_lyrics("1", lyrics, cursor, midi), {});
  ensure(song::check_lyric_times(doc.lyrics).has_value(), "the lyrics run backwards");
  ensure(song::check_written_song(doc.to_chunks(), doc).has_value(), "the song reads back differently");
  song::timeline::from_song(doc, midi);
  return 0;
}
