#include "remote/remote_server.h"

#include <sodium.h>

#include <condition_variable>
#include <map>
#include <thread>

#include "app/host.h"
#include "remote/places.h"
#include "remote/request.h"
#include "zov_base/panic.h"
#include "zov_base/thread.h"
#include "zov_i18n/tr.h"

namespace zov::player {

using namespace std::chrono_literals;

namespace remote {
using platform::SocketClock;

// One start's accept thread: its own stop flag, and word of when its socket is closed.
struct AcceptLoop {
  std::atomic<bool> go = true;
  std::mutex lock;
  std::condition_variable closed_signal;
  bool closed = false;

  void close() {
    const std::scoped_lock hold(lock);
    closed = true;
    closed_signal.notify_all();
  }
  bool wait_closed(std::chrono::milliseconds limit) {
    std::unique_lock hold(lock);
    return closed_signal.wait_for(hold, limit, [&] { return closed; });
  }
};

namespace {

// Any public address serves: it only picks the interface, as no packet is sent to it.
const platform::SocketAddress internet_probe{"192.0.2.1", 80};

constexpr auto read_limit = 3000ms;    // of silence, and for a request's whole head from its first byte
constexpr auto connection_life = 10s;  // from accept to close, sends included
constexpr std::size_t read_size = 2048;
constexpr auto turn = 50ms;  // of a wait, between looks at whether the connection was given up

// One connection being served, which the accept thread may end to give its place to another.
struct Connection {
  explicit Connection(platform::TcpStream stream) : stream(std::move(stream)) {}

  std::mutex lock;
  platform::TcpStream stream;
  std::atomic<bool> ended = false;
  bool closed = false;

  void end() {
    ended = true;
    const std::scoped_lock hold(lock);
    if (!closed) stream.shut_down();
  }
  void close() {
    const std::scoped_lock hold(lock);
    stream.close();
    closed = true;
  }
};

// Bytes within `limit`, and before `due`, looked for in short turns: a wait that the shutdown does not end
// (Windows) ends within one once the connection has been given up.
Result<std::size_t> receive(Connection& connection, std::span<std::uint8_t> buffer,
                            std::chrono::milliseconds limit, SocketClock::time_point due) {
  const auto until = std::min(SocketClock::now() + limit, due);
  for (;;) {
    if (connection.ended) return fail("its place was given to another");  // not told to the host
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - SocketClock::now());
    auto got = connection.stream.receive(buffer, std::clamp(left, 0ms, turn));
    if (got || !platform::is_time_out(got.error()) || left <= turn) return got;
  }
}

Result<> serve(Connection& connection, RemoteShared& shared, std::uint64_t run,
               const std::function<void()>& repaint) {
  platform::TcpStream& stream = connection.stream;
  const auto life_end = SocketClock::now() + connection_life;
  stream.set_deadline(life_end);
  auto due = life_end;
  RequestReader reader;
  std::array<std::uint8_t, read_size> buffer;
  bool begun = false;
  for (auto status = RequestReader::Status::more; status != RequestReader::Status::complete;) {
    const std::size_t got = ZOV_TRY(receive(connection, buffer, read_limit, due));
    // A byte now and then does not keep a place: the head has its time from its first byte on.
    if (got != 0 && !std::exchange(begun, true)) due = std::min(life_end, SocketClock::now() + read_limit);
    status = got == 0 ? reader.end_of_input()
                      : reader.take(std::string_view(reinterpret_cast<const char*>(buffer.data()), got));
    if (status == RequestReader::Status::refused) return {};
    if (reader.has_head()) due = life_end;
  }
  const Reply reply = answer(reader.request(), shared, run, repaint);
  ZOV_TRY(stream.send_all(reply.head));
  return stream.send_all(reply.body);
}

// The places and the connections that hold them, shared by the accept thread and the connections'.
struct Served {
  std::mutex lock;
  Places places;
  std::map<Places::Id, std::shared_ptr<Connection>> open;

