// Any SFZ text is refused or playable. It can include itself as "a", use the built-in waveforms, and name the
// samples beside it: "w.wav", "f.flac" and "o.ogg", and "h.flac" and "l.flac", a hard and a symbolic link to
// "f.flac".
#include <filesystem>

#include "playable.h"
#include "zov_fixtures/instruments.h"
#include "zov_synth/instrument/sfz.h"
#include "zov_test/temp_folder.h"

namespace {

const zov::test::TempFolder& folder() {
  using namespace zov;
  static const test::TempFolder folder;
  static const bool written = [] {
    const auto tone = fixtures::sine_pcm(440, 22050, 300);
    folder.write("w.wav", fixtures::wav_file(tone, {.rate = 22050}, {{.loop = {{10, 200}}}}));
    folder.write("o.ogg", fixtures::vorbis_file(tone, 22050));
    const auto flac = folder.write("f.flac", fixtures::silent_flac(1));
    std::error_code ignored;
    std::filesystem::create_hard_link(flac, folder / "h.flac", ignored);
    std::filesystem::create_symlink(flac, folder / "l.flac", ignored);
    return true;
  }();
  (void)written;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  fuzz::ensure_playable(synth::sfz::load(folder().write("a", ByteSpan(data, size))));
  return 0;
}
