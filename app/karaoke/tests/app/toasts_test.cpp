#include "app/toasts.h"

#include <gmock/gmock.h>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

TEST(Toasts, AnErrorStaysTwiceAsLongAsANotice) {
  TestApp player;
  player->now = 10;
  notify(player->toasts, "notice");
  notify_error(player->toasts, "error");

  for (const auto& [now, left] : {std::pair{13.4, 2u}, {13.5, 1u}, {16.9, 1u}, {17.0, 0u}}) {
    player.sound_card.play_block(0);
    logic(player, now);
    EXPECT_EQ(player->toasts.shown.size(), left) << now;
  }
}

TEST(Toasts, AreShownInTheUsersLanguageAndReportedInThai) {
  TestApp player({.settings = [](auto& settings) { settings.ui.language = config::Lang::english; }});
  player.take_toasts();
  std::string report;
  player.host.write_report = [&](auto kind, auto text) { report = fmt::format("{}: {}", kind, text); };

  report_error(player->toasts, "การสแกนผิดพลาด");

  EXPECT_THAT(player.take_toasts(), ElementsAre("! The scan failed"));
  EXPECT_EQ(report, "error: การสแกนผิดพลาด");
}

}  // namespace
}  // namespace zov::player
