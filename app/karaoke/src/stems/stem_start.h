// The stems' share in a song's start.
#pragma once

#include "stems/stems.h"
#include "zov_song/song_doc.h"

namespace zov::player {

class App;

using PreloadedStems = std::optional<Result<LoadedStems>>;

bool is_stem_song(const song::SongDoc& doc);

// Decodes a studio stem song's tracks, and gives nothing for any other song. Slow: for a worker.
PreloadedStems preload_stems(const song::SongDoc& doc);

// Takes the last song's stems from the engine and starts to decode this one's, whose audio leaves `doc`.
// The start of a song that has no other music is held until `poll_stems` has them.
void start_stems(App& app, song::SongDoc& doc, PreloadedStems preloaded = {});

}  // namespace zov::player
