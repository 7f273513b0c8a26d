/*
 * Turns the lyric settings into the colours that painters use, and derives from them a palette for
 * each singer's part.
 */
#include "ui/stage/lyric_palette.h"

#include "config/settings.h"
#include "ui/style/style.h"
#include "zov_song/timeline.h"

namespace zov::player::ui {

LyricPalette LyricPalette::from(const config::Settings& settings) {
  return {
      .borders = settings.lyrics.borders,
      .unsung = to_color(settings.lyrics.colors.unsung),
      .sung = to_color(settings.lyrics.colors.sung),
      .wipe = to_color(settings.lyrics.colors.wipe),
      .outline = to_color(settings.lyrics.colors.outline),
      .outline_width = settings.lyrics.outline,
      .singer2 = to_color(settings.lyrics.part_colors.singer2),
      .singer3 = to_color(settings.lyrics.part_colors.singer3),
      .harmony = to_color(settings.lyrics.part_colors.harmony),
  };
}

LyricPalette LyricPalette::for_part(song::SingerPart part) const {
  using enum song::SingerPart;
  if (part == singer1) return *this;
  // `this->` is needed because `using enum` brings in enumerators of the same names, which hide
  // the members. Any part not named here takes the harmony colour.
  const gui::Color own = part == singer2 ? this->singer2 : part == singer3 ? this->singer3 : harmony;
  auto tinted = *this;
  // Tints the palette it is called on, so start from the plain one: a second call would tint the
  // unsung colour twice. Borders and outline stay as they were.
  tinted.unsung = mix_color(unsung, own, 0.38f);
  tinted.sung = own;
  tinted.wipe = mix_color(own, gui::white, 0.5f);
  return tinted;
}

gui::Color emphasised(gui::Color color, float emphasis) {
  // An emphasis of 0 gives the shade, and 1 the full colour.
  return mix_color(stage_color::shade, color, emphasis);
}

}  // namespace zov::player::ui
