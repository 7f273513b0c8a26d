/*
 * Installs theme files that were dropped on the player. split_theme_files separates them from
 * other paths, and import_dropped_themes takes them one by one: read with a size limit, parsed by
 * read_theme_file, the picture stored as a file of its own, and the settings changed last. A
 * failure in an earlier step therefore leaves the settings as they were.
 */
#include "skin/theme_install.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "media/media_steps.h"
#include "skin/theme_file.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"

namespace zov::player::skin {
namespace {

constexpr std::uint64_t largest_theme_file = 64ull * 1024 * 1024;  // bytes
constexpr std::string_view themes_folder = "ZOV Themes";

bool is_theme_file(std::string_view path) {
  const auto name = path::file_name(path);
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && equals_ignoring_ascii_case(name.substr(dot + 1), "zovtheme");
}

// Thai and Lao write their vowels and tones as marks, which are part of a word.
bool keeps(char32_t code) {
  return is_alphanumeric(code) || (code >= 0x0E00 && code <= 0x0EFF) || code == ' ' || code == '-' ||
         code == '_';
}

// Names that Windows keeps for devices, in either case: "con" and "Com1" match, "COM10" does not.
bool is_device_name(std::string_view name) {
  constexpr std::array<std::string_view, 4> plain = {"CON", "PRN", "AUX", "NUL"};
  const std::string upper = ascii_upper(name);
  if (std::ranges::find(plain, upper) != plain.end()) return true;
  return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '0' &&
         upper[3] <= '9';
}

// Taken over the name as written, so that themes whose cleaned names agree still get different
// files: "A/B" and "A:B" both become "A_B".
std::uint32_t name_hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

// The Music folder, else the profile that it would be in.
std::optional<std::string> music_folder(const App& app) {
  if (auto music = default_music_folder(app)) return music;
  if (const auto& music = app.host.folders.music) return std::string(path::parent(*music));
  return std::nullopt;
}

// Needs a theme whose picture is set and is a JPG or PNG, as read_theme_file leaves it. The file
// name depends on the theme's name and the picture's kind alone, so installing the same theme
// again replaces its picture.
Result<std::string> store_picture(const App& app, const config::MyTheme& theme) {
  const auto base = music_folder(app);
  if (!base) return fail(trf("เก็บภาพพื้นหลังของธีมไม่ได้: {}", tr("ไม่พบโฟลเดอร์เพลงของผู้ใช้")));
  const auto folder = path::join(*base, themes_folder);
  const auto& picture = *theme.picture;
  auto file = path::join(folder, theme_picture_name(theme.name, *picture_kind(picture)));
  // The file is written only if the folder could be made; either error ends up in the same
  // message.
  auto stored = create_folders(folder).and_then([&] { return replace_file(file, picture); });
  if (!stored) return fail(trf("เก็บภาพพื้นหลังของธีมไม่ได้: {}", stored.error().message));
  return file;
}

Result<std::string> install_file(App& app, const std::string& path) {
  // One byte more than allowed is asked for, so that a file that is too large shows itself without
  // being read to its end.
  const auto bytes = read_file_start(path, largest_theme_file + 1);
  if (!bytes) return fail("{}: {}", path, bytes.error().message);
  if (bytes->size() > largest_theme_file) return fail(std::string(tr("ไฟล์ธีมอ่านไม่ได้")));
  config::MyTheme theme = ZOV_TRY(read_theme_file(*bytes));
  if (theme.picture) theme.background = ZOV_TRY(store_picture(app, theme));
  // Copied out before the theme is moved away below.
  std::string name = theme.name;
  install_theme(app.settings, std::move(theme));
  return name;
}

}  // namespace

DroppedFiles split_theme_files(std::span<const std::string> paths) {
  DroppedFiles split;
  for (const auto& path : paths) (is_theme_file(path) ? split.themes : split.rest).push_back(path);
  return split;
}

std::string theme_picture_name(std::string_view theme_name, std::string_view extension) {
  std::string safe;
  for (std::string_view rest = theme_name; !rest.empty();) {
    const auto first = utf8::decode_first(rest);
    if (first.valid && keeps(first.code)) {
      safe.append(rest.substr(0, first.length));
    } else {
      // An unwanted character or an invalid sequence becomes one underscore.
      safe += '_';
    }
    rest.remove_prefix(first.length);
  }
  const auto trimmed = [](char c) { return c == ' ' || c == '.'; };
  while (!safe.empty() && trimmed(safe.back())) safe.pop_back();
  // The search gives npos for an empty name; the min turns that into the size, so nothing is
  // erased.
  safe.erase(0, std::min(safe.find_first_not_of(" ."), safe.size()));
  // Comes after the trimming, which can lay a device name bare: " CON" becomes "CON" and then
  // "CON_". A name with nothing left is the hash alone.
  if (is_device_name(safe)) safe += '_';
  const auto hash = fmt::format("{:08x}", name_hash(theme_name));
  return fmt::format("{}{}{}.{}", safe, safe.empty() ? "" : "-", hash, extension);
}

void load_theme_picture(config::Settings& settings, const config::MyTheme& theme) {
  // A theme without a picture, or whose file has gone, leaves the current background, its fit and
  // its dim alone.
  if (!theme.background || !exists(*theme.background) || is_folder(*theme.background)) return;
  config::Background& background = settings.stage.background;
  background.source = {.kind = config::BgSource::Kind::image, .path = *theme.background};
  background.fit = config::BgFit::cover;
  background.dim = theme.dim;
}

void install_theme(config::Settings& settings, config::MyTheme theme) {
  // The settings keep the path in `background`, not the picture's bytes.
  theme.picture.reset();
  load_theme_picture(settings, theme);
  settings.skins.theme_custom = theme.colours;
  settings.skins.skin = config::Skin::custom;
  // A festival would otherwise win over the chosen skin in effective_skin, and the new theme would
  // not show on those days.
  settings.skins.festivals = false;
  auto& saved = settings.skins.my_themes;
  // The name identifies a saved theme: the same name is replaced in its place, a new one goes to
  // the end.
  const auto same = std::ranges::find(saved, theme.name, &config::MyTheme::name);
  if (same != saved.end()) {
    *same = std::move(theme);
  } else {
    saved.push_back(std::move(theme));
  }
}

void import_dropped_themes(App& app, std::span<const std::string> themes) {
  std::string last;
  for (const auto& path : themes) {
    auto installed = install_file(app, path);
    // Stops at the first failure, without the success toast. Themes before it stay installed, and
    // those after it are not tried.
    if (!installed) return report_error(app.toasts, installed.error().message);
    last = std::move(*installed);
  }
  if (themes.empty()) return;
  // One toast for the whole drop, naming the last theme, which is the one now in force.
  notify(app.toasts, trf(app.edition.texts().theme_installed, last));
}

}  // namespace zov::player::skin
