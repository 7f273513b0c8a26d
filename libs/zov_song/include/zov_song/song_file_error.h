// What can go wrong when a .zov song is read, written or converted.
#pragma once

#include <cstdint>
#include <string_view>

#include "zov_base/result.h"

namespace zov::song {

// An `Error` that also tells its kind, so a caller that only shows the message can pass it on as one.
struct SongFileError : Error {
  enum class Kind { io, invalid, version, backing, ncn };
  Kind kind = Kind::io;

  static SongFileError io(std::string_view path, const Error& cause);
  static SongFileError invalid(std::string_view problem);
  static SongFileError version(std::uint16_t found);
  static SongFileError backing(const Error& cause);
  static SongFileError ncn(const Error& cause);
};

}  // namespace zov::song
