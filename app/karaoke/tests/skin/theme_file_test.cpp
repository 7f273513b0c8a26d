/*
 * Checks theme files from their text to the installed theme. The first tests hand bytes to
 * read_theme_file(), which gives back either a theme with its picture decoded or the message of
 * the first check that failed. The ThemeDrop tests then take the whole path: dropped files are
 * split from the rest, read one after another, their pictures stored in a folder, and the settings
 * and saved themes changed. The base64 encoder here is the counterpart of decode_base64() and
 * builds the pictures inside the files.
 */
#include "skin/theme_file.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "app/app.h"
#include "app/host.h"
#include "config/settings.h"
#include "skin/theme_install.h"
#include "support/test_app.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_test/results.h"

namespace zov::player::skin {
namespace {

// For the two bytes of "Ma" this writes T and W, is left with the 4 bits 0001, fills them up to
// 000100 for E, and pads the text to "TWE=".
std::string base64(const std::vector<std::uint8_t>& bytes) {
  constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  std::uint32_t bits = 0;
  int pending = 0;
  for (const std::uint8_t byte : bytes) {
    // Old bits run off the top of the 32, which does no harm: at most the lowest 12 are still
    // unwritten.
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6) text += letters[(bits >> (pending - 6)) & 63];
  }
  if (pending > 0) text += letters[(bits << (6 - pending)) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

// The first four bytes are those of a PNG and the rest is filler; size must be at least 4 to hold
// them.
std::vector<std::uint8_t> png_bytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size, 7);
  std::copy_n(std::begin({0x89, 0x50, 0x4E, 0x47}), 4, bytes.begin());
  return bytes;
}

std::vector<std::uint8_t> as_bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The members are spliced in behind the accent, so they must be empty or begin with a comma. The
// colours come in three spellings: with one #, with none and with two.
std::string theme_text(std::string_view members) {
  return fmt::format(R"({{"zovtheme": 1, "name": "Night", "base": "#102030", "text": "F0F0F0",
                         "accent": "##AbCdEf"{}}})",
                     members);
}

Result<config::MyTheme> read(std::string_view text) {
  return read_theme_file(as_bytes(text));
}

std::string refusal(std::string_view text) {
  const auto theme = read(text);
  return theme ? "" : theme.error().message;
}

TEST(ThemeFile, ReadsItsColoursNameDimPictureAndDecorations) {
  const auto picture = png_bytes(300);
  const auto theme =
      read("\xEF\xBB\xBF\xEF\xBB\xBF" +
           theme_text(fmt::format(R"(, "dim": 0.5, "fx": " parade ", "background": "{}")", base64(picture))));
  ASSERT_TRUE(theme) << theme.error().message;
  EXPECT_EQ(theme->name, "Night");
  EXPECT_EQ(theme->colours,
            (config::CustomTheme{{0x10, 0x20, 0x30}, {0xF0, 0xF0, 0xF0}, {0xAB, 0xCD, 0xEF}}));
  EXPECT_EQ(theme->dim, 0.5f);
  EXPECT_EQ(theme->picture, picture);
  EXPECT_EQ(theme->fx, "parade");
  // Reading hands over the picture's bytes; the path is filled in by the install.
  EXPECT_FALSE(theme->background);
}

TEST(ThemeFile, TakesEachValueByItsRule) {
  const auto name = [](std::string_view json_name) {
    return read(fmt::format(R"({{"zovtheme": 1, "name": {}, "base": "000000", "text": "000000",
                                 "accent": "000000"}})",
                            json_name))
        ->name;
  };
  EXPECT_EQ(name(fmt::format(R"("{}")", std::string(50, 'a'))), std::string(40, 'a'));
  // Both control characters vanish from within, and the spaces from the ends.
  EXPECT_EQ(name(R"("  \u0007ลอย\u0085กระทง  ")"), "ลอยกระทง");
  EXPECT_EQ(read(theme_text(R"(, "dim": 2)"))->dim, 0.9f);
  EXPECT_EQ(read(theme_text(R"(, "dim": -1)"))->dim, 0.0f);
  // A number inside quotes is not read as one: the result is 0.25, neither 0.5 nor an error.
  EXPECT_EQ(read(theme_text(R"(, "dim": "0.5")"))->dim, 0.25f);
  EXPECT_FALSE(read(theme_text(R"(, "fx": "Parade")"))->fx);
  // White space alone means no picture, not a broken one.
  EXPECT_FALSE(read(theme_text(R"(, "background": "  \n ")"))->picture);
}

