/*
 * Runs real TCP and UDP sockets against each other on this machine. Listeners mostly ask for port
 * 0, so that the system picks a free one, and the client takes the number from port(). One thread
 * can play both ends, because the system completes a connection to a listening socket before
 * accept takes it.
 */
#include "zov_platform/socket.h"

#include <gmock/gmock.h>

#include <thread>
#include <vector>

#include "zov_test/results.h"

namespace zov::platform {
namespace {

using namespace std::chrono_literals;
using test::must;

// The order of the members matters: the client needs the listener's port, and accept needs the
// client's connection waiting.
struct Pair {
  TcpListener listener = must(TcpListener::open("127.0.0.1", 0));
  TcpStream client = must(TcpStream::connect({"127.0.0.1", listener.port()}, 2s));
  TcpStream server = std::move(*must(listener.accept(2s)));
};

TEST(TcpSocket, CarriesBytesBothWaysAndSeesThePeerClose) {
  Pair pair;
  must(pair.client.send_all("GET / HTTP/1.1\r\n\r\n"));
  std::vector<std::uint8_t> buffer(64);
  // 14 characters of request line and two line ends of 2 bytes each make 18.
  EXPECT_EQ(must(pair.server.receive(buffer, 1s)), 18u);
  must(pair.server.send_all("ok"));
  pair.server.close();
  EXPECT_EQ(must(pair.client.receive(buffer, 1s)), 2u);
  // Zero bytes means that the peer has closed, seen only after the "ok" it sent before has been
  // read.
  EXPECT_EQ(must(pair.client.receive(buffer, 1s)), 0u);
}

TEST(TcpSocket, WaitsEndAtTheirLimitOrTheDeadline) {
  Pair pair;
  std::vector<std::uint8_t> buffer(64);
  const auto start = SocketClock::now();
  EXPECT_FALSE(pair.server.receive(buffer, 50ms));
  EXPECT_GE(SocketClock::now() - start, 50ms);

  // A peer that never reads: the send stops at the deadline, not when the buffers are full.
  pair.server.set_deadline(SocketClock::now() + 100ms);
  // 64 MiB, meant to be far more than the socket buffers take in while nobody reads.
  const std::vector<std::uint8_t> lots(64 << 20, 'x');
  EXPECT_FALSE(pair.server.send_all(lots));
  EXPECT_LT(SocketClock::now() - start, 2s);
  // The deadline has passed already and limits receiving too, so the 5 s asked for are not waited
  // out.
  EXPECT_FALSE(pair.server.receive(buffer, 5s));
  EXPECT_LT(SocketClock::now() - start, 2s);
}

// A server that holds a connection too long may end it from another thread than the one that serves it.
TEST(TcpSocket, EndsAtOnceOnceShutDownFromAnotherThread) {
  auto listener = must(TcpListener::open("0.0.0.0", 0));
  // The last argument is the address the client connects from, which differs from the one it
  // connects to, so that peer_ip cannot pass by giving the wrong end.
  TcpStream client = must(TcpStream::connect({"127.0.0.1", listener.port()}, 2s, "127.0.0.2"));
  TcpStream served = std::move(*must(listener.accept(2s)));
  EXPECT_EQ(served.peer_ip(), "127.0.0.2");

  std::vector<std::uint8_t> buffer(64);
  const auto waited = served.receive(buffer, 50ms);
  ASSERT_FALSE(waited);
  EXPECT_TRUE(is_time_out(waited.error()));

  std::thread([&] { served.shut_down(); }).join();
  const auto start = SocketClock::now();
  const auto got = served.receive(buffer, 10s);
  // Either an error or an end of stream will do; what counts is that the 10 s are not waited out.
  EXPECT_TRUE(!got || *got == 0);
  EXPECT_LT(SocketClock::now() - start, 1s);
  EXPECT_EQ(must(client.receive(buffer, 2s)), 0u);
}

TEST(TcpListener, SaysWhenNobodyCame) {
  auto listener = must(TcpListener::open("127.0.0.1", 0));
  // Running out of time here is an empty answer, not an error as it is for a TCP receive.
  EXPECT_EQ(must(listener.accept(10ms)), std::nullopt);
}

TEST(TcpListener, OwnsItsPortAloneAndFreesItAtOnce) {
  auto first = must(TcpListener::open("127.0.0.1", 0));
  const auto port = first.port();
  EXPECT_FALSE(TcpListener::open("127.0.0.1", port));
  EXPECT_FALSE(TcpListener::open("0.0.0.0", port));
  {
    // A connection that was served keeps the port in its closing state for a while.
    TcpStream client = must(TcpStream::connect({"127.0.0.1", port}, 2s));
    auto served = must(first.accept(2s));
    served->close();
  }
  first.close();
  EXPECT_EQ(must(TcpListener::open("127.0.0.1", port)).port(), port);
}

TEST(TcpSocket, RefusesWhatIsNotAnAddress) {
  EXPECT_FALSE(TcpListener::open("localhost", 0));
  EXPECT_FALSE(TcpStream::connect({"999.1.1.1", 80}, 10ms));
}

TEST(UdpSocket, SendsDatagramsAndNamesTheInterfaceOfAPeer) {
  auto receiver = must(UdpSocket::open("127.0.0.1", 0));
  const auto address = must(receiver.local_address());
  EXPECT_EQ(address.ip, "127.0.0.1");

  auto sender = must(UdpSocket::open());
  const std::vector<std::uint8_t> datagram{'A', 'r', 't', 0};
  must(sender.send_to(address, datagram));
  std::vector<std::uint8_t> buffer(16);
  EXPECT_EQ(must(receiver.receive(buffer, 2s)), 4u);
  EXPECT_EQ(must(receiver.receive(buffer, 10ms)), std::nullopt);
  must(sender.allow_broadcast());

  auto probe = must(UdpSocket::open());
  // Connecting a UDP socket sends nothing: it makes the system choose a route, and with it the
  // local address.
  must(probe.connect(address));
  EXPECT_EQ(must(probe.local_address()).ip, "127.0.0.1");
}

}  // namespace
}  // namespace zov::platform
