/*
 * Checks how the planner finds a place and talks to its two web services. The first tests feed
 * text straight to read_places and typed_coordinates, with no network. The fixture then points
 * both service addresses at one local server, which gives a set reply and records the requests
 * that curl sends. The last test goes through the failures: an empty answer, an unreadable one and
 * a missing curl.
 */
#include "planner/places.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "curl/curl.h"
#include "planner/service.h"
#include "support/local_service.h"
#include "zov_platform/system_info.h"
#include "zov_test/environment.h"
#include "zov_test/results.h"

namespace zov::planner {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PlaceSearch, KeepsThePlacesWithCoordinatesAsNumbersInText) {
  // Of these entries two survive. Coordinates must be text that reads as a finite number, so bare
  // JSON numbers, "nan" and "-Infinity" are dropped, while "1e1" is read as 10. An entry without a
  // name, or one that is no object, is skipped without failing the list.
  const auto hits = test::must(read_places(R"([
    {"place_id": 1, "lat": "17.41", "lon": "102.78", "display_name": "อุดรธานี, ประเทศไทย"},
    {"lat": 17.41, "lon": 102.78, "display_name": "เป็นตัวเลข"},
    {"lat": "17.41", "lon": "102.78"},
    {"lat": "nan", "lon": "102.78", "display_name": "ไม่ใช่ตัวเลข"},
    {"lat": "17.4", "lon": "-Infinity", "display_name": "ไกลเกิน"},
    {"lat": "1e1", "lon": "+2.5", "display_name": "ชัยภูมิ"},
    "อุดรธานี", null
  ])"));
  EXPECT_THAT(hits, ElementsAre(PlaceHit{"อุดรธานี, ประเทศไทย", 17.41, 102.78}, PlaceHit{"ชัยภูมิ", 10, 2.5}));
  // An empty list is a good answer with no places, unlike the texts below, which are errors.
  EXPECT_TRUE(test::must(read_places("[]")).empty());
  for (const std::string_view bad : {"{}", "<html>", "", R"([{"lat": "1")"})
    EXPECT_EQ(test::error_of(read_places(bad)), "คำตอบการค้นหาที่ตั้งอ่านไม่ได้ ลองใหม่อีกครั้ง") << bad;
}

TEST(PlaceSearch, TakesTwoNumbersInRangeAsCoordinates) {
  // Typed coordinates have no name of their own, so the numbers with three decimals become the
  // name.
  const Place udon{"17.410, 102.780", 17.41, 102.78};
  for (const std::string_view text :
       {"17.41, 102.78", "17.41;102.78", "  17.41 ,   102.78  ", "17.41 102.78"})
    EXPECT_EQ(typed_coordinates(text), udon) << text;
  // The limits themselves are in range; 90.0001 below is just outside.
  EXPECT_EQ(typed_coordinates("-90, 180"), (Place{"-90.000, 180.000", -90, 180}));
  for (const std::string_view text :
       {"90.0001, 0", "95, 100", "nan, 3", "inf, 3", "17.41", "1, 2, 3", "อุดร, 3", ""})
    EXPECT_EQ(typed_coordinates(text), std::nullopt) << text;
}

class Services : public testing::Test {
 protected:
  void SetUp() override {
    // Both variables name the same server, so a test must tell the services apart by the path of
    // the request.
    test::set_environment("ZOV_FORECAST_URL", service.address());
    test::set_environment("ZOV_PLACES_URL", service.address());
  }
  void TearDown() override {
    test::clear_environment("ZOV_FORECAST_URL");
    test::clear_environment("ZOV_PLACES_URL");
  }

  test::LocalService service;
};

