// The windows of the host's own media: the music player, the video player and the place of its page, the
// mini browser of the video site, and the song cut window.
#pragma once

#include <cstdint>

#include "zov_gui/context.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

void mp3_window(gui::Context& ctx, App& app);
void video_window(gui::Context& ctx, App& app);
void browser_window(gui::Context& ctx, App& app);
void cuts_window(gui::Context& ctx, App& app);
// Before the player's own keys: Escape leaves a video that fills the main window.
void take_video_keys(gui::Context& ctx, App& app);
// After the windows: puts the pages where their windows drew them, or over the whole main window.
void place_web_views(gui::Context& ctx, App& app);
// The second screen's content while the video is shown there.
void second_screen_video(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
