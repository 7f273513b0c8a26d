/*
 * Serves HTTP on one background thread, a connection at a time: accept, read the head, record it,
 * answer, close. The reply and the recorded requests are shared with the test under one lock,
 * while the stop and silent flags are atomic.
 */
#include "support/local_service.h"

#include "zov_base/text.h"

namespace zov::test {

using namespace std::chrono_literals;

// Port 0 lets the system pick a free port, which address() then reports.
LocalService::LocalService() : listener_(platform::TcpListener::open("127.0.0.1", 0).value()) {
  thread_ = std::thread([this] { serve(); });
}

LocalService::~LocalService() {
  // Set before the join, which would otherwise never return. The waits in serve() are short so
  // that it sees the flag soon.
  stop_ = true;
  thread_.join();
}

std::string LocalService::address() const {
  return fmt::format("http://127.0.0.1:{}", listener_.port());
}

void LocalService::reply(std::string body, int status) {
  const std::scoped_lock held(lock_);
  body_ = std::move(body);
  status_ = status;
}

std::vector<std::string> LocalService::requests() const {
  const std::scoped_lock held(lock_);
  return requests_;
}

void LocalService::serve() {
  while (!stop_) {
    auto accepted = listener_.accept(20ms);
    if (!accepted || !*accepted) continue;
    platform::TcpStream stream = std::move(**accepted);
    std::string head;
    std::uint8_t buffer[4096];
    // A head may arrive in pieces, so reading goes on to the blank line that ends it.
    while (!contains(head, "\r\n\r\n") && !stop_) {
      const auto got = stream.receive(buffer, 100ms);
      if (!got) continue;
      if (*got == 0) break;
      head.append(reinterpret_cast<const char*>(buffer), *got);
    }
    std::string answer;
    {
      // The request is recorded before the answer leaves, so a client that has its reply finds its
      // request in requests().
      const std::scoped_lock held(lock_);
      requests_.push_back(head.substr(0, head.find("\r\n\r\n")));
      answer = fmt::format(
          "HTTP/1.1 {} X\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
          "Connection: close\r\n\r\n{}",
          status_, body_.size(), body_);
    }
    // Keeps the connection open, unanswered, until the destructor sets the stop flag.
    if (silent_) {
      while (!stop_) std::this_thread::sleep_for(20ms);
      return;
    }
    (void)stream.send_all(answer);
  }
}

}  // namespace zov::test
