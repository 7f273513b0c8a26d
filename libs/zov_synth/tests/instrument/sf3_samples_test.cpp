// The samples of SoundFont 3 banks, decoded into the pool, against the reference Vorbis decoder.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <numeric>
#include <set>

#include "instrument/int16.h"
#include "instrument/sf2/sample_pool.h"
#include "zov_base/file.h"
#include "zov_fixtures/instruments.h"
#include "zov_media/vorbis.h"
#include "zov_synth/instrument/sf2.h"
#include "zov_test/results.h"

namespace zov::synth::sf2 {
namespace {

using namespace fixtures;
using test::error_of;
using test::must;

// The reference decoder, reading the stream as the format's own library reads it.
std::vector<std::int16_t> reference_decode(ByteSpan bytes) {
  struct Source {
    ByteSpan bytes;
    std::size_t at = 0;
  } source{bytes};
  const ov_callbacks callbacks{
      [](void* buffer, std::size_t size, std::size_t count, void* from) -> std::size_t {
        auto& self = *static_cast<Source*>(from);
        const auto items = std::min(count, (self.bytes.size() - self.at) / size);
        std::copy_n(self.bytes.begin() + static_cast<std::ptrdiff_t>(self.at), items * size,
                    static_cast<std::uint8_t*>(buffer));
        self.at += items * size;
        return items;
      },
      [](void* from, ogg_int64_t offset, int whence) -> int {
        auto& self = *static_cast<Source*>(from);
        const auto origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at : self.bytes.size();
        const auto at = origin + static_cast<std::size_t>(offset);
        if (at > self.bytes.size()) return -1;
        self.at = at;
        return 0;
      },
      nullptr, [](void* from) -> long { return static_cast<long>(static_cast<Source*>(from)->at); }};
  OggVorbis_File file{};
  std::vector<std::int16_t> out;
  if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return out;
  for (;;) {
    float** channels = nullptr;
    const long frames = ov_read_float(&file, &channels, 4096, nullptr);
    if (frames == OV_HOLE) continue;
    if (frames <= 0) break;
    out.resize(out.size() + static_cast<std::size_t>(frames));
    convert_to_int16(std::span(channels[0], static_cast<std::size_t>(frames)),
                     std::span(out).last(static_cast<std::size_t>(frames)));
  }
  ov_clear(&file);
  return out;
}

// The same length, and no value more than one step from the other's.
testing::AssertionResult within_a_step(std::span<const std::int16_t> ours,
                                       std::span<const std::int16_t> expected) {
  if (ours.size() != expected.size()) {
    return testing::AssertionFailure() << ours.size() << " frames against " << expected.size();
  }
  for (std::size_t k = 0; k < ours.size(); ++k) {
    if (std::abs(ours[k] - expected[k]) > 1) {
      return testing::AssertionFailure() << "frame " << k << ": " << ours[k] << " against " << expected[k];
    }
  }
  return testing::AssertionSuccess();
}

std::vector<std::string> installed_banks() {
  std::set<std::string> banks;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/share/sounds/sf3", error)) {
    if (entry.path().extension() == ".sf3")
      banks.insert(std::filesystem::canonical(entry.path(), error).string());
  }
  banks.erase("");
  return {banks.begin(), banks.end()};
}

// A bank's sample pool, with its headers as stored and as rewritten to point into the pool.
struct DecodedPool {
  std::shared_ptr<const Bytes> file;
  Tables tables;
  std::vector<SampleHeader> stored;
  SharedSample sample;
};

DecodedPool decode_pool(Bytes bytes) {
  DecodedPool decoded{.file = std::make_shared<const Bytes>(std::move(bytes))};
  decoded.tables = must(read_tables(*decoded.file));
  decoded.stored = decoded.tables.samples;
  decoded.sample = must(make_sample_pool(decoded.file, decoded.tables));
  return decoded;
}

TEST(SoundFontThree, DecodesEverySampleOfTheInstalledBanksAsTheReferenceDecoderDoes) {
  const auto banks = installed_banks();
  if (banks.empty()) GTEST_SKIP() << "no SoundFont 3 bank is installed";
  for (const auto& path : banks) {
    const auto [file, tables, stored, sample] = decode_pool(must(read_file(path)));
    const auto pool = sample->int16;
    std::size_t compared = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
      const auto& header = stored[i];
      if (!header.is_compressed() || header.start >= header.end || header.end > tables.words.size()) continue;
      const auto expected = reference_decode(tables.words.subspan(header.start, header.end - header.start));
      const auto ours =
          pool.subspan(tables.samples[i].start, tables.samples[i].end - tables.samples[i].start);
      ASSERT_TRUE(within_a_step(ours, expected)) << path << ", sample " << i;
      ++compared;
    }
    EXPECT_GT(compared, 100u) << path;
  }
}

