#include "lite/sound_sets.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "synth/rack.h"
#include "synth/stored_rack.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "update/updates.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::player::lite {
namespace {

thread_local std::optional<std::string> pending;

// Each as its names, so that the path is joined with the system's own separator.
struct SoundFolder {
  std::string_view name;
  std::string_view below;  // empty for the folder itself
};
constexpr SoundFolder sound_folders[] = {{"SoundFont", {}}, {"soundfonts", {}}, {"shared", "soundfonts"}};

// "Piano.SF2" is one; ".sf2" and "backup.sf2.bak" are not.
bool is_sound_font_2(std::string_view path) {
  const auto name = path::file_name(path);
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && dot > 0 && name.size() - dot == 4 &&
         equals_ignoring_ascii_case(name.substr(dot + 1), "sf2");
}

std::vector<std::string> files_below(const std::string& folder) {
  if (!is_folder(folder)) return {};
  return walk_files(folder, {.max_depth = levels_searched - 1,
                             .enter = [](const FolderEntry& entry) { return !entry.is_link; },
                             .on_error = [](const std::string&, const Error&) {}});
}

bool is_listed(const std::vector<std::string>& paths, std::string_view path) {
  return std::ranges::any_of(paths, [&](const std::string& listed) { return path::equal(listed, path); });
}

const std::vector<RackEntry>& rack_files(const App& app) {
  return app.synth.rack.entries;
}

void apply_first_run_choices(config::Settings& settings) {
  if (!settings.lite.ready) {
    settings.ui.advanced = false;
    settings.lite.ready = true;
    settings.master.auto_level = true;
    settings.network.auto_update = true;
  }
  settings.ui.advanced = false;
}

void take_search(App& app, ChooserState& state) {
  if (!state.searched) {
    state.searched = true;
    if (app.host.folders.program.empty()) return;
    state.search =
        start_job("sound-search", [folder = app.host.folders.program] { return find_sound_sets(folder); });
  }
  if (auto found = take_result(state.search, [] { return std::vector<std::string>(); })) {
    for (const auto& path : *found) add_lite_font(app, path);
  }
}

// A listed file that is not there, as on a drive not plugged in, stays listed to come back with the drive,
// but only the first few of them: a list brought from another computer must not make every frame's work long.
void forget_vanished(App& app) {
  auto& listed = app.settings.lite.fonts;
  std::size_t absent = 0;
  std::erase_if(listed, [&](const std::string& path) {
    return !is_sound_set_at_hand(app, path) && ++absent > most_absent_sets;
  });
}

void finish_pick(App& app) {
  if (!pending) return;
  const auto index = find_in_rack(app.synth, *pending);
  if (!index) return clear_pending_sound_set();
  const RackEntry& entry = rack_files(app)[*index];
  if (entry.error) {
    // The rack has told of it. Kept there, it would leave no set in use, and the rack's save would list it
    // for every start to fail on.
    remove_soundfont(app.synth, *index);
    return clear_pending_sound_set();
  }
  if (entry.job || !entry.font) return;
  const std::string picked = std::exchange(pending, std::nullopt).value();
  for (;;) {
    const auto& files = rack_files(app);
    const auto other =
        std::ranges::find_if(files, [&](const RackEntry& file) { return !path::equal(file.path, picked); });
    if (other == files.end()) break;
    remove_soundfont(app.synth, static_cast<std::size_t>(other - files.begin()));
  }
  choose_rack_anew(app.synth);
  notify(app.toasts, "เปลี่ยนเสียงดนตรีแล้ว");
}

// A release that waits to be installed is not looked for again: a new check would drop it.
void check_for_updates_when_due(App& app, ChooserState& state) {
  if (app.synth.transport.play_state == PlayState::playing) return;
  if (!state.first_seen) state.first_seen = app.now;
  const bool due = state.last_check ? app.now - *state.last_check >= seconds_between_update_checks
                                    : app.now - *state.first_seen >= seconds_to_first_update_check;
  if (!due || std::holds_alternative<update::status::Ready>(app.updates.status)) return;
  state.last_check = app.now;
  update::start_check(app, false);
}

}  // namespace

bool is_sound_set_at_hand(const App& app, std::string_view path) {
  return exists(path) || find_in_rack(app.synth, path);
}

void add_lite_font(App& app, std::string_view path) {
  auto& listed = app.settings.lite.fonts;
  if (!is_listed(listed, path)) listed.emplace_back(path);
}

void set_sound_set(App& app, std::string path, ShowPass) {
  add_lite_font(app, path);
  set_pending_sound_set(path);
  if (const auto loaded = load_soundfonts(app.synth, path); !loaded)
    report_error(app.toasts, loaded.error().message);
}

std::optional<std::string> sound_set_in_use(const App& app) {
  const auto& files = rack_files(app);
  if (files.size() != 1) return std::nullopt;
  return files.front().path;
}

std::optional<std::string> pending_sound_set() {
  return pending;
}

void set_pending_sound_set(std::string path) {
  pending = std::move(path);
}

void clear_pending_sound_set() {
  pending.reset();
}

std::vector<std::string> find_sound_sets(std::string_view program_folder) {
  std::vector<std::string> found;
  std::string folder(program_folder);
  for (int level = 0; level < folders_searched_upwards && !folder.empty(); ++level) {
    for (const auto& sub : sound_folders) {
      std::string searched = path::join(folder, sub.name);
      if (!sub.below.empty()) searched = path::join(searched, sub.below);
      for (auto& file : files_below(searched)) {
        if (is_sound_font_2(file)) found.push_back(std::move(file));
      }
    }
    const std::string up(path::parent(folder));
    if (up == folder) break;  // the top of the drive
    folder = up;
  }
  std::ranges::sort(found, path::less);
  // One folder may be reached by two names where names are not case-sensitive.
  path::erase_repeats(found);
  if (found.size() > most_found_sets) found.resize(most_found_sets);
  return found;
}

void lite_sound_chooser(App& app, ChooserState& state) {
  apply_first_run_choices(app.settings);
  take_search(app, state);
  for (const auto& file : rack_files(app)) add_lite_font(app, file.path);
  forget_vanished(app);
  finish_pick(app);
  check_for_updates_when_due(app, state);
}

}  // namespace zov::player::lite
