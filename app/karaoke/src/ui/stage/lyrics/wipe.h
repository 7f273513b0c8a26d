// How far along its line the singing has come. Places are fractions of the line's width.
#pragma once

#include <span>
#include <vector>

#include "ui/stage/lyrics/lyric_text.h"
#include "zov_song/timeline.h"

namespace zov::player::ui {

// Where each word of the line begins in its laid-out text, and then 1.
std::vector<float> word_stops(const song::StageLine& line, const LyricText& text, gui::Fonts& fonts);

struct Wipe {
  float word = 0;  // where the word being sung begins
  float tip = 0;
};

// It crosses each word evenly, and waits out a gap at the start of the next.
Wipe wipe_at(const song::StageLine& line, std::span<const float> stops, double time);
// Where the tip is shown `dt` seconds later. It eases over the words' uneven paces, but follows a jump at
// once.
float glide(float shown, float target, float dt);

}  // namespace zov::player::ui
