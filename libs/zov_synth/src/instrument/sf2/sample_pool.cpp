#include "instrument/sf2/sample_pool.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "instrument/int16.h"
#include "zov_base/thread.h"
#include "zov_media/vorbis.h"
#include "zov_platform/memory.h"

namespace zov::synth::sf2 {
namespace {

static_assert(std::endian::native == std::endian::little, "16-bit samples are played as they are stored");

constexpr std::size_t word_size = sizeof(std::int16_t);
constexpr std::size_t most_decoder_threads = 8;
// The compressed samples of real banks decode to a few words for each byte of the sample chunk (MuseScore's
// General, 2.7). Silence packs far tighter, and headers may name one stream many times over, each decoded
// anew: a bank of a few megabytes could ask for more memory than any machine has.
constexpr std::size_t decoded_words_per_byte = 64;
constexpr std::size_t words_of_any_bank = 65536;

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

// Empty when the header points outside the sample data.
ByteSpan stored_bytes(const SampleHeader& header, ByteSpan data) {
  const auto unit = header.is_compressed() ? 1 : word_size;
  if (header.start >= header.end || header.end * unit > data.size()) return {};
  return data.subspan(header.start * unit, (header.end - header.start) * unit);
}

// A guess for a compressed sample, which sizes the pool before anything is decoded; exact for the others.
std::size_t expected_frames(const SampleHeader& header, ByteSpan data) {
  const auto bytes = stored_bytes(header, data);
  return header.is_compressed() ? media::VorbisDecoder::stated_frames(bytes) : bytes.size() / word_size;
}

// The samples of one worker's headers, one after another: first in its room of the pool, which the
// expected lengths measured out, then, where the streams decode longer, in a spill of its own.
class Share {
 public:
  explicit Share(std::span<std::int16_t> room) : room_(room) {}

  void append(std::span<const float> values) {
    const auto fits = std::min(values.size(), room_.size() - used_);
    convert_to_int16(values.first(fits), room_.subspan(used_, fits));
    used_ += fits;
    const auto rest = values.subspan(fits);
    spill_.resize(spill_.size() + rest.size());
    convert_to_int16(rest, std::span(spill_).last(rest.size()));
  }

  // 16-bit words as stored, at any alignment.
  void append(ByteSpan words) {
    const auto count = words.size() / word_size;
    const auto fits = std::min(count, room_.size() - used_);
    // An empty room or spill may have no storage at all, which memcpy must not be given even for nothing.
    if (fits > 0) std::memcpy(room_.data() + used_, words.data(), fits * word_size);
    used_ += fits;
    if (count == fits) return;
    spill_.resize(spill_.size() + count - fits);
    std::memcpy(spill_.data() + spill_.size() - (count - fits), words.data() + fits * word_size,
                (count - fits) * word_size);
  }

  std::size_t size() const { return used_ + spill_.size(); }
  std::span<std::int16_t> room() const { return room_; }
  // Whether the samples lie in the room, and fill it.
  bool fills_room() const { return used_ == room_.size() && spill_.empty(); }

  std::span<std::int16_t> copy_to(std::span<std::int16_t> out) const {
    std::ranges::copy(room_.first(used_), out.begin());
    std::ranges::copy(spill_, out.begin() + static_cast<std::ptrdiff_t>(used_));
    return out.subspan(size());
  }

