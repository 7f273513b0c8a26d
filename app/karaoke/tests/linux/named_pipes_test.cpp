// A named pipe dropped or chosen where a file should be: refused at once, by its path, and nothing waits on
// it.
#include <gmock/gmock.h>

#include "app/app.h"
#include "config/settings.h"
#include "skin/theme_install.h"
#include "support/test_app.h"
#include "video/video_tool.h"
#include "zov_test/named_pipe.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using test::error_of;

TEST(NamedPipes, ADroppedThemeThatIsAPipeIsToldByItsPath) {
  TestApp player;
  const test::NamedPipe pipe(player.folder / "night.zovtheme");
  skin::import_dropped_themes(player, std::vector<std::string>{pipe.path()});
  EXPECT_EQ(player.take_toasts(), std::vector<std::string>{"! " + pipe.path() + ": not a regular file"});
  EXPECT_TRUE(player->settings.skins.my_themes.empty());
}

TEST(NamedPipes, AVideoThatIsAPipeIsNotHandedToTheTool) {
  const test::TempFolder folder;
  const test::NamedPipe pipe(folder / "stage.mp4");
  EXPECT_EQ(error_of(open_video(pipe.path(), {})), pipe.path() + ": not a regular file");
}

}  // namespace
}  // namespace zov::player
