// Any MIDI file that parses is in order and has seven-bit data, with and without the human feel.
#include <algorithm>

#include "zov_base/panic.h"
#include "zov_synth/feel/human_feel.h"

namespace {

void ensure_playable(const zov::synth::Smf& song) {
  zov::ensure(std::ranges::is_sorted(song.events, {}, &zov::synth::SmfEvent::time),
              "events are out of order");
  for (const auto& event : song.events) {
    zov::ensure(event.time >= 0 && event.time <= song.duration, "an event lies outside the song");
    zov::ensure(event.data1 < 128 && event.data2 < 128, "a data byte has eight bits");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::synth;
  if (const auto song = smf::parse({data, size})) {
    ensure_playable(*song);
    if (const auto played = human::humanize(*song, {1, 1, 1, 1, 1, 1, 1, 1})) ensure_playable(*played);
  }
  return 0;
}
