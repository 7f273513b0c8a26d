// zov_bench mp3-play, mp3-callback, media-filter, media-walk: the host's own music and video lists.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "allocations.h"
#include "bench.h"
#include "media/media_files.h"
#include "media/mp3_decoding.h"
#include "media/mp3_eq.h"
#include "media/mp3_output.h"
#include "media/mp3_source.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_media/audio.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::bench {
namespace {

using namespace zov::player;
using namespace zov::synth::audio;

constexpr std::uint32_t device_rate = 48000;

// A curve that uses every band, as a host's own would.
void shape(Mp3EqSettings& settings) {
  constexpr std::array<float, mp3_bands> rock = {5, 3, -2, -4, -1, 2, 5, 6, 6, 6};
  for (std::size_t band = 0; band < mp3_bands; ++band) settings.set_gain(band, rock[band]);
}

// Decodes, converts to 48 kHz and equalises a whole file as fast as it goes.
Result<Figures> mp3_play(Arguments arguments) {
  auto track = open_track(arguments[0], 0);
  if (!track) return fail("{}: {}", arguments[0], track.error().message);
  const auto pipe = std::make_shared<BlockPipe>();
  const double step = static_cast<double>(track->rate) / device_rate;
  Mp3Source source(pipe, step, 0, track->rate);
  Mp3EqSettings settings;
  shape(settings);
  Mp3Eq eq(device_rate);
  eq.refresh(settings);
  std::size_t frames = 0;
  float sum = 0;
  const auto play = [&] {
    const auto frame = source.next_frame();
    if (!frame) return false;
    const auto [left, right] = eq.process(frame->first, frame->second);
    sum += left + right;
    ++frames;
    return true;
  };
  // On one thread, and never on a held frame: the decoder keeps ahead by a block.
  const auto ahead = static_cast<std::uint64_t>(std::ceil(step)) + 1;
  std::uint64_t sent = 0;
  while (const auto block = track->decoder->next()) {
    auto chunk = pipe->take_spent();
    chunk->samples.assign(block->samples.begin(), block->samples.end());
    chunk->channels = static_cast<std::uint32_t>(block->channels);
    sent += block->frames();
    pipe->full.try_push(std::move(chunk));
    while (source.frames_read() + ahead <= sent) play();
  }
  pipe->finished = true;
  while (play()) {
  }
  return Figures{
      {"audio_s", static_cast<double>(frames) / device_rate}, {"cpu_s", cpu_seconds()}, {"sum", sum}};
}

// A device that plays only when called.
class HandDevice : public AudioBackend {
 public:
  std::unique_ptr<StreamCallback> callback;

  Result<std::vector<Device>> devices(Direction) override {
    return std::vector<Device>{{.name = "bench",
                                .host = "bench",
                                .is_default = true,
                                .default_config = StreamConfig{.rate = device_rate, .channels = 2}}};
  }
  Result<std::unique_ptr<BackendStream>> build(const Device&, const StreamConfig&, BufferRequest,
                                               std::unique_ptr<StreamCallback> given) override {
    struct Stream : BackendStream {
      Result<> start() override { return {}; }
      std::uint32_t buffer_frames() const override { return 512; }
    };
    callback = std::move(given);
    return std::make_unique<Stream>();
  }
};

// One device buffer of 512 frames through the source, the ten bands and the volume.
Result<Figures> mp3_callback(Arguments) {
  HandDevice device;
  const auto settings = std::make_shared<Mp3EqSettings>();
  shape(*settings);
  auto output = ZOV_TRY(Mp3Output::open(device, settings));
  const auto pipe = std::make_shared<BlockPipe>();
  for (std::size_t i = 0; i < BlockPipe::depth; ++i) {
    auto chunk = std::make_unique<AudioChunk>();
    chunk->samples.resize(2 * 1152);
    for (std::size_t s = 0; s < chunk->samples.size(); ++s)
      chunk->samples[s] = 0.001f * static_cast<float>(s % 200);
    chunk->channels = 2;
    pipe->full.try_push(std::move(chunk));
  }
  output->install(std::make_unique<Mp3Source>(pipe, 44100.0 / device_rate, 0, 44100));
  std::vector<float> buffer(2 * 512);
  const auto bytes = std::as_writable_bytes(std::span(buffer));
  device.callback->process(bytes);  // takes the source
  // 64 blocks of 1152 frames last about 140 buffers: 40 to count, 90 to time.
  const auto before = allocations_so_far();
  for (int i = 0; i < 40; ++i) device.callback->process(bytes);
  const auto allocations = allocations_so_far() - before;
  const double ms = median_ms(90, [&] { device.callback->process(bytes); });
  return Figures{{"median_ms", ms}, {"allocations", static_cast<std::size_t>(allocations)}};
}

// A search of two words over 50,000 tracks.
Result<Figures> media_filter(Arguments) {
  std::vector<MediaEntry> entries;
  for (std::size_t i = 0; i < 50'000; ++i) {
    entries.push_back(
        folder_entry(fmt::format("/music/Album {}/{} {} เพลงรัก {}.mp3", i % 300, i % 7 == 0 ? "Love" : "Blue",
                                 i % 11 == 0 ? "Song" : "Night", i)));
  }
  std::size_t found = 0;
  const double ms = median_ms(20, [&] { found = search_entries(entries, "love song").size(); });
  return Figures{{"median_ms", ms}, {"found", found}};
}

// The music walk of one folder as the player runs it on its worker: its median and best of several runs,
// after one that fills the system's caches, as the peer's runs find them filled too.
Result<Figures> media_walk(Arguments arguments) {
  constexpr int runs = 15;
  const std::vector<std::string> folders{arguments[0]};
  std::size_t found = walk_music_folders(folders).size();
  std::vector<double> times(runs);
  for (auto& time : times) {
    const auto start = std::chrono::steady_clock::now();
    auto tracks = walk_music_folders(folders);
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    found = tracks.size();  // the list is handed over, not freed, when the walk ends
  }
  std::ranges::sort(times);
  // The folder walk beneath it alone, which the catalogue's scan shares: what is left is the player's own.
  std::vector<double> walks(runs);
  for (auto& time : walks) {
    const auto start = std::chrono::steady_clock::now();
    const auto files = walk_files(arguments[0]);
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(walks);
  return Figures{{"median_ms", times[runs / 2]},
                 {"best_ms", times.front()},
                 {"walk_ms", walks[runs / 2]},
                 {"tracks", found}};
}

const Verb play_verb("mp3-play", "FILE", mp3_play);
const Verb callback_verb("mp3-callback", "", mp3_callback);
const Verb filter_verb("media-filter", "", media_filter);
const Verb walk_verb("media-walk", "DIR", media_walk);

}  // namespace
}  // namespace zov::bench
