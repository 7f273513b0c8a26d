/*
 * Turns one WAV file into an instrument with one preset and one region. The file's values first
 * become a SingleSample, the region is built from that, and the instrument keeps a copy of it
 * beside the region.
 */
#include "instrument/files.h"
#include "zov_synth/instrument/wav.h"

namespace zov::synth::wav {
namespace {

SingleSample settings_of(const WavData& wav) {
  SingleSample single{.loop = wav.loop,
                      .tune = wav.tune,
                      .loop_mode = wav.loop ? LoopMode::continuous : LoopMode::none,
                      .sample = wav.sample,
                      .sample_rate = static_cast<float>(wav.sample_rate)};
  // A file without a root key leaves the default of SingleSample in place.
  if (wav.root_key) single.root_key = *wav.root_key;
  return single;
}

Region region_of(const SingleSample& single) {
  auto region = whole_sample_region(single.sample, single.sample_rate);
  if (single.loop) {
    region.loop_start = single.loop->start;
    region.loop_end = single.loop->end;
  }
  region.loop_mode = single.loop_mode;
  region.pitch_keycenter = single.root_key;
  // In cents per key: 100 follows the keyboard, 0 gives each key the same pitch.
  region.pitch_keytrack = single.key_tracking ? 100 : 0;
  region.tune = single.tune;
  region.ampeg_delay = single.delay;
  region.ampeg_attack = single.attack;
  region.ampeg_hold = single.hold;
  region.ampeg_decay = single.decay;
  region.ampeg_sustain = single.sustain;
  region.ampeg_release = single.release;
  // Comes after the last assignment, so that it works on the final values.
  normalise(region);
  return region;
}

}  // namespace

Result<Instrument> load_instrument(std::string_view path) {
  const auto single = settings_of(ZOV_TRY(read_file(path)));
  auto instrument = one_preset_instrument(path, InstrumentKind::wav, {region_of(single)});
  instrument.sample_bytes = single.sample->size_in_bytes();
  instrument.single = std::make_shared<const SingleSample>(single);
  return instrument;
}

}  // namespace zov::synth::wav
