/*
 * Each toggle here either releases a lock or captures the sound that plays at that moment and
 * stores it in the rack, which is the state that the questions about locks read. Bass locks are
 * held per program, piece locks per drum piece, and the kit lock as one bank and program. The drum
 * styles work on the mixer instead: the sound of a style is applied first and its levels are laid
 * over it, with the chosen style and the remembered levels kept in the settings.
 */
#include "mix/drum_locks.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "mix/genre_presets.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_synth/instrument/instrument.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

constexpr std::uint8_t first_bass = 32, last_bass = 39;

// Looks at the channels that have notes, lowest first, and leaves out the drums. None without a
// song.
std::optional<PresetRef> playing_bass(const SynthControl& synth) {
  const auto& song = synth.transport.song;
  const std::uint16_t used = song ? song->note_channels : 0;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (channel == drum_channel || !(used & (1u << channel))) continue;
    const auto live = channel_live_program(synth, channel);
    // Programs 32 to 39 divided by 8 give 4, while 31 gives 3 and 40 gives 5.
    if (!live || live->program / 8 != 4) continue;
    if (const auto info = channel_preset_info(synth, channel)) return info;
    // The first bass channel decides; a second one is not tried when its preset is unknown.
    break;
  }
  return std::nullopt;
}

// Program 33, bank 0, of the sound file that plays channel 1, or of the first that is loaded.
std::optional<PresetRef> standard_bass(const SynthControl& synth) {
  const auto& entries = synth.rack.entries;
  auto font = effective_font(synth, 0);
  // The index may point past the rack or at an entry whose file is not loaded; the first loaded
  // file then stands in.
  if (font && (*font >= entries.size() || !entries[*font].font)) font.reset();
  if (!font) {
    const auto loaded =
        std::find_if(entries.begin(), entries.end(), [](const RackEntry& e) { return e.font; });
    if (loaded == entries.end()) return std::nullopt;
    font = static_cast<std::size_t>(loaded - entries.begin());
  }
  for (const auto& preset : entries[*font].font->presets)
    if (preset.bank == 0 && preset.program == 33) return PresetRef{*font, 0, 33};
  return std::nullopt;
}

std::string style_key(std::size_t style) {
  return fmt::format("d{}", style);
}

}  // namespace

// True only when all eight are pinned. With seven pinned the bass counts as unlocked, and the next
// toggle pins all eight to one sound.
bool bass_locked(const SynthControl& synth) {
  for (int program = first_bass; program <= last_bass; ++program)
    if (!synth.rack.instruments.contains(static_cast<std::uint8_t>(program))) return false;
  return true;
}

bool any_drum_lock(const SynthControl& synth) {
  return bass_locked(synth) || synth.rack.drum_lock ||
         std::ranges::any_of(synth.rack.pieces, [](const auto& piece) { return piece.has_value(); });
}

void toggle_bass_lock(App& app) {
  SynthControl& synth = app.synth;
  if (bass_locked(synth)) return lock_programs(synth, first_bass, last_bass, std::nullopt);
  auto preset = playing_bass(synth);
  if (!preset) preset = standard_bass(synth);
  if (preset) lock_programs(synth, first_bass, last_bass, preset);
}

void toggle_piece_lock(SynthControl& synth, std::size_t piece) {
  if (piece >= synth.rack.pieces.size()) return;
  auto& lock = synth.rack.pieces[piece];
  if (lock) {
    lock.reset();
  } else {
    const auto drums = channel_preset_info(synth, drum_channel);
    // Leaves without touching the rack when no drum sound is known or its sound file is no longer
    // in the rack.
    if (!drums || drums->font >= synth.rack.entries.size()) return;
    lock = drums;
  }
  apply_rack(synth);
}

// Keeps the bank and program but not the sound file, whereas a piece lock keeps the whole preset
// with its file.
void toggle_kit_lock(SynthControl& synth) {
  auto& lock = synth.rack.drum_lock;
  if (lock) {
    lock.reset();
  } else {
    const auto drums = channel_preset_info(synth, drum_channel);
    if (!drums) return;
    lock = std::pair{drums->bank, drums->program};
  }
  push_pin(synth, drum_channel);
}

void choose_drum_style(App& app, std::optional<std::size_t> style) {
  auto& settings = app.settings;
  if (settings.style.drum_preset) {
    auto levels = genre_presets::snapshot_groups(app.synth);
    // The snapshot holds the 14 pieces and then 5 buses. Cutting it to the pieces means that
    // coming back to a drum style leaves the buses where they are.
    levels.resize(synth::drum_piece_count);
    settings.style.level_memory[style_key(*settings.style.drum_preset)] = std::move(levels);
  }
  if (style) {
    // The sound goes on before the levels; it keeps the gain of each piece, which the lines below
    // then set.
    genre_presets::apply_group_style(app.synth, *style);
    const auto kept = settings.style.level_memory.find(style_key(*style));
    if (kept != settings.style.level_memory.end()) {
      genre_presets::restore_groups(app.synth, kept->second);
    } else {
      const auto levels = genre_presets::group_levels(*style);
      genre_presets::restore_groups(app.synth, levels);
    }
  } else {
    // Flattens the sound of the pieces but keeps their gains.
    genre_presets::reset_groups(app.synth);
  }
  // Stored last, because the old value names the memory entry that is written at the top.
  settings.style.drum_preset = style;
}

}  // namespace zov::player
