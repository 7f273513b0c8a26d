#include "zov_base/riff.h"

#include <algorithm>

namespace zov::riff {
namespace {

constexpr std::size_t form_offset = 8;
constexpr std::size_t file_header_size = 12;
constexpr std::size_t chunk_head_size = 8;  // its id and its size

Result<Chunk> read_chunk(ByteReader& in) {
  const auto id = ZOV_TRY(in.tag());
  const std::size_t size = ZOV_TRY(in.u32_le());
  const auto data = in.bytes_up_to(size);
  // An odd chunk is padded, but SoundFont 3 writers leave that out between their lists.
  if (!in.next_is("LIST")) in.bytes_up_to(size % 2);
  return Chunk{.id = id, .data = data};
}

}  // namespace

Chunks::Iterator& Chunks::Iterator::operator++() {
  chunk_.reset();
  // Fewer bytes left than a chunk's head is the end, not a failure.
  if (in_.remaining() < chunk_head_size) return *this;
  if (auto chunk = read_chunk(in_)) chunk_ = *chunk;
  return *this;
}

bool has_form(ByteSpan file, std::string_view form) {
  const auto text = text_of(file);
  return text.size() >= file_header_size && text.starts_with("RIFF") &&
         text.substr(form_offset).starts_with(form);
}

Chunks chunks(ByteSpan list) {
  return Chunks(list);
}

Chunks file_chunks(ByteSpan file) {
  return Chunks(file.subspan(std::min(file_header_size, file.size())));
}

std::optional<Chunk> find(ByteSpan list, std::string_view id) {
  for (const auto& chunk : chunks(list)) {
    if (chunk.id == id) return chunk;
  }
  return std::nullopt;
}

ByteSpan unwrapped(ByteSpan file, std::string_view form) {
  if (!has_form(file, form)) return file;
  const auto data = find(file.subspan(file_header_size), "data");
  return data ? data->data : file;
}

}  // namespace zov::riff
