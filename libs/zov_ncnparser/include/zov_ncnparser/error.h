// What can go wrong when an NCN song is looked up or read.
#pragma once

#include <cstdint>
#include <string_view>

#include "zov_base/result.h"

namespace zov::ncn {

// An `Error` that also tells its kind, so a caller that only shows the message can pass it on as one.
struct NcnError : Error {
  enum class Kind { io, midi, no_folders, song_not_found, missing_file, too_large };
  Kind kind = Kind::io;

  static NcnError io(std::string_view path, const Error& cause);
  static NcnError midi(std::string_view problem, std::string_view path = {});
  static NcnError no_folders(std::string_view folder);
  static NcnError song_not_found(std::string_view name);
  static NcnError missing_file(std::string_view song, std::string_view file_kind);
  static NcnError too_large(std::string_view path, std::string_view file_kind, std::uint64_t largest);
};

}  // namespace zov::ncn
