/*
 * Fills the `Host` with the services of the real computer: its folders, clocks, audio, dialogs and
 * web views. It also takes over the data of the player's older name, which it finds through a
 * second application id. That copy must run before anything creates the new data folder, because
 * an existing one stops it.
 */
#include "app/system_host.h"

#include <algorithm>
#include <chrono>

#include "report/reports.h"
#include "update/download.h"

#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"
#include "zov_base/time.h"
#include "zov_platform/folders.h"
#include "zov_platform/scheduling.h"
#include "zov_platform/system_info.h"
#include "zov_platform/web_view.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::player {
namespace {

constexpr std::string_view app_id = "zov-karaoke";
constexpr std::string_view older_app_id = "melorin-karaoke";

Folders system_folders() {
  Folders folders{
      .data = platform::data_folder(app_id),
      .program = platform::program_folder(),
      .working = resolved_path("."),
      .music = platform::music_folder(),
      .videos = platform::videos_folder(),
      .update = update::update_folder(),
      .system_sound_fonts = {"/usr/share/sounds/sf2", "/usr/share/soundfonts", "/usr/local/share/soundfonts"},
  };
  // A base that the system does not give is skipped, so `per_user` may stay empty.
  for (const auto& base :
       {platform::environment_variable("LOCALAPPDATA"), platform::application_data_folder()}) {
    if (base) folders.per_user.push_back(path::join(*base, "ZOV_KARAOKE"));
  }
  return folders;
}

// The calendar in 100-nanosecond units since 1970.
std::int64_t unix_ticks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // One second is 10,000,000 ticks, so 1.5 s after the epoch gives 15,000,000.
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A folder, and not a link to one: the older data folder is taken over only where it lies itself.
bool is_folder_of_its_own(const std::string& folder) {
  // The parent is listed because the folder's entry there tells whether it is a link. If the
  // parent cannot be listed, the answer is no and nothing is adopted.
  const auto siblings = list_folder(path::parent(folder));
  if (!siblings) return false;
  const auto name = path::file_name(folder);
  return std::ranges::any_of(*siblings, [&](const FolderEntry& entry) {
    return path::equal(path::file_name(entry.path), name) && entry.is_folder && !entry.is_link;
  });
}

}  // namespace

Host system_host() {
  Folders folders = system_folders();
  // Copied before `folders` is moved from. The web view callback captures this string by value, so
  // it stays valid however often the `Host` is moved.
  const std::string program_folder = folders.program;
  return {
      .folders = std::move(folders),
      .audio = &synth::audio::system_backend(),
      .dialogs = platform::native_dialog,
      .unix_time = unix_seconds,
      .unix_ticks = unix_ticks,
      .utc_offset = [] { return utc_offset_seconds(); },
      .keep_awake = platform::keep_awake,
      .write_report = report::write,
      .processors = processor_count(),
      .remote_port = 8080,
      .web_views =
          [program_folder](const WebViewRequest& request) {
            return platform::open_web_view(program_folder, request);
          },
  };
}

std::optional<std::string> older_data_folder() {
  return platform::data_folder(older_app_id);
}

void adopt_older_data(const std::string& older_folder, const std::string& data_folder) {
  // Even an empty data folder stops the copy, so files of a player already in use are never mixed
  // with older ones.
  if (exists(data_folder) || !is_folder_of_its_own(older_folder)) return;
  const auto entries = list_folder(older_folder);
  // The older folder is listed before the new one is created. The other way round, a failed
  // listing would leave an empty data folder behind, and that would block the next attempt.
  if (!entries || !create_folders(data_folder)) return;
  for (const FolderEntry& entry : *entries) {
    // Only plain files at the top level are copied; subfolders and links are passed over, and the
    // originals stay where they are.
    if (entry.is_file && !entry.is_link)
      copy_file(entry.path, path::join(data_folder, path::file_name(entry.path)));
  }
}

}  // namespace zov::player
