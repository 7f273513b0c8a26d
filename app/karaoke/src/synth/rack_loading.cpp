// The loading side of rack.h: the workers, and the arrival of what they have read.
#include "app/app.h"
#include "app/jobs.h"
#include "app/toasts.h"
#include "synth/rack.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_i18n/tr.h"
#include "zov_synth/instrument/drum_kit.h"
#include "zov_synth/instrument/load.h"

namespace zov::player {

// The header only declares this type; `std::shared_ptr` lets an entry hold it there while it is
// incomplete.
struct RackJob {
  Receiver<Result<synth::Instrument>> result;
};

namespace {

// Gathers the options on the caller's thread, so that the worker reads nothing of the rack.
synth::drumkit::Options kit_inputs(const SynthControl& synth) {
  synth::drumkit::Options options{.pieces_only = synth.rack.kit_free};
  if (synth.rack.kit_free) options.piece_files = synth.rack.kit_files;
  if (synth.rack.kit_mix) {
    const auto first_file = std::ranges::find_if_not(synth.rack.entries, is_kit_folder, &RackEntry::path);
    // May be null while that file is still loading. `poll_rack` loads the kits again once a sound
    // file has arrived.
    if (first_file != synth.rack.entries.end()) options.fallback = first_file->font;
  }
  return options;
}

// The job owns its copies of the path and options, so the entry may move or go away while it runs.
std::shared_ptr<RackJob> start_load(std::string path, synth::drumkit::Options kit) {
  return std::make_shared<RackJob>(
      RackJob{start_job("instrument-load", [path = std::move(path), kit = std::move(kit)] {
        platform::lower_thread_priority();
        return is_kit_folder(path) ? synth::drumkit::load(path, kit) : synth::instrument::load(path);
      })});
}

// Nothing when no load is pending or it has not finished. A result, good or bad, is handed out
// once, as the job is dropped with it.
std::optional<Result<synth::Instrument>> take_load(RackEntry& entry) {
  if (!entry.job) return std::nullopt;
  auto loaded =
      take_result(entry.job->result, [] { return fail(std::string(tr("โหลดไม่สำเร็จ (ไฟล์นี้อ่านไม่ได้)"))); });
  if (loaded) entry.job.reset();
  return loaded;
}

// The readers name the file in their own context, as "parse PATH: cause" or "PATH: cause"; the rack names it
// once, in front of the cause.
std::string load_error(std::string_view path, std::string_view message) {
  // For the path "a.sf2", "parse a.sf2: bad chunk" becomes "a.sf2: bad chunk", and "no memory"
  // becomes "a.sf2: no memory". "read: open a.sf2: denied" stays whole, because the text before
  // the path already holds a cause of its own.
  const auto named = message.find(path);
  if (named == std::string_view::npos) return fmt::format("{}: {}", path, message);
  const auto cause = message.substr(named + path.size());
  const bool in_front = !contains(message.substr(0, named), ": ") && cause.starts_with(": ");
  return in_front ? fmt::format("{}{}", path, cause) : std::string(message);
}

// Two missing files are equal, and a missing one differs from any that is set.
bool same_files(const KitFiles& a, const KitFiles& b) {
  return std::ranges::equal(
      a, b, [](const auto& x, const auto& y) { return x && y ? path::equal(*x, *y) : x == y; });
}

}  // namespace

bool is_kit_folder(std::string_view path) {
  return is_folder_not_link(path);
}

bool is_rack_loading(const SynthControl& synth) {
  return std::ranges::any_of(synth.rack.entries, [](const RackEntry& entry) { return entry.job != nullptr; });
}

// A failed load leaves neither job nor font, so it does not hold up a song. Nor does a kit that is
// loaded again, as it still has its old font.
bool awaits_sounds(const SynthControl& synth) {
  return std::ranges::any_of(synth.rack.entries,
                             [](const RackEntry& entry) { return entry.job != nullptr && !entry.font; });
}

Result<std::size_t> load_soundfonts(SynthControl& synth, const std::string& path) {
  // Comes before the limit, so a known path succeeds in a full rack too. It starts no second load,
  // even if the first one failed.
  if (const auto known = find_in_rack(synth, path)) return *known;
  if (synth.rack.entries.size() >= max_rack_entries)
    return fail(trf("ใส่ SoundFont ได้สูงสุด {} ไฟล์", max_rack_entries));
  synth.rack.entries.push_back({.path = path, .job = start_load(path, kit_inputs(synth))});
  return synth.rack.entries.size() - 1;
}

// A new job takes the place of one still pending, whose result is then not used, so the latest
// options win.
void load_drum_kit(SynthControl& synth) {
  const auto kit = kit_inputs(synth);
  for (RackEntry& entry : synth.rack.entries) {
    if (is_kit_folder(entry.path)) entry.job = start_load(entry.path, kit);
  }
}

void set_drum_kit(SynthControl& synth, const KitFiles& files, bool on) {
  // Compared before the new values are stored. Other files alone matter only while the kit is on;
  // when it is off they are kept for later without a load.
  const bool changed = on != synth.rack.kit_free || (on && !same_files(files, synth.rack.kit_files));
  synth.rack.kit_files = files;
  synth.rack.kit_free = on;
  if (changed) load_drum_kit(synth);
}

void set_kit_mix(SynthControl& synth, bool on) {
  if (std::exchange(synth.rack.kit_mix, on) != on) load_drum_kit(synth);
}

// Collects what arrived in flags and touches the slots once after the loop, however many loads
// finish in one frame.
void poll_rack(App& app) {
  SynthControl& synth = app.synth;
  bool added = false;
  bool replaced = false;
  bool sound_file_added = false;
  for (RackEntry& entry : synth.rack.entries) {
    auto loaded = take_load(entry);
    if (!loaded) continue;
    // A failed reload leaves `font` alone, so the old instrument goes on playing beside the error.
    if (!*loaded) {
      entry.error = load_error(entry.path, loaded->error().message);
      report_error(app.toasts, trf("SoundFont: {}", *entry.error));
      continue;
    }
    entry.error.reset();
    // An old instrument means a reload; none means that the entry plays for the first time.
    if (auto old =
            std::exchange(entry.font, std::make_shared<const synth::Instrument>(std::move(**loaded)))) {
      drop_on_low_priority(std::move(old));
      replaced = true;
    } else {
      notify(app.toasts,
             trf("SoundFont: {} ({})", entry.font->name, trn("{} เสียง", entry.font->presets.size())));
      added = true;
      sound_file_added |= !is_kit_folder(entry.path);
    }
  }
  // The kits may have been loaded before this file could serve as their fallback.
  if (sound_file_added && synth.rack.kit_mix) load_drum_kit(synth);
  // A reloaded kit leaves the layout as it was, but its slots still play the old instrument.
  if (replaced) {
    // Covers entries that were added in the same frame as well.
    rebuild_slots(synth);
  } else if (added) {
    apply_rack(synth);
  }
  // After the slots, so that the song's first notes find their instruments in the engine.
  if (!awaits_sounds(synth)) release_hold(synth, Hold::sounds);
}

}  // namespace zov::player
