/*
 * Checks the logic under the settings page without drawing it: the search over settings, the
 * shortcut list, the texts of values, the matching of sound devices, the level meter and the
 * background gallery. Nearly all of it is plain calls with expected results; only the gallery test
 * touches files, in a temporary folder. The language is shared by the whole process, so each test
 * that changes it sets Thai again before it ends.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "i18n/language.h"
#include "report/picture_watch.h"
#include "zov_base/file.h"
#include "zov_media/picture.h"
#include "zov_test/temp_folder.h"

namespace zov::player::ui::settings {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives the labels in the order found. They are the Thai originals whatever language is shown, and
// they are views, so the entries must outlive the result.
std::vector<std::string_view> labels(std::string_view query, bool advanced = true) {
  std::vector<std::string_view> found;
  for (const SearchEntry* entry : find_settings(query, advanced)) found.push_back(entry->label);
  return found;
}

TEST(SettingsSearch, NeedsEveryWordInTheLabelItsTranslationTheKeywordsOrTheSection) {
  // Case does not matter, and a match may come from a keyword or section that the label itself
  // does not show.
  EXPECT_THAT(labels("SOUND"), ElementsAre("เสียงดนตรีของโปรแกรม", "อุปกรณ์เสียง", "SoundFont และเสียงเครื่องดนตรี"));
  EXPECT_THAT(labels("ncn zov"), ElementsAre("คลังเพลง"));
  // The section's name is in every row of it.
  EXPECT_THAT(labels("พื้นหลัง"), ElementsAre("รูปพื้นหลัง", "ความมืดของรูป", "การวางรูป", "เปลี่ยนรูปทุก"));
  // A query of blanks has no words; it counts as no search rather than as one that matches
  // everything.
  EXPECT_THAT(labels("  \t "), IsEmpty());
  EXPECT_FALSE(is_search("  \t "));
  EXPECT_TRUE(is_search(" a "));
}

TEST(SettingsSearch, HidesTheDataFilesOutsideAdvancedMode) {
  EXPECT_THAT(labels("config", false), IsEmpty());
  EXPECT_THAT(labels("config", true), ElementsAre("ไฟล์ข้อมูล"));
  EXPECT_EQ(listed_sections(false).size(), 8U);
  EXPECT_EQ(listed_sections(true).size(), 9U);
}

TEST(SettingsSearch, FindsTheTranslatedLabelInTheLanguageShown) {
  use_language(config::Lang::english);
  EXPECT_THAT(labels("lead melody"), ElementsAre("เมโลดี้ร้องนำ"));
  use_language(config::Lang::thai);
}

TEST(SettingsSearch, TakesAnyScriptAndLength) {
  std::string long_query;
  // Mixes letters whose case forms are irregular, Lao, a character beyond the 16-bit range and a
  // byte that is never valid UTF-8, at a length no one types. The search must come back empty and
  // not fail.
  for (int at = 0; at < 2000; ++at) long_query += "ẞß ΣΑΣ ລາວ 𝔘 \xff ";
  EXPECT_THAT(labels(long_query), IsEmpty());
  EXPECT_THAT(labels("İ"), IsEmpty());
}

TEST(SettingsShortcuts, ListThirtyEightKeysSevenOfThemAdvanced) {
  std::size_t rows = 0;
  std::size_t advanced = 0;
  for (const ShortcutGroup& group : shortcut_groups()) {
    for (const ShortcutRow& row : group.rows) {
      ++rows;
      advanced += row.advanced;
      EXPECT_NE(row.keys, "/") << "no key opens the song list by itself";
    }
  }
  EXPECT_EQ(shortcut_groups().size(), 7U);
  EXPECT_EQ(rows, 38U);
  EXPECT_EQ(advanced, 7U);
  // One space or two between keys makes no difference: no empty cap comes out.
  EXPECT_THAT(key_caps("Insert  Delete"), ElementsAre("Insert", "Delete"));
  EXPECT_THAT(key_caps("Shift ↑ ↓"), ElementsAre("Shift", "↑", "↓"));
}

TEST(SettingsTexts, NameOnlyTheExactColour) {
  ASSERT_NE(colour_named({0xff, 0xb0, 0x3b}), nullptr);
  EXPECT_EQ(colour_named({0xff, 0xb0, 0x3b})->name, "ส้มทอง");
  // One step off in blue is enough to lose the name; the nearest colour is not offered.
  EXPECT_EQ(colour_named({0xff, 0xb0, 0x3c}), nullptr);
  EXPECT_EQ(named_colours().size(), 28U);
}

TEST(SettingsTexts, WriteValuesAsTheSlidersShowThem) {
  // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
  const std::pair<double, std::string_view> percents[] = {
      {0.5, "50%"}, {0.125, "12%"}, {0.135, "14%"}, {1.6, "160%"}};
  for (const auto& [value, text] : percents) EXPECT_EQ(percent_text(value), text) << value;
  // The words for none and the units read as written, in every language.
  for (const config::Lang language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    use_language(language);
    // Built inside the loop, after the language is set, so that each text is made under that
    // language.
    const std::pair<std::string, std::string_view> shown[] = {
        {gap_text(0), "ทันที วินาที"},       {gap_text(7), "7 วินาที"},       {timeout_text(0), "ไม่ปิดเอง วินาที"},
        {timeout_text(120), "120 วินาที"}, {seconds_text(30), "30 วินาที"}, {bars_text(1), "1 ห้อง"},
        {bars_text(2), "2 ห้อง"},
    };
    for (const auto& [text, expected] : shown)
      EXPECT_EQ(text, expected) << "language " << static_cast<int>(language);
  }
  use_language(config::Lang::thai);
  // A gain of 0 has no finite decibel value, so the text stops at the floor of -60.0. The next
  // line goes the other way: 10^(2.5/20) is about 1.33, shown as +2.5 with its sign.
  EXPECT_EQ(gain_db_text(0), "-60.0");
  EXPECT_EQ(gain_db_text(std::pow(10, 2.5 / 20)), "+2.5");
}

TEST(SettingsTexts, ReadTypedNumbersInTheUnitShown) {
  // A unit after the number and spaces around it are ignored. A lone sign, plain words, dots and a
  // number too large for a double give no value, rather than 0 or infinity.
  const std::pair<std::string_view, std::optional<double>> typed[] = {
      {"85 %", 85},          {"85%", 85},        {"1e9", 1e9},
      {" -12.5 dB", -12.5},  {"+3", 3},          {"−", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"1e999", std::nullopt},
      {"..", std::nullopt},
  };
  for (const auto& [text, number] : typed) EXPECT_EQ(typed_number(text), number) << text;
}

TEST(SettingsDevices, FindTheInputOfTheSameCard) {
  const std::vector<std::string> inputs = {"Microphone (Onboard Audio)", "Line (STUDIO MIXER 6)",
                                           "Line (Studio Mixer 6)"};
  // A card's two sides may differ in case: the first input that holds the name in any case is taken.
  EXPECT_EQ(same_card_input("Speakers (Studio Mixer 6)", inputs), "Line (STUDIO MIXER 6)");
  EXPECT_EQ(same_card_input("Speakers (studio mixer 6)", std::vector<std::string>{"Line (Studio Mixer 6)"}),
            "Line (Studio Mixer 6)");
  // The case is folded beyond ASCII too.
  EXPECT_EQ(same_card_input("Out (ÉCOUTE)", std::vector<std::string>{"In (écoute)"}), "In (écoute)");
  EXPECT_EQ(same_card_input("Onboard", inputs),
            "Microphone (Onboard Audio)");  // no parentheses: the whole name
  EXPECT_EQ(same_card_input("Speakers (Elsewhere)", inputs), std::nullopt);
  // A name cut short before its ")" still names its card after the "(".
  EXPECT_EQ(same_card_input(
                "Speakers (Realtek High Definiti",
                std::vector<std::string>{"Microphone (Onboard Audio)", "Microphone (Realtek High Definiti"}),
            "Microphone (Realtek High Definiti");
  EXPECT_EQ(same_card_input("Speakers (Studio", {}), std::nullopt);
  // With no output chosen, the name is taken from the text of the one in use, cut before its rate;
  // a chosen name is used as it is.
  EXPECT_EQ(output_name_for_match(std::nullopt, "Speakers (AG06) · 48000 Hz"), "Speakers (AG06)");
  EXPECT_EQ(output_name_for_match(std::string("Chosen"), "Speakers (AG06) · 48000 Hz"), "Chosen");
}

TEST(SettingsDevices, MeterTheLoudestInputFromMinus48To6Dbfs) {
  const std::vector<float> peaks = {0.001f, std::nanf(""), 1.0f};
  // The loudest peak counts and the NaN is passed over. Full scale is 0 dBFS, which lies 48 of the
  // 54 dB up the meter: 48/54, about 0.889.
  EXPECT_NEAR(input_level(peaks), 48.0f / 54, 1e-5);
  // A peak of 0.000001 is -120 dBFS, far below the meter's start, and 4.0 is about +12 dBFS, above
  // its end; both are held to the range from 0 to 1.
  EXPECT_EQ(input_level(std::vector<float>{0.000001f}), 0);
  EXPECT_EQ(input_level(std::vector<float>{4.0f}), 1);
  // The band turns to too loud just past the place of 0 dBFS; 0.667 is about -12 dBFS.
  EXPECT_EQ(level_band(0.889f), LevelBand::loud);
  EXPECT_EQ(level_band(0.8891f), LevelBand::too_loud);
  EXPECT_EQ(level_band(0.667f), LevelBand::right);
  EXPECT_EQ(rate_in_use(-5), 0U);
  // Held to the largest 32-bit value, as converting a double out of range to an unsigned integer
  // is undefined in C++. Fractions are dropped, not rounded.
  EXPECT_EQ(rate_in_use(1e12), 4294967295U);
  EXPECT_EQ(rate_in_use(44100.7), 44100U);
}

TEST(SettingsGallery, TakesOnlyPicturesNamedJpg) {
  for (const auto* name : {"a.jpg", "b.JPG", "c.Jpg"}) EXPECT_TRUE(is_gallery_picture(name)) << name;
  // A bare ".jpg" has no name before its extension and is refused with the others.
  for (const auto* name : {"a.jpeg", "a.png", ".jpg", "jpg", "a.jpgx"})
    EXPECT_FALSE(is_gallery_picture(name)) << name;
  // The picture is scaled to fit 320x180 with its shape kept: 4000x1000 shrinks 12.5 times to
  // 320x80, and 10x10 grows to 180x180. A side of zero gives an empty size instead of a division
  // by zero.
  EXPECT_EQ(thumbnail_size(4000, 1000), (Size{320, 80}));
  EXPECT_EQ(thumbnail_size(10, 10), (Size{180, 180}));
  EXPECT_EQ(thumbnail_size(0, 10), (Size{}));
}

Bytes jpeg(int width, int height) {
  media::Picture picture{
      .width = width, .height = height, .rgba = Bytes(static_cast<std::size_t>(width * height * 4), 200)};
  return media::encode_jpeg(picture, 80).value();
}

// What cannot be read is left out and named with the reader's reason; what the run before died reading is
// left out unread.
TEST(SettingsGallery, ReadsThumbnailsOfTheSameNameAndLeavesOutWhatItCannotRead) {
  test::TempFolder assets;
  assets.write("gallery/b.jpg", jpeg(640, 360));
  assets.write("gallery/a.JPG", jpeg(64, 64));
  assets.write("gallery/broken.jpg", "not a picture");
  assets.write("gallery/c.png", jpeg(8, 8));
  assets.write("gallery/d.jpg", jpeg(8, 8));
  assets.write("gallery_thumbs/b.jpg", jpeg(32, 18));  // read in place of the picture
  // A folder stands where the thumbnail should be, so a.JPG is read from the gallery itself and
  // its 64x64 becomes 180x180.
  assets.write("gallery_thumbs/a.JPG/inside", "a folder is no thumbnail");
  // Names d.jpg as the picture being read when the last run ended. It must be written before the
  // watch is opened, which is when the watch learns what to skip.
  assets.write("data/reading.txt", assets / "gallery/d.jpg");
  const auto watch = report::PictureWatch::open(assets / "data");

  const GalleryRead gallery = read_gallery(assets.path(), watch);
  // The pictures come sorted by name, not in the order written, and c.png is neither shown nor
  // reported.
  ASSERT_EQ(gallery.pictures.size(), 2U);
  EXPECT_EQ(gallery.pictures[0].path, assets / "gallery/a.JPG");
  EXPECT_EQ(gallery.pictures[0].thumbnail.width, 180);
  EXPECT_EQ(gallery.pictures[0].thumbnail.height, 180);
  EXPECT_EQ(gallery.pictures[1].path, assets / "gallery/b.jpg");
  EXPECT_EQ(gallery.pictures[1].thumbnail.width, 320);
  EXPECT_EQ(gallery.pictures[1].thumbnail.height, 180);
  ASSERT_EQ(gallery.unreadable.size(), 1U);
  EXPECT_THAT(gallery.unreadable[0], testing::StartsWith(assets / "gallery/broken.jpg: "));
  // The entry must be longer than its path and colon, so a reason does follow.
  EXPECT_GT(gallery.unreadable[0].size(), (assets / "gallery/broken.jpg: ").size());
  EXPECT_THAT(gallery.skipped, testing::ElementsAre(assets / "gallery/d.jpg"));
  // Once the gallery is read no marker stays behind, or the next start would skip a picture that
  // did no harm.
  EXPECT_FALSE(exists(assets / "data/reading.txt"));

  // A missing folder or none at all is an empty gallery, and the watch may be null.
  EXPECT_TRUE(read_gallery(assets / "missing", nullptr).pictures.empty());
  EXPECT_TRUE(read_gallery(std::nullopt, nullptr).pictures.empty());
}

}  // namespace
}  // namespace zov::player::ui::settings
