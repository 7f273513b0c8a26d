// Whatever opens as a .zov song can be prepared for the stage, and written so that it opens again.
#include "zov_base/panic.h"
#include "zov_song/analyze.h"
#include "zov_song/song_doc.h"
#include "zov_song/timeline.h"
#include "zov_test/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  static const test::TempFolder folder;
  song::read_song_meta(folder.write("song.zov", ByteSpan(data, size)));

  const auto doc = song::SongDoc::from_bytes({data, data + size});
  if (!doc) return 0;
  doc->section_times();
  song::analyze_song(*doc);
  song::timeline::from_song(*doc, ncn::parse_midi(doc->midi).value_or(ncn::NcnMidi{}));
  ensure(song::SongDoc::parse_chunks(doc->to_chunks()).has_value(), "a written song does not open");
  return 0;
}
