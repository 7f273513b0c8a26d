// Our addresses in the system's form and back. Both systems name these types and calls alike, so each side
// includes this after its own socket headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zov_base/result.h"
#include "zov_platform/socket.h"

namespace zov::platform {

// The length's type is a parameter because the two systems' socket calls count an address's bytes
// in different types. `storage` has room for either family, and its first field tells which one it
// holds; `length` stays 0 until `to_system_address` has filled the rest.
template <class Length>
struct SystemAddress {
  sockaddr_storage storage{};
  Length length = 0;

  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&storage); }
  int family() const { return storage.ss_family; }
};

template <class Length>
Result<SystemAddress<Length>> to_system_address(std::string_view ip, std::uint16_t port) {
  const std::string text(ip);
  SystemAddress<Length> address;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&address.storage);
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&address.storage);
  if (inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(port);
    address.length = sizeof(sockaddr_in);
  } else if (inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    address.length = sizeof(sockaddr_in6);
  } else {
    return fail("not an IP address: {}", text);
  }
  return address;
}

// The way back, with the port in the machine's own byte order. A family other than the two, or a
// text the system cannot write, falls through to the failure at the end.
inline Result<SocketAddress> from_system_address(const sockaddr_storage& storage) {
  char text[INET6_ADDRSTRLEN] = {};
  if (storage.ss_family == AF_INET) {
    auto v4 = reinterpret_cast<const sockaddr_in&>(storage);
    if (inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text)) return SocketAddress{text, ntohs(v4.sin_port)};
  } else if (storage.ss_family == AF_INET6) {
    auto v6 = reinterpret_cast<const sockaddr_in6&>(storage);
    if (inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text))
      return SocketAddress{text, ntohs(v6.sin6_port)};
  }
  return fail("the system gave an address of an unknown kind");
}

}  // namespace zov::platform
