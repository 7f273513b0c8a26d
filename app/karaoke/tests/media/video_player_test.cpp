/*
 * Exercises the video player at two levels: functions that change a bare VideoPlayer, and whole
 * frames of a TestApp whose host hands out a FakeView. In the frame tests the order matters:
 * start_file says what should play, frame() settles where it is shown, and place_video brings up
 * the view. What a page would report is put straight into player.events. What the player tells the
 * page is read back from a log that the test shares with the view.
 */
#include "media/video_player.h"

#include <gmock/gmock.h>

#include "app/shell.h"
#include "config/settings.h"
#include "media/media.h"
#include "support/test_app.h"
#include "synth/synth_control.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

using config::Repeat;

// A view that keeps what it was told, and hands back what the test queues.
struct FakeView : WebView {
  // Kept by shared pointer outside the view, because the player owns its view and drops it on a
  // change of place or a failure. One log therefore spans successive views and can still be read
  // when no view is left.
  struct Log {
    std::vector<std::string> addresses, scripts;
    std::vector<std::string> results;
    bool escape = false;
    ViewBounds bounds;
    std::optional<std::string> failure;
  };
  explicit FakeView(std::shared_ptr<Log> log) : log(std::move(log)) {}
  void set_bounds(ViewBounds bounds) override { log->bounds = bounds; }
  void navigate(const std::string& address) override { log->addresses.push_back(address); }
  void evaluate(const std::string& script) override { log->scripts.push_back(script); }
  // The exchange empties the list, so a queued result is handed over once and a second poll gets
  // nothing.
  std::vector<std::string> take_results() override { return std::exchange(log->results, {}); }
  std::vector<std::string> take_messages() override { return {}; }
  bool escape_down() const override { return log->escape; }
  std::optional<std::string> failure() const override { return log->failure; }
  std::shared_ptr<Log> log;
};

// The files are pushed in by hand, so refilter must run afterwards to bring the shown list into
// line with them.
VideoPlayer listed(std::initializer_list<std::string> paths) {
  VideoPlayer player(0.8f, false, Repeat::off, 7);
  for (const auto& path : paths) player.files.push_back(folder_entry(path));
  refilter(player);
  return player;
}

// The fragment carries time, paused, volume and full screen, in that order. The r in the query
// counts starts: three starts of one file give r=3 and the next file gets r=4. It sits in the
// query because a browser does not load a page again when just the fragment differs.
TEST(VideoPlayer, AddressesTheFileWithItsStateInTheFragment) {
  // Three shapes of path: a drive letter follows three slashes, the server of a network share
  // becomes the host part, and a Unix path keeps its own leading slash, which makes four.
  VideoPlayer player = listed({"C:\\Vids\\a b.mp4", "\\\\server\\share\\x.mp4", "/home/u/วิดีโอ.webm"});
  start_file(player, 0);
  start_file(player, 0);
  start_file(player, 0);
  player.time = 12.5;
  EXPECT_EQ(video_address(player, false), "file:///C:/Vids/a%20b.mp4?r=3#zov=12.50,0,0.80,0");
  start_file(player, 1);
  player.paused = true;
  EXPECT_EQ(video_address(player, true), "file://server/share/x.mp4?r=4#zov=0.00,1,0.80,1");
  start_file(player, 2);
  EXPECT_THAT(*video_address(player, false), testing::StartsWith("file:////home/u/%E0%B8%A7%E0%B8%B4"));
  // Index 9 lies beyond the three files, which must give no address instead of a read past the
  // end.
  player.current = 9;
  EXPECT_FALSE(video_address(player, false));
}

