/*
 * Times one run of another program and appends that time, with the ratio to it, to a verb's
 * figures.
 */
#include "peer.h"

#include "zov_base/time.h"
#include "zov_platform/folders.h"
#include "zov_platform/process.h"

namespace zov::bench {

std::optional<double> peer_seconds(std::string_view program, std::vector<std::string> arguments) {
  const auto found = platform::find_on_path(program);
  if (!found) return std::nullopt;
  // The clock starts after the search of the path, but the launch of the process is counted.
  const double start = steady_seconds();
  const auto run = platform::run_to_end({*found, std::move(arguments)});
  if (!run || run->exit_code != 0) return std::nullopt;
  return steady_seconds() - start;
}

void add_peer(Figures& figures, double own_seconds, std::string_view peer, std::optional<double> peer_time) {
  figures.push_back({"peer", std::string(peer)});
  if (!peer_time) {
    // Both keys stay, as null, when there is no time to compare with.
    figures.push_back({"peer_s", nullptr});
    figures.push_back({"ratio", nullptr});
    return;
  }
  figures.push_back({"peer_s", *peer_time});
  // Above 1 the peer was faster: 3 s against its 2 s gives 1.5.
  figures.push_back({"ratio", own_seconds / *peer_time});
}

}  // namespace zov::bench
