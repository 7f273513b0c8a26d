// Reads one of a song's three files whole, with its path in the error.
#pragma once

#include "zov_base/file.h"
#include "zov_ncnparser/error.h"

namespace zov::ncn {

inline Result<Bytes, NcnError> read_ncn_file(std::string_view path) {
  return read_file(path).map_error([&](const Error& cause) { return NcnError::io(path, cause); });
}

}  // namespace zov::ncn
