// The player's side of a web view, against stand-ins for the web view program that say what a real one
// may say, or fall silent.
#include "zov_platform/web_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "zov_platform/process.h"
#include "zov_test/temp_folder.h"

namespace zov::platform {
namespace {

// A program folder whose web view program runs `script` with its input and output on the view's socket.
struct StandIn {
  test::TempFolder folder;
  explicit StandIn(std::string_view script) {
    const std::string program = folder.write("zov_webview", fmt::format("#!/bin/sh\n{}\n", script));
    EXPECT_TRUE(make_executable(program));
  }
  Result<std::unique_ptr<WebView>> open(std::function<bool(const std::string&)> allow = {}) const {
    return open_web_view(folder.path(), {.parent = 42, .address = "about:blank", .allow = std::move(allow)});
  }
};

// Until the view has something to say, or 5 s.
template <class Ready>
void await(Ready ready) {
  for (int i = 0; i < 500 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

TEST(WebView, WithoutItsProgramCannotBeMade) {
  test::TempFolder empty;
  const auto made = open_web_view(empty.path(), {.parent = 42, .address = "about:blank"});
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().message.find("zov_webview"), std::string::npos);
  StandIn program("exit 0");
  EXPECT_FALSE(open_web_view(program.folder.path(), {.address = "about:blank"})) << "no window to stand over";
}

TEST(WebView, HandsOverResultsAndMessagesAndTheEscapeKey) {
  StandIn program(R"(printf 'result "[1]"\nmessage two\\nlines\nesc 1\n'; cat >/dev/null)");
  auto view = std::move(*program.open());
  std::vector<std::string> results, messages;
  await([&] {
    for (auto& text : view->take_results()) results.push_back(std::move(text));
    for (auto& text : view->take_messages()) messages.push_back(std::move(text));
    return !messages.empty();
  });
  EXPECT_EQ(results, std::vector<std::string>{"\"[1]\""});
  EXPECT_EQ(messages, std::vector<std::string>{"two\nlines"});
  EXPECT_TRUE(view->escape_down());
  EXPECT_FALSE(view->failure());
}

// The answer goes back on the line that the question named; the program writes what it was told.
TEST(WebView, AsksTheFilterAboutEveryAddress) {
  test::TempFolder seen;
  StandIn program(fmt::format(
      R"(printf 'ask 7 https://www.youtube.com/x\nask 8 file:///etc/passwd\n'; cat >'{}')", seen / "told"));
  auto view =
      std::move(*program.open([](const std::string& address) { return address.starts_with("https:"); }));
  await([&] {
    view->take_results();
    return seen.read("told").find("answer 8") != std::string::npos;
  });
  const std::string told = seen.read("told");
  EXPECT_NE(told.find("filter\n"), std::string::npos);
  EXPECT_NE(told.find("answer 7 1\n"), std::string::npos);
  EXPECT_NE(told.find("answer 8 0\n"), std::string::npos);
}

TEST(WebView, TellsTheProgramWhatToSayOverAPageThatCannotLoad) {
  test::TempFolder seen;
  StandIn program(fmt::format(R"(cat >'{}')", seen / "told"));
  // Kept open until the program has written it all: a closed view gives its program only 2 s, which a busy
  // machine can take to start it.
  auto view = open_web_view(program.folder.path(),
                            {.parent = 42, .address = "about:blank", .failure_heading = "เปิดหน้านี้ไม่ได้"});
  ASSERT_TRUE(view);
  await([&] { return seen.read("told").find("go about:blank") != std::string::npos; });
  EXPECT_NE(seen.read("told").find("failpage เปิดหน้านี้ไม่ได้\n"), std::string::npos);
}

TEST(WebView, AProgramThatFailsOrEndsStopsTheViewWithAText) {
  StandIn failing("echo 'fail no X11 display'");
  auto view = std::move(*failing.open());
  await([&] { return view->take_results(), view->failure().has_value(); });
  EXPECT_EQ(view->failure(), "no X11 display");

  StandIn ending("exit 0");
  auto ended = std::move(*ending.open());
  await([&] { return ended->take_results(), ended->failure().has_value(); });
  EXPECT_TRUE(ended->failure());
}

// A program that neither reads nor writes holds up nothing: every call returns at once. The bound is far from
// the program's 30 s, so a loaded machine does not fail it and a call that waits for the program still does.
TEST(WebView, NeverWaitsForAProgramThatHangs) {
  StandIn hung("exec sleep 30");
  auto view = std::move(*hung.open());
  const auto start = std::chrono::steady_clock::now();
  const std::string script(1 << 20, 'x');
  for (int i = 0; i < 40; ++i) view->evaluate(script);
  view->take_results();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_TRUE(view->failure()) << "told that it does not answer";
}

}  // namespace
}  // namespace zov::platform
