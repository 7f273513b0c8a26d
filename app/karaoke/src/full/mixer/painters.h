// The painters of the strips that are not channel strips: the stems, the painted song, the master of a
// studio song, the live inputs and the drum kit's source. Each draws into the rectangle it is given.
#pragma once

#include "mix/strip_list.h"
#include "ui/kit.h"
#include "ui/widgets/instrument_icons.h"

namespace zov::player::ui::mixer {

// `id` is a studio stem's role, or 32 and more for a recorded stem.
void stem_strip(App& app, gui::Ui& ui, std::size_t id, const MixerStrip& row, gui::Rect rect,
                const InstrumentIcons& icons);
void absent_strip(gui::Ui& ui, const MixerStrip& row, gui::Rect rect, const InstrumentIcons& icons);
void mp3_strip(App& app, gui::Ui& ui, gui::Rect rect);
void master_strip(App& app, gui::Ui& ui, const MixerStrip& row, gui::Rect rect, const InstrumentIcons& icons);
// The painted song's card: the original singer's switch and the EQ's reset.
void painted_song_controls(App& app, gui::Ui& ui, gui::Rect rect);
// The painted song's EQ, for the whole song.
void painted_song_eq(App& app, gui::Ui& ui, gui::Rect rect);
// Column 0 is the singing microphone, 1 the instrument plugged into the interface.
void input_column(App& app, gui::Ui& ui, std::size_t column, gui::Rect rect, const InstrumentIcons& icons);

// Returns where the row ends on the right.
float drum_source_row(App& app, gui::Ui& ui, float x, float y);
void drum_piece_file_box(App& app, gui::Ui& ui, std::size_t piece, gui::Rect rect);

}  // namespace zov::player::ui::mixer
