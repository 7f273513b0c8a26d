/*
 * Builds the font set from the built-in faces, a system CJK face as fallback and the user's lyric
 * font, and installs it in the context. The per-frame function first handles a newly picked file,
 * then compares the font setting with the value kept at the last install and rebuilds only when
 * they differ. Both ways check the file before they use it. A font that fails is reported as a
 * toast.
 */
#include "ui/style/fonts.h"

#include <algorithm>

#include "app/app.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "i18n/language.h"
#include "i18n/lao_marks.h"
#include "ui/root/window_ids.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

// Tried from the top, and the first that loads wins, so the order is the order of preference.
constexpr std::string_view cjk_font_files[] = {
    R"(C:\Windows\Fonts\msyh.ttc)",
    R"(C:\Windows\Fonts\YuGothM.ttc)",
    R"(C:\Windows\Fonts\msgothic.ttc)",
    R"(C:\Windows\Fonts\malgun.ttf)",
    "/System/Library/Fonts/PingFang.ttc",
    "/System/Library/Fonts/Hiragino Sans GB.ttc",
    "/System/Library/Fonts/AppleSDGothicNeo.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wenquanyi/wqy-microhei/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

gui::FontFace find_cjk_font() {
  for (const std::string_view path : cjk_font_files) {
    // A missing file and one that does not load as a face are treated alike: the next path is
    // tried. When none will do, the empty face returned below makes `install_fonts` add no
    // fallback.
    if (const auto face = read_file(path).and_then(gui::load_face)) return *face;
  }
  return {};
}

// Tells the user when the file will not do.
gui::FontFace usable_lyric_font(App& app, const std::string& path) {
  const auto face = check_lyric_font(path);
  if (!face) report_error(app.toasts, trf("ใช้ฟอนต์นี้ไม่ได้ — {}", face.error().message));
  return face.value_or(nullptr);
}

void set_lyric_font(App& app, gui::Context& ctx, const std::string& path) {
  const gui::FontFace face = usable_lyric_font(app, path);
  // Leaves before anything changes, so a bad pick keeps both the font in use and the stored
  // setting.
  if (!face) return;
  install_fonts(ctx.fonts(), face);
  // The setting and the kept value change together, so the comparison in `follow_lyric_font` finds
  // them equal and does not install the same font again.
  app.settings.lyrics.font = kept::lyric_font.set(ctx, path);
  notify(app.toasts, trf("ฟอนต์เนื้อร้อง: {}", path::file_name(path)));
}

}  // namespace

Result<gui::FontFace> check_lyric_font(const std::string& path) {
  auto file = read_file(path);
  if (!file) return fail("{}: {}", path, file.error().message);
  auto face = gui::load_face(std::move(*file));
  if (!face) return fail(trf("{}: ไม่ใช่ไฟล์ฟอนต์ ({})", path, face.error().message));
  // A file can load as a font and still have no characters to draw, so it is refused here too.
  if (!gui::has_characters(*face)) return fail(trf("{}: ฟอนต์นี้ไม่มีตัวอักษร", path));
  return face;
}

bool lao_face_has_shifted_marks(const gui::FontSet& set) {
  // A text is drawn with the first face of the family that has its letters.
  const auto lao = std::ranges::find_if(
      set.proportional, [](const gui::FontFace& face) { return gui::has_character(face, U'\u0E81'); });
  // Only that first face is asked. A later one with the shifted forms does not count, and without
  // any Lao face the answer is false.
  return lao != set.proportional.end() &&
         draws_shifted_lao_marks([&](char32_t code) { return gui::has_character(*lao, code); });
}

void install_fonts(gui::Fonts& fonts, const gui::FontFace& lyric_font) {
  // Static, so the system paths are searched once, on the first call, and the result, even an
  // empty one, serves every later install.
  static const gui::FontFace cjk_font = find_cjk_font();
  auto set = gui::FontSet::built_in();
  if (cjk_font) set.add_fallback(cjk_font);
  // Goes in front of the built-in lyric faces so that it is asked first; letters it lacks still
  // come from those behind it.
  if (lyric_font) set.lyrics.insert(set.lyrics.begin(), lyric_font);
  // Has to be asked while the set is whole, since the next step moves it away.
  shift_lao_marks(lao_face_has_shifted_marks(set));
  fonts.install(std::move(set));
}

void follow_lyric_font(App& app, gui::Context& ctx) {
  // The exchange empties the pick, so it is handled once and not again in the next frame.
  if (const auto picked = std::exchange(app.shell.picked_lyric_font, {})) set_lyric_font(app, ctx, *picked);

  std::optional<std::string>& wanted = app.settings.lyrics.font;
  // Nothing kept means that nothing was installed yet, which differs from a kept empty value, the
  // built-in lyric font. So the first frame installs even when no font is wanted.
  if (const auto* installed = kept::lyric_font.find(ctx); installed && *installed == wanted) return;
  gui::FontFace face;
  if (wanted) {
    auto checked = check_lyric_font(*wanted);
    if (checked) {
      face = std::move(*checked);
    } else {
      // The stored font is dropped, so that the next start does not complain again.
      report_error(app.toasts, trf("ใช้ฟอนต์เนื้อร้องไม่ได้ กลับไปใช้ฟอนต์เดิม — {}", checked.error().message));
      // `wanted` refers to the setting itself, so this clears it. The empty face is then installed
      // and the empty value kept, which makes the next frame's comparison equal.
      wanted.reset();
    }
  }
  install_fonts(ctx.fonts(), face);
  kept::lyric_font.set(ctx, wanted);
}

}  // namespace zov::player::ui
