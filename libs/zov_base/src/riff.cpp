#include "zov_base/riff.h"

#include <algorithm>

#include "zov_base/byte_reader.h"

namespace zov::riff {
namespace {

constexpr std::size_t form_offset = 8;
constexpr std::size_t file_header_size = 12;

Result<Chunk> read_chunk(ByteReader& in) {
  const auto id = ZOV_TRY(in.tag());
  const std::size_t size = ZOV_TRY(in.u32_le());
  const auto data = in.bytes_up_to(size);
  // An odd chunk is padded, but SoundFont 3 writers leave that out between their lists.
  if (!in.next_is("LIST")) in.bytes_up_to(size % 2);
  return Chunk{.id = id, .data = data};
}

}  // namespace

bool has_form(ByteSpan file, std::string_view form) {
  const auto text = text_of(file);
  return text.size() >= file_header_size && text.starts_with("RIFF") &&
         text.substr(form_offset).starts_with(form);
}

std::vector<Chunk> chunks(ByteSpan list) {
  std::vector<Chunk> found;
  ByteReader in(list);
  while (const auto chunk = read_chunk(in)) found.push_back(*chunk);
  return found;
}

std::vector<Chunk> file_chunks(ByteSpan file) {
  return chunks(file.subspan(std::min(file_header_size, file.size())));
}

ByteSpan unwrapped(ByteSpan file, std::string_view form) {
  if (!has_form(file, form)) return file;
  const auto all = file_chunks(file);
  const auto data = std::ranges::find(all, "data", &Chunk::id);
  return data == all.end() ? file : data->data;
}

}  // namespace zov::riff
