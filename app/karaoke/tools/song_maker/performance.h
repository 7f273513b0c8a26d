// Plays a sheet into MIDI, timed lyrics and chord marks. Whole numbers only, so every build gets the same
// bytes.
#pragma once

#include "sheet.h"
#include "zov_song/song_doc.h"

namespace zov::song_maker {

Result<song::SongDoc> perform(const Sheet& sheet);

}  // namespace zov::song_maker
