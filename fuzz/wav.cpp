// Any WAV file is refused or playable.
#include "zov_synth/instrument/wav.h"

#include "playable.h"
#include "zov_test/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  static const test::TempFolder folder;
  fuzz::ensure_playable(synth::wav::load_instrument(folder.write("a.wav", ByteSpan(data, size))));
  return 0;
}
