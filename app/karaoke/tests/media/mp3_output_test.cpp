#include "media/mp3_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "zov_synth/device/audio_backend.h"

namespace zov::player {
namespace {

using namespace synth::audio;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A default output of any layout and format, whose callback the test calls by hand.
class HandDevice : public AudioBackend {
 public:
  explicit HandDevice(StreamConfig config) : config_(config) {}

  std::unique_ptr<StreamCallback> callback;

  Result<std::vector<Device>> devices(Direction direction) override {
    if (direction != Direction::output) return std::vector<Device>{};
    return std::vector<Device>{
        {.name = "Hand", .host = "Test", .is_default = true, .default_config = config_}};
  }
  Result<std::unique_ptr<BackendStream>> build(const Device&, const StreamConfig&, BufferRequest,
                                               std::unique_ptr<StreamCallback> given) override {
    struct Stream : BackendStream {
      Result<> start() override { return {}; }
      std::uint32_t buffer_frames() const override { return 64; }
    };
    callback = std::move(given);
    return std::make_unique<Stream>();
  }

 private:
  StreamConfig config_;
};

// The samples of a device buffer as numbers of its own format.
std::vector<double> samples_of(SampleFormat format, std::span<const std::byte> bytes) {
  const auto read = [&]<class T>(T) {
    std::vector<double> values(bytes.size() / sizeof(T));
    for (std::size_t i = 0; i < values.size(); ++i) {
      T value;
      std::memcpy(&value, bytes.data() + i * sizeof(T), sizeof(T));
      values[i] = static_cast<double>(value);
    }
    return values;
  };
  switch (format) {
    case SampleFormat::i16: return read(std::int16_t{});
    case SampleFormat::u16: return read(std::uint16_t{});
    case SampleFormat::i32: return read(std::int32_t{});
    case SampleFormat::f64: return read(double{});
    default: return read(float{});
  }
}

std::size_t sample_size(SampleFormat format) {
  return format == SampleFormat::f64 ? 8 : format == SampleFormat::i16 || format == SampleFormat::u16 ? 2 : 4;
}

// Three stereo frames at the device's own rate, then the end of the track; the volume halves them, the
// flat equaliser leaves them.
std::unique_ptr<Mp3Source> three_frames() {
  const auto pipe = std::make_shared<BlockPipe>();
  pipe->full.try_push(std::make_unique<AudioChunk>(AudioChunk{{0.5f, -0.25f, 2.0f, -2.0f, nan, 0.25f}, 2}));
  pipe->finished = true;
  return std::make_unique<Mp3Source>(pipe, 1.0, 0, 48000);
}

// Left and right go to the first two channels, or their mean to a single one; further channels are
// silent, which unsigned 16-bit samples say with 32768. Integers truncate and saturate, not-a-number is
// silence, and the meters see the frames as the volume left them.
TEST(Mp3Output, FillsEveryLayoutAndFormatOfTheDevice) {
  constexpr double top16 = 32767, low16 = -32768, top32 = 2147483647, low32 = -2147483648.0;
  struct Case {
    SampleFormat format;
    std::uint16_t channels;
    std::vector<double> frames;  // the three frames and one after the end
  };
  const Case cases[] = {
      {SampleFormat::f32, 2, {0.25, -0.125, 1, -1, nan, 0.125, 0, 0}},
      {SampleFormat::f32, 1, {0.0625, 0, nan, 0}},
      {SampleFormat::f64, 3, {0.25, -0.125, 0, 1, -1, 0, nan, 0.125, 0, 0, 0, 0}},
      {SampleFormat::i16, 2, {8192, -4096, top16, low16, 0, 4096, 0, 0}},
      {SampleFormat::i32, 2, {536870912, -268435456, top32, low32, 0, 268435456, 0, 0}},
      {SampleFormat::u16,
       4,
       {40960, 28672, 32768, 32768, 65535, 0, 32768, 32768, 32768, 36864, 32768, 32768, 32768, 32768, 32768,
        32768}},
      // More channels than any layout names: the music still goes to the first two.
      {SampleFormat::f32, 18,
       [] {
         std::vector<double> frames(4 * 18, 0.0);
         frames[0] = 0.25, frames[1] = -0.125, frames[18] = 1, frames[19] = -1, frames[36] = nan,
         frames[37] = 0.125;
         return frames;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << format_name(c.format) << ", " << c.channels << " channels");
    HandDevice device({.rate = 48000, .channels = c.channels, .format = c.format});
    auto output = Mp3Output::open(device, std::make_shared<Mp3EqSettings>());
    ASSERT_TRUE(output) << output.error().message;
    (*output)->shared().volume = 0.5f;
    (*output)->install(three_frames());
    // A cut frame at the end of the buffer gets what fits of a silent one.
    std::vector<std::byte> buffer((c.frames.size() + 1) * sample_size(c.format));
    device.callback->process(buffer);
    const auto played = samples_of(c.format, buffer);
    ASSERT_EQ(played.size(), c.frames.size() + 1);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      if (std::isnan(c.frames[i])) {
        EXPECT_TRUE(std::isnan(played[i])) << i;
      } else {
        EXPECT_EQ(played[i], c.frames[i]) << i;
      }
    }
    EXPECT_EQ(played.back(), c.format == SampleFormat::u16 ? 32768 : 0);
    EXPECT_EQ((*output)->take_peaks(), std::make_pair(1.0f, 1.0f));
    EXPECT_EQ((*output)->take_peaks(), std::make_pair(0.0f, 0.0f));
  }
}

TEST(Mp3Output, RefusesADeviceFormatItCannotWriteByTheLayersName) {
  for (const auto& [format, name] :
       {std::pair{SampleFormat::i24, "I24"}, std::pair{SampleFormat::u8, "U8"}}) {
    HandDevice device({.rate = 48000, .channels = 2, .format = format});
    const auto output = Mp3Output::open(device, std::make_shared<Mp3EqSettings>());
    ASSERT_FALSE(output);
    EXPECT_EQ(output.error().message, std::string("รูปแบบเสียงที่ไม่รองรับ: ") + name);
  }
}

}  // namespace
}  // namespace zov::player
