// A named pipe dropped or chosen where a file should be: refused at once, by its path, and nothing waits on
// it.
#include <gmock/gmock.h>

#include "app/app.h"
#include "config/settings.h"
#include "mix/genre.h"
#include "skin/theme_install.h"
#include "support/language.h"
#include "support/test_app.h"
#include "synth/rack.h"
#include "ui/background/background.h"
#include "video/video_tool.h"
#include "zov_base/folder.h"
#include "zov_base/thread.h"
#include "zov_gui/harness.h"
#include "zov_media/picture.h"
#include "zov_test/named_pipe.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using test::error_of;
using testing::Contains;

// What a pipe is refused for, in the host's language.
constexpr std::string_view not_a_file = "ไม่ใช่ไฟล์ธรรมดา";

// The pipe carries a theme's file ending, so its name gives nothing away and the refusal has to
// come from what the path is.
TEST(NamedPipes, ADroppedThemeThatIsAPipeIsToldByItsPathInTheHostsLanguage) {
  // The English reason is wrapped in a string_view because both pairs must have one type: a bare
  // literal would make the second a pair with a char pointer, and the braced list would not
  // compile.
  for (const auto& [language, reason] :
       {std::pair(config::Lang::thai, not_a_file),
        std::pair(config::Lang::english, std::string_view("not a regular file"))}) {
    const InLanguage speaking(language);
    TestApp player({.settings = [&](config::Settings& s) { s.ui.language = language; }});
    player.frame();
    // Declared after the player, the pipe is destroyed before it, while the player's folder still
    // stands.
    const test::NamedPipe pipe(player.folder / "night.zovtheme");
    skin::import_dropped_themes(player, std::vector<std::string>{pipe.path()});
    // Comparing the whole list also proves that the drop is told of once, with no second toast
    // beside it.
    EXPECT_EQ(player.take_toasts(), std::vector<std::string>{fmt::format("! {}: {}", pipe.path(), reason)});
    EXPECT_TRUE(player->settings.skins.my_themes.empty());
  }
}

TEST(NamedPipes, AVideoThatIsAPipeIsNotHandedToTheTool) {
  const InLanguage thai(config::Lang::thai);
  const test::TempFolder folder;
  // The folder is declared first, so it outlives the pipe inside it.
  const test::NamedPipe pipe(folder / "stage.mp4");
  // The error is read straight from open_video, so it lacks the "! " that a toast puts in front.
  EXPECT_EQ(error_of(open_video(pipe.path(), {})), fmt::format("{}: {}", pipe.path(), not_a_file));
}

