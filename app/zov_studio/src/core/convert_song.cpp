/*
 * Loads a named song through the index and joins it with its raw MIDI bytes, keeping parse errors
 * and read errors apart.
 */
#include "core/convert_song.h"

#include "zov_base/file.h"

namespace zov::studio {

Result<song::SongDoc, song::SongFileError> convert_ncn_song(const ncn::NcnIndex& index,
                                                            std::string_view name) {
  auto song = ncn::load_ncn_song(index, name);
  if (!song) return fail_with(song::SongFileError::ncn(song.error()));
  // Both dereferences rely on the load above having succeeded for this name.
  const std::string& midi_path = *index.find(name)->midi;
  auto midi = read_file(midi_path);
  if (!midi) return fail_with(song::SongFileError::io(midi_path, midi.error()));
  return song::SongDoc::from_ncn(*song, std::move(*midi));
}

}  // namespace zov::studio
