/*
 * Builds the errors of the NCN readers, pairing a message for people with a Kind that code can
 * branch on; only io also carries over the code of its cause.
 */
#include "zov_ncnparser/error.h"

namespace zov::ncn {

NcnError NcnError::io(std::string_view path, const Error& cause) {
  return {{fmt::format("{}: {}", path, cause.message), cause.code}, Kind::io};
}

// The path may be empty, as when parse_midi has bytes alone; read_midi_file then makes the error
// anew with its path.
NcnError NcnError::midi(std::string_view problem, std::string_view path) {
  return {{fmt::format("{}{}invalid MIDI: {}", path, path.empty() ? "" : ": ", problem)}, Kind::midi};
}

NcnError NcnError::no_folders(std::string_view folder) {
  return {{fmt::format("{}: no Song/Lyrics/Cursor folders", folder)}, Kind::no_folders};
}

NcnError NcnError::song_not_found(std::string_view name) {
  return {{fmt::format("song {} not found", name)}, Kind::song_not_found};
}

NcnError NcnError::missing_file(std::string_view song, std::string_view file_kind) {
  return {{fmt::format("song {} has no {} file", song, file_kind)}, Kind::missing_file};
}

// Names the limit, since read_lyrics_file stops one byte past it and does not learn the full size.
NcnError NcnError::too_large(std::string_view path, std::string_view file_kind, std::uint64_t largest) {
  return {
      {fmt::format("{}: a {} file of more than {} bytes, far beyond any song's", path, file_kind, largest)},
      Kind::too_large};
}

}  // namespace zov::ncn
