// A file written through a buffer of its own, so that a recording makes few system calls and sees a full
// disk at the write that ran into it.
#pragma once

#include "zov_base/file.h"

namespace zov::record {

class BufferedFile {
 public:
  static constexpr std::size_t buffer_size = 8192;

  // Creates the missing parent folders and the file, which must not exist yet: a recording never replaces
  // another. The error reads "PATH: the system's text".
  static Result<BufferedFile> create(std::string_view path);

  Result<> write(ByteSpan bytes);
  Result<> flush();
  // Flushes first.
  Result<> seek(std::uint64_t position);
  Result<std::uint64_t> size();
  Result<> close();

 private:
  explicit BufferedFile(File file);

  File file_;
  Bytes buffer_;
};

}  // namespace zov::record
