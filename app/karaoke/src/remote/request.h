// One HTTP request from a phone, read from the bytes as they come, and the answer to it. Nothing here
// touches a socket, so that a test or a fuzzer can hand in any bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "remote/remote_shared.h"

namespace zov::player::remote {

inline constexpr std::size_t longest_head = 16384;
inline constexpr std::size_t longest_body = 65536;

struct Request {
  std::string method;
  std::string path;           // not percent-decoded
  std::string query;          // after the first "?"
  std::string cookie_tokens;  // the value of the last Cookie line
  std::uint64_t content_length = 0;
  std::string body;
};

class RequestReader {
 public:
  enum class Status : std::uint8_t { more, complete, refused };

  // Takes the next bytes received. `refused` for a head over 16 KiB; `complete` once head and body are in.
  Status take(std::string_view bytes);
  // The peer closed its side: a request whose head is whole is complete, with the body it sent.
  Status end_of_input();

  const Request& request() const { return request_; }
  bool has_head() const { return head_done_; }

 private:
  void read_head(std::string_view head);
  bool body_complete() const;

  std::string received_;
  bool head_done_ = false;
  Request request_;
};

// Whether the query ("k=TOKEN") or the cookie ("zov=TOKEN") carries the token, compared in constant time.
bool is_authorised(const Request& request, std::string_view token);

struct Reply {
  std::string head;
  std::string body;
};

// The answer to a whole request of the server's start `run`. An authorised command is queued, and
// `repaint` then asks the UI for a frame.
Reply answer(const Request& request, RemoteShared& shared, std::uint64_t run,
             const std::function<void()>& repaint);

}  // namespace zov::player::remote
