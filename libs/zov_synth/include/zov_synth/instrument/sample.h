// Decoded audio as instruments hold it: contiguous, shared between regions and never changed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace zov::synth {

enum class SampleFormat : std::uint8_t { int16, float32 };

inline constexpr float int16_scale = 1.0f / 32768.0f;

// The span that `format` names holds the values, channels interleaved; the other one is empty.
struct SampleData {
  SampleFormat format = SampleFormat::int16;
  std::size_t channels = 1;  // 1 or 2
  std::size_t frames = 0;
  std::span<const std::int16_t> int16;
  std::span<const float> float32;
  std::shared_ptr<const void> storage;  // what the spans point into

  std::uint64_t size_in_bytes() const { return int16.size_bytes() + float32.size_bytes(); }
};

using SharedSample = std::shared_ptr<const SampleData>;

SharedSample make_sample(std::vector<std::int16_t> values, std::size_t channels = 1);
SharedSample make_sample(std::vector<float> values, std::size_t channels = 1);

// Frames `start` up to but not including `end`.
struct SampleLoop {
  std::uint64_t start = 0;
  std::uint64_t end = 0;

  bool operator==(const SampleLoop&) const = default;
};

struct SampleFrame {
  float left = 0;
  float right = 0;
};

// What a voice may read of a sample during one block.
struct SampleCursor {
  const SampleData* data = nullptr;
  std::int64_t first = 0;
  std::int64_t last = 0;  // at least `first`
  bool looping = false;
  std::int64_t loop_end = 0;
  std::int64_t loop_length = 0;
};

// Any index is safe: one past the loop wraps back once, and the rest is held inside first..last.
inline SampleFrame sample_at(const SampleCursor& cursor, std::int64_t index) {
  if (cursor.looping && index >= cursor.loop_end) index -= cursor.loop_length;
  const auto& data = *cursor.data;
  const auto left = static_cast<std::size_t>(std::clamp(index, cursor.first, cursor.last)) * data.channels;
  const auto right = left + data.channels - 1;
  if (data.format == SampleFormat::float32) return {data.float32[left], data.float32[right]};
  return {data.int16[left] * int16_scale, data.int16[right] * int16_scale};
}

}  // namespace zov::synth