 private:
  std::span<std::int16_t> room_;
  std::size_t used_ = 0;
  std::vector<std::int16_t> spill_;
};

// Unlike a vector, calloc leaves the pages for the decoding threads to touch.
std::shared_ptr<void> allocate_words(std::size_t count) {
  return {std::calloc(count + 1, word_size), [](void* p) { std::free(p); }};
}

// The runs are equal in headers, not in samples, so the threads with the longer ones are still decoding
// when the calling thread is done with its own. It meets their pages first, from the far end of each room
// towards its writer, so that the two seldom wait on the same page.
void map_rooms_ahead(const std::vector<Share>& shares) {
  constexpr std::size_t piece = std::size_t{1} << 20;  // words
  std::vector<std::span<std::int16_t>> rooms;
  for (std::size_t k = 1; k < shares.size(); ++k) rooms.push_back(shares[k].room());
  std::ranges::sort(rooms, std::greater{}, [](std::span<std::int16_t> room) { return room.size(); });
  for (auto room : rooms) {
    while (!room.empty()) {
      const auto part = room.last(std::min(piece, room.size()));
      platform::map_ahead(part.data(), part.size_bytes());
      room = room.first(room.size() - part.size());
    }
  }
}

// Each thread decodes a run of consecutive headers, so that neighbouring samples, often the layers of one
// instrument, are decoded together. The calling thread takes the first run, and any that could not be
// started on a thread of its own.
// Stops each run once the runs together have made more than `most_words`, and tells whether they did.
bool decode_in_runs(ByteSpan data, const std::vector<SampleHeader>& headers, std::span<std::size_t> lengths,
                    std::vector<Share>& shares, std::size_t run, std::size_t most_words) {
  std::atomic<std::size_t> made = 0;
  const auto decode_run = [&](std::size_t k) {
    media::VorbisDecoder decoder;
    auto& share = shares[k];
    for (auto i = k * run; i < std::min(headers.size(), (k + 1) * run) && made <= most_words; ++i) {
      const auto before = share.size();
      const auto bytes = stored_bytes(headers[i], data);
      if (!headers[i].is_compressed()) {
        share.append(bytes);
      } else if (!bytes.empty()) {
        decoder.decode(
            bytes, [&](std::span<const float> values) { share.append(values); },
            most_words - std::min<std::size_t>(made, most_words));
      }
      lengths[i] = share.size() - before;
      made += lengths[i];
    }
  };
  std::vector<std::jthread> threads;
  std::vector<std::size_t> left;
  for (std::size_t k = 1; k < shares.size(); ++k) {
    if (auto thread = start_thread("sf3-decode", [&decode_run, k] { decode_run(k); })) {
      threads.push_back(std::move(*thread));
    } else {
      left.push_back(k);
    }
  }
  decode_run(0);
  for (const auto k : left) decode_run(k);
  if (!threads.empty()) map_rooms_ahead(shares);
  threads.clear();
  return made <= most_words;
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

// The most frames that the samples of a bank may decode to, however many headers share one stream.
std::size_t most_decoded_words(ByteSpan data) {
  return words_of_any_bank + decoded_words_per_byte * data.size();
}

tl::unexpected<Error> too_many_words(std::size_t most_words) {
  return fail("the samples decode to more than {} frames, {} for each byte of them", most_words,
              decoded_words_per_byte);
}

}  // namespace

std::vector<std::size_t> planned_lengths(ByteSpan data, const std::vector<SampleHeader>& headers) {
  std::vector<std::size_t> planned(headers.size());
  auto left = most_decoded_words(data);
  for (std::size_t i = 0; i < headers.size(); ++i) {
    planned[i] = std::min(expected_frames(headers[i], data), left);
    left -= planned[i];
  }
  return planned;
}

namespace {

// Every stream is decoded whole and keeps all that it gave. The lengths that the streams state only measure
// out the pool beforehand, so that a sound bank whose streams tell the truth is decoded straight into place.
Result<SharedSample> convert_samples(ByteSpan data, std::vector<SampleHeader>& headers) {
  auto expected = planned_lengths(data, headers);
  auto expected_total = std::accumulate(expected.begin(), expected.end(), std::size_t{0});
  auto storage = allocate_words(expected_total);
  if (!storage) {
    std::ranges::fill(expected, 0);
    expected_total = 0;
    storage = allocate_words(0);
  }
  if (!storage) return fail(std::make_error_code(std::errc::not_enough_memory));

  const auto processors = usable_processors();
  const std::size_t threads = processors == 0 ? 2 : std::min(processors, most_decoder_threads);
  const auto run = std::max<std::size_t>(1, (headers.size() + threads - 1) / threads);
  std::vector<Share> shares;
  std::span room(static_cast<std::int16_t*>(storage.get()), expected_total);
  for (std::size_t first = 0; first < headers.size(); first += run) {
    const auto last = std::min(headers.size(), first + run);
    const auto size = std::accumulate(expected.begin() + first, expected.begin() + last, std::size_t{0});
    shares.emplace_back(room.first(size));
    room = room.subspan(size);
  }
  std::vector<std::size_t> lengths(headers.size());
  const auto most_words = most_decoded_words(data);
  if (!decode_in_runs(data, headers, lengths, shares, run, most_words)) return too_many_words(most_words);

  const auto total = std::accumulate(lengths.begin(), lengths.end(), std::size_t{0});
  if (!std::ranges::all_of(shares, &Share::fills_room)) {
    auto exact = allocate_words(total);
    if (!exact) return fail(std::make_error_code(std::errc::not_enough_memory));
    std::span out(static_cast<std::int16_t*>(exact.get()), total);
    for (const auto& share : shares) out = share.copy_to(out);
    storage = std::move(exact);
  }
  std::uint64_t position = 0;
  for (std::size_t i = 0; i < headers.size(); ++i) {
    move_to(headers[i], position, lengths[i]);
    position += lengths[i];
  }
  return pool_of(std::span(static_cast<const std::int16_t*>(storage.get()), total), storage);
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

Result<SharedSample> measure_sample_pool(Tables& tables) {
  std::uint64_t frames = tables.words.size() / word_size;
  if (std::ranges::any_of(tables.samples, &SampleHeader::is_compressed)) {
    frames = 0;
    for (auto& header : tables.samples) {
      const auto length = expected_frames(header, tables.words);
      move_to(header, frames, length);
      frames += length;
    }
    // The lengths that the streams state stand for what they decode to: a bank that the player would refuse
    // for decoding to too much is refused here by the same measure.
    if (const auto most_words = most_decoded_words(tables.words); frames > most_words) {
      return too_many_words(most_words);
    }
  }
  return std::make_shared<const SampleData>(SampleData{.frames = frames});
}

}  // namespace zov::synth::sf2
