/*
 * Runs the reports' upkeep from the UI thread and posts the waiting files from a worker. Each
 * frame `send_reports` gathers the app's state and `keep_up` acts on it: the switch, the marker,
 * then the upload schedule. The `uploading` flag lets one worker run at a time, and that worker
 * holds its own copies of site and folder. A file is deleted once its post succeeds, so whatever
 * fails simply waits for a later round.
 */
#include "report/upload.h"

#include <algorithm>
#include <atomic>
#include <random>

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/product.h"
#include "app/shell.h"
#include "config/settings.h"
#include "curl/curl.h"
#include "report/crash_marker.h"
#include "report/reports.h"
#include "synth/transport.h"
#include "update/sha256.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_base/unicode.h"
#include "zov_json/json.h"
#include "zov_json/value.h"
#include "zov_platform/system_info.h"

namespace zov::report {
namespace {

constexpr double seconds_to_first_upload = 15;
constexpr double seconds_between_uploads = 600;
constexpr double seconds_between_heartbeats = 30;

std::atomic<bool> uploading = false;

std::string random_hex(std::size_t digits) {
  std::random_device source;
  std::string text;
  while (text.size() < digits) text += fmt::format("{:08x}", source());
  return text.substr(0, digits);
}

// A link in its place could lead the upload to post and delete what is not ours.
bool is_own_folder(const std::string& folder) {
  // The parent is listed because its entry tells a link from a real folder. A folder that does not
  // exist yet is not found, so no upload starts for it.
  const auto entries = list_folder(path::parent(folder));
  if (!entries) return false;
  const auto entry = std::ranges::find_if(entries.value(), [&](const FolderEntry& found) {
    return path::equal(path::file_name(found.path), path::file_name(folder));
  });
  return entry != entries->end() && entry->is_folder && !entry->is_link;
}

void post_reports(const std::string& site, const std::string& folder) {
  // Worked out once, so that a random id, used when the system gives none, stays the same for the
  // whole run.
  static const std::string machine = machine_id();
  upload(site, machine, folder);
}

}  // namespace

std::string machine_id() {
  const auto installation = platform::installation_id();
  if (installation.empty()) return random_hex(16);
  // The installation id itself is not sent, just the first 16 digits of a hash over it and a fixed
  // prefix.
  return update::sha256_of(bytes_of("ZOV_KARAOKE machine|" + installation)).substr(0, 16);
}

void upload(const std::string& site, const std::string& machine, const std::string& folder) {
  const auto address = site + "/api/report";
  const auto entries = list_folder(folder);
  if (!entries) return;
  std::vector<std::string> files;
  for (const FolderEntry& entry : *entries) {
    // Skips whatever else lies in the folder, such as a report still being written under a
    // temporary name.
    if (path::extension(entry.path) == "json") files.push_back(entry.path);
  }
  // File names begin with their time, so this puts the oldest first.
  std::ranges::sort(files);

  for (const auto& file : files) {
    const auto text = read_text_file(file);
    if (!text) continue;
    auto report = json::read<json::Value>(*text);
    auto* const members = report ? std::get_if<json::Value::Object>(&report->data) : nullptr;
    // Such a file could never be sent and would hold one of the waiting places for good. One that
    // merely could not be read is kept.
    if (!members) {
      remove_file(file);
      continue;
    }
    (*members)["machine"] = json::Value{machine};
    auto command = curl::find();
    if (!command) return;
    // `--fail` turns an HTTP error status into a non-zero exit code, so a refused report is kept.
    // The body goes in through standard input.
    command->arguments = {
        "-sS",           "--fail", "--max-time", "20", "-X", "POST", "-H", "Content-Type: application/json",
        "--data-binary", "@-"};
    curl::add_address(*command, address);
    const auto sent = platform::run_with_input(*command, bytes_of(json::write(*report)));
    // Going on with the site down could hold the thread for 400 seconds, with twenty reports at 20
    // seconds each.
    if (!sent || *sent != 0) return;
    remove_file(file);
  }
}

std::string report_site() {
  return std::string(player::site_address());
}

bool start_upload_thread(const Reports& reports, const std::string& site) {
  // Checked before the flag is taken, so this return has nothing to undo.
  if (site.empty() || !is_own_folder(reports.folder())) return false;
  // Tests and claims in one step, so of two callers at once just one goes on.
  if (uploading.exchange(true)) return false;
  const bool started = start_worker("report-upload", [site, folder = reports.folder()] {
                         // Cleared however the upload ends, a panic in it too.
                         struct Done {
                           ~Done() { uploading.store(false, std::memory_order_release); }
                         } done;
                         post_reports(site, folder);
                       }).has_value();
  // The worker never ran, so its `Done` could not clear the flag.
  if (!started) uploading.store(false);
  return started;
}

bool upload_running() {
  return uploading.load(std::memory_order_acquire);
}

void start_upload() {
  if (const auto* const box = reports(); box && box->on()) start_upload_thread(*box, report_site());
}

void keep_up(Reports& reports, Upkeep& upkeep, const UpkeepFacts& facts) {
  reports.set_on(facts.reports_wanted);
  // `last_setting` is empty on the first call and differs from either value, so the file is
  // brought in line with the setting at the start of each run.
  if (std::exchange(upkeep.last_setting, facts.reports_wanted) != facts.reports_wanted) {
    const auto marker = path::join(reports.data_folder(), "report_off");
    if (facts.reports_wanted) {
      remove_file(marker);
    } else {
      create_folders(reports.data_folder());
      write_file(marker, {});
    }
  }
  if (!reports.has_adapter() && !facts.adapter.empty()) reports.set_adapter(facts.adapter);
  if (!upkeep.last_heartbeat || facts.now - *upkeep.last_heartbeat >= seconds_between_heartbeats) {
    upkeep.last_heartbeat = facts.now;
    mark(reports);
  }

  // The first upload is timed from the set-up of the reports, later ones from the last attempt.
  const bool due = upkeep.last_upload ? facts.now - *upkeep.last_upload >= seconds_between_uploads
                                      : facts.since_start >= seconds_to_first_upload;
  // An upload that falls due during a song stays due and starts on the first frame that is not
  // busy.
  if (!due || facts.busy) return;
  // Set before the outcome is known, so a failed attempt also waits the full 600 seconds.
  upkeep.last_upload = facts.now;
  if (facts.reports_wanted) {
    start_upload_thread(reports, facts.site);
  } else {
    // With reports switched off, those still waiting are deleted unsent.
    remove_folder(reports.folder());
  }
}

void send_reports(player::App& app) {
  auto* const box = reports();
  if (!box) return;
  // Carries the schedule from frame to frame. It has no lock, so calls must stay on one thread.
  static Upkeep upkeep;
  keep_up(*box, upkeep,
          {.reports_wanted = app.settings.network.error_report,
           .adapter = std::string(app.edition.reported_screen(app.host)),
           .busy = app.synth.transport.play_state == player::PlayState::playing || app.shell.show_lock,
           .site = report_site(),
           .now = app.now,
           .since_start = steady_seconds() - box->started()});
}

}  // namespace zov::report
