// Any text is refused as a manifest, or gives one whose address, digest and version hold; the version and
// patch-tag readers agree with it.
#include "patch/patch_file.h"
#include "update/manifest.h"
#include "update/version.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const auto text = text_of({data, size});
  if (const auto manifest = update::parse_manifest(text)) {
    ensure(manifest->url.starts_with("https://"), "a manifest without https");
    ensure(manifest->sha256.size() == 64, "a manifest without a whole digest");
    ensure(update::parse_version(manifest->version).has_value(), "a manifest without a version");
  }
  const auto version = update::parse_version(text);
  if (const auto number = patch::split_tag(text, "7.0.0")) {
    ensure(*number >= 1 && *number <= 9999 && patch::is_patch_tag(text), "a patch number out of range");
  }
  if (version)
    ensure(!update::is_newer(text) || *version > update::program_version(), "newer, but not later");
  return 0;
}
