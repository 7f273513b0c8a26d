// The player's side of updating: one check or download at a time on a worker, its result turned into
// the status that the About page shows, and the checks that come by themselves.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "update/check.h"
#include "update/manifest.h"
#include "zov_base/channel.h"

namespace zov::player {
class App;
}

namespace zov::update {

struct CheckDone {
  Found found;
};
struct DownloadDone {
  ReleaseManifest manifest;
  Result<std::string> path;  // the installer, or the stage of a patch
};
struct WorkerGone {};
using UpdateMsg = std::variant<CheckDone, DownloadDone, WorkerGone>;

namespace status {
struct Idle {};
struct Checking {};
struct UpToDate {};
struct Available {
  ReleaseManifest manifest;
};
struct Downloading {
  ReleaseManifest manifest;
};
struct Ready {
  ReleaseManifest manifest;
  std::string path;
};
struct Failed {
  std::string text;  // Thai, translated where it is shown
};
}  // namespace status
using UpdateStatus = std::variant<status::Idle, status::Checking, status::UpToDate, status::Available,
                                  status::Downloading, status::Ready, status::Failed>;

struct Updates {
  Receiver<UpdateMsg> worker;  // replaced by each start, so that an older worker is never heard
  UpdateStatus status;
  std::optional<std::string> announced;  // the last version told in a toast
  std::optional<double> checked_at;      // on the UI clock
  bool user_asked = false;
  std::string release_key = std::string(player::release_key());  // the build's; a test signs with its own
};

inline constexpr double seconds_to_first_check = 8;
inline constexpr double seconds_between_checks = 6 * 3600;

bool is_busy(const UpdateStatus& status);

void start_check(player::App& app, bool user_asked);
void start_download(player::App& app, const ReleaseManifest& manifest);
// Once a frame: the worker's result, and the automatic checks.
void poll_update(player::App& app);

// The folder of the running program; empty when it is not known.
const std::string& program_dir(const player::App& app);
// "7.0.0", or "7.0.0 (แพตช์ 2)" once patch 2 is installed; translated.
std::string version_line(const player::App& app);

}  // namespace zov::update
