// A whole song through the whole engine, as a host would hear it with every setting at its default.
#include <algorithm>

#include "bench.h"
#include "zov_base/file.h"
#include "zov_base/time.h"
#include "zov_fixtures/instruments.h"
#include "zov_synth/dsp/denormals.h"
#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/instrument/load.h"
#include "zov_synth/midi/smf.h"

namespace zov::bench {
namespace {

using namespace synth;

constexpr std::uint32_t rate = 48000;
constexpr std::size_t block_frames = 512;
constexpr std::size_t tail_frames = 2 * rate;  // for the last notes to ring out
constexpr double longest_song = 3600;          // seconds; the result is held in memory

void store(Engine::Output block, std::int16_t* interleaved) {
  for (std::size_t i = 0; i < block.left.size(); ++i) {
    interleaved[2 * i] = static_cast<std::int16_t>(block.left[i] * 32767);
    interleaved[2 * i + 1] = static_cast<std::int16_t>(block.right[i] * 32767);
  }
}

Result<Figures> render(Arguments arguments) {
  const auto bank = std::make_shared<const Instrument>(ZOV_TRY(instrument::load(arguments[0])));
  const auto song_bytes = ZOV_TRY(read_file(arguments[1]));
  const auto song = std::make_shared<const Smf>(ZOV_TRY(smf::parse(song_bytes)));
  if (song->duration > longest_song) return fail("the song is longer than an hour");

  const auto link = make_engine_link();
  Engine engine(rate, link);
  link.commands->try_push(cmd::AddSlot{make_slot(bank)});
  link.commands->try_push(cmd::LoadSong{song});
  link.commands->try_push(cmd::Play{});
  flush_denormals_to_zero();

  const auto blocks = (static_cast<std::size_t>(song->duration * rate) + tail_frames) / block_frames;
  fixtures::Pcm pcm(2 * blocks * block_frames);
  double worst_block = 0;
  double voice_blocks = 0;
  for (std::size_t block = 0; block < blocks; ++block) {
    const double start = steady_seconds();
    engine.render(block_frames);
    worst_block = std::max(worst_block, steady_seconds() - start);
    voice_blocks += link.live->voices.load();
    store(engine.bus(0), &pcm[2 * block * block_frames]);
  }
  ZOV_TRY(write_file(arguments[2], fixtures::wav_file(pcm, {.rate = rate, .channels = 2})));

  return Figures{{"audio_s", static_cast<double>(blocks * block_frames) / rate},
                 {"cpu_s", cpu_seconds()},
                 {"worst_block_ms", worst_block * 1000},
                 {"mean_voices", voice_blocks / static_cast<double>(blocks)}};
}

const Verb verb("render", "BANK SONG.mid OUT.wav", render);

}  // namespace
}  // namespace zov::bench
