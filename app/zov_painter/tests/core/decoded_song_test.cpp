#include <gmock/gmock.h>

#include <cmath>

#include "core/decoded_song.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::painter {
namespace {

using fixtures::Pcm;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

constexpr float full_scale = 32768;

// Frame i of channel c holds (c + 1) * 1000 + i, so that each channel reads back as itself.
Pcm numbered(std::uint16_t channels, std::size_t frames) {
  Pcm values;
  for (std::size_t i = 0; i < frames; ++i) {
    for (std::uint16_t c = 0; c < channels; ++c)
      values.push_back(static_cast<std::int16_t>((c + 1) * 1000 + i));
  }
  return values;
}

std::vector<float> channel_of(const Pcm& values, std::uint16_t channels, std::uint16_t channel) {
  std::vector<float> samples;
  for (std::size_t i = channel; i < values.size(); i += channels) samples.push_back(values[i] / full_scale);
  return samples;
}

TEST(DecodeSongFile, KeepsTheFirstTwoChannelsAndGivesAOneChannelFileTwice) {
  const test::TempFolder folder;
  for (const std::uint16_t channels : {1, 2, 6}) {
    const Pcm values = numbered(channels, 300);
    const auto path = folder.write(fmt::format("song {}.take.wav", channels),
                                   fixtures::wav_file(values, {.rate = 22050, .channels = channels}));
    const auto song = decode_song_file(path);
    ASSERT_TRUE(song) << song.error().message;
    EXPECT_THAT((*song)->left, Pointwise(FloatNear(1e-6), channel_of(values, channels, 0))) << channels;
    EXPECT_THAT((*song)->right,
                Pointwise(FloatNear(1e-6), channel_of(values, channels, channels > 1 ? 1 : 0)))
        << channels;
    EXPECT_EQ((*song)->sample_rate, 22050u);
    EXPECT_EQ((*song)->name, fmt::format("song {}.take", channels));
  }
}

// A stream that stops making sense is no end of the song: the file is refused with the decoder's reason.
TEST(DecodeSongFile, RefusesAFileWhoseStreamBreaksOff) {
  const test::TempFolder folder;
  Bytes bytes = fixtures::vorbis_file(fixtures::sine_pcm(440, 22050, 22050), 22050);
  const auto whole = folder.write("whole.ogg", bytes);
  ASSERT_TRUE(decode_song_file(whole));

  bytes.insert(bytes.end(), 100'000, std::uint8_t{'x'});
  const auto broken = decode_song_file(folder.write("broken.ogg", bytes));
  ASSERT_FALSE(broken);
  EXPECT_THAT(broken.error().message, Not(HasSubstr("the file has no sound")));
  EXPECT_FALSE(broken.error().message.empty());
}

// Silence packs far tighter than sound: a FLAC frame of a few bytes holds 65,535 frames of it.
TEST(DecodeSongFile, RefusesAFileThatDecodesToFarMoreThanItsSizeHolds) {
  const test::TempFolder folder;
  const auto short_one = decode_song_file(folder.write("short.flac", fixtures::silent_flac(1)));
  ASSERT_TRUE(short_one) << short_one.error().message;
  EXPECT_EQ((*short_one)->frames(), fixtures::silent_flac_block);
  const auto hours = fixtures::silent_flac(64);
  EXPECT_EQ(test::error_of(decode_song_file(folder.write("long.flac", hours))),
            fmt::format("the audio decodes to more than {} frames, 1024 for each byte of the file",
                        65536 + 1024 * hours.size()));
}

// The song is held as two channels, which are taken from its budget before the memory is. A recording at
// 192 kHz, whose bytes pay for its rate, is painted to its end, past as many frames as twenty minutes hold at
// 48 kHz.
TEST(DecodeSongFile, KeepsTheSongWithinItsBudgetOfSamples) {
  constexpr std::uint32_t rate = 192000;
  constexpr std::size_t frames = 1200 * 48000 + rate;
  auto recording = fixtures::riff_file("WAVE", {fixtures::wav_format_chunk({.rate = rate, .bits = 8}),
                                                fixtures::riff_chunk("data", Bytes(frames, 0x80))});
  auto whole = media::SongBudget::of_files(recording.size());
  EXPECT_EQ(test::must(decode_song(std::move(recording), "room", whole))->frames(), frames);

  const auto silence = fixtures::silent_flac(8, 192000);
  media::SongBudget small(3 * fixtures::silent_flac_block);
  EXPECT_EQ(test::error_of(decode_song(silence, "pad", small)),
            fmt::format("the song's audio decodes to more than {} samples, 32 for each byte of its files",
                        3 * fixtures::silent_flac_block));
}

TEST(DecodeSongFile, TellsWhatItCouldNotOpen) {
  const test::TempFolder folder;
  EXPECT_THAT(decode_song_file(folder / "gone.mp3").error().message, HasSubstr("gone.mp3: "));
  // A file of a known kind that holds nothing to play, also an Ogg file that ends after its headers.
  for (const auto& [name, file] : {std::pair("empty.wav", fixtures::wav_file({})),
                                   std::pair("headers.ogg", fixtures::vorbis_headers(22050))}) {
    const auto silent = decode_song_file(folder.write(name, file));
    ASSERT_FALSE(silent) << name;
    EXPECT_EQ(silent.error().message, "the file has no sound") << name;
  }
}

TEST(BuildWaveform, TakesTheLoudestOfEachChunkAndLetsNoGapWin) {
  std::vector<float> samples(1000, 0.1f);
  samples[299] = -0.5f;
  samples[300] = std::nanf("");
  samples[999] = 0.25f;
  EXPECT_THAT(build_waveform(samples, 300), ElementsAre(0.5f, 0.1f, 0.1f, 0.25f));
  EXPECT_TRUE(build_waveform({}, 300).empty());

  DecodedSong song{.left = std::vector<float>(882 * 3, 0.2f),
                   .right = std::vector<float>(882 * 3, 0.3f),
                   .sample_rate = 44100};
  const Waveform wave = waveform_of(song);
  EXPECT_THAT(wave.left_peaks, ElementsAre(0.2f, 0.2f, 0.2f));
  EXPECT_THAT(wave.right_peaks, ElementsAre(0.3f, 0.3f, 0.3f));
  EXPECT_EQ(wave.ms_per_point, 20u);
}

}  // namespace
}  // namespace zov::painter
