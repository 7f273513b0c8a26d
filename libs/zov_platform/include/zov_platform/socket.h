// Sockets of the system: a TCP listener and its connections, with time limits on every wait, and UDP.
// Every socket is closed on exec (not inherited on Windows), and no send can raise SIGPIPE.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zov_base/result.h"

namespace zov::platform {

using SocketClock = std::chrono::steady_clock;

// A wait that ran out fails with `errc::timed_out`.
inline bool is_time_out(const Error& error) {
  return error.code == std::errc::timed_out;
}

// An address in its usual text form, "192.168.1.20" or "fe80::1", with a port.
struct SocketAddress {
  std::string ip;
  std::uint16_t port = 0;

  bool operator==(const SocketAddress&) const = default;
};

// The system's handle of one socket, closed when dropped.
class SocketHandle {
 public:
  SocketHandle() = default;
  explicit SocketHandle(std::intptr_t handle) : handle_(handle) {}
  SocketHandle(SocketHandle&& other) noexcept : handle_(other.release()) {}
  SocketHandle& operator=(SocketHandle&& other) noexcept;
  ~SocketHandle() { close(); }

  bool is_open() const { return handle_ != none; }
  std::intptr_t get() const { return handle_; }
  std::intptr_t release() { return std::exchange(handle_, none); }
  void close();

  static constexpr std::intptr_t none = -1;

 private:
  std::intptr_t handle_ = none;
};

// One accepted TCP connection. Its waits end at the earlier of the call's limit and the deadline.
class TcpStream {
 public:
  TcpStream() = default;
  explicit TcpStream(SocketHandle handle) : handle_(std::move(handle)) {}
  // A connection of our own to a listener, made within `limit`; from the local address `from_ip` when
  // one is given.
  static Result<TcpStream> connect(const SocketAddress& peer, std::chrono::milliseconds limit,
                                   std::string_view from_ip = {});

  // Waits for bytes up to `limit`; 0 once the peer has closed its side. A wait that runs out fails.
  Result<std::size_t> receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds limit);
  // Sends every byte, or fails when the deadline comes first.
  Result<> send_all(std::span<const std::uint8_t> bytes);
  Result<> send_all(std::string_view text);

  // No wait of this connection lasts past this instant.
  void set_deadline(SocketClock::time_point deadline) { deadline_ = deadline; }
  // Ends the connection both ways: the peer sees its end, and every later wait ends at once. It may be
  // called from another thread while the owner waits, but only on Linux does that wait end at once too.
  // The owner still closes it.
  void shut_down();
  void close() { handle_.close(); }
  bool is_open() const { return handle_.is_open(); }
  // The address of the other side, for an accepted connection.
  const std::string& peer_ip() const { return peer_ip_; }

 private:
  friend class TcpListener;

  SocketHandle handle_;
  SocketClock::time_point deadline_ = SocketClock::time_point::max();
  std::string peer_ip_;
};

// A TCP socket listening on an IPv4 address ("0.0.0.0" for all), reusable at once after a close but
// never shared with another program that listens on the same port.
class TcpListener {
 public:
  static Result<TcpListener> open(std::string_view ip, std::uint16_t port);

  // Waits up to `limit` for a connection; none when nobody came.
  Result<std::optional<TcpStream>> accept(std::chrono::milliseconds limit);
  std::uint16_t port() const { return port_; }
  void close() { handle_.close(); }
  bool is_open() const { return handle_.is_open(); }

 private:
  SocketHandle handle_;
  std::uint16_t port_ = 0;
};

// A UDP socket, bound to an address and port (port 0: any free one).
class UdpSocket {
 public:
  static Result<UdpSocket> open(std::string_view ip = "0.0.0.0", std::uint16_t port = 0);

  // Chooses the peer, and with it the interface that would reach it; sends nothing.
  Result<> connect(const SocketAddress& peer);
  Result<SocketAddress> local_address() const;
  Result<> allow_broadcast();
  Result<> send_to(const SocketAddress& peer, std::span<const std::uint8_t> datagram);
  // Waits up to `limit` for one datagram; none when none came. A longer one is cut to the buffer.
  Result<std::optional<std::size_t>> receive(std::span<std::uint8_t> buffer, std::chrono::milliseconds limit);

 private:
  SocketHandle handle_;
};

}  // namespace zov::platform
