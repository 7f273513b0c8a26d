/*
 * Checks the window that switches the phone remote on and off, the badge shown while a phone is in
 * use, and the QR code of an address. The window tests run a real server on ports of this
 * computer, starting from the one free_port found, and compare the labels on the screen with
 * player->remote and the saved network settings.
 */
#include "full/remote/remote_window.h"

#include <gmock/gmock.h>

#include "config/settings.h"
#include "remote/remote_server.h"
#include "support/test_screen.h"
#include "zov_platform/socket.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;

// A free port of this computer, for the server to try first.
std::uint16_t free_port() {
  // Port 0 lets the system choose one. The listener closes when the function returns, which leaves
  // the port for the server to open.
  auto probe = test::must(platform::TcpListener::open("0.0.0.0", 0));
  return probe.port();
}

TEST(RemoteWindow, SwitchesTheServerAndShowsWhereToFindIt) {
  TestScreen player;
  auto& screen = player.screen();
  auto& remote = player->remote;
  remote.first_port = free_port();
  screen.click("ควบคุมผ่านมือถือ / แท็บเล็ต");  // the bar's button
  EXPECT_TRUE(remote.window_open);
  EXPECT_TRUE(screen.shows("ควบคุมผ่านมือถือ: ปิด"));
  EXPECT_FALSE(screen.shows("http://"));

  // The label tells the present state, not what a click will do: pressing "ปิด" (off) starts the
  // server, and pressing "เปิด" (on) stops it.
  screen.click("ควบคุมผ่านมือถือ: ปิด");
  ASSERT_TRUE(remote.running);
  EXPECT_TRUE(player->settings.network.remote_on);
  EXPECT_TRUE(screen.shows(remote_url(remote)));
  EXPECT_TRUE(screen.shows("ยังไม่มีอุปกรณ์เชื่อมต่อ"));
  screen.click("คัดลอก");
  EXPECT_EQ(screen.ctx().paste_text(), remote_url(remote));

  screen.click("ควบคุมผ่านมือถือ: เปิด");
  EXPECT_FALSE(remote.running);
  EXPECT_FALSE(player->settings.network.remote_on);
  EXPECT_FALSE(screen.shows("http://"));
}

TEST(RemoteWindow, TellsWhyTheServerDidNotStart) {
  TestScreen player;
  auto& screen = player.screen();
  auto& remote = player->remote;
  remote.first_port = free_port();
  // Holds the listeners open until the test ends. The server tries ten ports from first_port on,
  // so all ten must be taken for it to fail.
  std::vector<platform::TcpListener> taken;
  for (int port = remote.first_port; port < remote.first_port + 10; ++port) {
    if (auto held = platform::TcpListener::open("0.0.0.0", static_cast<std::uint16_t>(port))) {
      taken.push_back(std::move(*held));
    }
  }
  if (taken.size() < 10) GTEST_SKIP() << "another program holds one of the ports";
  remote.window_open = true;
  screen.settle();
  screen.click("ควบคุมผ่านมือถือ: ปิด");
  EXPECT_FALSE(remote.running);
  EXPECT_FALSE(player->settings.network.remote_on);
  EXPECT_TRUE(screen.shows(
      fmt::format("เปิดเซิร์ฟเวอร์ไม่ได้ (พอร์ต {}-{} ถูกใช้อยู่)", remote.first_port, remote.first_port + 9)));
}

TEST(RemoteBadge, ShowsWhileAPhoneIsHeard) {
  TestScreen player;
  auto& screen = player.screen();
  auto& remote = player->remote;
  remote.first_port = free_port();
  start_remote(remote);
  remote.window_open = true;
  {
    // Stands in for a phone's request by stamping the time of the last one. The braces let go of
    // the lock before the frames run.
    const std::scoped_lock hold(remote.shared->lock);
    remote.shared->last_request = platform::SocketClock::now();
  }
  screen.settle();
  EXPECT_TRUE(screen.shows("กำลังใช้งานผ่านมือถือ/แท็บเล็ต"));
  EXPECT_FALSE(remote.window_open);  // closed as the phone came
  stop_remote(remote);
  screen.settle();
  EXPECT_FALSE(screen.shows("กำลังใช้งานผ่านมือถือ/แท็บเล็ต"));
}

TEST(RemoteQr, KeepsLevelMWhereAHigherOneWouldFit) {
  // 32 bytes: version 3 holds them at M, and would at Q too, which the library would take unless told.
  const std::string address = "http://10.0.0.5:80/?k=0123456789";
  // Exactly what version 3 holds at level Q; one byte more and Q would no longer fit, so the test
  // would prove nothing about the level.
  ASSERT_EQ(address.size(), 32u);
  const auto modules = ui::qr_modules(address);
  ASSERT_TRUE(modules);
  // A code of version v is 17 + 4 * v modules wide, so version 3 gives 29.
  EXPECT_EQ(modules->size, 29);
  // The level's two bits lie left of the top left finder's lower edge; M, masked, reads dark then light.
  EXPECT_TRUE(modules->dark[8 * 29 + 0]);
  EXPECT_FALSE(modules->dark[8 * 29 + 1]);
  // More bytes than the largest QR code can hold must give no code at all.
  EXPECT_FALSE(ui::qr_modules(std::string(5000, 'x')));
}

}  // namespace
}  // namespace zov::player
