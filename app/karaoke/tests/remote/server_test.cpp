/*
 * Runs RemoteServer on real loopback sockets and watches it as a phone would. Each test makes a
 * Server fixture with its own port range, calls start_remote(), and then talks to it through
 * connect(), request() or connect_from(). The server answers on other threads while the test waits
 * for a reply, so the tests take the lock before touching the shared state. Several tests measure
 * time, and their limits leave slack around the server's own.
 */
#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "app/host.h"
#include "remote/places.h"
#include "remote/remote_server.h"
#include "zov_test/regex.h"
#include "zov_test/results.h"

namespace zov::player {
namespace {

using namespace std::chrono_literals;
using platform::SocketClock;
using platform::TcpListener;
using platform::TcpStream;
using test::must;

// The first of ten ports in a row that nobody holds.
std::uint16_t free_ports() {
  std::mt19937 random(std::random_device{}());
  for (;;) {
    // The highest first port is 60000, so first + 9 still fits in 16 bits.
    const auto first = static_cast<std::uint16_t>(std::uniform_int_distribution(20000, 60000)(random));
    bool free = true;
    for (int port = first; port < first + 10 && free; ++port) {
      // The listener is a temporary that closes at the end of this statement, which leaves the
      // port free for the server to take.
      free = TcpListener::open("0.0.0.0", static_cast<std::uint16_t>(port)).has_value();
    }
    if (free) return first;
  }
}

// host is declared before server because members are made in that order and the server is built
// from the host. It also outlives the server when the fixture is destroyed.
struct Server {
  Server() : server(host) {}
  Host host{.remote_port = free_ports()};
  RemoteServer server;

