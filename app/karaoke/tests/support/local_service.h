// A web service played by a plain HTTP server on 127.0.0.1, on a free port: it answers every GET with the
// reply that the test set, and keeps each request's head, so that a test can read what the client sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zov_platform/socket.h"

namespace zov::test {

class LocalService {
 public:
  LocalService();
  ~LocalService();

  // "http://127.0.0.1:PORT".
  std::string address() const;
  // The body of the coming replies; `silent` accepts and never answers.
  void reply(std::string body, int status = 200);
  void go_silent() { silent_ = true; }
  // The heads of the requests so far, request line first, in order.
  std::vector<std::string> requests() const;

 private:
  void serve();

  platform::TcpListener listener_;
  std::atomic<bool> stop_ = false;
  std::atomic<bool> silent_ = false;
  mutable std::mutex lock_;
  std::string body_;
  int status_ = 200;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace zov::test
