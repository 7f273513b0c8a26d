// The chunks of a RIFF file: WAV, SoundFont, wrapped MIDI.
#pragma once

#include <iterator>
#include <optional>

#include "zov_base/byte_reader.h"

namespace zov::riff {

struct Chunk {
  std::string_view id;
  ByteSpan data;
};

// The chunks of a list in order, each read only when the walk reaches it, so that a damaged list of
// millions of empty chunks costs no memory. One that runs past the end is cut there.
class Chunks {
 public:
  class Iterator {
   public:
    using value_type = Chunk;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(ByteSpan list) : in_(list) { ++*this; }

    const Chunk& operator*() const { return *chunk_; }
    const Chunk* operator->() const { return &*chunk_; }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !chunk_; }

   private:
    ByteReader in_{ByteSpan{}};
    std::optional<Chunk> chunk_;
  };

  explicit Chunks(ByteSpan list) : list_(list) {}

  Iterator begin() const { return Iterator(list_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  ByteSpan list_;
};

// Whether the bytes begin with "RIFF", a size (which real files often get wrong) and `form`.
bool has_form(ByteSpan file, std::string_view form);
Chunks chunks(ByteSpan list);
// The top-level chunks of a file for which `has_form` holds.
Chunks file_chunks(ByteSpan file);
// The first chunk of the list with this id.
std::optional<Chunk> find(ByteSpan list, std::string_view id);
// The first "data" chunk of a file of this form. Any other file stays as it is.
ByteSpan unwrapped(ByteSpan file, std::string_view form);

}  // namespace zov::riff
