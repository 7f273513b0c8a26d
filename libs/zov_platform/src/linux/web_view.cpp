// Each view is a `zov_webview` program of its own, spoken to over one socket: lines go out as far as the
// socket takes them and come in as far as they have arrived, so that a page that hangs never holds up a
// frame. A program that has gone, or talks too much, stops the view with a text.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "linux/spawn.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_platform/web_view.h"
#include "zov_platform/web_view_wire.h"

namespace zov::platform {
namespace {

constexpr std::size_t longest_line = std::size_t{16} << 20;  // bytes of one line from the page
constexpr std::size_t most_unsent = std::size_t{16} << 20;   // bytes waiting for a program that reads none
constexpr std::size_t most_read_at_once = std::size_t{4}
                                          << 20;  // per look, so that a flood costs a frame little
constexpr auto grace = std::chrono::seconds(2);   // to end by itself before it is killed

// Ends the program on a worker, which waits for it so that it leaves no zombie.
void end_program(pid_t id) {
  kill(id, SIGTERM);
  const auto ended = [id] { return waitpid(id, nullptr, WNOHANG) != 0; };
  if (ended()) return;
  (void)start_worker("webview-end", [id, ended] {
    const auto until = std::chrono::steady_clock::now() + grace;
    while (!ended()) {
      if (std::chrono::steady_clock::now() > until) {
        kill(id, SIGKILL);
        waitpid(id, nullptr, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
}

class ChildView final : public WebView {
 public:
  ChildView(pid_t id, int socket, std::function<bool(const std::string&)> allow)
      : id_(id), socket_(socket), allow_(std::move(allow)) {}
  ~ChildView() override {
    close(socket_);
    end_program(id_);
  }

  void send(std::string_view word, std::string_view rest = {}) {
    if (failure_) return;
    if (unsent_.size() > most_unsent) return stop("zov_webview does not answer");
    unsent_ += wire::line(word, rest);
    flush();
  }

  void set_bounds(ViewBounds bounds) override {
    pump();
    if (bounds == bounds_) return;
    bounds_ = bounds;
    send("bounds", fmt::format("{} {} {} {}", bounds.x, bounds.y, bounds.width, bounds.height));
  }
  void navigate(const std::string& address) override { send("go", address); }
  void evaluate(const std::string& script) override { send("eval", script); }
  std::vector<std::string> take_results() override {
    pump();
    return std::exchange(results_, {});
  }
  std::vector<std::string> take_messages() override {
    pump();
    return std::exchange(messages_, {});
  }
  bool escape_down() const override { return escape_; }
  std::optional<std::string> failure() const override { return failure_; }

 private:
  void stop(std::string why) {
    if (!failure_) failure_ = std::move(why);
    unsent_.clear();
  }

  void flush() {
    while (!unsent_.empty()) {
      const ssize_t sent = ::send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (sent <= 0) return stop("zov_webview has ended");
      unsent_.erase(0, static_cast<std::size_t>(sent));
    }
  }

  void pump() {
    if (failure_) return;
    flush();
    std::array<char, 65536> buffer{};
    std::size_t taken = 0;
    while (taken < most_read_at_once && !failure_) {
      const ssize_t got = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (got <= 0) {
        stop("zov_webview has ended");
        break;
      }
      taken += static_cast<std::size_t>(got);
      received_.append(buffer.data(), static_cast<std::size_t>(got));
      take_lines();
    }
  }

  void take_lines() {
    std::size_t start = 0;
    for (auto end = received_.find('\n'); end != std::string::npos; end = received_.find('\n', start)) {
      if (!skipping_) {
        if (const auto message = wire::read_line(std::string_view(received_).substr(start, end - start)))
          obey(*message);
      }
      skipping_ = false;
      start = end + 1;
    }
    received_.erase(0, start);
    if (received_.size() > longest_line) {  // a line this long is dropped, up to its end
      received_.clear();
      skipping_ = true;
    }
  }

  void obey(const wire::Message& message) {
    if (message.word == "result") {
      results_.push_back(message.rest);
    } else if (message.word == "message") {
      messages_.push_back(message.rest);
    } else if (message.word == "esc") {
      escape_ = message.rest == "1";
    } else if (message.word == "ask") {
      const auto blank = message.rest.find(' ');
      if (blank == std::string::npos) return;
      const std::string address = message.rest.substr(blank + 1);
      const bool allowed = !allow_ || allow_(address);
      send("answer", fmt::format("{} {}", message.rest.substr(0, blank), allowed ? 1 : 0));
    } else if (message.word == "fail") {
      stop(message.rest.empty() ? "zov_webview failed" : message.rest);
    }
  }

  pid_t id_;
  int socket_;
  std::function<bool(const std::string&)> allow_;
  std::string unsent_, received_;
  bool skipping_ = false;
  std::vector<std::string> results_, messages_;
  bool escape_ = false;
  std::optional<std::string> failure_;
  std::optional<ViewBounds> bounds_;
};

}  // namespace

Result<std::unique_ptr<WebView>> open_web_view(const std::string& program_folder,
                                               const WebViewRequest& request) {
  if (request.parent == 0) return fail("no window to show it in");
  const std::string program = path::join(program_folder, "zov_webview");
  if (access(program.c_str(), X_OK) != 0) return fail(fmt::format("{} is missing", program));
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    return fail(std::error_code(errno, std::generic_category()));
  auto started =
      spawn_program({.program = program, .arguments = {std::to_string(request.parent)}}, ends[1], ends[1], 2);
  close(ends[1]);
  if (!started) {
    close(ends[0]);
    return fail(fmt::format("{}: {}", program, started.error().message));
  }
  auto view = std::make_unique<ChildView>(*started, ends[0], request.allow);
  if (!request.start_script.empty()) view->send("script", request.start_script);
  if (request.autoplay) view->send("autoplay");
  if (!request.failure_heading.empty()) view->send("failpage", request.failure_heading);
  if (request.allow) view->send("filter");
  view->set_bounds(request.bounds);
  view->navigate(request.address);
  return view;
}

}  // namespace zov::platform
