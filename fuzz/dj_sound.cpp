// Any file given to a DJ pad is refused with a reason, or becomes at most a minute of finite sound that
// peaks at 0.9.
#include <cmath>

#include "djfx/djfx.h"
#include "zov_base/panic.h"
#include "zov_test/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  static const test::TempFolder folder;
  const auto path = folder.write("pad.sound", ByteSpan(data, size));
  const std::uint32_t rate = size > 0 && data[0] % 2 ? 48000 : 8000;
  const auto sound = player::djfx::decode_user_sound(path, rate);
  if (!sound) {
    if (sound.error().message.empty()) panic("a pad's sound was refused without a reason");
    return 0;
  }
  if (sound->size() > 60u * rate) panic("a pad's sound is longer than a minute");
  float peak = 0;
  for (const float sample : *sound) {
    if (!std::isfinite(sample)) panic("a pad's sound is not finite");
    peak = std::max(peak, std::abs(sample));
  }
  if (std::abs(peak - player::djfx::sound_peak) > 1e-4f) panic("a pad's sound does not peak at 0.9");
  return 0;
}
