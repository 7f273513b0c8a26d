#include "instrument/sf2/sample_pool.h"

#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "instrument/sf2/vorbis.h"
#include "zov_base/thread.h"

namespace zov::synth::sf2 {
namespace {

static_assert(std::endian::native == std::endian::little, "16-bit samples are played as they are stored");

constexpr std::size_t word_size = sizeof(std::int16_t);
constexpr unsigned most_decoder_threads = 8;

SharedSample pool_of(std::span<const std::int16_t> words, std::shared_ptr<const void> storage) {
  return std::make_shared<const SampleData>(
      SampleData{.frames = words.size(), .int16 = words, .storage = std::move(storage)});
}

bool is_aligned(ByteSpan bytes) {
  return reinterpret_cast<std::uintptr_t>(bytes.data()) % word_size == 0;
}

std::span<const std::int16_t> words_in_place(ByteSpan bytes) {
  return {reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / word_size};
}

SharedSample pool_of_24_bits(std::span<const std::int16_t> words, ByteSpan low_bytes) {
  std::vector<float> values(words.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<float>(words[i] * 256 + low_bytes[i]) * 0x1p-23f;
  }
  return make_sample(std::move(values));
}

// Samples differ widely in length, so each thread takes the next one when it is free. The calling thread
// works too, which finishes the job even when no other can be started.
void for_each_in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  const auto take_turns = [&] {
    for (auto index = next++; index < count; index = next++) work(index);
  };
  const auto processors = std::thread::hardware_concurrency();
  const auto threads = processors == 0 ? 2 : std::min(processors, most_decoder_threads);
  std::vector<Result<std::jthread>> others;
  for (unsigned i = 1; i < threads; ++i) others.push_back(start_thread("sf3-decode", take_turns));
  take_turns();
}

// Empty when the header points outside the sample data.
ByteSpan stored_bytes(const SampleHeader& header, ByteSpan data) {
  const auto unit = header.is_compressed() ? 1 : word_size;
  if (header.start >= header.end || header.end * unit > data.size()) return {};
  return data.subspan(header.start * unit, (header.end - header.start) * unit);
}

std::size_t frame_count(const SampleHeader& header, ByteSpan data) {
  const auto bytes = stored_bytes(header, data);
  return header.is_compressed() ? vorbis_length(bytes) : bytes.size() / word_size;
}

// Tells how many frames it wrote, which for a damaged stream is fewer than were promised.
std::size_t unpack(const SampleHeader& header, ByteSpan data, std::span<std::int16_t> out) {
  if (out.empty()) return 0;
  const auto bytes = stored_bytes(header, data);
  if (header.is_compressed()) return decode_vorbis(bytes, out);
  std::memcpy(out.data(), bytes.data(), out.size_bytes());
  return out.size();
}

void move_to(SampleHeader& header, std::uint64_t position, std::uint64_t frames) {
  // The loop of a compressed sample already counts from the sample's own start.
  const auto origin = header.is_compressed() ? 0 : header.start;
  for (auto* point : {&header.loop_start, &header.loop_end}) {
    *point = position + std::min(*point - std::min(*point, origin), frames);
  }
  header.start = position;
  header.end = position + frames;
}

// Asks every stream for its length first, so that each can be decoded straight into its place.
Result<SharedSample> convert_samples(ByteSpan data, std::vector<SampleHeader>& headers) {
  std::vector<std::size_t> lengths(headers.size());
  for_each_in_parallel(headers.size(), [&](std::size_t i) { lengths[i] = frame_count(headers[i], data); });
  std::vector<std::size_t> positions(headers.size());
  std::exclusive_scan(lengths.begin(), lengths.end(), positions.begin(), std::size_t{0});
  const auto total = positions.back() + lengths.back();

  // Unlike a vector, calloc leaves the pages for the decoding threads to touch.
  const std::shared_ptr<void> storage(std::calloc(total + 1, word_size), [](void* p) { std::free(p); });
  if (!storage) return fail(std::make_error_code(std::errc::not_enough_memory));
  const std::span pool(static_cast<std::int16_t*>(storage.get()), total);
  for_each_in_parallel(headers.size(), [&](std::size_t i) {
    move_to(headers[i], positions[i], unpack(headers[i], data, pool.subspan(positions[i], lengths[i])));
  });
  return pool_of(pool, storage);
}

}  // namespace

Result<SharedSample> make_sample_pool(const std::shared_ptr<const Bytes>& file, Tables& tables) {
  if (std::ranges::any_of(tables.samples, &SampleHeader::is_compressed)) {
    return convert_samples(tables.words, tables.samples);
  }
  // Only a file that lacks its padding has the words at an odd offset.
  const auto storage =
      is_aligned(tables.words) ? file : std::make_shared<const Bytes>(to_bytes(tables.words));
  const auto words = words_in_place(storage == file ? tables.words : *storage);
  if (tables.low_bytes.size() >= words.size()) return pool_of_24_bits(words, tables.low_bytes);
  return pool_of(words, storage);
}

}  // namespace zov::synth::sf2
