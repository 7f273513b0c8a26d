/*
 * Hands raw HTTP bytes to the request reader and the answering code without opening a socket.
 * serve() feeds the bytes to RequestReader::take(), ends the input when the reader still wants
 * more, and passes the request it read to answer() with a RemoteShared made for that call. What
 * comes back is the reply text plus the traces left in the shared state: commands queued, a
 * repaint asked for, a phone heard. The last tests drive RequestReader alone, since they check its
 * status between pieces of input.
 */
#include "remote/request.h"

#include <gmock/gmock.h>

#include "assets/instrument_pictures.h"

namespace zov::player::remote {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view token = "0123456789";

// The counts start from nothing in every serve() call, because the shared state is made there and
// dies there. A test therefore sees the effect of one request alone.
struct Answered {
  std::string reply;
  std::size_t queued = 0;
  bool repainted = false;
  bool heard = false;
};

// The whole road of some bytes, as the server takes them: read, then answered.
std::optional<Answered> serve(std::string_view bytes, bool running = true) {
  RemoteShared shared;
  shared.token = token;
  shared.running = running;
  // The same 1 is passed to answer() below, so the request belongs to the run that the shared
  // state names.
  shared.run = 1;
  RequestReader reader;
  auto status = reader.take(bytes);
  // Ending the input settles a reader that still waits: an unfinished head becomes refused, while
  // a body shorter than announced counts as complete and is still answered.
  if (status == RequestReader::Status::more) status = reader.end_of_input();
  if (status == RequestReader::Status::refused) return std::nullopt;
  Answered answered;
  const auto reply = answer(reader.request(), shared, 1, [&] { answered.repainted = true; });
  answered.reply = reply.head + reply.body;
  answered.queued = shared.commands.size();
  answered.heard = shared.last_request.has_value();
  return answered;
}

std::string status_of(std::string_view bytes) {
  const auto answered = serve(bytes);
  if (!answered) return "no reply";
  // "HTTP/1.1 " is 9 characters long. In "HTTP/1.1 200 OK\r\n" the first \r stands at 15, so 15 -
  // 9 = 6 characters remain: "200 OK".
  return answered->reply.substr(9, answered->reply.find('\r') - 9);
}

// The cases also fix which rule wins. A right k in the query beats a wrong cookie; of two Cookie
// headers the later one counts; header names match in either case. Paths are compared as sent,
// without decoding %73 or dropping a trailing slash, and an unknown path gives 404 where a known
// one without the token gives 403.
TEST(RemoteRequest, RoutesByMethodPathAndToken) {
  const struct {
    std::string_view request;
    std::string_view status;
  } cases[] = {
      {"GET /?k=0123456789 HTTP/1.1\r\n\r\n", "200 OK"},
      {"GET /index.html?x=1&k=0123456789 HTTP/1.1\r\n\r\n", "200 OK"},
      {"GET /api/state HTTP/1.1\r\nCookie: a=b; zov=0123456789\r\n\r\n", "200 OK"},
      {"GET /api/state HTTP/1.1\r\ncOOKIE:zov=0123456789\r\n\r\n", "200 OK"},
      {"GET /api/state HTTP/1.1\r\n\r\n", "403 Forbidden"},
      {"GET /api/state?k=0123456788 HTTP/1.1\r\n\r\n", "403 Forbidden"},
      {"GET /api/state?k=01234567890 HTTP/1.1\r\n\r\n", "403 Forbidden"},
      {"GET /api/state?k=0123456789 HTTP/1.1\r\nCookie: zov=0123456789\r\nCookie: zov=x\r\n\r\n", "200 OK"},
      {"GET /api/state HTTP/1.1\r\nCookie: zov=0123456789\r\nCookie: zov=x\r\n\r\n", "403 Forbidden"},
      {"GET /favicon.ico HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /img/s_kick.png HTTP/1.1\r\n\r\n", "200 OK"},  // pictures need no token
      {"GET /img/d_speaker.png.png HTTP/1.1\r\n\r\n", "200 OK"},
      {"GET /img/nothing.png HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /img/../config.json HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /img/%2e%2e%2fx HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /img/ HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"POST /img/s_kick HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"HEAD /?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"get /?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /api/%73tate?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET /api/state/?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"POST /api/cmd/?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET\r\nCookie: zov=0123456789\r\n\r\n", "200 OK"},  // no target: "/"
      {"\r\n\r\n", "403 Forbidden"},
      {"GET /\xff?k=0123456789 HTTP/1.1\r\n\r\n", "404 Not Found"},
      {"GET / HTTP/1.1", "no reply"},  // the peer closed before the head was whole
  };
  for (const auto& c : cases) EXPECT_EQ(status_of(c.request), c.status) << c.request;
}

TEST(RemoteRequest, ThePageSetsTheCookieAndTheNoticeTellsNothing) {
  const auto page = serve("GET /?k=0123456789 HTTP/1.1\r\n\r\n")->reply;
  EXPECT_THAT(page, HasSubstr("\r\nSet-Cookie: zov=0123456789; Path=/; SameSite=Strict\r\n"));
  EXPECT_THAT(page, HasSubstr("Content-Type: text/html; charset=utf-8\r\n"));
  EXPECT_THAT(page, HasSubstr("</html>\n"));

  // The Origin header makes this look like a script on another site. Without an Access-Control
  // header in the reply, a browser does not let such a script read it.
  const auto refused = serve("GET /api/state?k=x HTTP/1.1\r\nOrigin: http://elsewhere\r\n\r\n");
  EXPECT_THAT(refused->reply, HasSubstr("เปิดจากที่อยู่หรือ QR"));
  EXPECT_THAT(refused->reply, testing::Not(HasSubstr("0123456789")));
  EXPECT_THAT(refused->reply, testing::Not(HasSubstr("Access-Control")));
  EXPECT_FALSE(refused->heard);

  const auto state = serve("GET /api/state?k=0123456789 HTTP/1.1\r\n\r\n");
  // Compared whole, so that an added header or a changed order shows. serve() puts no state text
  // in the shared part, and the body is then the two bytes {}.
  EXPECT_EQ(state->reply,
            "HTTP/1.1 200 OK\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: 2\r\n"
            "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}");
  EXPECT_TRUE(state->heard);
}

TEST(RemoteRequest, SendsAPictureFromTheTableAsItIs) {
  const auto snare = serve("GET /img/s_snare HTTP/1.1\r\n\r\n");
  const auto png = instrument_picture("s_snare");
  ASSERT_TRUE(png);
  // Unlike the state, which is no-store, a picture may be kept by the browser for 86400 seconds, a
  // day.
  EXPECT_EQ(snare->reply, fmt::format("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: {}\r\n"
                                      "Cache-Control: max-age=86400\r\nConnection: close\r\n\r\n{}",
                                      png->size(), text_of(*png)));
  EXPECT_FALSE(snare->heard);  // a picture tells nothing of a phone
}

TEST(RemoteRequest, QueuesAWholeCommandOnlyForTheTokenAndWhileRunning) {
  // Content-Length is taken from the body itself, so the reader has the whole command after one
  // take().
  const auto post = [](std::string_view body, std::string_view query = "?k=0123456789") {
    return fmt::format("POST /api/cmd{} HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", query, body.size(), body);
  };
  const auto sent = serve(post(R"({"cmd":"next"})"));
  EXPECT_THAT(sent->reply, testing::EndsWith("\r\n\r\nok"));
  EXPECT_EQ(sent->queued, 1u);
  EXPECT_TRUE(sent->repainted);

  // The reply is "ok" even for a body that is no command; only the queue shows that it was
  // dropped.
  const auto bad = serve(post("not json"));
  EXPECT_THAT(bad->reply, testing::EndsWith("\r\n\r\nok"));
  EXPECT_EQ(bad->queued, 0u);
  EXPECT_EQ(serve(post(R"({"cmd":"next"})", ""))->queued, 0u);
  EXPECT_EQ(serve(post(R"({"cmd":"next"})"), false)->queued, 0u);
}

TEST(RemoteRequest, ReadsTheBodyToItsLengthOrTheEnd) {
  RequestReader reader;
  // The plus sign is accepted and the length is capped at 65536: after 65535 bytes the reader
  // still wants more, and one further byte completes the body.
  EXPECT_EQ(reader.take("POST /api/cmd HTTP/1.1\r\nContent-Length: +100000\r\n\r\n"),
            RequestReader::Status::more);
  EXPECT_EQ(reader.take(std::string(65535, ' ')), RequestReader::Status::more);
  EXPECT_EQ(reader.take(" "), RequestReader::Status::complete);

  const struct {
    std::string_view length;
    std::size_t expected;
  } lengths[] = {{"7", 7}, {" 7 ", 7}, {"", 0}, {"x", 0}, {"-7", 0}, {"99999999999999999999", 0}, {"7x", 0}};
  for (const auto& c : lengths) {
    RequestReader lengthy;
    const auto head =
        fmt::format("POST / HTTP/1.1\r\nContent-Length: 3\r\ncontent-LENGTH:{}\r\n\r\n", c.length);
    lengthy.take(head);
    EXPECT_EQ(lengthy.request().content_length, c.expected) << c.length;
  }

  // A byte at a time, as a slow or hostile phone may send it, the head ends where the blank line does.
  RequestReader bytewise;
  const std::string_view sent = "GET /state HTTP/1.1\r\nA: b\r\n\r\nxy";
  auto status = RequestReader::Status::more;
  for (const char c : sent) status = bytewise.take(std::string_view(&c, 1));
  EXPECT_EQ(status, RequestReader::Status::complete);
  // No length was announced, yet the bytes after the blank line are kept as the body.
  EXPECT_EQ(bytewise.request().body, "xy");

  RequestReader short_body;
  EXPECT_EQ(short_body.take("POST / HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"), RequestReader::Status::more);
  EXPECT_EQ(short_body.end_of_input(), RequestReader::Status::complete);
  EXPECT_EQ(short_body.request().body, "abc");
}

TEST(RemoteRequest, RefusesAHeadOverSixteenKibibytes) {
  RequestReader reader;
  // 16384 bytes without a blank line are still allowed; the next one is too many.
  EXPECT_EQ(reader.take(std::string(16384, 'a')), RequestReader::Status::more);
  EXPECT_EQ(reader.take("a"), RequestReader::Status::refused);
}

}  // namespace
}  // namespace zov::player::remote
