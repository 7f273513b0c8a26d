// Painted and studio songs as song documents: silent MIDI keeps the time, the audio travels as stems, and
// what a stem has no field for travels in its name.
#pragma once

#include "zov_song/painted_song.h"
#include "zov_song/song_doc.h"
#include "zov_stemsong/stem_song.h"

namespace zov::songdb {

// Both take a .zovS file as a studio song and any other as a painted one.
Result<song::SongDoc> open_audio_song(std::string_view path);
Result<song::Meta> open_song_file(std::string_view path);  // the details alone

song::SongDoc painted_song_to_doc(song::PaintedSong painted);
song::SongDoc stem_song_to_doc(stemsong::StemSong studio);

// The name of a painted song's one stem, such as "zovm:vocal_only:straight".
struct AudioSongTag {
  song::ChannelLayout layout = song::ChannelLayout::stereo;
  bool swap = false;

  bool operator==(const AudioSongTag&) const = default;
};

// The name of a studio song's track, such as "zovS:drums:-0.25:Drum kit".
struct StemSongTag {
  std::string_view role;
  float pan = 0;  // -1 to 1
  std::string_view name;

  bool operator==(const StemSongTag&) const = default;
};

std::string tag_text(const AudioSongTag& tag);
std::string tag_text(const StemSongTag& tag);
std::optional<AudioSongTag> audio_song_tag_parse(std::string_view text);
// The result points into `text`.
std::optional<StemSongTag> stem_song_tag_parse(std::string_view text);

}  // namespace zov::songdb
