/*
 * Opens each kind of socket and expects no more inheritable descriptors than before.
 */
#include <fcntl.h>

#include <gmock/gmock.h>

#include "zov_platform/socket.h"
#include "zov_test/results.h"

namespace zov::platform {
namespace {

using namespace std::chrono_literals;
using test::must;

int descriptors_not_closed_on_exec() {
  int count = 0;
  // Starts past the three standard streams, which children are meant to inherit; fcntl gives -1
  // for a number that is not open, so it is not counted.
  for (int fd = 3; fd < 1024; ++fd) {
    const int flags = fcntl(fd, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) == 0) ++count;
  }
  return count;
}

TEST(Socket, NoneIsHandedToAChildProgram) {
  const int before = descriptors_not_closed_on_exec();
  auto listener = must(TcpListener::open("127.0.0.1", 0));
  auto client = must(TcpStream::connect({"127.0.0.1", listener.port()}, 2s));
  auto served = must(listener.accept(2s));
  auto udp = must(UdpSocket::open());
  EXPECT_EQ(descriptors_not_closed_on_exec(), before);
}

}  // namespace
}  // namespace zov::platform