TEST_F(Services, SendTheSearchAsDataInItsOrderWithTheAgent) {
  service.reply(R"([{"lat": "16.4419", "lon": "102.8360", "display_name": "ขอนแก่น, ประเทศไทย"}])");

  // The text holds characters that would end or split a query (& and =) and others that curl could
  // take as a file name or an option (@ and -o). They must arrive inside the value of q.
  const auto hits = test::must(search_place(service.address(), "บ้าน ดง & =@x -o"));

  EXPECT_THAT(hits, ElementsAre(PlaceHit{"ขอนแก่น, ประเทศไทย", 16.4419, 102.836}));
  ASSERT_EQ(service.requests().size(), 1);
  const std::string head = service.requests()[0];
  EXPECT_THAT(head,
              testing::StartsWith("GET /search?q=%e0%b8%9a%e0%b9%89%e0%b8%b2%e0%b8%99+%e0%b8%94%e0%b8%87"
                                  "+%26+%3d%40x+-o&format=json&limit=6&accept-language=th%2cen "
                                  "HTTP/1.1\r\n"));
  EXPECT_THAT(head, HasSubstr("\r\nUser-Agent: ZOV_KARAOKE/7.0.0 (ZOVELTA KARAOKE)\r\n"));
}

TEST_F(Services, AskTheForecastWithFourDecimals) {
  service.reply("{}");
  // The body comes back unread: "{}" is no forecast, but refusing it is the work of
  // parse_forecast.
  EXPECT_EQ(test::must(forecast_request(service.address(), 17.41, 102.78)), "{}");
  EXPECT_THAT(
      service.requests().at(0),
      testing::StartsWith("GET /weatherapi/locationforecast/2.0/compact?lat=17.4100&lon=102.7800 HTTP/1.1"));
}

TEST_F(Services, EncodeThePairsThemselvesIntoTheSameRequest) {
  const QueryPairs pairs{{"q", "หนองคาย ~ + %"}, {"format", "json"}};
  // A Windows client may be handed its arguments in the system's code page, which has no Thai letters; there
  // the player sends only the pairs it encoded itself.
  const bool client_gets_utf8 = platform::this_system() != platform::System::windows;
  // The player's own encoding goes first, so requests[0] is its request on every system, and
  // curl's encoding, where it runs, is requests[1]. The two must match byte for byte.
  for (const bool encode_here : {true, false}) {
    if (!encode_here && !client_gets_utf8) continue;
    auto command = curl::find().value();
    command.arguments = curl_arguments(pairs, encode_here);
    curl::add_address(command, service.address() + "/search");
    test::must(platform::run_to_end(command));
  }
  const auto requests = service.requests();
  ASSERT_EQ(requests.size(), client_gets_utf8 ? 2 : 1);
  EXPECT_THAT(requests[0],
              testing::StartsWith("GET /search?q=%e0%b8%ab%e0%b8%99%e0%b8%ad%e0%b8%87%e0%b8%84%e0%b8%b2"
                                  "%e0%b8%a2+~+%2b+%25&format=json HTTP/1.1\r\n"));
  if (client_gets_utf8) {
    EXPECT_EQ(requests[0], requests[1]);
  }
  // A space becomes a plus, so a real plus must be escaped as %2b. The marks ~-._ stay as they
  // are, and the hex digits are lower case.
  EXPECT_EQ(percent_encoded("ก ~-._+%"), "%e0%b8%81+~-._%2b%25");
}

TEST_F(Services, TellWhenNothingCameBack) {
  // An empty body counts as no connection. The 500 below has a body, so it is read like any answer
  // and fails as unreadable.
  service.reply("");
  EXPECT_EQ(test::error_of(search_place(service.address(), "อุดรธานี")),
            "เชื่อมต่อบริการพยากรณ์อากาศไม่ได้ ตรวจสอบอินเทอร์เน็ต");
  service.reply("<html>oops</html>", 500);
  EXPECT_EQ(test::error_of(search_place(service.address(), "อุดรธานี")), "คำตอบการค้นหาที่ตั้งอ่านไม่ได้ ลองใหม่อีกครั้ง");

  // The value is copied into a string because changing the variable may spoil the pointer that
  // getenv returns. With an empty PATH curl is not found, and PATH is put back before the check so
  // that later tests can start programs.
  const std::string path = std::getenv("PATH");
  test::set_environment("PATH", "");
  const auto missing = forecast_request(service.address(), 17.41, 102.78);
  test::set_environment("PATH", path);
  EXPECT_EQ(test::error_of(missing), "เรียกโปรแกรม curl ไม่ได้ (ไม่พบ curl.exe) จึงดึงพยากรณ์อากาศไม่ได้");
}

}  // namespace
}  // namespace zov::planner
