/*
 * Gathers a phone's bytes into one request, checks the token it carries and builds the reply. A
 * caller feeds RequestReader::take until it stops returning `more`, or calls end_of_input when the
 * peer closes, and then hands the finished request to answer. There the lock of RemoteShared is
 * held only in short stretches, to copy the token or the state, to note the time or to queue a
 * command, and replies are built with it released.
 */
#include "remote/request.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>

#include "assets/instrument_pictures.h"
#include "remote_page.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"

namespace zov::player::remote {
namespace {

// Thai in this file is data: the notice is the same for everyone, in both languages.
constexpr std::string_view forbidden_page =
    "<meta charset=utf-8><meta name=viewport content='width=device-width'><body "
    "style='font-family:sans-serif;padding:24px'><h3>ZOV KARAOKE</h3><p>เปิดจากที่อยู่หรือ QR "
    "บนหน้าจอคาราโอเกะเท่านั้น<br>Open this from the address or QR code shown in the karaoke program.</p>";

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n\f\v";
  const auto start = text.find_first_not_of(space);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// The words of a line, split at runs of white space.
std::vector<std::string_view> words_of(std::string_view line) {
  constexpr std::string_view space = " \t\r\f\v";
  std::vector<std::string_view> words;
  for (auto start = line.find_first_not_of(space); start != std::string_view::npos;
       start = line.find_first_not_of(space, start)) {
    // The min turns a missing end into the line's size, so the last word runs to the end and the
    // next search finds nothing.
    const auto end = std::min(line.find_first_of(space, start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end;
  }
  return words;
}

// What is not wholly a decimal number in range counts as 0, and the body is then complete as soon
// as the head is: " +12" gives 12, "12x" and "-1" give 0. from_chars stops at a stray character
// without an error, hence the test of where it ended.
std::uint64_t content_length(std::string_view value) {
  value = trimmed(value);
  if (value.starts_with('+')) value.remove_prefix(1);
  std::uint64_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (value.empty() || error != std::errc() || end != value.data() + value.size()) return 0;
  return length;
}

// Equal lengths are compared without an early exit, so that the time taken tells nothing of the token.
bool is_token(std::string_view candidate, std::string_view token) {
  // An empty token matches nothing, since a bare "k=" would otherwise equal it.
  return !token.empty() && candidate.size() == token.size() &&
         sodium_memcmp(candidate.data(), token.data(), token.size()) == 0;
}

std::string head_of(std::string_view status, std::string_view type, std::size_t length) {
  return fmt::format(
      "HTTP/1.1 {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nCache-Control: no-store\r\nConnection: "
      "close\r\n\r\n",
      status, type, length);
}

Reply reply(std::string_view status, std::string_view type, std::string body) {
  // Braces evaluate left to right, so the size is taken before the body is moved away.
  return {head_of(status, type, body.size()), std::move(body)};
}

// The cookie hands the token on, so that the page's later requests are authorised without "k=" in
// their address.
Reply page(std::string_view token) {
  const auto bytes = embedded::remote_page();
  std::string body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return {
      fmt::format(
          "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\nSet-Cookie: "
          "zov={}; Path=/; SameSite=Strict\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n",
          body.size(), token),
      std::move(body)};
}

constexpr std::string_view picture_folder = "/img/";

// "/img/s_kick" and "/img/s_kick.png" both name s_kick.
std::string_view picture_name(std::string_view path) {
  while (path.starts_with(picture_folder)) path.remove_prefix(picture_folder.size());
  while (path.ends_with(".png")) path.remove_suffix(4);
  return path;
}

Reply picture_reply(ByteSpan png) {
  return {fmt::format("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: {}\r\nCache-Control: "
                      "max-age=86400\r\nConnection: close\r\n\r\n",
                      png.size()),
          std::string(text_of(png))};
}

}  // namespace

RequestReader::Status RequestReader::take(std::string_view bytes) {
  // Only the new bytes, and the three before them, can end the head: a head sent a byte at a time is
  // looked through once, not once for every byte.
  const auto searched = received_.size() - std::min<std::size_t>(received_.size(), 3);
  received_.append(bytes);
  if (!head_done_) {
    const auto end = received_.find("\r\n\r\n", searched);
    if (end == std::string::npos) return received_.size() > longest_head ? Status::refused : Status::more;
    // The view points into received_, so the head is read and the start of the body copied out
    // before the clear. From then on new bytes go straight to the body.
    read_head(std::string_view(received_).substr(0, end));
    request_.body = received_.substr(end + 4);
    received_.clear();
    head_done_ = true;
  } else {
    request_.body.append(std::exchange(received_, {}));
  }
  return body_complete() ? Status::complete : Status::more;
}

RequestReader::Status RequestReader::end_of_input() {
  return head_done_ ? Status::complete : Status::refused;
}

// A declared length above longest_body waits for 65536 bytes only, so a huge promise cannot keep
// the reader collecting. Nothing is cut off: the last piece taken may carry the body past either
// length.
bool RequestReader::body_complete() const {
  return request_.body.size() >= std::min<std::uint64_t>(request_.content_length, longest_body);
}

void RequestReader::read_head(std::string_view raw) {
  const std::string head = utf8::lossy(raw);
  std::string_view rest = head;
  const auto first_end = rest.find('\n');
  const std::string_view first_line = rest.substr(0, first_end);
  rest = first_end == std::string_view::npos ? std::string_view{} : rest.substr(first_end + 1);

  // White space includes the "\r" left by the split at "\n". "GET /?k=abc HTTP/1.1" gives method
  // GET, path "/" and query "k=abc"; a line without a target asks for "/", and an empty one also
  // has an empty method, which no route matches.
  const auto words = words_of(first_line);
  request_.method = words.empty() ? "" : std::string(words[0]);
  const std::string_view target = words.size() > 1 ? words[1] : "/";
  const auto question = target.find('?');
  request_.path = std::string(target.substr(0, question));
  request_.query = question == std::string_view::npos ? "" : std::string(target.substr(question + 1));

  if (first_end == std::string_view::npos) return;
  for (const auto line : split(rest, '\n')) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const auto name = trimmed(line.substr(0, colon));
    const auto value = line.substr(colon + 1);
    if (equals_ignoring_ascii_case(name, "content-length")) request_.content_length = content_length(value);
    // Kept untrimmed, with its leading space and "\r", because is_authorised trims each part. When
    // a header is repeated, the last one wins.
    if (equals_ignoring_ascii_case(name, "cookie")) request_.cookie_tokens = std::string(value);
  }
}

bool is_authorised(const Request& request, std::string_view token) {
  const auto carries = [&](std::string_view text, char separator, std::string_view name, bool trim) {
    return std::ranges::any_of(split(text, separator), [&](std::string_view part) {
      if (trim) part = trimmed(part);
      return part.starts_with(name) && is_token(part.substr(name.size()), token);
    });
  };
  // One matching part is enough, in either place. Cookies are usually parted by "; ", so their
  // parts are trimmed; query parts must match exactly as sent.
  return carries(request.query, '&', "k=", false) || carries(request.cookie_tokens, ';', "zov=", true);
}

Reply answer(const Request& request, RemoteShared& shared, std::uint64_t run,
             const std::function<void()>& repaint) {
  std::string token;
  {
    const std::scoped_lock hold(shared.lock);
    token = shared.token;
  }
  const bool authorised = is_authorised(request, token);
  const bool picture = std::string_view(request.path).starts_with(picture_folder);
  // Pictures and the icon pass without a token. The icon has no route of its own and ends at the
  // 404 below, as does a picture path asked for with a method other than GET.
  if (!authorised && !picture && request.path != "/favicon.ico") {
    return reply("403 Forbidden", "text/html; charset=utf-8", std::string(forbidden_page));
  }
  if (authorised) {
    // Only requests with the token count as a sign of a phone, pictures among them.
    const std::scoped_lock hold(shared.lock);
    shared.last_request = platform::SocketClock::now();
  }

  if (picture && request.method == "GET") {
    // A look-up in the table of pictures built into the program: no request ever opens a file.
    if (const auto png = instrument_picture(picture_name(request.path))) return picture_reply(*png);
    return reply("404 Not Found", "text/plain", "not found");
  }
  if (authorised && request.method == "GET") {
    if (request.path == "/" || request.path == "/index.html") return page(token);
    if (request.path == "/api/state") {
      std::string state;
      {
        const std::scoped_lock hold(shared.lock);
        state = shared.state;
      }
      return reply("200 OK", "application/json; charset=utf-8", std::move(state));
    }
  }
  if (authorised && request.method == "POST" && request.path == "/api/cmd") {
    if (auto command = parse_cmd(request.body)) {
      bool queued = false;
      {
        const std::scoped_lock hold(shared.lock);
        // A request still in flight when the server stopped must not act at its next start.
        if (shared.running && shared.run == run) {
          shared.commands.push_back(std::move(*command));
          queued = true;
        }
      }
      // Called after the lock is released, so the callback is free to take it.
      if (queued && repaint) repaint();
    }
    // The answer is the same when the body held no command or the server's start has changed, so
    // "ok" does not tell that a command was queued.
    return reply("200 OK", "text/plain", "ok");
  }
  return reply("404 Not Found", "text/plain", "not found");
}

}  // namespace zov::player::remote