// Ogg's page checksum, for pages that a test has changed.
std::uint32_t page_checksum(ByteSpan page) {
  std::uint32_t crc = 0;
  for (const auto byte : page) {
    crc ^= static_cast<std::uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = crc << 1 ^ (crc & 0x80000000u ? 0x04C11DB7u : 0);
  }
  return crc;
}

// The stream with the length on its last page replaced.
Bytes with_stated_length(Bytes stream, std::int64_t frames) {
  const std::array<std::uint8_t, 4> capture{'O', 'g', 'g', 'S'};
  const auto last =
      std::find_end(stream.begin(), stream.end(), capture.begin(), capture.end()) - stream.begin();
  for (int i = 0; i < 8; ++i)
    stream[last + 6 + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(frames) >> 8 * i);
  std::fill_n(stream.begin() + last + 22, 4, 0);
  const auto crc = page_checksum(ByteSpan(stream).subspan(static_cast<std::size_t>(last)));
  for (int i = 0; i < 4; ++i) stream[last + 22 + i] = static_cast<std::uint8_t>(crc >> 8 * i);
  return stream;
}

TEST(SoundFontThree, KeepsAllThatAStreamDecodesWhateverLengthItStates) {
  const auto tone = sine_pcm(440, 44100, 5000);
  const auto stream = vorbis_file(tone, 44100);
  const auto samples_of = [](const Bytes& vorbis) {
    const auto font = must(sf2::parse(sound_font_file({.samples = {{.stream = vorbis}}}), "banks/File.sf3"));
    const auto& region = font.presets.at(0).regions.at(0);
    const auto pool = region.sample->int16;
    return std::vector(pool.begin() + static_cast<std::ptrdiff_t>(region.offset),
                       pool.begin() + static_cast<std::ptrdiff_t>(region.end));
  };
  const auto truthful = samples_of(stream);
  ASSERT_EQ(truthful.size(), tone.size());
  EXPECT_TRUE(within_a_step(truthful, reference_decode(stream)));

  for (const std::int64_t stated :
       {std::int64_t{1000}, std::int64_t{1}, std::int64_t{-1}, std::int64_t{100000}}) {
    const auto decoded = samples_of(with_stated_length(stream, stated));
    ASSERT_GE(decoded.size(), tone.size()) << stated;
    EXPECT_TRUE(within_a_step(std::span(decoded).first(truthful.size()), truthful)) << stated;
  }
}

// A thread's decoder keeps the setups of the last few streams. Streams made at five rates, so five setups, in
// an order that comes back to each and makes it give way to the others.
TEST(SoundFontThree, OneDecoderTakesTurnsAmongStreamsOfUnlikeSetups) {
  const std::array<std::uint32_t, 5> rates{44100, 22050, 32000, 48000, 11025};
  std::vector<Bytes> streams;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    streams.push_back(vorbis_file(sine_pcm(300.0 + 70 * i, rates[i], 3000 + 500 * i), rates[i]));
  }
  media::VorbisDecoder decoder;
  for (const std::size_t k : {0, 1, 0, 2, 3, 1, 4, 0, 4, 2, 2, 3}) {
    std::vector<float> values;
    const auto frames = decoder.decode(streams[k], [&](std::span<const float> part) {
      values.insert(values.end(), part.begin(), part.end());
    });
    ASSERT_EQ(frames, values.size());
    std::vector<std::int16_t> ours(values.size());
    convert_to_int16(values, ours);
    EXPECT_TRUE(within_a_step(ours, reference_decode(streams[k]))) << "stream " << k;
  }
}

