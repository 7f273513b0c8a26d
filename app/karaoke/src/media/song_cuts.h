// The rules of a song's cut as the host edits it: where it starts and ends, kept per song in the settings.
#pragma once

#include <string_view>

#include "command/show_pass.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {

struct Toasts;

// Seconds; 0 is the song's own start or end.
struct CutPoints {
  double start = 0;
  double end = 0;
  bool operator==(const CutPoints&) const = default;
};

// The first stored cut of the song, or none.
CutPoints song_cut(const config::Settings& settings, std::string_view uid);
// Whether either point differs; a stored point that is not a number and stays so is the same.
bool new_cut(CutPoints before, CutPoints after);
// When the points differ from `before`, the song's entries give way to one at the end of the list, or to
// none when both are 0. A new end changes when the song ends, and a new start where it begins again after a
// stop and every night after, so show mode's door must have let either through.
void store_cut(config::Settings& settings, std::string_view uid, CutPoints before, CutPoints after, ShowPass);

// The song's place becomes the start; an end that it passes is dropped.
void start_here(CutPoints& cut, double position);
// The song's place becomes the end, if it is more than a second after the start; else a toast says why.
void end_here(CutPoints& cut, double position, Toasts& toasts);
// After an edit: an end at or before a second after the start follows the start.
void follow_start(CutPoints& cut);

}  // namespace zov::player
