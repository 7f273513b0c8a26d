/*
 * Builds the errors of song files, pairing a readable message with a kind that callers can branch
 * on. Errors that wrap a cause keep its code as well, while an invalid file or a too new version
 * has no cause to take one from.
 */
#include "zov_song/song_file_error.h"

#include "files/container.h"

namespace zov::song {

SongFileError SongFileError::io(std::string_view path, const Error& cause) {
  return {{fmt::format("{}: {}", path, cause.message), cause.code}, Kind::io};
}

SongFileError SongFileError::invalid(std::string_view problem) {
  return {{fmt::format("not a valid .zov file: {}", problem)}, Kind::invalid};
}

SongFileError SongFileError::version(std::uint16_t found) {
  return {{fmt::format(".zov version {} is newer than this program ({})", found, container_version)},
          Kind::version};
}

SongFileError SongFileError::backing(const Error& cause) {
  return {{"backing track: " + cause.message, cause.code}, Kind::backing};
}

SongFileError SongFileError::ncn(const Error& cause) {
  return {{"NCN: " + cause.message, cause.code}, Kind::ncn};
}

}  // namespace zov::song
