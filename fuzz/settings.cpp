// Any text is refused, or gives settings that the next start reads back unchanged.
#include "config/settings_file.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::config;
  const auto settings = settings_from_json(zov::text_of({data, size}), {});
  if (!settings) return 0;
  const auto saved = to_json(*settings);
  const auto reloaded = settings_from_json(saved, {});
  zov::ensure(reloaded && to_json(*reloaded) == saved, "saved settings do not read back");
  return 0;
}