  // The place for a new connection, having ended the one it takes the place of; none when refused.
  std::optional<Places::Id> admit(const std::shared_ptr<Connection>& connection) {
    std::shared_ptr<Connection> freed;
    std::optional<Places::Taken> taken;
    {
      const std::scoped_lock hold(lock);
      taken = places.take(connection->stream.peer_ip());
      if (!taken) return std::nullopt;
      if (auto node = taken->freed ? open.extract(*taken->freed) : decltype(open)::node_type()) {
        freed = std::move(node.mapped());
      }
      open.emplace(taken->id, connection);
    }
    if (freed) freed->end();
    return taken->id;
  }
  void leave(Places::Id id) {
    const std::scoped_lock hold(lock);
    places.give_back(id);
    open.erase(id);
  }
};

void accept_loop(std::shared_ptr<AcceptLoop> loop, platform::TcpListener listener,
                 std::shared_ptr<RemoteShared> shared, std::uint64_t run, std::function<void()> repaint) {
  auto served = std::make_shared<Served>();
  while (loop->go) {
    auto accepted = listener.accept(40ms);
    if (!accepted) {
      std::this_thread::sleep_for(200ms);
      continue;
    }
    if (!*accepted) continue;
    auto connection = std::make_shared<Connection>(std::move(**accepted));
    const auto place = served->admit(connection);
    if (!place) continue;  // its address holds enough: closed at once, without a reply
    auto started = start_worker("remote-client", [connection, place = *place, shared, run, repaint, served] {
      (void)serve(*connection, *shared, run, repaint);
      // The place first: once the phone sees the close, its place is free for its next request.
      served->leave(place);
      connection->close();
    });
    if (!started) served->leave(*place);
  }
  listener.close();
  loop->close();
}

}  // namespace

std::string make_token() {
  if (sodium_init() < 0) panic("the random source cannot be opened");
  std::array<std::uint8_t, 5> bits;
  randombytes_buf(bits.data(), bits.size());
  std::string token;
  for (const auto byte : bits) token += fmt::format("{:02x}", byte);
  return token;
}

std::optional<std::string> local_ip() {
  auto probe = platform::UdpSocket::open();
  if (!probe || !probe->connect(internet_probe)) return std::nullopt;
  const auto address = probe->local_address();
  if (!address || address->ip == "0.0.0.0") return std::nullopt;
  return address->ip;
}

}  // namespace remote

RemoteServer::RemoteServer(const Host& host) : first_port(host.remote_port), host(host) {
  shared->token = remote::make_token();
}

RemoteServer::~RemoteServer() {
  if (loop) loop->go = false;
}

std::string remote_error_text(const RemoteServer& server) {
  if (!server.error) return {};
  if (*server.error == RemoteError::setup_failed) return std::string(tr("ตั้งค่าเซิร์ฟเวอร์ไม่สำเร็จ"));
  return trf("เปิดเซิร์ฟเวอร์ไม่ได้ (พอร์ต {}-{} ถูกใช้อยู่)", server.first_port, server.first_port + 9);
}

void start_remote(RemoteServer& server) {
  if (server.running || server.first_port == 0) return;
  // A loop of an earlier start closes its socket within one wait, so that its port is ours again.
  if (server.loop) server.loop->wait_closed(200ms);
  server.ip = remote::local_ip().value_or("localhost");
  // The window's runner hands the host its repaint only once the window is there.
  server.repaint = nullptr;
  if (server.host.repaint) server.repaint = [repaint = server.host.repaint] { repaint(0); };

  std::optional<platform::TcpListener> listener;
  for (std::uint32_t port = server.first_port; port < server.first_port + 10u && port <= 0xffff; ++port) {
    if (auto opened = platform::TcpListener::open("0.0.0.0", static_cast<std::uint16_t>(port))) {
      listener = std::move(*opened);
      break;
    }
  }
  if (!listener) {
    server.error = RemoteError::ports_taken;
    return;
  }
  const std::uint16_t port = listener->port();
  std::uint64_t run = 0;
  {
    const std::scoped_lock hold(server.shared->lock);
    run = ++server.shared->run;
    server.shared->running = true;
  }
  auto loop = std::make_shared<remote::AcceptLoop>();
  auto started = start_worker("remote-accept", [loop, listener = std::move(*listener), shared = server.shared,
                                                run, repaint = server.repaint]() mutable {
    remote::accept_loop(std::move(loop), std::move(listener), std::move(shared), run, std::move(repaint));
  });
  if (!started) {
    const std::scoped_lock hold(server.shared->lock);
    server.shared->running = false;
    server.error = RemoteError::setup_failed;
    return;
  }
  server.loop = std::move(loop);
  server.error.reset();
  server.port = port;
  server.running = true;
}

void stop_remote(RemoteServer& server) {
  server.running = false;
  if (server.loop) server.loop->go = false;
  const std::scoped_lock hold(server.shared->lock);
  server.shared->running = false;
  server.shared->commands.clear();
  server.shared->last_request.reset();
}

std::string remote_url(const RemoteServer& server) {
  std::string token;
  {
    const std::scoped_lock hold(server.shared->lock);
    token = server.shared->token;
  }
  return fmt::format("http://{}:{}/?k={}", server.ip, server.port, token);
}

bool phone_connected(const RemoteServer& server) {
  if (!server.running) return false;
  const std::scoped_lock hold(server.shared->lock);
  if (!server.shared->last_request) return false;
  const auto now = platform::SocketClock::now();
  return now < *server.shared->last_request ||
         now - *server.shared->last_request < std::chrono::duration<double>(remote::heard_within);
}

}  // namespace zov::player
