// The machine's MIDI systems that could not start, each with why, so that one is asked again only after a
// while: RtMidi writes each such failure on the console before it throws, yet a host may start the system,
// or plug in what it needs, once the player runs.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace zov::player {

class UnstartedSystems {
 public:
  // As often as the player looks again for a sound card that has gone.
  static constexpr double seconds_between_tries = 5;

  // Whether the system may be asked to start at `now` (steady seconds).
  bool may_try(int system, double now) const {
    const auto failed = failures_.find(system);
    return failed == failures_.end() || now - failed->second.when >= seconds_between_tries;
  }
  void failed(int system, std::string why, double now) { failures_[system] = {std::move(why), now}; }
  void started(int system) { failures_.erase(system); }

  // Why the first of those that have not started since could not.
  std::optional<std::string> why() const {
    if (failures_.empty()) return std::nullopt;
    return failures_.begin()->second.why;
  }

 private:
  struct Failure {
    std::string why;
    double when = 0;
  };
  std::map<int, Failure> failures_;
};

}  // namespace zov::player
