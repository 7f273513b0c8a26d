/*
 * Checks that sound decodes, seeks and reports its length correctly, and that pictures decode,
 * shrink and encode as they should or are refused with the right reason. The audio tests and the
 * first picture test have the ffmpeg program make their files in a temporary folder, and are
 * skipped where it is not on the path. The other picture tests build their bytes or pixels in
 * memory, so they run without it. Most of the sound is one sweep, written once as ffmpeg's source
 * and once as the formula it is compared with, and the two must change together.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "zov_base/byte_writer.h"
#include "zov_base/file.h"
#include "zov_media/audio.h"
#include "zov_media/picture.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::media {
namespace {

using test::error_of;
using test::must;
using testing::ElementsAre;

// A file made by the ffmpeg program from one of its generators.
std::string generated(const test::TempFolder& folder, const std::string& name, const std::string& source,
                      std::vector<std::string> options) {
  // ffmpeg applies options to the next file named, so the generator's go in front, the caller's,
  // such as the codec, after the input, and the output's name last. `-y` lets a test write the
  // same name again. The caller must have found ffmpeg first, as `value()` below throws without
  // it.
  options.insert(options.begin(), {"-y", "-f", "lavfi", "-i", source});
  options.push_back(folder / name);
  const auto finished = must(platform::run_to_end({platform::find_on_path("ffmpeg").value(), options}));
  EXPECT_EQ(finished.exit_code, 0) << finished.errors;
  return folder / name;
}

// Must equal the `s=` of the sweep below.
constexpr int rate = 44100;
// The left channel's pitch rises by 400 Hz each second, to 1200 Hz at the end; the right is
// silent, so that swapped or mixed channels show.
constexpr const char* sweep_source = "aevalsrc=0.5*sin(2*PI*200*t*t)|0:s=44100:d=3";

// The distance from the sweep, which no shift in time maps onto itself.
double distance_from_sweep(std::span<const float> stereo, std::size_t first_frame) {
  // The root mean square over frames of left and right samples in turn; the right one should be 0,
  // so its square counts whole. Two frames of delay alone give about 0.047 over the first two
  // seconds, past the 0.025 allowed. No samples at all give NaN, which fails the comparison too.
  double sum = 0;
  for (std::size_t i = 0; i < stereo.size(); i += 2) {
    const double t = static_cast<double>(first_frame + i / 2) / rate;
    sum += std::pow(stereo[i] - 0.5 * std::sin(2 * std::numbers::pi * 200 * t * t), 2) +
           std::pow(stereo[i + 1], 2);
  }
  return std::sqrt(sum / (stereo.size() / 2));
}

TEST(Audio, DecodesAndSeeksEveryFormatToTheSample) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg program to make the files";
  const test::TempFolder folder;
  const std::pair<const char*, const char*> formats[] = {
      {"mp3", "libmp3lame"}, {"mp4", "aac"},       {"ipod", "alac"},  {"flac", "flac"},
      {"ogg", "libvorbis"},  {"wav", "pcm_s24le"}, {"wav", "pcm_u8"}, {"wav", "pcm_mulaw"}};
  for (const auto& [container, codec] : formats) {
    SCOPED_TRACE(codec);
    // The name's ending says nothing of the format, so ffmpeg needs `-f` and the decoder must go
    // by content. The Thai letters also try a path beyond ASCII.
    const auto file = generated(folder, "เพลง.bin", sweep_source, {"-f", container, "-c:a", codec});
    const auto audio = must(decode_audio(must(read_file(file))));
    ASSERT_EQ(audio.channels, 2u);
    EXPECT_EQ(audio.sample_rate, rate);
    // Lossy codecs may pad the ends, hence the margin. It stops the test on a short result, since
    // the next line takes the first two seconds without checking that they are there.
    ASSERT_NEAR(audio.frames(), 3 * rate, 1024);
    EXPECT_LT(distance_from_sweep(std::span(audio.samples).first(4 * rate), 0), 0.025);

    auto decoder = must(AudioDecoder::open_file(file));
    EXPECT_NEAR(decoder.duration().value(), 3, 0.1);
    // In this order one seek goes backwards. The block that follows must begin exactly at the
    // second asked for: frame 88200 for 2.
    for (const int second : {2, 0, 1}) {
      must(decoder.seek(second));
      EXPECT_LT(distance_from_sweep(decoder.next().value().samples, second * rate), 0.025) << second;
    }
  }
}

TEST(Audio, KeepsTwoChannelsAndStopsAtTheLimit) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg program to make the files";
  const test::TempFolder folder;
  // The four channels to be dropped are at full level, so any of them mixed into the first two
  // would change these values, which 16-bit samples hold exactly.
  const auto file = generated(folder, "six.flac", "aevalsrc=0.25|0.5|1|1|1|1:d=3", {});
  // Asks for one second of the three. The result may run over by up to 5000 frames, as decoding
  // goes block by block, but may not fall short of 44100.
  const auto audio = must(decode_audio(must(read_file(file)), 1));
  EXPECT_THAT(std::span(audio.samples).first(4), ElementsAre(0.25, 0.5, 0.25, 0.5));
  EXPECT_NEAR(audio.frames(), rate + 2500, 2500);
}

TEST(Audio, TellsWhyAFileIsNoUse) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg program to make the files";
  using Kind = AudioError::Kind;
  const test::TempFolder folder;
  const auto video = generated(folder, "mute.mp4", "color=d=0.1", {"-c:v", "mjpeg"});
  // The playlist names a sound file that exists, so a decoder that followed it would succeed
  // instead of failing for want of the file.
  const auto playlist = "ffconcat version 1.0\nfile " + generated(folder, "a.wav", sweep_source, {}) + "\n";
  EXPECT_EQ(AudioDecoder::open_file(folder / "gone").error().kind, Kind::unreadable);
  EXPECT_EQ(AudioDecoder::open_file(video).error().kind, Kind::no_audio_track);
  EXPECT_EQ(decode_audio({}).error().kind, Kind::unknown_format);
  EXPECT_EQ(decode_audio(bytes_of(playlist)).error().kind, Kind::unknown_format);
}

TEST(Audio, ProbesALengthThatTheBitRateWouldMisjudge) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg program to make the files";
  const test::TempFolder folder;
  // Three quiet seconds at the lowest rate, then three of noise at the highest, and no header to count them.
  const auto uneven = generated(folder, "uneven.mp3", "aevalsrc='if(lt(t,3),0,random(0)-0.5)':s=44100:d=6",
                                {"-c:a", "libmp3lame", "-q:a", "0", "-write_xing", "0"});
  // The loud half's bytes divided by the quiet half's rate would give far more than 6 seconds.
  EXPECT_NEAR(AudioDecoder::probe_length(uneven).value(), 6, 0.1);
  EXPECT_NEAR(AudioDecoder::probe_length(generated(folder, "a.ogg", sweep_source, {})).value(), 3, 0.05);
  EXPECT_EQ(AudioDecoder::probe_length(folder / "gone"), std::nullopt);
  EXPECT_EQ(AudioDecoder::probe_length(generated(folder, "mute.mp4", "color=d=0.1", {"-c:v", "mjpeg"})),
            std::nullopt);
  EXPECT_EQ(AudioDecoder::probe_length(folder.write("empty.mp3", ByteSpan{})), std::nullopt);
}

TEST(Picture, DecodesEveryFormatByContent) {
  if (!platform::find_on_path("ffmpeg")) GTEST_SKIP() << "no ffmpeg program to make the files";
  const test::TempFolder folder;
  const std::vector<std::string> formats[] = {{"a.png"}, {"a.jpg"},  {"a.gif"},
                                              {"a.bmp"}, {"a.webp"}, {"a.webp", "-lossless", "1"}};
  for (auto options : formats) {
    // The first entry is the file's name; `-an` takes its place as an option that changes nothing
    // here, so the rest can be passed on as they are.
    const auto name = std::exchange(options[0], "-an");
    options.insert(options.end(), {"-frames:v", "1"});
    const auto bytes = must(read_file(generated(folder, name, "color=red:s=30x20", options)));
    const auto picture = must(decode_picture(bytes));
    EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(30, 20)) << name;
    // The bottom right pixel, with room for what the lossy formats do to red; alpha must be exact.
    EXPECT_THAT(std::span(picture.rgba).last(4),
                ElementsAre(testing::Gt(240), testing::Lt(9), testing::Lt(9), 255))
        << name;
    EXPECT_FALSE(decode_picture(std::span(bytes).first(20))) << name;
  }
}

TEST(Picture, RefusesAHugeOneBeforeDecodingIt) {
  // The data ends right after the width and height, so an error that names the size can only come
  // from reading the header.
  const auto png =
      ByteWriter().text("\x89PNG\r\n\x1A\n").u32_be(13).text("IHDR").u32_be(60000).u32_be(50000).take();
  EXPECT_EQ(error_of(decode_picture(png)), "the picture is too big (60000 x 50000)");
  EXPECT_EQ(error_of(decode_picture(bytes_of("hello"))), "not a PNG, JPEG, WebP, GIF or BMP picture");
}

TEST(Picture, ReadsAFileOnlyAsTheFormatItsHeaderNames) {
  // A JPEG's start with no zero byte, then a drawing that a decoder left to guess the format would take.
  const auto svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'><rect width='30' height='20'/></svg>";
  const auto bytes = ByteWriter().text("\xFF\xD8\xFF\xC0\x11\x11\x08\x01\x01\x01\x01").text(svg).take();
  EXPECT_FALSE(decode_picture(bytes));
}

TEST(Picture, DecodesOnlyTheFirstFrameOfAGif) {
  using namespace std::literals;
  // A first frame of 2 x 2 whose code size is damaged, then one of 20000 x 7000 that a decoder going on to
  // it would fill.
  const auto frame = [](std::uint16_t width, std::uint16_t height, std::string_view data) {
    return ByteWriter().text(",").u32_le(0).u16_le(width).u16_le(height).u8(0).text(data).take();
  };
  // The `sv` literals keep their zero bytes; as plain C strings they would end at the first one.
  const auto gif = ByteWriter()
                       .text("GIF87a\x02\x00\x02\x00\x00\x00\x00"sv)
                       .bytes(frame(2, 2, "\x49\x01\x00\x00"sv))
                       .bytes(frame(20000, 7000, "\x02\x02\x44\x01\x00"sv))
                       .text(";")
                       .take();
  const auto decoded = decode_picture(gif);
  ASSERT_FALSE(decoded);
  EXPECT_THAT(decoded.error().message, testing::Not(testing::HasSubstr("20000")));  // never decoded
}

// The frame's graphic control names the colour shown clear; a comment between it and the frame changes
// nothing.
TEST(Picture, ShowsClearTheColourThatAGifsFrameNamesPastAComment) {
  using namespace std::literals;
  // The comment block's literal is split before "abc" because those letters are hex digits, which
  // `\x03` would otherwise take in.
  const auto gif = ByteWriter()
                       .text("GIF89a\x02\x00\x01\x00\x80\x00\x00"sv)
                       .text("\x00\x00\x00\xFF\xFF\xFF"sv)          // black, white
                       .text("\x21\xF9\x04\x01\x00\x00\x00\x00"sv)  // black is clear
                       .text(
                           "\x21\xFE\x03"
                           "abc\x00"sv)
                       .text(",")
                       .u32_le(0)
                       .u16_le(2)
                       .u16_le(1)
                       .u8(0)
                       .text("\x02\x02\x44\x0A\x00;"sv)  // a black pixel, then a white one
                       .take();
  EXPECT_THAT(must(decode_picture(gif)).rgba, ElementsAre(0, 0, 0, 0, 255, 255, 255, 255));
}

TEST(Picture, RefusesAGifWhoseCodesStartNarrowerOrWiderThanAnyPixel) {
  using namespace std::literals;
  // A 2 x 2 frame of four pixels of colour 0, with its codes started at the size given.
  const auto gif = [](std::uint8_t code_size) {
    return ByteWriter()
        .text("GIF87a\x02\x00\x02\x00\x80\x00\x00"sv)
        .text("\x00\x00\x00\xFF\xFF\xFF"sv)
        .text(",")
        .u32_le(0)
        .u16_le(2)
        .u16_le(2)
        .u8(0)
        .u8(code_size)
        .text("\x02\x44\x01\x00;"sv)
        .take();
  };
  // The same bytes decode with a size of 2, so the refusals below are due to the size alone.
  EXPECT_EQ(must(decode_picture(gif(2))).rgba.size(), 2u * 2u * 4u);
  for (const std::uint8_t size : {0, 1, 9, 12}) {
    EXPECT_EQ(error_of(decode_picture(gif(size))),
              fmt::format("the GIF's first frame has a code size of {}, outside 2 to 8", size));
  }
}

// The resizer checks the sums of its own weights, and some shapes' sums were off by more than it allowed: a
// picture of 320 x 47 stopped the program. The sums are set right after the check.
TEST(Picture, ShrinksEveryShapeWithoutStopping) {
  // 2000 x 3 takes both steps of the shrink: the scale of 0.0035 gives blocks of 142, so 15 x 1,
  // which is then filtered to 7 x 1, the height having been kept from rounding to 0.
  for (const auto& [width, height, longest_side] : {std::tuple{320, 47, 256}, {47, 320, 256}, {2000, 3, 7}}) {
    const Picture shrunk =
        shrunk_to_fit({width, height, Bytes(std::size_t(width) * height * 4, 77)}, longest_side);
    EXPECT_EQ(std::max(shrunk.width, shrunk.height), longest_side) << width << " x " << height;
    // An even picture stays even only if the weights of each pixel add up to one.
    EXPECT_EQ(shrunk.rgba, Bytes(shrunk.rgba.size(), 77)) << width << " x " << height;
  }
}

// Shrunk far, a clear pixel lends its neighbours none of its colour.
TEST(Picture, ShrinksFarWeighingEachColourByItsAlpha) {
  Picture stripes{400, 300, Bytes(400 * 300 * 4)};
  for (std::size_t i = 0; i < stripes.rgba.size(); i += 4) {
    const bool red = i / 4 % 2 == 0;
    // The clear pixels are green, so any colour they lend shows in a channel that should be 0.
    stripes.rgba[i + (red ? 0 : 1)] = 255;
    stripes.rgba[i + 3] = red ? 255 : 0;
  }
  // The scale of 0.1 averages blocks of 5 x 5 first. Their rows hold three red pixels or two, for
  // an alpha of 153 or 102, and the filter then halves the picture and brings these to about 127.
  const Picture shrunk = shrunk_to_fit(std::move(stripes), 40);
  EXPECT_EQ(std::pair(shrunk.width, shrunk.height), std::pair(40, 30));
  for (std::size_t i = 0; i < shrunk.rgba.size(); i += 4) {
    const std::vector<int> pixel(shrunk.rgba.begin() + i, shrunk.rgba.begin() + i + 4);
    ASSERT_THAT(pixel, ElementsAre(255, 0, 0, testing::AllOf(testing::Ge(110), testing::Le(145)))) << i / 4;
  }
}

TEST(Picture, ShrinksInShapeAndEncodes) {
  const auto small = shrunk_to_fit({400, 100, Bytes(400 * 100 * 4, 200)}, 40);
  EXPECT_EQ(std::pair(small.width, small.height), std::pair(40, 10));
  EXPECT_EQ(must(decode_picture(must(encode_png(small)))).rgba, Bytes(40 * 10 * 4, 200));
  // JPEG is lossy and keeps no alpha. The colour must come through unblended: 200 at this alpha
  // over black would be about 157.
  EXPECT_NEAR(must(decode_picture(must(encode_jpeg(small, 90)))).rgba[0], 200, 2);
}

}  // namespace
}  // namespace zov::media
