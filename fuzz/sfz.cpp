// Any SFZ text is refused or playable. It can include itself as "a", and use the built-in waveforms.
#include "zov_synth/instrument/sfz.h"

#include "playable.h"
#include "zov_test/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  static const test::TempFolder folder;
  fuzz::ensure_playable(synth::sfz::load(folder.write("a", ByteSpan(data, size))));
  return 0;
}
