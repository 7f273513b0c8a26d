// From a file on disk through the whole engine: a note comes out at its pitch.
#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "zov_fixtures/instruments.h"
#include "zov_fixtures/midi.h"
#include "zov_sfpack/sfpack.h"
#include "zov_synth/engine/commands.h"
#include "zov_synth/engine/engine.h"
#include "zov_synth/instrument/load.h"
#include "zov_synth/midi/smf.h"
#include "zov_test/packaged_data.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth {
namespace {

using namespace fixtures;
using test::must;
using Spectrum = std::vector<std::complex<double>>;

constexpr float rate = 48000;
constexpr std::size_t frames = 32768;

// For a size that is a power of two.
Spectrum fft(Spectrum values) {
  // Splits even positions from odd ones down to single values, each its own transform, then joins
  // the halves. The halves must be equal in size at each level, hence the power of two.
  const auto half = values.size() / 2;
  if (half == 0) return values;
  Spectrum parts[2];
  for (std::size_t i = 0; i < values.size(); ++i) parts[i % 2].push_back(values[i]);
  const auto even = fft(parts[0]);
  const auto odd = fft(parts[1]);
  for (std::size_t k = 0; k < half; ++k) {
    const auto turned = odd[k] * std::polar(1.0, -std::numbers::pi * k / half);
    values[k] = even[k] + turned;
    values[k + half] = even[k] - turned;
  }
  return values;
}

// As a MIDI key with its fraction: the top of a parabola through the three highest bins.
double key_of_strongest_partial(const std::vector<float>& sound) {
  Spectrum windowed;
  for (std::size_t i = 0; i < frames; ++i) {
    // The squared sine fades both ends to zero, so a tone that does not fill a whole number of
    // cycles still gathers in a few bins. at() throws if too little sound was rendered.
    windowed.push_back(sound.at(i) * std::pow(std::sin(std::numbers::pi * i / frames), 2));
  }
  const auto bins = fft(windowed);
  const auto level = [](std::complex<double> bin) { return std::log(std::abs(bin)); };
  // Bin 0 holds the constant offset and has no left neighbour for the parabola. The upper half of
  // the bins mirrors the lower for real input.
  const auto top = std::ranges::max_element(bins.begin() + 1, bins.begin() + frames / 2, {}, level);
  const auto [below, at, above] = std::array{level(top[-1]), level(top[0]), level(top[1])};
  // Equal neighbours give a shift of 0, and a right neighbour as high as the top gives exactly
  // half a bin upwards.
  const auto bin = (top - bins.begin()) + (below - above) / (2 * (below - 2 * at + above));
  return 69 + 12 * std::log2(bin * rate / frames / 440);
}

double sounding_key(const std::string& path, int channel, int program, int key) {
  const auto song = midi_file({MidiTrack().program(0, channel, program).note(0, 960, channel, key)});
  const auto link = make_engine_link();
  Engine engine(rate, link);
  // The instrument and the song are queued ahead of Play, and all three before the first render.
  link.commands->try_push(
      cmd::AddSlot{make_slot(std::make_shared<Instrument>(must(instrument::load(path))))});
  link.commands->try_push(cmd::LoadSong{.song = std::make_shared<Smf>(must(smf::parse(song)))});
  link.commands->try_push(cmd::Play{});

  std::vector<float> sound;
  while (sound.size() < frames) {
    engine.render(512);
    // Each block is appended before the next render.
    std::ranges::copy(engine.bus(0).left, std::back_inserter(sound));
  }
  return key_of_strongest_partial(sound);
}

TEST(Pitch, IsRightOnEveryKindOfInstrument) {
  // Key 69, in whole cycles, at a rate that is not the engine's.
  const auto tone = sine_pcm(440, 22000, 22000);
  const FontSample plain{.values = tone, .rate = 22000, .key = 69};
  auto compressed = plain;
  compressed.stream = vorbis_file(tone, 22000);
  const auto font = [](const FontSample& sample) { return sound_font_file({.samples = {sample}}); };

  const test::TempFolder folder;
  folder.write("tone.ogg", compressed.stream);
  folder.write("kit/36.wav", wav_file(tone, {.rate = 22000}));
  // At 22000 Hz a cycle of 440 Hz takes 50 frames, so the WAV file's loop from 0 to 999 spans 20
  // whole cycles and joins without a jump.
  const std::string melodic[] = {
      folder.write("a.sf2", font(plain)),
      folder.write("a.sf3", font(compressed)),
      folder.write("a.zovsf", sfpack::write(font(plain), {})),
      folder.write("a.wav", wav_file(tone, {.rate = 22000}, {{.unity_note = 69, .loop = {{0, 999}}}})),
      folder.write("a.sfz", "<region> sample=tone.ogg pitch_keycenter=a4"),
      folder.write("b.sfz", "<region> sample=*sine"),
  };
  for (const auto& path : melodic) {
    // These keys lie 19 below the recorded one, on it and 7 above it.
    for (const int key : {50, 69, 76}) EXPECT_NEAR(sounding_key(path, 0, 0, key), key, 0.01) << path;
  }
  // The file name gives the key that triggers the sound, not its pitch: key 36 plays the tone as
  // recorded, at key 69.
  EXPECT_NEAR(sounding_key(folder / "kit", midi::drum_channel, 0, 36), 69, 0.01);
  EXPECT_NEAR(sounding_key(folder / "kit", midi::drum_channel, 1, 36), 67, 0.01) << "the variant tuned down";
}

TEST(Pitch, IsRightOnRealBanks) {
  // The measurement follows the loudest partial, so it needs an instrument whose fundamental is
  // the loudest, as an ocarina's is.
  constexpr int ocarina = 79;
  for (const auto* path : {test::real_sf2_bank, test::real_sf3_bank}) {
    EXPECT_NEAR(sounding_key(path, 0, ocarina, 76), 76, 0.15) << path;
  }
}

}  // namespace
}  // namespace zov::synth
