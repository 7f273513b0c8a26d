#include "stems/stem_poll.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "stems/stems.h"
#include "support/test_app.h"

namespace zov::player {
namespace {

// A loader that ends without a word, as one whose thread died, is told of in the host's language.
TEST(StemPoll, TellsOfALoaderThatEndedWithoutAResultInTheHostsLanguage) {
  const struct {
    config::Lang language;
    std::string toast;
  } cases[] = {
      {config::Lang::thai, "! เปิดไฟล์เสียงของเพลงนี้ไม่ได้: อ่านแทร็กเสียงไม่จบ หยุดกลางทาง"},
      {config::Lang::english, "! This song's audio could not be opened: reading the tracks stopped half way"},
  };
  for (const auto& [language, toast] : cases) {
    TestApp player({.settings = [&](config::Settings& settings) { settings.ui.language = language; }});
    player.frame();  // the first frame puts the language in force
    player->stems.job = make_channel<Result<LoadedStems>>(1).receiver;
    player.frame();
    EXPECT_THAT(player.take_toasts(), testing::Contains(toast)) << static_cast<int>(language);
  }
}

}  // namespace
}  // namespace zov::player
