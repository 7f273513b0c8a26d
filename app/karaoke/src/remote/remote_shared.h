// What the server's threads share with the UI thread, behind one lock that is held only to copy or swap a
// value, never across a socket or a call into the rest of the player.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "remote/remote_cmd.h"
#include "zov_platform/socket.h"

namespace zov::player::remote {

struct RemoteShared {
  std::mutex lock;
  std::deque<RemoteCmd> commands;  // received and not yet applied; only token holders fill it
  std::string state = "{}";        // the state text that phones poll
  std::string token;               // 10 hex digits, new in every run of the program
  std::optional<platform::SocketClock::time_point> last_request;  // the last authorised one
  // Which start of the server is running, if any: a request of an earlier start queues nothing.
  std::uint64_t run = 0;
  bool running = false;
};

}  // namespace zov::player::remote