TEST(ThemeFile, RefusesWithTheFirstCheckThatFails) {
  // One row pairs this with a bad base colour and still gets the picture's message, which shows
  // that the picture is checked before the colours. The JSON, the whole number in zovtheme and the
  // name come earlier still.
  const std::string bad_picture = R"(, "background": "R0lGODlh")";  // a GIF
  const struct {
    std::string text;
    std::string_view message;
  } files[] = {
      {"not json", "ไฟล์ธีมอ่านไม่ได้"},
      {theme_text("") + " x", "ไฟล์ธีมอ่านไม่ได้"},
      {R"({"zovtheme": 1.0, "name": "a"})", "ไฟล์นี้ไม่ใช่ไฟล์ธีมของโปรแกรม"},
      {R"({"zovtheme": "1", "name": "a"})", "ไฟล์นี้ไม่ใช่ไฟล์ธีมของโปรแกรม"},
      {R"({"name": "a"})", "ไฟล์นี้ไม่ใช่ไฟล์ธีมของโปรแกรม"},
      {R"([1])", "ไฟล์นี้ไม่ใช่ไฟล์ธีมของโปรแกรม"},
      {R"({"zovtheme": 1, "name": " \t\u0001 "})", "ไฟล์ธีมไม่มีชื่อ"},
      {R"({"zovtheme": 1, "name": "a", "background": "ab*c"})", "ภาพพื้นหลังในไฟล์ธีมอ่านไม่ได้"},
      {R"({"zovtheme": 1, "name": "a", "base": "xyz")" + bad_picture + "}",
       "ภาพพื้นหลังในไฟล์ธีมต้องเป็น JPG หรือ PNG ขนาดไม่เกิน 8 MB"},
      {R"({"zovtheme": 1, "name": "a", "base": "#abc"})", "สีในไฟล์ธีมไม่ถูกต้อง (base)"},
      {R"({"zovtheme": 1, "name": "a", "base": "000000", "text": "#0000000F"})", "สีในไฟล์ธีมไม่ถูกต้อง (text)"},
      {R"({"zovtheme": 1, "name": "a", "base": "000000", "text": "000000", "accent": 5})",
       "สีในไฟล์ธีมไม่ถูกต้อง (accent)"},
  };
  for (const auto& file : files) EXPECT_EQ(refusal(file.text), file.message) << file.text;
}

TEST(ThemeFile, PicturesAreBoundedByKindAndSize) {
  const auto with_picture = [](const std::vector<std::uint8_t>& bytes) {
    return refusal(theme_text(fmt::format(R"(, "background": "{}")", base64(bytes))));
  };
  // The limit is inclusive and counts decoded bytes: the base64 text is a third longer.
  EXPECT_EQ(with_picture(png_bytes(largest_theme_picture)), "");
  EXPECT_NE(with_picture(png_bytes(largest_theme_picture + 1)), "");
  // Three bytes suffice to tell a JPEG, while a PNG cut to three is refused.
  EXPECT_EQ(with_picture({0xFF, 0xD8, 0xFF}), "");
  EXPECT_NE(with_picture({0x89, 0x50, 0x4E}), "");
  EXPECT_EQ(picture_kind(std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF, 0}), "jpg");
}

TEST(Base64, TakesBothAlphabetsLineBreaksAndNoPadding) {
  EXPECT_EQ(decode_base64("TWFu"), as_bytes("Man"));
  EXPECT_EQ(decode_base64("TW\r\nE="), as_bytes("Ma"));
  EXPECT_EQ(decode_base64("TQ"), as_bytes("M"));
  // The characters - and _ stand for 62 and 63, so the bits 111110 111111, twice over, make FB FF
  // BF.
  EXPECT_EQ(decode_base64("-_-_"), (std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}));
  EXPECT_EQ(decode_base64("+/+/"), decode_base64("-_-_"));
  EXPECT_FALSE(decode_base64("TW*u"));
  // 256 bytes leave one over after groups of three, so a padded end is covered too.
  std::vector<std::uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(decode_base64(base64(all)), all);
}

TEST(ThemePictureName, StaysInsideItsFolderAndIsTheThemesAlone) {
  std::string marks;
  for (int i = 0; i < 300; ++i) marks += "\xCC\x81";  // combining acute accents
  for (const std::string& name : std::vector<std::string>{"../../x", "CON", "a/b", "com1", marks}) {
    const auto file = theme_picture_name(name, "png");
    EXPECT_EQ(file.find_first_of("/\\:"), std::string::npos) << file;
    EXPECT_FALSE(file.starts_with('.')) << file;
    EXPECT_TRUE(file.ends_with(".png"));
    // CON is a reserved device name on Windows, even with an extension behind it.
    EXPECT_NE(path::stem(file), "CON");
  }
  EXPECT_TRUE(theme_picture_name("ลอยกระทง ๒๕๖๙", "jpg").starts_with("ลอยกระทง ๒๕๖๙-"));
  // The two differ only in a character that may not stay, so something else in the file name has
  // to tell them apart.
  EXPECT_NE(theme_picture_name("a/b", "png"), theme_picture_name("a:b", "png"));
}

