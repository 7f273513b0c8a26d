// Any bytes as a song's recorded audio are refused with a reason, or decode to sound within the song's
// bounds: as two stems of a song, one of them a studio track that is panned, as a painted song's one file in
// the player and in the painter, and as a layer that the song converter probes.
#include <algorithm>

#include "core/decoded_song.h"
#include "core/stem_edit.h"
#include "stems/stem_decode.h"
#include "zov_base/panic.h"
#include "zov_media/audio.h"
#include "zov_media/song_budget.h"

namespace {

void ensure_sound(const zov::synth::Stem& stem, std::size_t file_bytes, std::size_t song_bytes) {
  using namespace zov;
  ensure(!stem.left.empty() && stem.rate > 0, "a stem without sound");
  ensure(stem.right.empty() || stem.right.size() == stem.left.size(), "a stem's channels differ in length");
  // The last packet may cross the bound: no decoder writes one of a minute.
  const auto most = std::min(media::most_frames_of_real_sound(file_bytes, media::song_frames_per_byte),
                             media::SongBudget::of_files(song_bytes).most());
  ensure(stem.left.size() <= most + 60 * 192000, "a stem decoded past its bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov;
  const ByteSpan input(data, size);
  const std::vector<song::Stem> stems{
      {.info = {.name = "a"}, .audio = to_bytes(input)},
      {.info = {.name = "zovS:other:0.5:b"}, .audio = to_bytes(input.subspan(size / 2))}};
  if (const auto loaded = player::load_stems(stems)) {
    const auto song_bytes = stems[0].audio.size() + stems[1].audio.size();
    for (std::size_t i = 0; i < stems.size(); ++i)
      ensure_sound(loaded->at(i), stems[i].audio.size(), song_bytes);
  } else {
    ensure(!loaded.error().message.empty(), "stems refused without a reason");
  }
  if (const auto painted = player::load_painted_audio(stems[0], {.layout = song::ChannelLayout::mix})) {
    ensure(painted->size() == 2 && painted->at(0).left.size() == painted->at(1).left.size(),
           "a painted song's two channels differ");
  }
  auto budget = media::SongBudget::of_files(size);
  if (const auto song = painter::decode_song(to_bytes(input), "a", budget)) {
    ensure((*song)->left.size() == (*song)->right.size() && (*song)->sample_rate > 0,
           "a painted song without both channels");
  }
  (void)studio::probe_stem_audio(input);
  return 0;
}
