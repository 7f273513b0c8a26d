// Any bytes from the network, fed in pieces as a socket would, end in a refusal or in one well-formed
// answer; without the token nothing is queued and nothing but the notice or "not found" comes back.
#include <algorithm>

#include "remote/request.h"
#include "zov_base/bytes.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player::remote;
  const auto bytes = zov::text_of({data, size});
  // The first byte chooses how the rest is cut into reads.
  const std::size_t piece = bytes.empty() ? 1 : static_cast<std::uint8_t>(bytes[0]) % 64 + 1;

  RemoteShared shared;
  shared.token = "0123456789";
  shared.running = true;
  shared.run = 1;
  RequestReader reader;
  auto status = RequestReader::Status::more;
  for (std::size_t at = 1; at < bytes.size() && status == RequestReader::Status::more; at += piece) {
    status = reader.take(bytes.substr(at, piece));
  }
  if (status == RequestReader::Status::more) status = reader.end_of_input();
  if (status == RequestReader::Status::refused) return 0;

  const auto& request = reader.request();
  zov::ensure(request.body.size() < longest_body + longest_head + 64 + bytes.size(),
              "the body grew without bound");
  const Reply reply = answer(request, shared, 1, [] {});
  zov::ensure(reply.head.starts_with("HTTP/1.1 ") && reply.head.ends_with("\r\n\r\n"), "a malformed head");
  zov::ensure(reply.head.find(fmt::format("Content-Length: {}\r\n", reply.body.size())) != std::string::npos,
              "the length does not match the body");
  if (!is_authorised(request, shared.token)) {
    zov::ensure(shared.commands.empty() && !shared.last_request, "a stranger was heard");
    zov::ensure(reply.body.find(shared.token) == std::string::npos, "the token was given away");
  }
  return 0;
}
