// Any SFZ text is refused or playable within what its bytes allow. It can include itself as "a", use the
// built-in waveforms, and name the samples beside it: "w.wav", "f.flac" and "o.ogg", "h.flac" and "l.flac",
// a hard and a symbolic link to "f.flac", and "s0.flac" to "s31.flac", copies of it that each decode to far
// more than their bytes, and together to more than the bank may hold.
#include <filesystem>
#include <string>

#include "playable.h"
#include "zov_fixtures/instruments.h"
#include "zov_synth/instrument/sfz.h"
#include "zov_test/temp_folder.h"

namespace {

// The bytes of the samples beside the text, each file once.
std::size_t sample_file_bytes = 0;

const zov::test::TempFolder& folder() {
  using namespace zov;
  static const test::TempFolder folder;
  static const bool written = [] {
    const auto tone = fixtures::sine_pcm(440, 22050, 300);
    const auto wav = fixtures::wav_file(tone, {.rate = 22050}, {{.loop = {{10, 200}}}});
    const auto vorbis = fixtures::vorbis_file(tone, 22050);
    const auto silence = fixtures::silent_flac(1);
    sample_file_bytes = wav.size() + vorbis.size() + silence.size();
    folder.write("w.wav", wav);
    folder.write("o.ogg", vorbis);
    const auto flac = folder.write("f.flac", silence);
    for (int i = 0; i < 32; ++i) folder.write("s" + std::to_string(i) + ".flac", silence);
    sample_file_bytes += 32 * silence.size();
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
  const auto instrument = synth::sfz::load(folder().write("a", ByteSpan(data, size)));
  fuzz::ensure_playable(instrument);
  // The text may name itself, or a sample, as a file to include or to play.
  fuzz::ensure_bounded(instrument, size + sample_file_bytes, size + sample_file_bytes);
  return 0;
}