// The pool is decoded by several threads, each taking a run of neighbouring streams; the runs must join up
// in header order whatever the streams' sizes, also where a stream decodes longer or shorter than it states.
TEST(SoundFontThree, JoinsTheRunsOfManyStreamsOfUnlikeSizesInHeaderOrder) {
  FontSketch sketch;
  sketch.samples.clear();
  std::vector<std::vector<std::int16_t>> tones;
  for (int i = 0; i < 24; ++i) {
    const auto frames = static_cast<std::size_t>(i % 5 == 0 ? 40000 + 3000 * i : 500 + 211 * i);
    tones.push_back(sine_pcm(220.0 + 30 * i, 44100, frames));
    auto stream = vorbis_file(tones.back(), 44100);
    if (i % 7 == 3) stream = with_stated_length(std::move(stream), i % 2 ? 1 : 100000);
    sketch.samples.push_back({.stream = std::move(stream)});
  }
  const auto [file, tables, stored, sample] = decode_pool(sound_font_file(sketch));
  const auto pool = sample->int16;

  std::uint64_t position = 0;
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const auto& header = tables.samples[i];
    EXPECT_EQ(header.start, position) << "sample " << i;
    position = header.end;
    const auto truth = reference_decode(with_stated_length(
        to_bytes(tables.words.subspan(stored[i].start, stored[i].end - stored[i].start)), tones[i].size()));
    const auto ours = pool.subspan(header.start, header.end - header.start);
    ASSERT_GE(ours.size(), tones[i].size()) << "sample " << i;
    EXPECT_TRUE(within_a_step(ours.first(std::min(truth.size(), ours.size())), truth)) << "sample " << i;
  }
  EXPECT_EQ(position, pool.size());
}

// Each header that names a stream has it decoded anew, so headers of a few kilobytes that all name one stream
// could ask for more memory than any machine has.
TEST(SoundFontThree, RefusesSamplesThatDecodeToFarMoreThanTheBankHolds) {
  const auto file = std::make_shared<const Bytes>(
      sound_font_file({.samples = {{.stream = vorbis_file(sine_pcm(440, 44100, 5000), 44100)}}}));
  const auto tables = must(read_tables(*file));
  const auto copies = [&](std::size_t count) {
    auto copied = tables;
    copied.samples.assign(count, tables.samples.front());
    return copied;
  };
  const auto too_much = fmt::format("the samples decode to more than {} frames, 64 for each byte of them",
                                    65536 + 64 * tables.words.size());
  // The converter's check measures what the player decodes, and refuses the same bank for the same reason.
  auto few = copies(20);
  auto many = copies(200);
  EXPECT_EQ(must(make_sample_pool(file, few))->frames, 20 * 5000u);
  EXPECT_EQ(error_of(make_sample_pool(file, many)), too_much);
  few = copies(20);
  many = copies(200);
  EXPECT_EQ(must(measure_sample_pool(few))->frames, 20 * 5000u);
  EXPECT_EQ(error_of(measure_sample_pool(many)), too_much);
}

// Ten headers of a few bytes that name one stream stating 2^40 frames would have the pool reserve
// terabytes, and the kernel asked for gigabytes of it, before the first frame is decoded.
TEST(SoundFontThree, ReservesNoMoreThanTheBankMayDecodeToWhateverItsStreamsState) {
  const auto tone = sine_pcm(440, 44100, 5000);
  const auto file = std::make_shared<const Bytes>(sound_font_file(
      {.samples = {{.stream = with_stated_length(vorbis_file(tone, 44100), std::int64_t{1} << 40)}}}));
  const auto one = must(read_tables(*file));
  auto tables = one;
  tables.samples.assign(10, one.samples.front());
  const auto most = 65536 + 64 * tables.words.size();

  const auto planned = planned_lengths(tables.words, tables.samples);
  EXPECT_EQ(std::accumulate(planned.begin(), planned.end(), std::size_t{0}), most);
  EXPECT_EQ(planned.front(), most);
  // A truthful stream keeps the room that it states.
  const auto truthful_file = sound_font_file({.samples = {{.stream = vorbis_file(tone, 44100)}}});
  const auto truthful = must(read_tables(truthful_file));
  EXPECT_EQ(planned_lengths(truthful.words, truthful.samples).front(), tone.size());

  // What the streams really hold is decoded whole, into the room that was reserved.
  auto single = one;
  const auto decoded = must(make_sample_pool(file, single))->frames;
  ASSERT_GE(decoded, tone.size());
  EXPECT_EQ(must(make_sample_pool(file, tables))->frames, 10 * decoded);
}

}  // namespace
}  // namespace zov::synth::sf2
