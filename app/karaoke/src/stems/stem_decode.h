// From a song's audio files to samples that the engine can play. All of it is slow: for workers.
// A failure reads "STEM: reason".
#pragma once

#include <span>

#include "zov_media/song_budget.h"
#include "zov_song/song_doc.h"
#include "zov_songdb/audio_song.h"
#include "zov_synth/engine/clips.h"

namespace zov::player {

// Side by side, leaving one processor free. Studio tracks are also panned and cleaned.
Result<synth::StemSet> load_stems(std::span<const song::Stem> stems);
// The same within a budget of the caller's, in place of the one that the files' sizes give.
Result<synth::StemSet> load_stems(std::span<const song::Stem> stems, media::SongBudget& budget);

// The whole song as one stem, or its music and its vocal channel as two.
Result<synth::StemSet> load_painted_audio(const song::Stem& stem, songdb::AudioSongTag tag);

// The gain in dB that brings the stem to the loudness of the MIDI parts around it. Pauses do not count.
float loudness_correction(const synth::Stem& stem);

}  // namespace zov::player
