#include "zov_platform/socket.h"

namespace zov::platform {

SocketHandle& SocketHandle::operator=(SocketHandle&& other) noexcept {
  if (this != &other) {
    close();
    handle_ = other.release();
  }
  return *this;
}

Result<> TcpStream::send_all(std::string_view text) {
  return send_all(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zov::platform