// Wherever a damaged file of its kind is told of, a pipe is told of the same way: by its path and the
// reader's reason, not as a file that is missing, nor passed over without a word.
TEST(NamedPipes, EachIsToldOfAsADamagedFileOfItsKindIs) {
  // These two pipes lie outside the players' own folders, so the blocks below can share them while
  // each makes a fresh player.
  const test::TempFolder pipes;
  const test::NamedPipe bank(pipes / "bank.sf2");
  const test::NamedPipe song(pipes / "song.zov");
  const auto refused = [](const std::string& path) { return fmt::format("{}: {}", path, not_a_file); };
  // Banks go on loading after the call that asks for them. Toasts taken before the rack has
  // settled could miss a refusal that is still to come.
  const auto rack_settled = [](TestApp& player) {
    player.wait_for([&] { return !is_rack_loading(player->synth); });
    return player.take_toasts();
  };
  {
    SCOPED_TRACE("a bank on the command line");
    // The player is held back from starting, so that the test can pass the bank as a start option.
    TestApp player({.started = false});
    player.start({.soundfonts = {bank.path()}});
    EXPECT_THAT(rack_settled(player), Contains("! SoundFont: " + refused(bank.path())));
  }
  {
    SCOPED_TRACE("a bank that the settings name");
    TestApp player(
        {.settings = [&](config::Settings& s) { s.sounds.soundfonts = {bank.path()}; }, .started = false});
    // Started without options, the player can know the bank's path from its settings alone.
    player.start();
    EXPECT_THAT(rack_settled(player), Contains("! SoundFont: " + refused(bank.path())));
  }
  {
    SCOPED_TRACE("a genre's bank, and a kit whose description is a pipe");
    TestApp player;
    use_genre_font(player, 1, bank.path());
    test::must(create_folders(player.folder / "kit"));
    const test::NamedPipe kit(player.folder / "kit/kit.sfz");
    // The call succeeds although the kit's description is a pipe: the folder is accepted here, and
    // the refusal follows as a toast once loading ends.
    ASSERT_TRUE(load_soundfonts(player->synth, player.folder / "kit"));
    // One wait serves both banks. The toasts are taken once and kept, because taking them again
    // for the second check could find none left.
    const auto toasts = rack_settled(player);
    EXPECT_THAT(toasts, Contains("! SoundFont: " + refused(bank.path())));
    // Only the start and the refusal are matched, which leaves room for other words between them.
    EXPECT_THAT(toasts, Contains(testing::AllOf(testing::StartsWith("! SoundFont: "),
                                                testing::HasSubstr(refused(kit.path())))));
  }
  {
    SCOPED_TRACE("the catalogue");
    TestApp player({.started = false});
    test::must(create_folders(player.folder / "data"));
    // The pipe has to be in place before the start, when the catalogue is read.
    const test::NamedPipe catalogue(player.folder / "data/songs.dat");
    player.start();
    // Nothing is waited for here: the refusal must already be told when start returns. The same
    // holds for the song below.
    EXPECT_THAT(player.take_toasts(), Contains(testing::HasSubstr(refused(catalogue.path()))));
  }
  {
    SCOPED_TRACE("a song file on the command line");
    TestApp player({.started = false});
    player.start({.song = song.path()});
    EXPECT_THAT(player.take_toasts(), Contains("! " + refused(song.path())));
  }
}

TEST(NamedPipes, ABackgroundThatIsAPipeIsToldOfAsADamagedOneIs) {
  const InLanguage thai(config::Lang::thai);
  const test::TempFolder pipes;
  const test::NamedPipe picture(pipes / "stage.jpg");
  const test::NamedPipe video(pipes / "stage.mp4");
  gui::Harness screen{[](gui::Ui&) {}, {64, 36}};
  ui::background::State state;
  // The player's own picture, which a missing one gives way to.
  const auto studio =
      pipes.write("studio.png", *media::encode_png({.width = 2, .height = 2, .rgba = Bytes(16, 200)}));
  state.default_picture = std::optional<std::string>(studio);
  // One frame of 1/60 second, then the background's update, whose message is returned. The state
  // is captured by reference, so a later call sees what an earlier one set going.
  const auto frame = [&](const config::BgSource& source) {
    screen.step(1.0 / 60);
    return ui::background::update(state, screen.ctx(), {.source = source});
  };
  using Kind = config::BgSource::Kind;
  // The first call's message is ignored, since the picture is read on a worker. The second call,
  // after the wait, has the outcome to report.
  frame({.kind = Kind::image, .path = picture.path()});
  // The limit turns a worker stuck on the pipe into a failed check instead of a test that never
  // ends.
  ASSERT_TRUE(wait_for_workers(std::chrono::minutes(1)));
  EXPECT_EQ(frame({.kind = Kind::image, .path = picture.path()}),
            fmt::format("ใช้รูปพื้นหลังนี้ไม่ได้ — {}: {}", picture.path(), not_a_file));
  config::Settings settings;
  skin::load_theme_picture(settings, {.background = picture.path()});
  EXPECT_EQ(settings.stage.background.source.path, picture.path());  // for the stage to refuse, as above

  // The video comes last because a skip leaves the test at once: the picture checks above have run
  // by then even without the tool.
  if (!video_tool_present()) GTEST_SKIP() << "no ffmpeg, which a video background needs";
  // The video is refused within the same call, with no wait for workers, and without the words
  // that introduce a picture's refusal.
  EXPECT_EQ(frame({.kind = Kind::video, .path = video.path()}),
            fmt::format("{}: {}", video.path(), not_a_file));
}

}  // namespace
}  // namespace zov::player
