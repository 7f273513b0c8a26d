// The fonts beyond the built-in ones: the user's lyric font, and the system's for Chinese, Japanese and
// Korean titles.
#pragma once

#include <string>

#include "zov_gui/context.h"
#include "zov_gui/fonts.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The error is a text for the user.
Result<gui::FontFace> check_lyric_font(const std::string& path);
// Whether the face that draws Lao in the user interface has the shifted forms of the Lao marks; the Lao
// translations are written with them when it has.
bool lao_face_has_shifted_marks(const gui::FontSet& set);
// The lyrics take each letter from `lyric_font` if it has it.
void install_fonts(gui::Fonts& fonts, const gui::FontFace& lyric_font = {});

// Each frame: installs the fonts at first, and again when the user has picked or cleared the lyric font.
void follow_lyric_font(App& app, gui::Context& ctx);

}  // namespace zov::player::ui
