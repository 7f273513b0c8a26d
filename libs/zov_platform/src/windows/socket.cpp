/*
 * TCP and UDP over Winsock, with time limits on waiting. Sockets are made non-blocking, so an
 * operation is tried first; on WSAEWOULDBLOCK it waits for the socket to be ready and tries again.
 * `new_socket` starts Winsock, so a socket has to be opened, connected or accepted before the
 * other calls are of use. A TCP stream's sends and receives also keep to its `deadline_`, while
 * accepting and UDP calls have only their own limits.
 */
#include "zov_platform/socket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <limits>

#include "socket_addresses.h"

namespace zov::platform {
namespace {

// The default is read at the moment of the call, so this must come right after the failed Winsock
// call, before another can change the number.
auto fail_with_wsa(int number = WSAGetLastError()) {
  return fail(std::error_code(number, std::system_category()));
}

auto time_out() {
  return fail_with(Error{"timed out", std::make_error_code(std::errc::timed_out)});
}

SOCKET socket_of(const SocketHandle& handle) {
  return static_cast<SOCKET>(handle.get());
}

// Winsock is started once, on first use, and left to the end of the process.
Result<> start_winsock() {
  // The first caller runs this and others wait for it, even across threads. The outcome is kept,
  // so a failed start fails again for each later socket. WSAStartup returns its error number
  // directly.
  static const int started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data);
  }();
  if (started != 0) return fail_with_wsa(started);
  return {};
}

using Sockaddr = SystemAddress<int>;

Result<Sockaddr> to_sockaddr(std::string_view ip, std::uint16_t port) {
  return to_system_address<int>(ip, port);
}

Result<> make_non_blocking(SOCKET socket) {
  u_long on = 1;
  if (ioctlsocket(socket, FIONBIO, &on) != 0) return fail_with_wsa();
  return {};
}

// Not inherited by child processes, and never blocking: every wait goes through `wait_for`.
Result<SocketHandle> new_socket(int family, int type, int protocol) {
  ZOV_TRY(start_winsock());
  const SOCKET socket =
      WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
  if (socket == INVALID_SOCKET) return fail_with_wsa();
  // The handle takes the socket before the next step, which can return early.
  SocketHandle handle(static_cast<std::intptr_t>(socket));
  ZOV_TRY(make_non_blocking(socket));
  return handle;
}

// True means the socket is worth trying again, not that all is well: an error or a hang-up also
// ends the wait, and the repeated call then reports it. False means that the time ran out.
Result<bool> wait_for(const SocketHandle& handle, short events, int limit) {
  WSAPOLLFD watched{.fd = socket_of(handle), .events = events, .revents = 0};
  const int ready = WSAPoll(&watched, 1, limit);
  if (ready == SOCKET_ERROR) return fail_with_wsa();
  return ready > 0;
}

// The shorter of the limit and the time left, never below 0. With a limit of 500 ms and 120.3 ms
// left it gives 121; past the deadline it gives 0, which still looks at the socket once. Rounding
// up avoids a busy loop of zero waits in the last fraction of a millisecond.
int milliseconds_until(SocketClock::time_point deadline, std::chrono::milliseconds limit) {
  if (deadline == SocketClock::time_point::max()) return static_cast<int>(limit.count());
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SocketClock::now());
  return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, limit.count()));
}

// Winsock takes lengths as int; a larger buffer is offered only up to the largest int.
int chunk(std::size_t size) {
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

}  // namespace

void SocketHandle::close() {
  if (is_open()) closesocket(static_cast<SOCKET>(release()));
}

