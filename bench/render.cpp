// A whole song through the whole engine, as a host would hear it with every setting at its default.
#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

#include "bench.h"
#include "stage_drawing.h"
#include "zov_base/byte_writer.h"
#include "zov_base/file.h"
#include "zov_base/thread.h"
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
// Also keeps the WAV sizes within 32 bits: 3,602 seconds with the tail, at 48,000 frames of 4
// bytes, come to 691,584,000 bytes.
constexpr double longest_song = 3600;          // seconds

// Written as it comes, so that the figures tell of the engine and not of one huge buffer.
class WavOutput {
 public:
  // The header goes out first, with its sizes worked out from `frames`, and is not touched again.
  // The caller must therefore append exactly that many frames.
  static Result<WavOutput> create(std::string_view path, std::size_t frames) {
    const auto data_size = static_cast<std::uint32_t>(frames * 2 * sizeof(std::int16_t));
    ByteWriter header;
    header.bytes(fixtures::wav_file({}, {.rate = rate, .channels = 2}));
    // The size at offset 4 counts everything after the first eight bytes. The header is made from
    // a file without samples, so its last four bytes are the size of the data.
    header.patch_u32_le(4, static_cast<std::uint32_t>(header.size() - 8) + data_size);
    header.patch_u32_le(header.size() - 4, data_size);
    auto file = ZOV_TRY(File::open(path, File::Mode::create));
    ZOV_TRY(file.write(header.view()));
    return WavOutput(std::move(file));
  }

  Result<> append(Engine::Output block) {
    const auto at = pending_.size();
    pending_.resize(at + 2 * block.left.size());
    for (std::size_t i = 0; i < block.left.size(); ++i) {
      pending_[at + 2 * i] = static_cast<std::int16_t>(block.left[i] * 32767);
      pending_[at + 2 * i + 1] = static_cast<std::int16_t>(block.right[i] * 32767);
    }
    // Counts samples, not frames: a block of 512 stereo frames adds 1,024, so the 47th block
    // passes 48,000 and brings a write about every half second.
    return pending_.size() < rate ? Result<>() : flush();
  }

  // Must be called at the end: what was appended since the last write is still waiting in memory,
  // and nothing else writes it out.
  Result<> close() {
    ZOV_TRY(flush());
    return file_.close();
  }

 private:
  explicit WavOutput(File file) : file_(std::move(file)) {}

  Result<> flush() {
    ZOV_TRY(file_.write(
        {reinterpret_cast<const std::uint8_t*>(pending_.data()), std::span(pending_).size_bytes()}));
    pending_.clear();
    return {};
  }

  File file_;
  std::vector<std::int16_t> pending_;
};

Result<Figures> render(Arguments arguments) {
  const auto bank = std::make_shared<const Instrument>(ZOV_TRY(instrument::load(arguments[0])));
  const auto song_bytes = ZOV_TRY(read_file(arguments[1]));
  const auto song = std::make_shared<const Smf>(ZOV_TRY(smf::parse(song_bytes)));
  if (song->duration > longest_song) return fail("the song is longer than an hour");

  const auto link = make_engine_link();
  Engine engine(rate, link);
  // Queued before the first block is rendered, and in this order: the instrument, then the song,
  // then the start.
  link.commands->try_push(cmd::AddSlot{make_slot(bank)});
  link.commands->try_push(cmd::LoadSong{song});
  link.commands->try_push(cmd::Play{});
  // Arithmetic on denormal numbers, as in a fading tail, is very slow on many processors. The
  // setting belongs to a thread, so it is made on the one that renders.
  flush_denormals_to_zero();

  // With --stage, a thread draws the karaoke screen meanwhile, as the player's UI thread would.
  struct Stage {
    // The destructor sets `stop` before the members go. `thread` is declared last, so it is joined
    // first, while both flags still exist; this holds on every early return too.
    std::atomic<bool> stop = false;
    std::atomic<bool> drawing = false;
    std::optional<std::jthread> thread;
    ~Stage() { stop = true; }
  } stage;
  if (arguments.size() > 3) {
    if (arguments[3] != "--stage") return fail("unknown option {}", arguments[3]);
    // The wait below this makes sure that the drawing is under way before the first block is
    // timed.
    stage.thread = ZOV_TRY(start_thread("ui", [&stage] { draw_stage_until(stage.stop, stage.drawing); }));
    while (!stage.drawing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // A song of 10 seconds gives 480,000 + 96,000 frames, which is 1,125 blocks. A part block at the
  // end is dropped, and the header gets the frames of the whole blocks only.
  const auto blocks = (static_cast<std::size_t>(song->duration * rate) + tail_frames) / block_frames;
  auto output = ZOV_TRY(WavOutput::create(arguments[2], blocks * block_frames));
  double worst_block = 0;
  double voice_blocks = 0;
  for (std::size_t block = 0; block < blocks; ++block) {
    const double start = steady_seconds();
    engine.render(block_frames);
    // The clock is read before the samples are written out, so a slow disk doesn't count as a slow
    // block.
    worst_block = std::max(worst_block, steady_seconds() - start);
    // Read once after each block and divided by the number of blocks at the end, for the mean.
    voice_blocks += link.live->voices.load();
    ZOV_TRY(output.append(engine.bus(0)));
  }
  ZOV_TRY(output.close());

  return Figures{{"audio_s", static_cast<double>(blocks * block_frames) / rate},
                 {"cpu_s", cpu_seconds()},
                 {"worst_block_ms", worst_block * 1000},
                 {"mean_voices", voice_blocks / static_cast<double>(blocks)}};
}

const Verb verb("render", "BANK SONG.mid OUT.wav [--stage]", render);

}  // namespace
}  // namespace zov::bench
