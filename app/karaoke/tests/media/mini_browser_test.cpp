#include "media/mini_browser.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "media/address_filter.h"
#include "media/media.h"
#include "support/quiet_web_view.h"
#include "support/test_app.h"
#include "zov_base/file.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"
#include "zov_test/environment.h"

namespace zov::player {
namespace {

// The user's browser, as a program on the path that writes down each address it is asked to open.
struct DefaultBrowser {
  explicit DefaultBrowser(const test::TempFolder& folder) : log(folder / "opened.txt") {
    const auto opener = folder.write("bin/xdg-open", fmt::format("#!/bin/sh\necho \"$1\" >> '{}'\n", log));
    EXPECT_TRUE(platform::make_executable(opener));
    path = std::getenv("PATH");
    test::set_environment("PATH", folder / "bin" + ":" + path);
  }
  ~DefaultBrowser() { test::set_environment("PATH", path); }

  // What it was asked to open once `lines` addresses came, or after 5 s.
  std::string opened(std::size_t lines = 1) const {
    std::string text;
    for (int i = 0; i < 500; ++i) {
      text = read_text_file(log).value_or("");
      if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  std::string log, path;
};

void open_window(App& app) {
  app.media.browser.open = true;
  app.media.browser.area = ViewBounds{10, 20, 640, 400};
}

TEST(MiniBrowser, WithoutAViewTheSiteOpensOnceInTheUsersBrowser) {
  if (platform::this_system() == platform::System::windows) GTEST_SKIP() << "the stand-in is a shell script";
  TestApp player;
  const DefaultBrowser browser(player.folder);
  int attempts = 0;
  const auto failed = std::make_shared<std::optional<std::string>>();
  player.host.web_views = [&](const WebViewRequest& request) -> Result<std::unique_ptr<WebView>> {
    EXPECT_EQ(request.address, browser_home_page);
    if (++attempts == 1) return fail(std::string("no display"));
    return std::make_unique<QuietWebView>(failed);
  };

  open_window(player);
  browser_tick(player, 0);
  browser_tick(player, 0);  // the window is closed, and the page is not opened again
  EXPECT_FALSE(player->media.browser.open);
  EXPECT_THAT(player.take_toasts(),
              testing::ElementsAre(testing::AllOf(testing::StartsWith("! เปิดเบราว์เซอร์ในโปรแกรมไม่ได้"),
                                                  testing::EndsWith("— no display"))));
  EXPECT_EQ(browser.opened(), fmt::format("{}\n", browser_home_page));

  // The next opening tries again; a view that stops later falls back the same way.
  open_window(player);
  browser_tick(player, 0);
  ASSERT_TRUE(player->media.browser.view);
  *failed = "the page program ended";
  browser_tick(player, 0);
  EXPECT_FALSE(player->media.browser.view);
  EXPECT_FALSE(player->media.browser.open);
  EXPECT_THAT(player.take_toasts(), testing::ElementsAre(testing::EndsWith("— the page program ended")));
  EXPECT_EQ(browser.opened(2), fmt::format("{0}\n{0}\n", browser_home_page));
  EXPECT_EQ(attempts, 2);
}

}  // namespace
}  // namespace zov::player
