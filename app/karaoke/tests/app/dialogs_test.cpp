/*
 * Opens file dialogs on a test host whose handler supplies the user's answer, and checks what the
 * player does with it. The answer comes back while the player runs on, so each test waits for the
 * dialog to close before it looks at the settings or the library.
 */
#include "app/dialogs.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "library/library.h"
#include "support/test_app.h"
#include "zov_base/channel.h"

namespace zov::player {
namespace {

TEST(Dialogs, OneIsOpenAtATimeAndItsAnswerIsPutToUse) {
  TestApp player;
  const auto old_picture = player.folder.write("pictures/old.png", "");
  auto user_has_chosen = make_channel<bool>(1);
  std::vector<platform::DialogRequest> shown;
  player.host.dialogs = [&](const platform::DialogRequest& request) {
    shown.push_back(request);
    // Keeps the first dialog open until the test sends, so that the second request is sure to come
    // in between.
    user_has_chosen.receiver.recv();
    return std::vector<std::string>{"new.png"};
  };

  open_dialog(player, {.kind = DialogKind::background_picture, .start = old_picture});
  open_dialog(player, {.kind = DialogKind::background_video});
  player.advance(0.1);
  user_has_chosen.sender.send(true);
  player.wait_for([&] { return !player->dialogs.is_open(); });

  // The request for a video was dropped rather than queued: the handler ran once.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].folder, player.folder / "pictures");
  EXPECT_THAT(shown[0].filters.at(0).extensions, testing::Contains("webp"));
  EXPECT_EQ(player->settings.stage.background.source,
            (config::BgSource{config::BgSource::Kind::image, "new.png"}));
}

TEST(Dialogs, APickedSongFolderIsScanned) {
  TestApp player;
  player.write_song("A1");
  player.host.dialogs = [&](auto&) { return std::vector{player.folder / "songs"}; };

  open_dialog(player, {.kind = DialogKind::song_folder});
  // The scan can outlast the dialog, so waiting for the dialog alone might look for A1 too early.
  player.wait_for([&] { return !player->dialogs.is_open() && !player->library.is_busy(); });

  EXPECT_NE(player->library.song_by_uid("A1"), nullptr);
}

}  // namespace
}  // namespace zov::player
