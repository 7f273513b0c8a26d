// The rack of sound files and drum-kit folders, which load on worker threads.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/replacements.h"
#include "synth/layer.h"

#include "synth/synth_control.h"
#include "zov_base/result.h"

namespace zov::synth {
struct Instrument;
}

namespace zov::player {

struct RackJob;

using KitFiles = PerPiece<std::optional<std::string>>;

// A sound of the rack.
struct PresetRef {
  std::size_t font = 0;
  std::uint16_t bank = 0;
  std::uint8_t program = 0;

  bool operator==(const PresetRef&) const = default;
};

// A sound file or a drum-kit folder. Without a `font` it takes no part in playing.
struct RackEntry {
  std::string path;
  std::shared_ptr<const synth::Instrument> font;
  std::optional<std::string> error;
  std::shared_ptr<RackJob> job;  // while a load is pending
};

// The host's banks that were not there at the start, and the routes and choices that name them: they are
// stored again as they were, to come back with the drive.
struct AbsentBanks {
  std::vector<std::string> paths;
  PerChannel<std::optional<std::string>> routes{};  // the absent bank that each channel played
  PerChannel<std::string> played_instead{};         // the rack's file that each of those plays meanwhile
  std::vector<config::SavedInstrument> instruments;
  std::vector<config::SavedPiece> pieces;
};

struct Rack {
  std::vector<RackEntry> entries;
  std::vector<Layer> layers;                                        // one for each slot of the engine
  PerChannel<std::size_t> routing{};                                // rack positions
  PerChannel<std::optional<std::size_t>> pins{};                    // preset indexes; not for the drums
  std::optional<std::pair<std::uint16_t, std::uint8_t>> drum_lock;  // their pin: bank and program
  std::map<std::uint8_t, PresetRef> instruments;                    // by the program that each replaces
  PerPiece<std::optional<PresetRef>> pieces{};
  KitFiles kit_files{};
  bool kit_free = false;  // kit folders play `kit_files`
  bool kit_mix = false;   // the first sound file fills the pieces that a kit lacks
  // What the settings name of the host's banks that were not there at the start (a drive not plugged in).
  AbsentBanks absent;
  // The host's banks that were there at the start, in order. While the rack holds them and nothing else but
  // the stand-in, the host's choices stay as stored.
  std::vector<std::string> restored;
  bool stand_in_due = false;  // the banks of the start are loading: if none of them plays, the stand-in will
  // The program's own bank, playing for the host's banks when none of them plays, whether they are not there
  // or cannot be read.
  std::optional<std::string> stand_in;
};

class App;

inline constexpr std::size_t max_rack_entries = 8;

// As every list of the rack names the entry: a pro bank by its brand, a loaded file by the name that it gives
// itself, any other by its file name without the extension.
std::string display_name(const RackEntry& entry);

// The path's position in the rack, where it is added unless it is there already. The error is translated.
Result<std::size_t> load_soundfonts(SynthControl& synth, const std::string& path);
// Routing, locks and piece choices follow the entries that move.
void remove_soundfont(SynthControl& synth, std::size_t index);

std::optional<std::size_t> find_in_rack(const SynthControl& synth, std::string_view path);
bool is_rack_loading(const SynthControl& synth);
// Some entry is being read for the first time, so that what it is to play has nothing to play with yet.
bool awaits_sounds(const SynthControl& synth);
// A folder, but not a link to one.
bool is_kit_folder(std::string_view path);

// Loads every kit folder again. Each goes on playing until its new kit arrives.
void load_drum_kit(SynthControl& synth);
void set_drum_kit(SynthControl& synth, const KitFiles& files, bool on);
void set_kit_mix(SynthControl& synth, bool on);

// Once a frame: takes the finished loads, and tells the user of each. A song's start that waits for them goes
// on once none is awaited.
void poll_rack(App& app);

// Brings the engine's slots in line with the rack, routing, pins, locks and piece choices. Call it after
// changing one of those directly; it sends nothing when the layout is the same.
void apply_rack(SynthControl& synth);
// Builds every slot anew, even when the layout is the same.
void rebuild_slots(SynthControl& synth);

}  // namespace zov::player
