// Any SoundFont is refused or playable, and its check before packing takes it as it comes.
#include "playable.h"
#include "zov_synth/instrument/sf2.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  (void)synth::sf2::check({data, size});
  fuzz::ensure_playable(synth::sf2::parse(to_bytes({data, size}), "fuzz.sf2"));
  return 0;
}
