// The mixer: every sound source of the song on a desk of strips, in titled sections, under a header of
// song-wide choices. The docked panel and the floating window both draw it through `strip_area`.
#pragma once

#include "mix/strip_list.h"
#include "ui/kit.h"
#include "ui/skin/palette.h"

namespace zov::player::ui::mixer {

enum class MixerPlace { hidden, docked, floating };
// Open, and not hidden by the search unless the host keeps it.
MixerPlace mixer_place(const App& app);
// Along the bottom, above the bar.
void docked_mixer(gui::Ui& root, App& app);
// Over the stage; its rectangle, which moves the lyrics down, is kept while it shows.
void floating_mixer(gui::Context& ctx, App& app, bool shown);

// The strips' palette colours from the palette now in use, so that a skin recolours them.
StripTints palette_tints(const Palette& colors);

// The whole content of the mixer, in the size that its host has.
void strip_area(App& app, gui::Ui& ui, float width, float height);
void floating_window_body(App& app, gui::Ui& ui);

// The strip width for the width the strips may take, the gaps between sections and the strip units.
struct StripWidths {
  float strip = 64;
  float content = 0;
};
StripWidths strip_widths(float width, std::size_t gaps, std::size_t units, bool slim, bool studio);
// The height of the strips in a host of `height` points.
float strip_height(float height, float band, bool studio, bool compact);

// The padlock of the title row, 32 x 24 points.
gui::Response lock_button(gui::Ui& ui, bool locked, bool enabled);

// The song-wide choices above the strips: genre, room and stage, drum tools and realism, in four tabs.
void header(App& app, gui::Ui& ui, float width);
// The title row's mix styles of a studio stem song.
void multitrack_mix_box(App& app, gui::Ui& ui);

// The tab shown, 0 to 3, as the header reads it.
std::size_t mixer_tab(gui::Context& ctx);

}  // namespace zov::player::ui::mixer