  std::string token() {
    // The string is copied out before the lock is released. A test that already holds this lock
    // must not call token().
    const std::scoped_lock hold(server.shared->lock);
    return server.shared->token;
  }
};

TcpStream connect(std::uint16_t port) {
  return must(TcpStream::connect({"127.0.0.1", port}, 2s));
}

// The whole reply; empty when the server closed without one.
std::string receive_all(TcpStream& stream) {
  std::string reply;
  std::array<std::uint8_t, 4096> buffer;
  for (;;) {
    const auto got = stream.receive(buffer, 5s);
    // A failed receive and an orderly close both end the reply, so an empty result alone doesn't
    // tell them apart. Tests that expect a quick close also check the elapsed time.
    if (!got || *got == 0) return reply;
    reply.append(reinterpret_cast<const char*>(buffer.data()), *got);
  }
}

std::string request(std::uint16_t port, std::string_view bytes) {
  auto stream = connect(port);
  must(stream.send_all(bytes));
  return receive_all(stream);
}

TEST(RemoteServer, TakesTheFirstFreePortAndAnswersTheToken) {
  Server fixture;
  auto& server = fixture.server;
  const auto first = fixture.host.remote_port;
  auto taken = must(TcpListener::open("127.0.0.1", first));
  auto also_taken = must(TcpListener::open("127.0.0.1", first + 1));
  // Atomic because request() keeps this thread waiting for the reply, so the callback runs on
  // another one.
  std::atomic<int> repaints = 0;
  fixture.host.repaint = [&](double) { ++repaints; };  // as the window hands it in, after the App is made
  start_remote(server);
  ASSERT_TRUE(server.running);
  EXPECT_EQ(server.port, first + 2);
  EXPECT_EQ(fixture.token().size(), 10u);
  EXPECT_THAT(remote_url(server),
              test::MatchesRegex(fmt::format("http://.*:{}/\\?k=[0-9a-f]{{10}}", first + 2)));

  EXPECT_FALSE(phone_connected(server));
  const auto page = request(server.port, fmt::format("GET /?k={} HTTP/1.1\r\n\r\n", fixture.token()));
  EXPECT_THAT(page, testing::StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_TRUE(phone_connected(server));
  EXPECT_THAT(request(server.port, "GET /api/state HTTP/1.1\r\n\r\n"), testing::StartsWith("HTTP/1.1 403"));

  const std::string body = R"({"cmd":"stop"})";
  request(server.port, fmt::format("POST /api/cmd HTTP/1.1\r\nCookie: zov={}\r\nContent-Length: {}\r\n\r\n{}",
                                   fixture.token(), body.size(), body));
  // The page and the refused request asked for no repaint; only the command did.
  EXPECT_EQ(repaints, 1);
  // Taken after the last use of fixture.token(), which needs the same lock.
  const std::scoped_lock hold(server.shared->lock);
  EXPECT_EQ(server.shared->commands.size(), 1u);
}

TEST(RemoteServer, SaysSoWhenAllTenPortsAreTaken) {
  Server fixture;
  std::vector<TcpListener> taken;
  for (int port = fixture.host.remote_port; port < fixture.host.remote_port + 10; ++port) {
    taken.push_back(must(TcpListener::open("0.0.0.0", static_cast<std::uint16_t>(port))));
  }
  start_remote(fixture.server);
  EXPECT_FALSE(fixture.server.running);
  EXPECT_EQ(fixture.server.error, RemoteError::ports_taken);
  // Closes the ten listeners. The same server object can then be started again, and the success
  // clears the earlier error.
  taken.clear();
  start_remote(fixture.server);
  EXPECT_TRUE(fixture.server.running);
  EXPECT_EQ(fixture.server.error, std::nullopt);
}

TEST(RemoteServer, FreesItsPortAtOnceAndKeepsItsAddressWhenSwitchedOnAgain) {
  Server fixture;
  auto& server = fixture.server;
  start_remote(server);
  const auto address = remote_url(server);
  request(server.port, fmt::format("GET /api/state?k={} HTTP/1.1\r\n\r\n", fixture.token()));
  ASSERT_TRUE(phone_connected(server));

  stop_remote(server);
  EXPECT_FALSE(phone_connected(server));
  const auto stopped = SocketClock::now();
  // Tries to take the port itself until that works, giving up after a second. The check below is
  // stricter: the port must be free within 200 ms.
  while (!TcpListener::open("0.0.0.0", server.port) && SocketClock::now() - stopped < 1s) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_LT(SocketClock::now() - stopped, 200ms);

  // Off and on at once, as by a double click: the old loop lets go of the port first.
  start_remote(server);
  stop_remote(server);
  start_remote(server);
  // The address holds both the port and the token, so a phone that has the old one can go on using
  // it.
  EXPECT_EQ(remote_url(server), address);
}

TEST(RemoteServer, ARequestInFlightAtTheStopQueuesNothingLater) {
  Server fixture;
  auto& server = fixture.server;
  start_remote(server);
  const std::string body = R"({"cmd":"next"})";
  auto slow = connect(server.port);
  must(slow.send_all(fmt::format("POST /api/cmd?k={} HTTP/1.1\r\nContent-Length: {}\r\n\r\n", fixture.token(),
                                 body.size())));
  // Gives the server time to read the head, so that the request is under way when the stop comes.
  std::this_thread::sleep_for(100ms);
  stop_remote(server);
  start_remote(server);
  // The server is running again when the body arrives, so that flag alone can't keep the old
  // command out. The sender still gets "ok", but the queue stays empty.
  must(slow.send_all(body));
  EXPECT_THAT(receive_all(slow), testing::EndsWith("ok"));
  const std::scoped_lock hold(server.shared->lock);
  EXPECT_TRUE(server.shared->commands.empty());
}

TcpStream connect_from(std::string_view ip, std::uint16_t port) {
  return must(TcpStream::connect({"127.0.0.1", port}, 2s, ip));
}

// Four slow connections from each of four machines hold all sixteen places; a fifth from one of them is
// closed at once, and a phone at another address still gets its answer.
TEST(RemoteServer, KeepsAPlaceForAPhoneAmongSlowMachines) {
  Server fixture;
  auto& server = fixture.server;
  start_remote(server);
  std::vector<TcpStream> idle;
  for (std::size_t i = 0; i < remote::most_connections; ++i) {
    idle.push_back(connect_from(fmt::format("127.0.0.{}", 1 + i / remote::most_per_address), server.port));
  }
  // Lets the server accept all the connections before the fifth one tests the limit.
  std::this_thread::sleep_for(300ms);

  auto fifth = connect_from("127.0.0.1", server.port);
  const auto before = SocketClock::now();
  EXPECT_EQ(receive_all(fifth), "");
  EXPECT_LT(SocketClock::now() - before, 1s);

  auto phone = connect_from("127.0.0.9", server.port);
  must(phone.send_all(fmt::format("GET /api/state?k={} HTTP/1.1\r\n\r\n", fixture.token())));
  EXPECT_THAT(receive_all(phone), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_LT(SocketClock::now() - before, 1s);
  // The place it took was the first machine's oldest.
  EXPECT_EQ(receive_all(idle.front()), "");
  EXPECT_LT(SocketClock::now() - before, 1s);

  // Silent for 3 seconds: closed without a word, and the places are free again.
  EXPECT_EQ(receive_all(idle.back()), "");
  // The last connection had been silent for about 300 ms when the clock started, so its 3 seconds
  // end near 2700 ms. The bound of 2500 ms leaves some slack.
  EXPECT_GE(SocketClock::now() - before, 2500ms);
  for (auto& stream : idle) EXPECT_EQ(receive_all(stream), "");
  for (int i = 0; i < 3; ++i) idle[i] = connect_from("127.0.0.1", server.port);
  EXPECT_THAT(request(server.port, fmt::format("GET /api/state?k={} HTTP/1.1\r\n\r\n", fixture.token())),
              testing::StartsWith("HTTP/1.1 200"));
}

// A byte every few tenths of a second is never 3 seconds of silence, but the head has 3 seconds in all.
TEST(RemoteServer, DropsAHeadThatTakesLongerThanThreeSeconds) {
  Server fixture;
  auto& server = fixture.server;
  start_remote(server);
  auto slow = connect(server.port);
  const auto begun = SocketClock::now();
  // The token is right, so nothing but the missing end of the head keeps the server from
  // answering. After these bytes the loop goes on with x, which only lengthens the last header.
  const std::string head = fmt::format("GET /api/state?k={} HTTP/1.1\r\nX-Slow: ", fixture.token());
  bool closed = false;
  for (std::size_t sent = 0; !closed && SocketClock::now() - begun < 9s; ++sent) {
    closed = !slow.send_all(std::string(1, sent < head.size() ? head[sent] : 'x'));
    std::array<std::uint8_t, 64> buffer;
    // The wait of up to 250 ms also sets the pace of the sending.
    const auto got = slow.receive(buffer, 250ms);
    closed = closed || (got && *got == 0);
    if (got && *got > 0) FAIL() << "answered a head that never ended";
  }
  EXPECT_TRUE(closed);
  EXPECT_LT(SocketClock::now() - begun, 4500ms);
}

TEST(RemoteServer, APhoneCountsAsConnectedForEightSeconds) {
  Server fixture;
  auto& server = fixture.server;
  start_remote(server);
  // Sets the time of the last request directly instead of waiting eight seconds. The lock is
  // released on return, before phone_connected() is called.
  const auto heard = [&](auto ago) {
    const std::scoped_lock hold(server.shared->lock);
    server.shared->last_request = SocketClock::now() - ago;
  };
  heard(7900ms);
  EXPECT_TRUE(phone_connected(server));
  heard(8100ms);
  EXPECT_FALSE(phone_connected(server));
  heard(-5s);  // a clock that reads earlier than the request
  EXPECT_TRUE(phone_connected(server));
}

TEST(RemoteServer, FindsTheAddressOfThisComputer) {
  const auto ip = remote::local_ip();
  // A computer without a network may have no address to give, and then there is nothing to check.
  if (ip) {
    EXPECT_NE(*ip, "0.0.0.0");
  }
  EXPECT_NE(remote::make_token(), remote::make_token());
  EXPECT_THAT(remote::make_token(), test::MatchesRegex("[0-9a-f]{10}"));
}

}  // namespace
}  // namespace zov::player
