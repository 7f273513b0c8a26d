// The show as it stands, kept on the disk so that it can be offered again after a crash.
#pragma once

#include <optional>
#include <thread>

#include "config/snapshot.h"
#include "zov_base/channel.h"

namespace zov::player {

class App;

struct Session {
  // What is looked at in every frame. A change of it is saved at once.
  struct Outline {
    std::size_t queued = 0;
    std::optional<std::string> uid;
    bool song_done = false;

    bool operator==(const Outline&) const = default;
  };

  // Writes the run's last snapshot, and waits until it is on the disk.
  ~Session();

  std::optional<config::Snapshot> offer;  // the last run's show, until the user has answered
  std::optional<config::Snapshot> last;
  Outline outline;
  double next_check = 0;

  std::jthread writer;
  Sender<std::string> texts;  // after `writer`, which ends when this closes
};

// Reads the last run's show, and starts the thread that writes this one's.
void start_session_writer(App& app);
// Once a frame. Writes nothing while an offer waits.
void save_session(App& app);

// Takes up the offer. To decline it, clear `offer`.
void restore_session(App& app);

// Why a show is offered again, in Thai: the program was closed in mid-song, or it never closed at all.
std::string_view why_offered(const config::Snapshot& show);

}  // namespace zov::player
