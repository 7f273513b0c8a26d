// Sending the stored reports to the maker's site, oldest first, on a thread of their own; and the upkeep
// of each frame that keeps the switch, the marker and the schedule.
#pragma once

#include <optional>
#include <string>

namespace zov::player {
class App;
}

namespace zov::report {

class Reports;

// 16 hex digits that stand for this computer without telling who it is.
std::string machine_id();

// Posts each report of the folder with `machine` set; deletes it once the site took it, and stops at the
// first that it did not. A file that is no JSON object is deleted unsent.
void upload(const std::string& site, const std::string& machine, const std::string& folder);

// The build's site; empty when it has none, and then nothing is sent.
std::string report_site();

// Starts an upload of the reports unless one runs; false when none started.
bool start_upload_thread(const Reports& reports, const std::string& site);
bool upload_running();
// At start-up, with the build's site.
void start_upload();

// When the next upload is due, and the last rewrite of the crash marker.
struct Upkeep {
  std::optional<double> last_heartbeat;
  std::optional<double> last_upload;
  std::optional<bool> last_setting;
};

struct UpkeepFacts {
  bool reports_wanted = true;
  std::string adapter;
  bool busy = false;  // a song plays or the show mode is on
  std::string site;
  double now = 0;          // the UI clock
  double since_start = 0;  // seconds since the reports were set up
};
void keep_up(Reports& reports, Upkeep& upkeep, const UpkeepFacts& facts);

// Once a frame, on the UI thread.
void send_reports(player::App& app);

}  // namespace zov::report