struct ThemeDrop : ::testing::Test {
  TestApp player;
  config::Settings& settings = player->settings;

  ThemeDrop() { test::must(create_folders(player.folder / "music")); }

  std::string theme_file(std::string_view name, std::string_view members = "") {
    return player.folder.write(
        fmt::format("drop/{}.ZovTheme", name),
        fmt::format(R"({{"zovtheme": 1, "name": "{}", "base": "#203040", "text": "#FFFFFF",
                                               "accent": "#FF8800"{}}})",
                    name, members));
  }
};

TEST_F(ThemeDrop, InstallsThePictureColoursAndSavedTheme) {
  settings.skins.festivals = true;
  // Night already stands between two others. The install must replace it in its place, so the
  // count stays 3 and the new one is found at 1.
  settings.skins.my_themes = {{.name = "Old"}, {.name = "Night"}, {.name = "Last"}};
  const auto picture = png_bytes(64);
  const auto file = theme_file(
      "Night", fmt::format(R"(, "dim": 0.3, "background": "{}", "fx": "parade")", base64(picture)));
  const auto dropped = split_theme_files(std::vector<std::string>{"song.mp3", file});
  EXPECT_EQ(dropped.rest, std::vector<std::string>{"song.mp3"});

  import_dropped_themes(player, dropped.themes);
  const auto stored = path::join(player.folder / "music/ZOV Themes", theme_picture_name("Night", "png"));
  EXPECT_EQ(read_file(stored).value(), picture);
  EXPECT_EQ(settings.stage.background.source.kind, config::BgSource::Kind::image);
  EXPECT_EQ(settings.stage.background.source.path, stored);
  EXPECT_EQ(settings.stage.background.dim, 0.3f);
  EXPECT_EQ(settings.skins.theme_custom.accent, (config::Rgb{0xFF, 0x88, 0x00}));
  EXPECT_EQ(settings.skins.skin, config::Skin::custom);
  EXPECT_FALSE(settings.skins.festivals);
  ASSERT_EQ(settings.skins.my_themes.size(), 3u);
  EXPECT_EQ(settings.skins.my_themes[1].background, stored);
  // With the picture on disk, the saved theme keeps its path and not its bytes.
  EXPECT_FALSE(settings.skins.my_themes[1].picture);
  EXPECT_EQ(settings.skins.my_themes[1].fx, "parade");
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts[0].find("\"Night\""), std::string::npos);
}

TEST_F(ThemeDrop, StopsAtTheFirstBrokenFile) {
  const std::vector<std::string> files = {theme_file("First"), player.folder.write("drop/b.zovtheme", "{"),
                                          theme_file("Third")};
  // First stays installed, b.zovtheme ends the run, and Third is not installed. The error is the
  // one toast, so First's install goes unannounced.
  import_dropped_themes(player, files);
  ASSERT_EQ(settings.skins.my_themes.size(), 1u);
  EXPECT_EQ(settings.skins.my_themes[0].name, "First");
  EXPECT_EQ(player.take_toasts(), std::vector<std::string>{"! ไฟล์ธีมอ่านไม่ได้"});

  import_dropped_themes(player, std::vector<std::string>{player.folder / "drop/missing.zovtheme"});
  EXPECT_EQ(player.take_toasts().size(), 1u);
  EXPECT_EQ(settings.skins.my_themes.size(), 1u);
}

TEST_F(ThemeDrop, SaysWhenThePictureCannotBeStored) {
  // A file in the folder's place makes storing fail. The theme must then not be saved, as its
  // picture would be nowhere on disk.
  player.folder.write("music/ZOV Themes", "a file where the folder should be");
  import_dropped_themes(player, std::vector<std::string>{theme_file(
                                    "Pic", fmt::format(R"(, "background": "{}")", base64(png_bytes(8))))});
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_TRUE(toasts[0].starts_with("! เก็บภาพพื้นหลังของธีมไม่ได้: ")) << toasts[0];
  EXPECT_TRUE(settings.skins.my_themes.empty());
}

}  // namespace
}  // namespace zov::player::skin
