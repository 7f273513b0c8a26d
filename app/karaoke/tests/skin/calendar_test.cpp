/*
 * Checks which skin and which background pictures a date brings. The date comes from a Host whose
 * clock and UTC offset are set by hand, so no test depends on the day it runs. From there it goes
 * through local_date() and the festival calendar to effective_skin(), which weighs it against the
 * user's settings, and to background_pictures(), which looks for a folder of that festival's
 * pictures. Such a folder is looked at once in a run, so a test must write its pictures before it
 * first asks.
 */
#include "skin/calendar.h"

#include <gtest/gtest.h>

#include "app/host.h"
#include "config/settings.h"
#include "skin/festival_pictures.h"
#include "skin/skin.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/temp_folder.h"

namespace zov::player {
namespace {

using namespace std::chrono;
using config::Skin;

std::optional<Skin> festival(int y, unsigned m, unsigned d) {
  return skin::seasonal_for_date(year(y) / month(m) / day(d));
}

TEST(Festivals, FollowTheCalendar) {
  // Many rows sit on the edges of a festival. The Chinese New Year of 2027 lasts from its eve on 5
  // February to the 8th and is over on the 9th; 27 December passes from Christmas to the New Year.
  const struct {
    int year;
    unsigned month, day;
    std::optional<Skin> skin;
  } days[] = {
      {2027, 1, 1, Skin::new_year},
      {2027, 1, 4, std::nullopt},
      {2029, 2, 13, Skin::valentine},  // inside the Chinese New Year too: the fixed days come first
      {2029, 2, 15, Skin::chinese_new_year},
      {2029, 2, 11, std::nullopt},
      {2027, 4, 11, Skin::songkran},
      {2027, 4, 16, Skin::songkran},
      {2027, 4, 17, std::nullopt},
      {2027, 10, 24, Skin::halloween},
      {2027, 12, 19, std::nullopt},
      {2027, 12, 26, Skin::christmas},
      {2027, 12, 27, Skin::new_year},
      {2026, 11, 23, Skin::loy_krathong},
      {2026, 11, 25, Skin::loy_krathong},
      {2026, 11, 26, std::nullopt},
      {2028, 11, 2, Skin::loy_krathong},
      {2029, 11, 24, std::nullopt},  // past the table
      {2027, 2, 5, Skin::chinese_new_year},
      {2027, 2, 8, Skin::chinese_new_year},
      {2027, 2, 9, std::nullopt},
      {2028, 1, 25, Skin::chinese_new_year},
      {2030, 2, 5, Skin::chinese_new_year},
      {2030, 2, 6, std::nullopt},
  };
  for (const auto& day : days) {
    EXPECT_EQ(festival(day.year, day.month, day.day), day.skin)
        << day.year << "-" << day.month << "-" << day.day;
  }
}

Host host_at(std::int64_t unix_seconds, std::int32_t offset) {
  Host host;
  host.unix_time = [=] { return unix_seconds; };
  host.utc_offset = [=] { return offset; };
  return host;
}
// 13 April 2027, 00:30 in Bangkok, is still the 12th in UTC.
constexpr std::int64_t songkran_night = 1807551000;  // 2027-04-12 17:30 UTC

TEST(Festivals, TodayIsTheLocalDay) {
  // 17:30 UTC plus seven hours is 00:30 on the 13th; minus eight hours it is 09:30 on the 12th.
  EXPECT_EQ(skin::local_date(host_at(songkran_night, 7 * 3600)), 2027y / April / 13);
  EXPECT_EQ(skin::local_date(host_at(songkran_night, -8 * 3600)), 2027y / April / 12);
  // One second before midnight UTC on 11 April, so still the 10th.
  EXPECT_EQ(skin::local_date(host_at(1807401600 - 1, 0)), 2027y / April / 10);
}

TEST(Festivals, BringTheirSkinOnlyWithTheSwitchOn) {
  const Host songkran = host_at(songkran_night, 7 * 3600);
  const Host new_year = host_at(1798761600, 7 * 3600);  // 2027-01-01 UTC
  config::Settings settings;
  settings.skins.theme = config::ThemeMode::dark;
  EXPECT_EQ(effective_skin(settings, new_year), Skin::modern);
  settings.skins.festivals = true;
  EXPECT_EQ(effective_skin(settings, new_year), Skin::new_year);
  EXPECT_EQ(effective_skin(settings, songkran), Skin::songkran);
  settings.skins.skin = Skin::parade;
  // Ten days on it is 22 April, past Songkran, and the chosen skin shows.
  EXPECT_EQ(effective_skin(settings, host_at(songkran_night + 10 * 86400, 0)), Skin::parade);
}

TEST(Skin, TheChosenOneComesBeforeTheThemeMode) {
  const Host host;
  config::Settings settings;
  EXPECT_EQ(effective_skin(settings, host), Skin::classic);
  // One changed colour is enough for the custom skin while none is chosen. The dark mode then
  // outranks it, and a chosen skin outranks both.
  ++settings.skins.theme_custom.accent[0];
  EXPECT_EQ(effective_skin(settings, host), Skin::custom);
  settings.skins.theme = config::ThemeMode::dark;
  EXPECT_EQ(effective_skin(settings, host), Skin::modern);
  settings.skins.skin = Skin::parade;
  EXPECT_EQ(effective_skin(settings, host), Skin::parade);
}

struct FestivalFolders : ::testing::Test {
  test::TempFolder folder;
  Host host = host_at(songkran_night, 7 * 3600);
  config::Settings settings;

  FestivalFolders() {
    host.folders.program = folder / "program";
    host.folders.working = folder / "program";
    settings.skins.festivals = true;
    settings.stage.background.source = {.kind = config::BgSource::Kind::image, .path = "chosen.jpg"};
    settings.stage.background.dim = 0.4f;
  }
  // Moves the clock alone, so that one test can visit several festivals.
  void holiday(std::int64_t unix_seconds) {
    host.unix_time = [=] { return unix_seconds; };
  }
  std::string shown() { return skin::background_pictures(settings, host).source.path; }
};

TEST_F(FestivalFolders, ShowTheFestivalsPicturesWhenTheFolderHasSome) {
  // An extension in capitals counts too.
  const auto songkran = folder.write("program/background/skins/songkran/Splash.PNG", "x");
  folder.write("program/background/skins/christmas/a.jpeg", "x");
  folder.write("program/background/skins/christmas/b.webp", "x");
  folder.write("program/background/skins/christmas/.png", "x");

  const config::Background festival = skin::background_pictures(settings, host);
  EXPECT_EQ(festival.source.kind, config::BgSource::Kind::folder);
  EXPECT_EQ(festival.source.path, folder / "program/background/skins/songkran");
  EXPECT_EQ(festival.dim, 0.4f);

  holiday(1798156800);  // 2026-12-25: only pictures of kinds that do not count
  EXPECT_EQ(shown(), "chosen.jpg");
  // Songkran's folder has a picture, so back on that day it is this switch that keeps chosen.jpg.
  settings.skins.bg = false;
  holiday(songkran_night);
  EXPECT_EQ(shown(), "chosen.jpg");
}

TEST_F(FestivalFolders, AreLookedAtOnceInARun) {
  holiday(1801785600);  // 2027-02-05, the eve of the Chinese New Year
  // This first look finds no folder and is remembered, so the picture written next is not seen.
  EXPECT_EQ(shown(), "chosen.jpg");
  folder.write("program/background/skins/cny/lanterns.jpg", "x");
  EXPECT_EQ(shown(), "chosen.jpg");
}

}  // namespace
}  // namespace zov::player
