// Why the catalogue or one of its songs could not be read or written.
#pragma once

#include <string>
#include <string_view>

#include "zov_base/result.h"

namespace zov::songdb {

// An `Error` that also tells its kind, so a caller that only shows the message can pass it on as one.
struct SongDbError : Error {
  enum class Kind {
    io,
    json,          // a legacy library file is not what it should be
    sqlite,        // the catalogue file is damaged, unreadable or no database
    locked,        // someone else holds the catalogue file; nothing is wrong with it
    unwritable,    // the disk is full or read-only; nothing is wrong with the file either
    newer_schema,  // the file was left untouched
    message,       // a song's reader refused it
  };

  Kind kind = Kind::message;
};

template <class T = void>
using DbResult = Result<T, SongDbError>;

// Fails with "SUBJECT: REASON", where the subject is a path or a song's code.
[[nodiscard]] tl::unexpected<SongDbError> fail_on(std::string_view subject, SongDbError::Kind kind,
                                                  std::string_view reason);

}  // namespace zov::songdb
