// The show as it stands, kept on the disk so that it can be offered again after a crash.
#pragma once

#include <optional>

#include "config/snapshot.h"

namespace zov::player {

struct Session {
  std::optional<config::Snapshot> offer;  // the last run's show, until the user has answered
};

}  // namespace zov::player
