// The EQ of one stem layer, over the layer's live spectrum, and the window that a stem strip opens for it.
#pragma once

#include <string_view>

#include "app/app.h"
#include "ui/kit.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stripeq {

// Edits `curve` in place and neither stores nor sends it; true when the user changed it.
bool stem_eq_panel(App& app, gui::Ui& ui, std::string_view name, std::string_view icon, std::size_t layer,
                   synth::EqCurve& curve);

// The window of the stem strip whose EQ is open, if any. It closes while the song's mix is locked and when
// its stem is no longer in the song.
void stem_eq_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui::stripeq
