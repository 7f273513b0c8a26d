#include "zov_platform/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "socket_addresses.h"

namespace zov::platform {
namespace {

auto fail_with_errno(int number = errno) {
  return fail(std::error_code(number, std::generic_category()));
}

auto time_out() {
  return fail_with(Error{"timed out", std::make_error_code(std::errc::timed_out)});
}

int fd_of(const SocketHandle& handle) {
  return static_cast<int>(handle.get());
}

using Sockaddr = SystemAddress<socklen_t>;

Result<Sockaddr> to_sockaddr(std::string_view ip, std::uint16_t port) {
  return to_system_address<socklen_t>(ip, port);
}

Result<SocketHandle> new_socket(int family, int type) {
  const int fd = socket(family, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return fail_with_errno();
  return SocketHandle(fd);
}

// Waits for `events` up to `limit` (-1: without end); false when the time ran out.
Result<bool> wait_for(const SocketHandle& handle, short events, int limit) {
  pollfd watched{.fd = fd_of(handle), .events = events, .revents = 0};
  for (;;) {
    const int ready = poll(&watched, 1, limit);
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return fail_with_errno();
  }
}

int milliseconds_until(SocketClock::time_point deadline, std::chrono::milliseconds limit) {
  if (deadline == SocketClock::time_point::max()) return static_cast<int>(limit.count());
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SocketClock::now());
  return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, limit.count()));
}

}  // namespace

void SocketHandle::close() {
  if (is_open()) ::close(static_cast<int>(release()));
}

Result<TcpStream> TcpStream::connect(const SocketAddress& peer, std::chrono::milliseconds limit,
                                     std::string_view from_ip) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  TcpStream stream(ZOV_TRY(new_socket(address.family(), SOCK_STREAM)));
  if (!from_ip.empty()) {
    const Sockaddr local = ZOV_TRY(to_sockaddr(from_ip, 0));
    if (bind(fd_of(stream.handle_), local.get(), local.length) != 0) return fail_with_errno();
  }
  if (::connect(fd_of(stream.handle_), address.get(), address.length) == 0) return stream;
  if (errno != EINPROGRESS && errno != EINTR) return fail_with_errno();
  if (!ZOV_TRY(wait_for(stream.handle_, POLLOUT, static_cast<int>(limit.count())))) return time_out();
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(fd_of(stream.handle_), SOL_SOCKET, SO_ERROR, &error, &length) != 0) return fail_with_errno();
  if (error != 0) return fail_with_errno(error);
  return stream;
}

Result<std::size_t> TcpStream::receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds limit) {
  for (;;) {
    const ssize_t got = recv(fd_of(handle_), buffer.data(), buffer.size(), 0);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return fail_with_errno();
    if (!ZOV_TRY(wait_for(handle_, POLLIN, milliseconds_until(deadline_, limit)))) return time_out();
  }
}

void TcpStream::shut_down() {
  if (is_open()) shutdown(fd_of(handle_), SHUT_RDWR);
}

Result<> TcpStream::send_all(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd_of(handle_), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(sent));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return fail_with_errno();
    const auto limit = std::chrono::milliseconds(std::numeric_limits<int>::max());
    if (!ZOV_TRY(wait_for(handle_, POLLOUT, milliseconds_until(deadline_, limit)))) return time_out();
  }
  return {};
}

Result<TcpListener> TcpListener::open(std::string_view ip, std::uint16_t port) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(ip, port));
  TcpListener listener;
  listener.handle_ = ZOV_TRY(new_socket(address.family(), SOCK_STREAM));
  // Rebinding at once after a close; SO_REUSEPORT would let another program share the port.
  const int on = 1;
  if (setsockopt(fd_of(listener.handle_), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
    return fail_with_errno();
  if (bind(fd_of(listener.handle_), address.get(), address.length) != 0) return fail_with_errno();
  if (listen(fd_of(listener.handle_), SOMAXCONN) != 0) return fail_with_errno();
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (getsockname(fd_of(listener.handle_), reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    return fail_with_errno();
  }
  listener.port_ = ZOV_TRY(from_system_address(bound)).port;
  return listener;
}

Result<std::optional<TcpStream>> TcpListener::accept(std::chrono::milliseconds limit) {
  for (;;) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    const int fd =
        accept4(fd_of(handle_), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      TcpStream stream{SocketHandle(fd)};
      if (const auto address = from_system_address(peer)) stream.peer_ip_ = address->ip;
      return stream;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return fail_with_errno();
    if (!ZOV_TRY(wait_for(handle_, POLLIN, static_cast<int>(limit.count())))) return std::nullopt;
    limit = std::chrono::milliseconds(0);
  }
}

Result<UdpSocket> UdpSocket::open(std::string_view ip, std::uint16_t port) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(ip, port));
  UdpSocket udp;
  udp.handle_ = ZOV_TRY(new_socket(address.family(), SOCK_DGRAM));
  if (bind(fd_of(udp.handle_), address.get(), address.length) != 0) return fail_with_errno();
  return udp;
}

Result<> UdpSocket::connect(const SocketAddress& peer) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  if (::connect(fd_of(handle_), address.get(), address.length) != 0) return fail_with_errno();
  return {};
}

Result<SocketAddress> UdpSocket::local_address() const {
  sockaddr_storage bound{};
  socklen_t length = sizeof bound;
  if (getsockname(fd_of(handle_), reinterpret_cast<sockaddr*>(&bound), &length) != 0)
    return fail_with_errno();
  return from_system_address(bound);
}

Result<> UdpSocket::allow_broadcast() {
  const int on = 1;
  if (setsockopt(fd_of(handle_), SOL_SOCKET, SO_BROADCAST, &on, sizeof on) != 0) return fail_with_errno();
  return {};
}

Result<> UdpSocket::send_to(const SocketAddress& peer, std::span<const std::uint8_t> datagram) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  for (;;) {
    const ssize_t sent =
        sendto(fd_of(handle_), datagram.data(), datagram.size(), MSG_NOSIGNAL, address.get(), address.length);
    if (sent >= 0) return {};
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return fail_with_errno();
    // A full send buffer empties within a moment; a datagram is not worth more of a wait.
    if (!ZOV_TRY(wait_for(handle_, POLLOUT, 100))) return time_out();
  }
}

Result<std::optional<std::size_t>> UdpSocket::receive(std::span<std::uint8_t> buffer,
                                                      std::chrono::milliseconds limit) {
  for (;;) {
    const ssize_t got = recv(fd_of(handle_), buffer.data(), buffer.size(), 0);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return fail_with_errno();
    if (!ZOV_TRY(wait_for(handle_, POLLIN, static_cast<int>(limit.count())))) return std::nullopt;
    limit = std::chrono::milliseconds(0);
  }
}

}  // namespace zov::platform