// Connects within `limit`; a given `from_ip` chooses the local address to connect from. Both
// addresses must be of the same family, since the socket is made for the peer's.
Result<TcpStream> TcpStream::connect(const SocketAddress& peer, std::chrono::milliseconds limit,
                                     std::string_view from_ip) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  TcpStream stream(ZOV_TRY(new_socket(address.family(), SOCK_STREAM, IPPROTO_TCP)));
  if (!from_ip.empty()) {
    // Port 0 leaves the choice of the local port to the system.
    const Sockaddr local = ZOV_TRY(to_sockaddr(from_ip, 0));
    if (bind(socket_of(stream.handle_), local.get(), local.length) != 0) return fail_with_wsa();
  }
  if (::connect(socket_of(stream.handle_), address.get(), address.length) == 0) return stream;
  // On a non-blocking socket this error only says that the connection is under way.
  if (WSAGetLastError() != WSAEWOULDBLOCK) return fail_with_wsa();
  WSAPOLLFD watched{.fd = socket_of(stream.handle_), .events = POLLWRNORM, .revents = 0};
  const int ready = WSAPoll(&watched, 1, static_cast<int>(limit.count()));
  if (ready == SOCKET_ERROR) return fail_with_wsa();
  if (ready == 0) return time_out();
  // The end of the wait does not mean success: a refused connection ends it too. SO_ERROR holds
  // the result, and a hang-up without a number is reported as a refusal.
  int error = 0;
  int length = sizeof error;
  getsockopt(socket_of(stream.handle_), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length);
  if (error != 0 || (watched.revents & (POLLERR | POLLHUP)) != 0)
    return fail_with_wsa(error != 0 ? error : WSAECONNREFUSED);
  return stream;
}

// Returns what has arrived, perhaps less than the buffer holds; 0 for a buffer with room means
// that the peer has closed its side. `limit` bounds each wait and `deadline_` the call as a whole.
Result<std::size_t> TcpStream::receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds limit) {
  for (;;) {
    const int got = recv(socket_of(handle_), reinterpret_cast<char*>(buffer.data()), chunk(buffer.size()), 0);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (WSAGetLastError() != WSAEWOULDBLOCK) return fail_with_wsa();
    if (!ZOV_TRY(wait_for(handle_, POLLRDNORM, milliseconds_until(deadline_, limit)))) return time_out();
  }
}

void TcpStream::shut_down() {
  // Ends both directions but leaves the handle open; closing it is a separate step.
  if (is_open()) shutdown(socket_of(handle_), SD_BOTH);
}

// Windows raises no signal for a closed peer: a send needs no flag for it.
Result<> TcpStream::send_all(std::span<const std::uint8_t> bytes) {
  // One send may take only part: if 600 of 1000 bytes go, the next round offers the last 400.
  // After a failure or a timeout the peer may already have some of the bytes.
  while (!bytes.empty()) {
    const int sent =
        send(socket_of(handle_), reinterpret_cast<const char*>(bytes.data()), chunk(bytes.size()), 0);
    if (sent >= 0) {
      bytes = bytes.subspan(static_cast<std::size_t>(sent));
      continue;
    }
    if (WSAGetLastError() != WSAEWOULDBLOCK) return fail_with_wsa();
    // Without a deadline this waits up to about 24 days at a time, so in practice `deadline_` is
    // what limits a send.
    const auto limit = std::chrono::milliseconds(std::numeric_limits<int>::max());
    if (!ZOV_TRY(wait_for(handle_, POLLWRNORM, milliseconds_until(deadline_, limit)))) return time_out();
  }
  return {};
}

Result<TcpListener> TcpListener::open(std::string_view ip, std::uint16_t port) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(ip, port));
  TcpListener listener;
  listener.handle_ = ZOV_TRY(new_socket(address.family(), SOCK_STREAM, IPPROTO_TCP));
  // No other program may bind the same port beside us.
  const BOOL on = TRUE;
  // Has effect only when set before the bind.
  if (setsockopt(socket_of(listener.handle_), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                 reinterpret_cast<const char*>(&on), sizeof on) != 0) {
    return fail_with_wsa();
  }
  if (bind(socket_of(listener.handle_), address.get(), address.length) != 0) return fail_with_wsa();
  if (listen(socket_of(listener.handle_), SOMAXCONN) != 0) return fail_with_wsa();
  sockaddr_storage bound{};
  int length = sizeof bound;
  // With port 0 the system picks one, so the real port is read back from the socket.
  if (getsockname(socket_of(listener.handle_), reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
    return fail_with_wsa();
  }
  listener.port_ = ZOV_TRY(from_system_address(bound)).port;
  return listener;
}

