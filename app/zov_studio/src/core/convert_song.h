// One NCN song, found in the folder's index, made into a song document.
#pragma once

#include "zov_ncnparser/ncn_index.h"
#include "zov_song/song_doc.h"

namespace zov::studio {

// The MIDI file is read twice: parsed for its timing, and as bytes, which the song stores unchanged.
Result<song::SongDoc, song::SongFileError> convert_ncn_song(const ncn::NcnIndex& index,
                                                            std::string_view name);

}  // namespace zov::studio
