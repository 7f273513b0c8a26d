// Which line the singer should be looking at, and whether beats are being counted in.
#pragma once

#include <optional>
#include <span>

#include "zov_song/timeline.h"

namespace zov::player::ui {

using Lines = std::span<const song::StageLine>;

inline constexpr int count_in_beats = 4;

struct Countdown {
  std::size_t line = 0;
  double beats_left = 0;
};

struct Cue {
  std::size_t current = 0;
  std::optional<Countdown> countdown;
};

// Nothing while the first line is still far off, or when there is none.
std::optional<Cue> cue_at(Lines lines, double time);

// As it is sung: without the singer's tag.
std::string shown_text(const song::StageLine& line);
// How many of the line's words are over.
std::size_t words_sung(const song::StageLine& line, double time);

}  // namespace zov::player::ui
