// Any text is refused, or gives settings, or a show, that the next start reads back unchanged.
#include "config/settings_file.h"
#include "config/snapshot.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

namespace {

void settings_read_back(std::string_view text) {
  using namespace zov::config;
  const auto settings = settings_from_json(text, {});
  if (!settings) return;
  const auto saved = to_json(*settings);
  const auto reloaded = settings_from_json(saved, {});
  zov::ensure(reloaded && to_json(*reloaded) == saved, "saved settings do not read back");
}

void show_read_back(std::string_view text) {
  using zov::config::Snapshot;
  const auto show = Snapshot::from_json(text);
  if (!show) return;
  const auto saved = show->to_json();
  if (!saved) return;  // a path without text is never written
  const auto reloaded = Snapshot::from_json(*saved);
  zov::ensure(reloaded && reloaded->to_json() == saved, "a saved show does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = zov::text_of({data, size});
  settings_read_back(text);
  show_read_back(text);
  return 0;
}