TEST(VideoPlayer, WritesNumbersForThePageAsItReadsThem) {
  // The text goes into a script, so 1e21 is written out without an exponent, minus zero loses its
  // sign, and NaN, which has no meaning as a position, becomes 0.
  const std::pair<double, std::string_view> cases[] = {
      {0, "0"},    {12.5, "12.5"}, {3, "3"}, {0.1, "0.1"}, {1e21, "1000000000000000000000"},
      {-0.0, "0"}, {NAN, "0"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(script_number(value), text) << value;
}

// The result is encoded twice: the outer JSON is a string, and the text inside it is a JSON list.
// The elements come back as separate JSON texts, to be parsed one at a time later.
TEST(VideoPlayer, TakesOnlyAListOfEventsInAString) {
  EXPECT_THAT(take_page_events(R"("[{\"ev\":\"t\",\"t\":1.5},{\"ev\":\"ended\"}]")"),
              testing::ElementsAre(R"({"ev":"t","t":1.5})", R"({"ev":"ended"})"));
  // Among these are a list without its outer string, a string that holds an object, a list cut
  // short and a broken escape. They must all come back as an empty list, without an exception.
  for (const std::string_view bad : {"", "[]", R"("{}")", R"("[1,")", "null", R"("[)", "\"\\u12\""}) {
    EXPECT_THAT(take_page_events(bad), testing::IsEmpty()) << bad;
  }
}

TEST(VideoPlayer, FollowsWhatThePageTells) {
  VideoPlayer player = listed({"a.mp4", "b.mp4"});
  start_file(player, 1);
  // start_file leaves reload_pending set, so the time of 4 is taken as the old page's and ignored,
  // while the volume is accepted at once.
  player.events = {R"({"ev":"t","t":4,"d":60,"p":1,"vol":0.5})"};
  handle_page_events(player);
  EXPECT_EQ(player.time, 0);  // the new page is not loaded yet
  EXPECT_EQ(player.volume, 0.5);
  // Set by hand in place of a finished load; from here on reported times count.
  player.reload_pending = false;
  // Volume 7 is held to 1. In the second event t is a string, so the time stays 4, and the missing
  // d leaves the duration at 60, yet its p is still read. The last three entries hold no usable
  // event and must not stop the handling.
  player.events = {R"({"ev":"t","t":4,"d":60,"p":1,"vol":7})", R"({"ev":"t","t":"x","p":1.0})", "[1]", "{}",
                   "nonsense"};
  handle_page_events(player);
  EXPECT_EQ(player.time, 4);
  EXPECT_EQ(player.duration, 60);
  EXPECT_FALSE(player.paused);  // 1.0 is no integer 1
  EXPECT_EQ(player.volume, 1);

  // Keys are returned for the caller to act on: a double click becomes "full", and a key event
  // without a name gives an empty string. The end of the video returns nothing, as the player
  // deals with it itself.
  player.events = {R"({"ev":"key","k":"next"})", R"({"ev":"dbl"})", R"({"ev":"key"})", R"({"ev":"ended"})"};
  EXPECT_THAT(handle_page_events(player), testing::ElementsAre("next", "full", ""));
  EXPECT_FALSE(player.playing);  // the last video ended without a repeat

  start_file(player, 0);
  player.events = {R"({"ev":"error"})"};
  handle_page_events(player);
  EXPECT_FALSE(player.playing);
  EXPECT_THAT(player.error.value_or(""), testing::StartsWith("เล่นไฟล์นี้ไม่ได้ (รูปแบบหรือโคเดกที่ไม่รองรับ)"));
}

TEST(VideoPlayer, FollowsThePlayOrder) {
  VideoPlayer player = listed({"a.mp4", "b.mp4"});
  start_file(player, 1);
  // The flag tells an automatic advance (true) from a press of the button (false).
  next(player, false);
  EXPECT_EQ(player.current, 0u);  // a button wraps
  player.repeat = Repeat::one;
  const auto count = player.reload_count;
  // Repeat one plays the same file again at its end. The index does not move, so the higher reload
  // count is the evidence of a new start.
  next(player, true);
  EXPECT_EQ(player.current, 0u);
  EXPECT_EQ(player.reload_count, count + 1);
  // Exactly 3 seconds still goes back a file, here wrapping from 0 to 1; anything past that
  // restarts the current one, as 3.01 shows.
  player.time = 3.0;
  previous(player);
  EXPECT_EQ(player.current, 1u);
  player.time = 3.01;
  previous(player);
  EXPECT_EQ(player.current, 1u);
  EXPECT_EQ(player.time, 0);

  // Shuffle must not pick the file already playing. With two files that forces them to alternate,
  // starting from b, so the order can be checked in spite of chance. Repeat one is still set and
  // does not hold the button back.
  player.shuffle = true;
  std::string order;
  for (int i = 0; i < 4; ++i) {
    next(player, false);
    order += player.files[*player.current].name;
  }
  EXPECT_EQ(order, "abab");
}

TEST(VideoPlayer, PlayWithNothingLoadedStartsAShownEntry) {
  VideoPlayer player = listed({"a.mp4", "b.mp4", "c.mp4"});
  player.current = 2;
  // The search hides c.mp4, the current entry. The expected 1 is an index into files, not into the
  // shown list, where b.mp4 is at 0.
  player.search = "b";
  refilter(player);
  play_pause(player);  // the current entry is hidden: the first shown one starts
  EXPECT_EQ(player.current, 1u);
  EXPECT_TRUE(player.playing);

  // Clears playing, which the first half left true, so that the final check tells something.
  stop(player);
  player.current = 0;
  player.search = "nothing like it";
  refilter(player);
  play_pause(player);  // nothing shown: nothing starts
  EXPECT_FALSE(player.playing);
}

struct VideoApp : TestApp {
  VideoApp() {
    // The address in the request is logged beside later navigations, so addresses shows every page
    // asked for, whichever way it came. The lambda holds its own copy of the shared pointer; log
    // is declared last but is already set when the constructor body runs.
    host.web_views = [log = log](const WebViewRequest& request) -> Result<std::unique_ptr<WebView>> {
      log->addresses.push_back(request.address);
      return std::make_unique<FakeView>(log);
    };
    VideoPlayer& video = app().media.video;
    video.files = {folder_entry("/v/a.mp4"), folder_entry("/v/b.mp4")};
    refilter(video);
  }
  VideoPlayer& video() { return app().media.video; }
  std::shared_ptr<FakeView::Log> log = std::make_shared<FakeView::Log>();
};

TEST(VideoPlayer, GoesFullScreenAndBackAsTheHostWishes) {
  VideoApp player;
  player->shell.fullscreen = false;
  start_file(player.video(), 0);
  player.frame();
  EXPECT_EQ(player.video().host, VideoHost::window);
  place_video(player, {1, 2, 300, 200}, 0);
  EXPECT_THAT(player.log->addresses, testing::ElementsAre(testing::EndsWith("#zov=0.00,0,0.80,0")));

  player.video().full = true;
  player.frame();
  EXPECT_EQ(player.video().host, VideoHost::full_screen);
  EXPECT_FALSE(player.video().view);  // made again in its new place
  EXPECT_EQ(player->shell.fullscreen_request, true);
  // The test plays the host here and grants the request; the player itself just asks through
  // fullscreen_request.
  player->shell.fullscreen = true;
  place_video(player, {0, 0, 1920, 1080}, 0);
  EXPECT_THAT(player.log->addresses.back(), testing::EndsWith(",1"));

  player.log->escape = true;  // the view holds the keyboard
  player.frame();
  EXPECT_FALSE(player.video().full);
  EXPECT_EQ(player.video().host, VideoHost::window);
  EXPECT_EQ(player->shell.fullscreen_request, false);
}

TEST(VideoPlayer, ASongAndAVideoDoNotPlayTogether) {
  VideoApp player;
  start_file(player.video(), 0);
  player.frame();
  place_video(player, {0, 0, 10, 10}, 0);
  // Set after the video is up, so the song is the newer of the two and the video has to give way.
  player->synth.transport.play_state = PlayState::playing;  // a song has started since
  player.frame();
  EXPECT_TRUE(player.video().paused);
  // The guard in the script makes it harmless on a page that has not defined zovcmd yet.
  EXPECT_THAT(player.log->scripts, testing::Contains("window.zovcmd && window.zovcmd('pause', 0)"));
}

TEST(VideoPlayer, SaysWhenNoViewCanBeMadeAndStops) {
  // A plain TestApp, without the web_views that VideoApp installs, so place_video cannot get a
  // view.
  TestApp player;
  VideoPlayer& video = player->media.video;
  video.files = {folder_entry("/v/a.mp4")};
  refilter(video);
  start_file(video, 0);
  player.frame();
  place_video(player, {0, 0, 10, 10}, 0);
  EXPECT_FALSE(video.playing);
  const auto toasts = player.take_toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_THAT(toasts[0], testing::StartsWith("! เปิดวิดีโอไม่ได้"));
  // The toast is the stored error behind the two characters "! ", which substr(2) takes off.
  EXPECT_EQ(video.error, toasts[0].substr(2));
}

// A video that has left the list while it plays has no page to show, and says so in the host's language.
TEST(VideoPlayer, SaysThatThereIsNoVideoWhenItsFileLeftTheList) {
  VideoApp player;
  start_file(player.video(), 0);
  // start_file left current at 0, which now points to nothing in the empty list.
  player.video().files.clear();
  player.frame();
  place_video(player, {0, 0, 10, 10}, 0);
  EXPECT_FALSE(player.video().playing);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(testing::EndsWith(" — ไม่มีวิดีโอ")));
}

// A view that was made and then stopped, as when its program ended, ends the video as if it had never been
// made.
TEST(VideoPlayer, AViewThatStopsLaterStopsTheVideoWithItsText) {
  VideoApp player;
  start_file(player.video(), 0);
  player.frame();
  place_video(player, {0, 0, 10, 10}, 0);
  // Picked up by the next frame, with no further place_video needed.
  player.log->failure = "zov_webview has ended";
  player.frame();
  EXPECT_FALSE(player.video().playing);
  EXPECT_FALSE(player.video().view);
  ASSERT_TRUE(player.video().error);
  EXPECT_THAT(*player.video().error, testing::EndsWith(" zov_webview has ended"));
  EXPECT_EQ(player.take_toasts().size(), 1u);
}

// A walk under way when the list is cleared would fill it again.
TEST(VideoPlayer, ClearingForgetsAWalkUnderWay) {
  test::TempFolder folder;
  folder.write("v/a.mp4", "x");
  VideoPlayer video = listed({"/v/a.mp4"});
  start_file(video, 0);
  // The folder holds a real file, so the walk has something to bring in if clearing failed to drop
  // it.
  spawn_video_scan(video, {folder.path()});
  clear_videos(video);
  EXPECT_FALSE(video.scan);
  EXPECT_FALSE(video.playing);
  EXPECT_TRUE(video.files.empty() && video.visible.empty() && !video.current);
}

}  // namespace
}  // namespace zov::player
