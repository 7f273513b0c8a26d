/*
 * Reads and stores the start and end points of songs in the settings, and adjusts a pair while it
 * is edited. A point of 0 counts as not set, and a song with neither point has no entry. The
 * editing functions change only the pair they are given; `store_cut` writes it to the settings.
 */
#include "media/song_cuts.h"

#include <cmath>

#include "app/toasts.h"
#include "config/settings.h"

namespace zov::player {
namespace {

constexpr double shortest_cut = 1;  // seconds

// NaN counts as different even from NaN, unlike in `new_cut`, where two NaNs are no move.
bool differs(double a, double b) {
  return std::isnan(a) || std::isnan(b) || a != b;
}

void replace_cut(config::Settings& settings, std::string_view uid, CutPoints before, CutPoints after) {
  if (!differs(before.start, after.start) && !differs(before.end, after.end)) return;
  // Removes every entry of this song first, so at most one is left.
  std::erase_if(settings.songs.cuts, [&](const config::SongCut& cut) { return cut.uid == uid; });
  if (after.start > 0 || after.end > 0)
    settings.songs.cuts.push_back({std::string(uid), after.start, after.end});
}

}  // namespace

CutPoints song_cut(const config::Settings& settings, std::string_view uid) {
  for (const auto& cut : settings.songs.cuts) {
    if (cut.uid == uid) return {cut.start, cut.end};
  }
  return {};
}

bool new_cut(CutPoints before, CutPoints after) {
  const auto moved = [](double was, double is) { return !(std::isnan(was) && std::isnan(is)) && was != is; };
  return moved(before.start, after.start) || moved(before.end, after.end);
}

void store_cut(config::Settings& settings, std::string_view uid, CutPoints before, CutPoints after,
               ShowPass) {
  replace_cut(settings, uid, before, after);
}

void start_here(CutPoints& cut, double position) {
  cut.start = position;
  // An end too close is dropped: with the end at 30, a start at 29.5 sets it to 0.
  if (cut.end > 0 && cut.end <= cut.start + shortest_cut) cut.end = 0;
}

void end_here(CutPoints& cut, double position, Toasts& toasts) {
  if (position > cut.start + shortest_cut) {
    cut.end = position;
  } else {
    notify_error(toasts, "จุดจบต้องอยู่หลังจุดเริ่มอย่างน้อย 1 วินาที");
  }
}

void follow_start(CutPoints& cut) {
  // Here the end is pushed along instead: a start at 29.5 moves an end of 30 to 30.5.
  if (cut.end > 0 && cut.end <= cut.start + shortest_cut) cut.end = cut.start + shortest_cut;
}

}  // namespace zov::player
