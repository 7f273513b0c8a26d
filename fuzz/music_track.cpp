// Any sound file is refused, or decodes, converts and goes through the equaliser to finite samples.
#include <cmath>
#include <thread>

#include "media/mp3_decoding.h"
#include "media/mp3_eq.h"
#include "media/mp3_source.h"
#include "zov_base/panic.h"
#include "zov_media/audio.h"
#include "zov_test/temp_folder.h"

// One thread decodes the track into a shared BlockPipe while this one pulls frames through
// Mp3Source and the equaliser until the source has ended.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  using namespace zov::player;
  static const test::TempFolder folder;
  const auto path = folder.write("a.mp3", ByteSpan(data, size));
  (void)media::AudioDecoder::probe_length(path);
  auto track = open_track(path, size > 0 ? data[0] / 10.0 : 0);
  if (!track) return 0;
  const auto pipe = std::make_shared<BlockPipe>();
  // Borrows track and pipe by reference, so it is declared after them: the jthread's destructor
  // joins before either is destroyed.
  std::jthread decoder([&] { decode_into(*track->decoder, *pipe); });
  Mp3Source source(pipe, static_cast<double>(track->rate) / 48000, 0, track->rate);
  Mp3EqSettings settings;
  // A byte of 0 asks for a gain of -128 and 255 for 127; bands past the input's end get 12.
  for (std::size_t band = 0; band < mp3_bands; ++band)
    settings.set_gain(band, size > band ? data[band] - 128.0f : 12);
  Mp3Eq eq(48000);
  eq.refresh(settings);
  while (!source.ended()) {
    const auto frame = source.next_frame();
    // No frame is not yet the end: only ended() stops the loop.
    if (!frame) continue;
    const auto [left, right] = eq.process(frame->first, frame->second);
    if (!std::isfinite(frame->first) || !std::isfinite(frame->second))
      panic("a decoded sample is not finite");
    (void)left;
    (void)right;
  }
  return 0;
}
