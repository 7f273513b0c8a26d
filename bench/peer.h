// Times another program on the same input, so that a verb can give its speed as a ratio to it.
#pragma once

#include <optional>

#include "bench.h"

namespace zov::bench {

// The wall time of one run of `program` with `arguments`, which for a program of one thread is its processor
// time; none when it is not installed or fails.
std::optional<double> peer_seconds(std::string_view program, std::vector<std::string> arguments);

// The figures of a verb, its processor time over that of the peer included.
void add_peer(Figures& figures, double own_seconds, std::string_view peer, std::optional<double> peer_time);

}  // namespace zov::bench