// Returns no value when nobody connects within `limit`; that is not a failure.
Result<std::optional<TcpStream>> TcpListener::accept(std::chrono::milliseconds limit) {
  for (;;) {
    sockaddr_storage peer{};
    int length = sizeof peer;
    const SOCKET accepted = ::accept(socket_of(handle_), reinterpret_cast<sockaddr*>(&peer), &length);
    if (accepted != INVALID_SOCKET) {
      // An accepted socket takes the listener's non-blocking mode but not its inheritance flag.
      SocketHandle handle(static_cast<std::intptr_t>(accepted));
      SetHandleInformation(reinterpret_cast<HANDLE>(accepted), HANDLE_FLAG_INHERIT, 0);
      ZOV_TRY(make_non_blocking(accepted));
      TcpStream stream(std::move(handle));
      // The address is only extra knowledge: if it cannot be read, the connection is still
      // returned, without it.
      if (const auto address = from_system_address(peer)) stream.peer_ip_ = address->ip;
      return stream;
    }
    if (WSAGetLastError() != WSAEWOULDBLOCK) return fail_with_wsa();
    if (!ZOV_TRY(wait_for(handle_, POLLRDNORM, static_cast<int>(limit.count())))) return std::nullopt;
    // A connection can be gone again before it is taken. The next round then only looks, without
    // waiting, so the whole call stays within about one limit.
    limit = std::chrono::milliseconds(0);
  }
}

Result<UdpSocket> UdpSocket::open(std::string_view ip, std::uint16_t port) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(ip, port));
  UdpSocket udp;
  udp.handle_ = ZOV_TRY(new_socket(address.family(), SOCK_DGRAM, IPPROTO_UDP));
  if (bind(socket_of(udp.handle_), address.get(), address.length) != 0) return fail_with_wsa();
  return udp;
}

// Sends nothing: it fixes the peer, and the system then drops datagrams from other senders.
Result<> UdpSocket::connect(const SocketAddress& peer) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  if (::connect(socket_of(handle_), address.get(), address.length) != 0) return fail_with_wsa();
  return {};
}

// Tells the port the system picked when the socket was opened with port 0.
Result<SocketAddress> UdpSocket::local_address() const {
  sockaddr_storage bound{};
  int length = sizeof bound;
  if (getsockname(socket_of(handle_), reinterpret_cast<sockaddr*>(&bound), &length) != 0)
    return fail_with_wsa();
  return from_system_address(bound);
}

// Without this option the system refuses to send to a broadcast address.
Result<> UdpSocket::allow_broadcast() {
  const BOOL on = TRUE;
  if (setsockopt(socket_of(handle_), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&on),
                 sizeof on) != 0) {
    return fail_with_wsa();
  }
  return {};
}

Result<> UdpSocket::send_to(const SocketAddress& peer, std::span<const std::uint8_t> datagram) {
  const Sockaddr address = ZOV_TRY(to_sockaddr(peer.ip, peer.port));
  for (;;) {
    const int sent = sendto(socket_of(handle_), reinterpret_cast<const char*>(datagram.data()),
                            chunk(datagram.size()), 0, address.get(), address.length);
    // A datagram goes whole or not at all, so there is no rest to send.
    if (sent >= 0) return {};
    if (WSAGetLastError() != WSAEWOULDBLOCK) return fail_with_wsa();
    // The send buffer is full; each wait for room lasts at most 100 ms.
    if (!ZOV_TRY(wait_for(handle_, POLLWRNORM, 100))) return time_out();
  }
}

Result<std::optional<std::size_t>> UdpSocket::receive(std::span<std::uint8_t> buffer,
                                                      std::chrono::milliseconds limit) {
  for (;;) {
    const int got = recv(socket_of(handle_), reinterpret_cast<char*>(buffer.data()), chunk(buffer.size()), 0);
    // Unlike on a stream, 0 here is an empty datagram and not the end.
    if (got >= 0) return static_cast<std::size_t>(got);
    const int error = WSAGetLastError();
    // A datagram larger than the buffer arrives cut, as on other systems.
    if (error == WSAEMSGSIZE) return buffer.size();
    if (error != WSAEWOULDBLOCK) return fail_with_wsa(error);
    if (!ZOV_TRY(wait_for(handle_, POLLRDNORM, static_cast<int>(limit.count())))) return std::nullopt;
    // As in `accept`, a second round does not wait again.
    limit = std::chrono::milliseconds(0);
  }
}

}  // namespace zov::platform
