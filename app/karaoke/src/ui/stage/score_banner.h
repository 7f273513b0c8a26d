// The score of the song just sung: it counts up, its stars pop in, and it fades away.
#pragma once

#include "score/score.h"
#include "ui/stage/lyric_palette.h"
#include "zov_gui/painter.h"

namespace zov::player::ui {

void score_banner(const gui::Painter& painter, gui::Rect stage, const ScoreBanner& banner, double now,
                  const LyricPalette& colors);

}  // namespace zov::player::ui
