// Any SoundFont is refused or playable within what its bytes allow, and its check before packing takes it as
// it comes.
#include "playable.h"
#include "zov_synth/instrument/sf2.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  (void)synth::sf2::check({data, size});
  const auto instrument = synth::sf2::parse(to_bytes({data, size}), "fuzz.sf2");
  fuzz::ensure_playable(instrument);
  fuzz::ensure_bounded(instrument, size, size);
  return 0;
}
