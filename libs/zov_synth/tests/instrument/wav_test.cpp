/*
 * Feeds hand-built audio files to the WAV reader, to the decoder that picks its way by extension,
 * and to the loader that turns a single WAV into an instrument. The reader's tests work on bytes
 * in memory; the others write into a temporary folder, since the file's name decides the decoder
 * and appears in errors and in the instrument's name. Expected values are worked out from the
 * bytes, except for Vorbis, which is lossy and compared within a tolerance.
 */
#include "zov_synth/instrument/wav.h"

#include <gmock/gmock.h>

#include "instrument/int16.h"
#include "zov_base/byte_writer.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth::wav {
namespace {

using namespace fixtures;
using test::error_of;
using test::must;
using testing::FieldsAre;

// The data first and an odd chunk between, as careless writers have it.
Bytes file_of(const WavFormat& format, const Bytes& data) {
  // With the format last, the reader must remember where the data lies until it knows how to read
  // it. RIFF pads the three-byte chunk to an even length, and a reader that forgot the pad byte
  // would miss the format.
  return riff_file("WAVE",
                   {riff_chunk("data", data), riff_chunk("note", Bytes(3)), wav_format_chunk(format)});
}

// Brings both storage kinds to floats, so that one table of expected values serves them.
std::vector<float> values_of(const SampleData& sample) {
  std::vector<float> values(sample.float32.begin(), sample.float32.end());
  for (const auto value : sample.int16) values.push_back(value * int16_scale);
  return values;
}

TEST(Wav, ReadsEveryEncoding) {
  // Eight-bit samples are unsigned with silence at 128, so 192 is (192 - 128) / 128 = 0.5; wider
  // integers are signed and little-endian. A leftover 9 that fills no frame is dropped, a float
  // that is not a number becomes 0, and of three channels the first two are kept.
  const struct {
    WavFormat format;
    Bytes data;
    std::vector<float> values;
  } cases[] = {
      {{.bits = 8}, {128, 0, 192}, {0, -1, 0.5f}},
      {{.bits = 16}, {0, 0x80, 0, 0x40, 9}, {-1, 0.5f}},
      {{.bits = 24, .extensible = true}, {0, 0, 0x80, 1, 0, 0}, {-1, 0x1p-23f}},
      {{.bits = 32}, {0, 0, 0, 0xC0}, {-0.5f}},
      {{.bits = 32, .tag = 3}, ByteWriter().f32_le(0.25f).u32_le(0x7FC00000).take(), {0.25f, 0}},
      {{.bits = 64, .tag = 3}, ByteWriter().u64_le(std::bit_cast<std::uint64_t>(-0.75)).take(), {-0.75f}},
      {{.channels = 3, .bits = 8}, {0, 64, 1, 128, 192, 1, 0}, {-1, -0.5f, 0, 0.5f}},
  };
  for (const auto& [format, data, values] : cases) {
    const auto sample = must(read(file_of(format, data))).sample;
    EXPECT_EQ(values_of(*sample), values) << format.bits;
    EXPECT_EQ(sample->frames * std::min<int>(format.channels, 2), values.size());
    // Only 16-bit input stays in integers; the other widths become floats.
    EXPECT_EQ(sample->format == SampleFormat::int16, format.bits == 16);
  }
}

TEST(Wav, SaysWhatIsWrong) {
  // A fmt chunk of 14 bytes is too short to use and counts as missing. Zero channels or bits would
  // make a frame of no bytes, so they are refused before frames are counted. Two bytes are half a
  // 16-bit stereo frame, hence no audio.
  const std::pair<Bytes, const char*> cases[] = {
      {riff_file("AVI ", {}), "not a RIFF/WAVE file"},
      {riff_file("WAVE", {riff_chunk("fmt ", Bytes(14))}), "missing fmt chunk"},
      {riff_file("WAVE", {wav_format_chunk({})}), "missing data chunk"},
      {file_of({.channels = 0}, {1, 2}), "zero channels"},
      {file_of({.bits = 0}, {1, 2}), "unsupported WAV encoding (format tag 1, 0 bits)"},
      {file_of({.tag = 0xFFFE}, {1, 2}), "unsupported WAV encoding (format tag 65534, 16 bits)"},
      {file_of({.channels = 2}, {1, 2}), "no audio frames"},
  };
  for (const auto& [file, message] : cases) EXPECT_EQ(error_of(read(file)), message);
}

TEST(Wav, KeepsWhatIsLeftOfACutFile) {
  const auto file = wav_file(Pcm(100));
  // The header still promises 200 bytes of data, but 179 are left: 89 whole frames and one odd
  // byte.
  EXPECT_EQ(must(read(ByteSpan(file).first(file.size() - 21))).sample->frames, 89u);
}

TEST(SampleFile, IsDecodedOrReadAsItsExtensionSays) {
  const test::TempFolder folder;
  const auto tone = sine_pcm(440, 22050, 6000);
  const auto vorbis = vorbis_file(tone, 22050);
  const auto decoded = must(decode_any(folder.write("tone.OGG", vorbis)));
  EXPECT_THAT(std::tie(decoded.sample_rate, decoded.sample->channels), FieldsAre(22050, 1));
  ASSERT_GE(decoded.sample->int16.size(), tone.size());
  // Skips both ends, where lossy coding may stray further; 600 is about 2 percent of full scale.
  for (std::size_t i = 1000; i < 5000; ++i) ASSERT_NEAR(decoded.sample->int16[i], tone[i], 600) << i;

  // The same Vorbis bytes under a .wav name go to the WAV reader: the extension decides, not the
  // content.
  EXPECT_EQ(error_of(decode_any(folder.write("tone.wav", vorbis))),
            "parse " + folder / "tone.wav" + ": not a RIFF/WAVE file");
  EXPECT_THAT(error_of(decode_any(folder.write("junk.flac", "junk"))),
              testing::StartsWith("decode " + folder / "junk.flac" + ": unknown audio file: "));
}

// The pages of an Ogg file, each whole: its header and its body.
std::vector<ByteSpan> ogg_pages(ByteSpan file) {
  // The spans point into the caller's bytes, which must outlive them.
  std::vector<ByteSpan> pages;
  for (std::size_t at = 0; at + 27 <= file.size();) {
    const std::size_t segments = file[at + 26];
    std::size_t size = 27 + segments;
    // The byte at 26 counts the segments, and a table of their sizes follows the 27 fixed bytes.
    // Two segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
    for (std::size_t i = 0; i < segments; ++i) size += file[at + 27 + i];
    pages.push_back(file.subspan(at, size));
    at += size;
  }
  return pages;
}

// An Ogg file is known by its first page: one that ends before its first sound has nothing to decode, which
// is not the same as a file of an unknown kind.
TEST(SampleFile, SaysThatNothingCouldBeDecodedFromTheHeadersOfAnOggAlone) {
  const test::TempFolder folder;
  const auto vorbis = vorbis_file(sine_pcm(440, 22050, 22050), 22050);
  const auto pages = ogg_pages(vorbis);
  Bytes headers;
  for (const auto page : pages) {
    // These eight bytes are the page's position in the sound, which stays zero through the header
    // pages.
    if (std::ranges::any_of(page.subspan(6, 8), [](std::uint8_t byte) { return byte != 0; })) break;
    headers.insert(headers.end(), page.begin(), page.end());
  }
  ASSERT_LT(headers.size(), vorbis.size());
  Bytes cut_sound = headers;
  // Pages that start before the end of the headers are header pages, so their count is the index
  // of the first page with sound. The check above makes sure there is one.
  const auto first_sound = pages.at(std::ranges::count_if(
      pages, [&](ByteSpan page) { return page.data() < vorbis.data() + headers.size(); }));
  cut_sound.insert(cut_sound.end(), first_sound.begin(), first_sound.begin() + first_sound.size() / 2);
  for (const auto& [name, file] : {std::pair("headers.ogg", headers), std::pair("cut.ogg", cut_sound)}) {
    EXPECT_EQ(error_of(decode_any(folder.write(name, file))),
              "decode " + folder / name + ": no audio could be decoded");
  }
}

// Silence packs far tighter than sound: a FLAC frame of a few bytes holds 65,535 frames of it, so a file of a
// kilobyte could fill memory with hours.
TEST(SampleFile, RefusesAFileThatDecodesToFarMoreThanItsSizeHolds) {
  const test::TempFolder folder;
  EXPECT_EQ(must(decode_any(folder.write("short.flac", silent_flac(1)))).sample->frames, silent_flac_block);
  // 64 blocks hold 4,194,240 frames, while a file of about a kilobyte allows only some 330,000.
  const auto hours = silent_flac(64);
  EXPECT_EQ(error_of(decode_any(folder.write("long.flac", hours))),
            fmt::format("decode {}: the audio decodes to more than {} frames, 256 for each byte of the file",
                        folder / "long.flac", 65536 + 256 * hours.size()));
}

TEST(SampleFile, IsRoundedAndClippedToSixteenBits) {
  // The inputs are in steps of one 16-bit unit: 1.4 rounds to 1 and -1.6 to -2. Full scale, 1,
  // would be 32768 and is clipped to 32767; 1e30 has to be clipped before it becomes an integer.
  const float values[] = {0, 1.4f * int16_scale, -1.6f * int16_scale, 1, -1, 1e30f, -1e30f};
  Pcm converted(std::size(values));
  convert_to_int16(values, converted);
  EXPECT_EQ(converted, (Pcm{0, 1, -2, 32767, -32768, 32767, -32768}));
}

TEST(WavInstrument, FollowsTheSamplerChunk) {
  const test::TempFolder folder;
  const auto settings = [&](const WavSampler& sampler) {
    const auto instrument =
        must(load_instrument(folder.write("Flute.wav", wav_file(Pcm(3000), {}, sampler))));
    EXPECT_THAT(std::tie(instrument.name, instrument.sample_bytes), FieldsAre("Flute", 6000));
    const auto region = instrument.presets.at(0).regions.at(0);
    EXPECT_EQ(region.ampeg_release, 0.15f);
    return std::tuple(region.pitch_keycenter, region.tune, region.loop_mode, region.loop_start,
                      region.loop_end);
  };
  // The fraction counts in 2^32 parts of a semitone, so 2^31 is 50 cents. The chunk's loop end is
  // the last frame played, hence 2001.
  EXPECT_THAT(settings({.unity_note = 69, .pitch_fraction = 1u << 31, .loop = {{1000, 2000}}}),
              FieldsAre(69, 50, LoopMode::continuous, 1000, 2001));
  // Note 200 is out of range and gives way to 60, and a loop of one frame is discarded.
  EXPECT_THAT(settings({.unity_note = 200, .loop = {{1000, 1000}}}),
              FieldsAre(60, 0, LoopMode::none, 0, 3000));
  // Adding one to this end in 32 bits would wrap to 0; it must come out as the sample's end.
  EXPECT_THAT(settings({.loop = {{5, 0xFFFFFFFF}}}), FieldsAre(60, 0, LoopMode::continuous, 5, 3000));
  // Clipped to 3000, this loop keeps a single frame, so it is switched off, though its start
  // stays.
  EXPECT_THAT(settings({.loop = {{2999, 4000}}}), FieldsAre(60, 0, LoopMode::none, 2999, 3000));
}

}  // namespace
}  // namespace zov::synth::wav
