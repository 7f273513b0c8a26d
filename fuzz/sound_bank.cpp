// A sound bank that opens gives a payload that survives being packed again, and that the player's SoundFont
// reader refuses or plays.
#include "playable.h"
#include "zov_base/panic.h"
#include "zov_sfpack/sfpack.h"
#include "zov_synth/instrument/sf2.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  if (auto bank = sfpack::open(to_bytes({data, size}))) {
    const auto again = sfpack::open(sfpack::write(bank->payload, bank->info));
    ensure(again && again->payload == bank->payload, "a written bank reads back differently");
    const auto instrument = synth::sf2::parse(std::move(bank->payload), "fuzz.zovsf");
    fuzz::ensure_playable(instrument);
    fuzz::ensure_bounded(instrument, size, size);
  }
  return 0;
}
