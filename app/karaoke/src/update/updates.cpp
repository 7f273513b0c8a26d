/*
 * Drives the update from check to download as one status that moves on when a background job
 * reports. Starting a job stores its worker and a busy status; polling collects the result and
 * turns it into the next status, and a found release may start the download at once. Checks also
 * start by themselves from polling, unless the edition does its own. Status changes happen here
 * and not inside the jobs, which work from captured copies.
 */
#include "update/updates.h"

#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/product.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "patch/patch_file.h"
#include "synth/transport.h"
#include "update/download.h"
#include "zov_base/overloaded.h"
#include "zov_i18n/tr.h"

namespace zov::update {
namespace {

bool song_plays(const player::App& app) {
  return app.synth.transport.play_state == player::PlayState::playing;
}

void take(player::App& app, CheckDone done) {
  Updates& updates = app.updates;
  if (!done.found) {
    // A check nobody asked for fails without a toast; the status still records it.
    if (updates.user_asked) report_error(app.toasts, done.found.error().message);
    updates.status = status::Failed{done.found.error().message};
    return;
  }
  if (!*done.found) {
    updates.status = status::UpToDate{};
    if (updates.user_asked) notify(app.toasts, "โปรแกรมเป็นเวอร์ชันล่าสุดแล้ว");
    return;
  }
  const ReleaseManifest& manifest = **done.found;
  // A later check that finds the same version again does not repeat the toast.
  if (updates.announced != manifest.version) {
    updates.announced = manifest.version;
    const auto& texts = app.edition.texts();
    notify(app.toasts, trf(manifest.patch == 0 ? texts.release_found : texts.patch_found, manifest.version));
  }
  updates.status = status::Available{manifest};
  // Must follow the line above: the download replaces Available with Downloading, and the other
  // order would hide it.
  if (app.settings.network.auto_update) start_download(app, manifest);
}

void take(player::App& app, DownloadDone done) {
  if (!done.path) {
    app.updates.status = status::Failed{done.path.error().message};
    return;
  }
  // Refers into the manifest that is moved away below, so the toast has to come first.
  const auto& version = done.manifest.version;
  const auto& texts = app.edition.texts();
  notify(app.toasts, trf(done.manifest.patch == 0 ? texts.release_ready : texts.patch_ready, version));
  app.updates.status = status::Ready{std::move(done.manifest), std::move(*done.path)};
}

void check_by_itself(player::App& app) {
  const Updates& updates = app.updates;
  if (!app.settings.network.auto_update || song_plays(app) || is_busy(updates.status)) return;
  // The first check waits for a set time on the app's clock, later ones for an interval since the
  // last start, whether or not that one succeeded. A finished download stops them, as a new check
  // would replace its Ready status.
  const bool due = updates.checked_at ? app.now - *updates.checked_at >= seconds_between_checks &&
                                            !std::holds_alternative<status::Ready>(updates.status)
                                      : app.now >= seconds_to_first_check;
  if (due) start_check(app, false);
}

}  // namespace

bool is_busy(const UpdateStatus& status) {
  return std::holds_alternative<status::Checking>(status) ||
         std::holds_alternative<status::Downloading>(status);
}

void start_check(player::App& app, bool user_asked) {
  Updates& updates = app.updates;
  // Returns before user_asked is touched, so a click during a running check does not change how
  // that check reports.
  if (is_busy(updates.status)) return;
  updates.user_asked = user_asked;
  // Set even when there is no address, so that failure is not repeated at each poll.
  updates.checked_at = app.now;
  const auto url = manifest_url(app.settings.network.update_url);
  if (url.empty()) {
    // A build without a site, and no site in the settings: there is nobody to ask.
    updates.worker = {};
    updates.status = status::Failed{"ยังไม่ได้ตั้งที่อยู่เซิร์ฟเวอร์อัปเดต"};
    return;
  }
  updates.worker = start_job("update-check", [url, folder = program_dir(app), key = updates.release_key] {
    return UpdateMsg{CheckDone{check_for_update(url, folder, key)}};
  });
  updates.status = status::Checking{};
}

void start_download(player::App& app, const ReleaseManifest& manifest) {
  app.updates.worker = start_job("update-download", [manifest, folder = app.host.folders.update] {
    // The missing folder is reported from the job, so it arrives through polling like any other
    // failed download.
    if (!folder) return UpdateMsg{DownloadDone{manifest, fail(trf("สร้างโฟลเดอร์ชั่วคราวไม่ได้: {}", "—"))}};
    return UpdateMsg{DownloadDone{manifest, download(manifest, *folder)}};
  });
  app.updates.status = status::Downloading{manifest};
}

void poll_update(player::App& app) {
  Updates& updates = app.updates;
  // A worker that ended without a result yields WorkerGone; without it the status would stay busy
  // and block further checks.
  if (auto message = player::take_result(updates.worker, [] { return UpdateMsg{WorkerGone{}}; })) {
    std::visit(Overloaded{[&](CheckDone& done) { take(app, std::move(done)); },
                          [&](DownloadDone& done) { take(app, std::move(done)); },
                          [&](WorkerGone) { updates.status = status::Failed{"การอัปเดตหยุดกลางคัน"}; }},
               *message);
  }
  if (!app.edition.info().own_update_checks) check_by_itself(app);
  // Tested last, so a job started just above counts too.
  if (is_busy(updates.status)) app.host.repaint(0.5);
}

const std::string& program_dir(const player::App& app) {
  return app.host.folders.program;
}

std::string version_line(const player::App& app) {
  const auto& folder = program_dir(app);
  // Level 0 stands for no patch, and an unknown program folder is treated the same; both show the
  // bare version.
  const auto level = folder.empty() ? 0 : patch::read_level(folder, player::program_version);
  if (level == 0) return std::string(player::program_version);
  return trf("{} (แพตช์ {})", player::program_version, level);
}

}  // namespace zov::update
