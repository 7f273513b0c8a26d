// Which files are songs of our own, and of which kind. The extension alone decides, in any letter case.
#pragma once

#include <optional>
#include <string_view>

namespace zov::songdb {

enum class SongKind {
  container,    // .zov
  live_guitar,  // .zovG: a container whose stems are recorded instruments
  painted,      // .zovM: one audio file with painted lyrics
  studio,       // .zovS: studio stems
};

std::optional<SongKind> song_kind(std::string_view path);

// A painted or a studio song: its music is audio alone.
bool is_audio_song_path(std::string_view path);

}  // namespace zov::songdb
