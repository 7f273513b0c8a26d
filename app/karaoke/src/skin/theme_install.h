// Installing theme files that the user drops onto the window: the picture is stored as a file of its own in
// "ZOV Themes", and the theme becomes the current look and one of the saved themes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/theme.h"

namespace zov::config {
struct Settings;
}

namespace zov::player {
class App;
}

namespace zov::player::skin {

struct DroppedFiles {
  std::vector<std::string> themes;  // in the order of the drop
  std::vector<std::string> rest;
};

DroppedFiles split_theme_files(std::span<const std::string> paths);

// A file name for the picture that stays inside its folder and is the theme's alone: the name's letters,
// digits, spaces, "-" and "_", then a short hash of the exact name.
std::string theme_picture_name(std::string_view theme_name, std::string_view extension);

// The picture file, when it exists, becomes the background, covering, at the theme's dim.
void load_theme_picture(config::Settings& settings, const config::MyTheme& theme);
// `theme`'s picture must be a file by now. It stays in force on festival days too.
void install_theme(config::Settings& settings, config::MyTheme theme);

// Installs each theme file in turn; the first that fails stops the rest with its error toast. When all were
// installed, a toast says so.
void import_dropped_themes(App& app, std::span<const std::string> themes);

}  // namespace zov::player::skin
