// The phone remote's server: a small HTTP server on the room's network, with one thread to accept and one
// per connection. It never touches the player: commands wait in `RemoteShared` for the UI thread, and
// phones poll a state text that the UI thread stores there.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/colour.h"
#include "remote/remote_shared.h"
#include "zov_songdb/song.h"

namespace zov::player {

struct Host;

namespace remote {
struct AcceptLoop;
}

// The colours of the skin on the computer, which the phone's page takes on. Until the screen has drawn
// with one, they are the classic skin's.
struct RemoteTheme {
  config::Rgb ink{0x03, 0x04, 0x09};
  config::Rgb panel{0x0a, 0x0c, 0x16};
  config::Rgb raised{0x16, 0x1b, 0x33};
  config::Rgb line{0x2f, 0x45, 0xa8};
  config::Rgb text{0xec, 0xee, 0xf1};
  config::Rgb dim{0xa4, 0xb0, 0xdc};
  config::Rgb accent{0x4a, 0x74, 0xff};
  config::Rgb sung{0xff, 0xb0, 0x3b};
  config::Rgb danger{0xff, 0x5d, 0x73};
  config::Rgb glass{0x0d, 0x11, 0x22};
  bool light = false;
};

enum class RemoteError : std::uint8_t { ports_taken, setup_failed };

struct RemoteServer {
  explicit RemoteServer(const Host& host);
  // The accept thread closes its socket within a moment; connections finish by themselves.
  ~RemoteServer();
  RemoteServer(const RemoteServer&) = delete;
  RemoteServer& operator=(const RemoteServer&) = delete;

  std::optional<std::size_t> detail;            // the strip whose EQ curve the state carries
  std::string ip = "localhost";                 // the address shown in the URL
  std::vector<std::size_t> results;             // catalogue positions of the phones' last search, at most 60
  std::uint64_t results_revision = 0;           // the catalogue's revision that `results` belong to
  std::string query;                            // that search, as received
  std::vector<songdb::Location> result_places;  // of each result's song, to find it again after a scan
  std::optional<RemoteError> error;             // of the last start, when it failed
  std::function<void()> repaint;                // callable on any thread
  std::shared_ptr<remote::RemoteShared> shared = std::make_shared<remote::RemoteShared>();
  std::atomic<bool> running = false;
  double last_state_time = 0;    // on the UI clock
  std::uint16_t first_port = 0;  // the first of ten to try; 0: no server in this run
  std::uint16_t port = 0;
  bool window_open = false;
  bool was_connected = false;
  RemoteTheme theme;

  // The loop of the last start, which a new start lets close its socket first.
  std::shared_ptr<remote::AcceptLoop> loop;
  const Host& host;
};

namespace remote {

inline constexpr double heard_within = 8;  // seconds: a phone counts as connected

// 40 random bits as 10 lower-case hex digits.
std::string make_token();
// The address of the interface that leads to the internet, found without sending anything.
std::optional<std::string> local_ip();

}  // namespace remote

// The error in the user's language.
std::string remote_error_text(const RemoteServer& server);

// Listens on the first free port of ten, or leaves `error` set.
void start_remote(RemoteServer& server);
// Stops accepting at once; a connection being served finishes, but queues nothing.
void stop_remote(RemoteServer& server);
// "http://IP:PORT/?k=TOKEN"
std::string remote_url(const RemoteServer& server);
// An authorised request came within the last 8 seconds.
bool phone_connected(const RemoteServer& server);

}  // namespace zov::player
