/*
 * Walks one player through the stage, search, queue, help and the closing question, and at each
 * stop checks that no two texts overlap. A new player is made for each of three languages at two
 * window sizes, six in all. The stops build on one another: each click starts from the page that
 * the stop before left open.
 */
#include <gmock/gmock.h>

#include "config/settings.h"
#include "flow/play_queue.h"
#include "i18n/language.h"
#include "lite/widgets.h"
#include "support/lite_screen.h"
#include "support/text_overlaps.h"
#include "zov_fixtures/songs.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// Each page with its longest texts, in each language and at the smallest window: no two texts cross. With
// ZOV_LITE_SHOTS set, each is kept as a picture there.
TEST(LiteLooks, NoTextCrossesAnotherOnAnyPage) {
  const char* folder = std::getenv("ZOV_LITE_SHOTS");
  for (const auto language : {config::Lang::thai, config::Lang::english, config::Lang::lao}) {
    for (const gui::Vec2 size : {gui::Vec2{1024, 640}, gui::Vec2{920, 520}}) {
      LiteScreen player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }},
                        size);
      // These titles begin with the text typed into the search below, so that page has rows to lay
      // out.
      for (int i = 0; i < 3; ++i) {
        player.write_song(
            {.id = fmt::format("L{}", i), .title = fmt::format("รักเธอเสมอ {}", i), .artist = "ศิลปิน"});
      }
      player.scan_songs();
      // The first song is taken to be sung and the second waits, which is why the queue button is
      // later looked up with a count of 1.
      queue_song(player, player.write_song({.id = "Q1", .title = "ลมหนาว"}));
      queue_song(player, player.write_song({.id = "Q2", .title = "ดอกรัก"}));
      player.take_toasts();
      auto& screen = player.screen();
      const auto shot = [&](std::string_view page) {
        screen.hover(gui::Vec2{4, size.y / 2});  // off every control, so that no tooltip shows
        screen.settle();
        const std::string at = fmt::format("{} in {} at {} wide", page, int(language), size.x);
        EXPECT_THAT(overlapping_texts(screen), testing::IsEmpty()) << at;
        if (folder) screen.save_png(fmt::format("{}/{}-{}-{}.png", folder, page, int(language), size.x));
      };
      shot("stage");
      screen.click(std::string(tr("ค้นหาเพลง")));
      screen.type("รัก");
      shot("search");
      screen.click(trf("คิว ({})", 1));
      shot("queue");
      screen.click(std::string(tr("ช่วยเหลือ")));
      shot("help");
      // Closes the help page, so that the question is pictured over the stage.
      screen.click(std::string(tr("ช่วยเหลือ")));
      screen.click(std::string(tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")));
      shot("close");
    }
  }
  // Lao was the last language used; Thai is put back for the tests that follow.
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
