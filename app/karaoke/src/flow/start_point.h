// Where a song starts and ends, by the host's cut and the trims. All in seconds of song time.
#pragma once

#include <optional>
#include <string_view>

namespace zov::config {
struct Settings;
}

namespace zov::player {

struct CurrentSong;

// 0 without a cut.
double cut_start(const config::Settings& settings, std::string_view uid);
// Nothing when the song plays to its own end.
std::optional<double> cut_end(const config::Settings& settings, std::string_view uid);

// The cut's start, or a few bars before the first note when long silences are trimmed.
double start_point(const config::Settings& settings, const CurrentSong& song);
// After a fill: in a medley the song enters right on its first note, or on its first drum hit.
double entry_point(const config::Settings& settings, const CurrentSong& song);

}  // namespace zov::player
