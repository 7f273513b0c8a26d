// The phone remote. `remote_state`: the state of a full show, as the UI thread builds it, beside the same
// document read and written again through the generic JSON tree. `remote_serve`: authorised polls of the
// state, a new connection each, from many clients at once, beside a bare server on the same sockets that
// answers one fixed text on one thread; and whether threads and open files come back to their count.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "app/host.h"
#include "bench.h"
#include "flow/play_queue.h"
#include "flow/start_song.h"
#include "library/library.h"
#include "mix/strip_list.h"
#include "remote/remote_server.h"
#include "remote/remote_steps.h"
#include "support/test_app.h"
#include "synth/mixer.h"
#include "zov_base/text.h"
#include "zov_base/time.h"
#include "zov_fixtures/midi.h"
#include "zov_json/json.h"
#include "zov_json/value.h"
#include "zov_platform/socket.h"

namespace zov::bench {
namespace {

using namespace std::chrono_literals;
using platform::SocketClock;
using platform::TcpListener;
using platform::TcpStream;

// Every channel plays, and the drums strike every piece of the kit: the mixer shows every strip it has.
Bytes full_band() {
  fixtures::MidiTrack band;
  for (int channel = 0; channel < 16; ++channel) {
    // Channel 9, counted from 0, is the drum channel and gets its own notes below. The other
    // fifteen take programs 0, 8, 16 and so on up to 120.
    if (channel == 9) continue;
    band.program(0, channel, channel * 8).note(0, 96000, channel, 60);
  }
  for (const int key : {36, 38, 42, 50, 49, 63, 56, 48, 43, 51, 55, 52, 57, 53}) band.note(0, 480, 9, key);
  return fixtures::midi_file({band});
}

Result<Figures> measure_state(Arguments) {
  player::TestApp player;
  player::start_song(player, player.write_song("band", full_band()));
  player.advance(0.5);
  // Sixty more songs beside the band, so that the library can fill the sixty results taken from it
  // below; the bound on its size keeps each index valid if it holds fewer.
  for (int i = 0; i < 60; ++i) player.write_song(fmt::format("R{:02}", i));
  player.scan_songs();
  auto& remote = player->remote;
  for (std::size_t i = 0; i < 60 && i < player->library.db().songs().size(); ++i) remote.results.push_back(i);
  for (int i = 0; i < 100; ++i) {
    player->queue.songs.push_back(
        {.id = fmt::format("Q{:03}", i), .title = "เพลงในคิวที่ยาวพอสมควร", .artist = "ศิลปิน"});
  }
  remote.detail = 3;
  player::set_strip(player->synth, player::StripKind::channel, 3, {.eq_low_db = 6, .eq_off = false});

  std::string state;
  // The text of the last build stays in `state`, and the round trip below reads that very
  // document, so both figures are for the same content.
  const double build_ms = median_ms(200, [&] { state = player::remote_state_json(player); });
  std::string again;
  const double peer_ms = median_ms(200, [&] { again = json::write(*json::read<json::Value>(state)); });
  return Figures{
      {"results", remote.results.size()},
      {"queued", player->queue.songs.size()},
      {"strips", player::list_strips(player, {}).size()},
      {"state_bytes", state.size()},
      {"build_median_ms", build_ms},
      {"tree_round_trip_median_ms", peer_ms},
      {"build_to_round_trip", build_ms / peer_ms},
  };
}

// Counts the entries of a folder, or gives 0 if it can't be opened. When it lists `/proc/self/fd`,
// the listing's own descriptor is among them; that adds the same one before and after, so a
// comparison still holds.
std::size_t entries(const char* folder) {
  std::error_code error;
  const auto found = std::filesystem::directory_iterator(folder, error);
  if (error) return 0;
  return static_cast<std::size_t>(std::distance(begin(found), end(found)));
}

struct Load {
  std::size_t answers = 0;
  std::size_t failures = 0;
  double slowest_percent_ms = 0;  // the 99th percentile
  double per_second = 0;
};

// `clients` threads, each connecting anew for every request, for `seconds`.
Load poll_for(std::uint16_t port, const std::string& request, std::size_t clients, double seconds) {
  // One list for each client: a thread appends only to its own, so the times need no lock. The
  // failures are shared and therefore atomic.
  std::vector<std::vector<double>> times(clients);
  std::atomic<std::size_t> failures = 0;
  const auto until = SocketClock::now() + std::chrono::duration_cast<SocketClock::duration>(
                                              std::chrono::duration<double>(seconds));
  {
    // The inner scope ends by joining every thread, so the lists are complete and no longer
    // written to when they are merged below.
    std::vector<std::jthread> threads;
    for (std::size_t c = 0; c < clients; ++c) {
      threads.emplace_back([&, c] {
        std::array<std::uint8_t, 16384> buffer;
        while (SocketClock::now() < until) {
          const auto start = SocketClock::now();
          // The time runs from before the connection is made until the answer has been read to its
          // end.
          auto stream = TcpStream::connect({"127.0.0.1", port}, 2s);
          if (!stream || !stream->send_all(request)) {
            ++failures;
            continue;
          }
          std::size_t got = 0;
          // Reads until the other side closes, or until a wait of two seconds brings nothing. The
          // length in the reply's head is not used, so a server must close the connection to end
          // an answer promptly.
          for (;;) {
            const auto read = stream->receive(buffer, 2s);
            if (!read || *read == 0) break;
            got += *read;
          }
          // A connection that ends without a single byte is a failure and leaves no time behind.
          if (got == 0) {
            ++failures;
            continue;
          }
          times[c].push_back(std::chrono::duration<double, std::milli>(SocketClock::now() - start).count());
        }
      });
    }
  }
  std::vector<double> all;
  for (const auto& some : times) all.insert(all.end(), some.begin(), some.end());
  std::ranges::sort(all);
  Load load{.answers = all.size(), .failures = failures};
  // With 200 answers this is entry 198 of the sorted times, the second slowest. Without any answer
  // the figure stays 0.
  if (!all.empty()) load.slowest_percent_ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  load.per_second = static_cast<double>(all.size()) / seconds;
  return load;
}

// The peer: accept, read the head, answer, close; one connection after another on one thread.
void bare_server(TcpListener& listener, const std::atomic<bool>& go, const std::string& reply) {
  std::array<std::uint8_t, 2048> buffer;
  while (go) {
    // The short wait lets the loop look at `go` again even when nobody connects, so that it can
    // end soon after it is told to.
    auto accepted = listener.accept(40ms);
    if (!accepted || !*accepted) continue;
    TcpStream& stream = **accepted;
    std::string head;
    // The whole head so far is searched, not just the newest piece, because the blank line that
    // ends it may be split between two reads.
    while (!contains(head, "\r\n\r\n")) {
      const auto got = stream.receive(buffer, 3s);
      if (!got || *got == 0) break;
      head.append(reinterpret_cast<const char*>(buffer.data()), *got);
    }
    (void)stream.send_all(reply);
  }
}

Result<Figures> measure_serve(Arguments arguments) {
  std::size_t clients = 16;
  double seconds = 10;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    const auto value = std::stod(arguments[i + 1]);
    if (arguments[i] == "--clients")
      clients = static_cast<std::size_t>(value);
    else if (arguments[i] == "--seconds")
      seconds = value;
    else
      return fail("unknown option {}", arguments[i]);
  }
  // Taken before the first socket is opened and compared with the counts after the server has
  // stopped: a thread or file left behind by it would show as a difference.
  const std::size_t threads_before = entries("/proc/self/task");
  const std::size_t files_before = entries("/proc/self/fd");

