// The stage lights' packets as a node on this machine receives them. Every test here listens on the
// Art-Net port, so they take turns with each other and with other runs of this program.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "app/host.h"
#include "lights/art_net.h"
#include "lights/dmx.h"
#include "support/test_app.h"
#include "zov_platform/socket.h"
#include "zov_test/results.h"

namespace zov::lights {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

class ArtNetPortTurn {
 public:
  ArtNetPortTurn() {
    // The same path for every process of this machine that shares the temporary folder, which is
    // what makes separate runs wait for each other.
    const auto path = std::filesystem::temp_directory_path() / "zov-art-net-turn";
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ >= 0) {
      // A signal can break off the wait, so it is taken up again. If the file could not be opened,
      // the test goes on without a turn.
      while (::flock(file_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~ArtNetPortTurn() {
    // Closing the descriptor gives up the lock, and the file itself stays for the next run. A copy
    // would close the same descriptor twice, hence no copying.
    if (file_ >= 0) ::close(file_);
  }
  ArtNetPortTurn(const ArtNetPortTurn&) = delete;
  ArtNetPortTurn& operator=(const ArtNetPortTurn&) = delete;

 private:
  int file_ = -1;
};

using Packet = std::vector<std::uint8_t>;

class LightsNode : public testing::Test {
 protected:
  // Every datagram that has arrived.
  std::vector<Packet> received() {
    // Ends at the first 20 ms without a packet, so call it once the sending is over. Each packet
    // has 530 bytes and fits the buffer whole.
    std::vector<Packet> packets;
    std::array<std::uint8_t, 1024> buffer{};
    while (const auto size = test::must(node.receive(buffer, std::chrono::milliseconds(20)))) {
      packets.emplace_back(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(*size));
    }
    return packets;
  }

  // The order of these two matters: the turn is taken before the port is opened, and given up only
  // after the socket has closed.
  ArtNetPortTurn turn;
  platform::UdpSocket node = test::must(platform::UdpSocket::open("127.0.0.1", art_net_port));
};

Packet channels_of(const Packet& packet) {
  return {packet.begin() + 18, packet.end()};
}

TEST_F(LightsNode, ThePlayerSendsItsRigFromTheLightsFile) {
  player::TestApp player;
  // The spaces around the address are there to be dropped. Master 0.5 makes 255, 0, 60 into 128,
  // 0, 30, and universe 256 shows as the bytes 0, 1 in each header.
  player.folder.write("data/lights.json", R"({"ip": " 127.0.0.1 ", "master": 0.5, "universe": 256})");
  player->lights.on = true;
  player.advance(1.0);

  const auto packets = received();
  ASSERT_THAT(packets, SizeIs(testing::AllOf(testing::Ge(20u), testing::Le(30u))));
  for (std::size_t i = 0; i < packets.size(); ++i) {
    const Packet& packet = packets[i];
    ASSERT_THAT(packet, SizeIs(art_dmx_size));
    // Sequence numbers start at 1 and go up by one, so a packet lost or out of order fails here.
    EXPECT_THAT(Packet(packet.begin(), packet.begin() + 18),
                ElementsAre('A', 'r', 't', '-', 'N', 'e', 't', 0, 0, 0x50, 0, 14, i + 1, 0, 0, 1, 2, 0));
    EXPECT_THAT(Packet(packet.begin() + 18, packet.begin() + 30),
                ElementsAre(128, 0, 30, 128, 0, 30, 128, 0, 30, 128, 0, 30));
  }
  EXPECT_THAT(player->lights.preview, Each(config::Rgb{128, 0, 30}));
  EXPECT_EQ(player->lights.output.last_error, "");

  // Switched off with its window closed, the rig gets exactly five dark packets.
  switch_off(player->lights);
  player.advance(1.0);
  const auto dark = received();
  ASSERT_THAT(dark, SizeIs(5u));
  for (const Packet& packet : dark) EXPECT_THAT(channels_of(packet), Each(0));
  // The dark packets carry on the numbering of the lit ones. After the fifth, `send_frame` returns
  // false: nothing is left to send.
  EXPECT_EQ(dark.back()[12], packets.size() + 5);
  EXPECT_FALSE(send_frame(player->lights, player->now + 1));
}

TEST_F(LightsNode, SendsAtMostThirtyPacketsASecondAndNumbersThemOneTo255) {
  player::Host host;
  LightsState lights(host);
  lights.config.ip = "127.0.0.1";
  lights.on = true;
  // Starts near the end to see the wrap: after 255 comes 1, as 0 tells an Art-Net node that no
  // sequence is kept.
  lights.output.sequence = 250;
  // One second at 144 frames. `send_frame` returns true on each of them, also when no packet is
  // due yet, so the limit shows only in what arrives.
  for (int frame = 0; frame <= 144; ++frame) EXPECT_TRUE(send_frame(lights, frame / 144.0));

  const auto packets = received();
  ASSERT_THAT(packets, SizeIs(testing::Le(30u)));
  ASSERT_GT(packets.size(), 10u);
  std::vector<int> sequence;
  for (const Packet& packet : packets) sequence.push_back(packet[12]);
  EXPECT_THAT(std::vector(sequence.begin(), sequence.begin() + 7),
              ElementsAre(251, 252, 253, 254, 255, 1, 2));
}

TEST_F(LightsNode, ABadAddressIsToldAndSendsNothing) {
  player::Host host;
  LightsState lights(host);
  lights.on = true;
  for (const char* ip : {"1.2.3", "999.1.1.1", "::1", "127.0.0.1 x"}) {
    lights.config.ip = ip;
    // Puts the last send back, so that the pace limit does not hold up this try at time 1.
    lights.output.last_send = 0;
    send_frame(lights, 1);
    EXPECT_EQ(lights.output.last_error, "ที่อยู่ IP ของกล่องควบคุมไฟไม่ถูกต้อง (ต้องเป็นเลข 4 ชุด เช่น 192.168.1.50)")
        << ip;
  }
  EXPECT_THAT(received(), SizeIs(0u));
  // A refused address uses up no sequence number, and the first good send clears the error.
  EXPECT_EQ(lights.output.sequence, 0);

  lights.config.ip = "127.0.0.1";
  send_frame(lights, 2);
  EXPECT_EQ(lights.output.last_error, "");
  EXPECT_THAT(received(), SizeIs(1u));
}

}  // namespace
}  // namespace zov::lights
