#include "app/toasts.h"

#include <gmock/gmock.h>

#include "app/life_cycle.h"
#include "config/settings.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// Frames at the UI clock's times given, each with how many toasts are left after it.
void expect_left(TestApp& player, std::initializer_list<std::pair<double, std::size_t>> frames) {
  for (const auto& [now, left] : frames) {
    player.sound_card.play_block(0);
    logic(player, now);
    EXPECT_EQ(player->toasts.shown.size(), left) << now;
  }
}

TEST(Toasts, AnErrorStaysTwiceAsLongAsANotice) {
  TestApp player;
  player->now = 10;
  notify(player->toasts, "notice");
  notify_error(player->toasts, "error");

  expect_left(player, {{10.1, 2}, {13.5, 2}, {13.6, 1}, {17.0, 1}, {17.1, 0}});
}

// The frame that pushed a toast is shown only when it ends: a frame that took seconds, as one that opened a
// damaged catalogue on a busy machine, would have spent most of a toast's time before anyone could see it.
TEST(Toasts, CountTheirTimeFromTheFrameAfterTheOneThatPushedThem) {
  TestApp player;
  player->now = 10;
  notify_error(player->toasts, "error");

  expect_left(player, {{10, 1}, {16, 1}, {22.9, 1}, {23, 0}});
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