  // Port 0 lets the system pick a free port. The probe is closed before the server starts, so that
  // the server can listen on that port itself.
  auto probe = ZOV_TRY(TcpListener::open("0.0.0.0", 0));
  const player::Host host{.remote_port = probe.port()};
  probe.close();
  Load served;
  // Both servers send this same text as their body, so the comparison is of the serving and not of
  // the size.
  std::string state(6000, 'x');
  {
    player::RemoteServer server(host);
    start_remote(server);
    if (!server.running) return fail("the server did not start");
    std::string token;
    {
      // The token and the state are shared with the server's threads, hence the lock. The block
      // ends before the polling starts, since holding the lock through it would keep out whoever
      // else needs it.
      const std::scoped_lock hold(server.shared->lock);
      token = server.shared->token;
      server.shared->state = state;
    }
    served = poll_for(server.port, fmt::format("GET /api/state?k={} HTTP/1.1\r\nHost: x\r\n\r\n", token),
                      clients, seconds);
    stop_remote(server);
  }
  // The accept loop closes within a wait, and its clients have all been answered.
  std::this_thread::sleep_for(500ms);
  // Counted before the bare server is set up, so its thread and its listener are not in the
  // figures.
  const std::size_t threads_after = entries("/proc/self/task");
  const std::size_t files_after = entries("/proc/self/fd");

  auto listener = ZOV_TRY(TcpListener::open("127.0.0.1", 0));
  std::atomic<bool> go = true;
  const std::string reply = fmt::format(
      "HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", state.size(), state);
  // Declared after the listener, the flag and the reply that it refers to, so it is joined before
  // they are destroyed.
  std::jthread peer([&] { bare_server(listener, go, reply); });
  const Load bare = poll_for(listener.port(), "GET /api/state HTTP/1.1\r\n\r\n", clients, seconds);
  // The peer looks at this flag alone. If it were left set, the join at the end of this function
  // would never return.
  go = false;

  return Figures{
      {"clients", clients},
      {"answers", served.answers},
      {"failures", served.failures},
      {"answers_per_second", served.per_second},
      {"slowest_1_percent_ms", served.slowest_percent_ms},
      {"bare_answers_per_second", bare.per_second},
      {"bare_slowest_1_percent_ms", bare.slowest_percent_ms},
      {"to_bare", served.per_second / bare.per_second},
      {"threads_before", threads_before},
      {"threads_after", threads_after},
      {"open_files_before", files_before},
      {"open_files_after", files_after},
  };
}

const Verb state_verb("remote_state", "", measure_state);
const Verb serve_verb("remote_serve", "[--clients] [N] [--seconds] [S]", measure_serve);

}  // namespace
}  // namespace zov::bench
