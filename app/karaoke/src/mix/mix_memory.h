// The mixes set aside while a song plays with its own, so that the general mix can come back.
#pragma once

#include <optional>
#include <string_view>

#include "command/show_pass.h"
#include "config/song_memory.h"
#include "mix/stage_layout.h"
#include "mix/strip_changes.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"

namespace zov::config {
struct Settings;
}

namespace zov::song {
struct Mix;
}

namespace zov::player {

class App;

struct MixerState {
  PerChannel<synth::StripParams> channels{};
  PerPiece<synth::StripParams> kit{};
  synth::FxParams fx;

  bool operator==(const MixerState&) const = default;
};

struct StripRef {
  StripKind kind = StripKind::channel;
  std::size_t index = 0;

  bool operator==(const StripRef&) const = default;
};

// The mix style last given to a studio song's stems: 0 plain, 1 master, 2 live, 3 by the music style.
struct StemStyle {
  std::optional<std::string> uid;  // of the song
  std::size_t genre = 0;
  std::size_t style = 0;
};

struct MixMemory {
  struct SongMixUndo {
    MixerState applied;  // by the song's file
    MixerState previous;
  };

  std::optional<MixerState> mix_to_restore;   // the general mix, while a locked one plays
  std::optional<MixerState> mix_before_lock;  // what comes back if this song's mix gets locked
  std::optional<SongMixUndo> song_mix_undo;
  std::vector<StripRef> part_muted;  // by `apply_strip_changes`, not by the user
  StripChanges pending_strips;       // guitar rigs
  StripChanges auto_eq_strips;
  StageLog stage;
  std::optional<StemStyle> stem_style;  // the mix style given to a studio song's stems
};

// At a song's start: puts the general mix back, then the mix locked to the song or else its file's on top.
void choose_song_mix(App& app, std::string_view uid, const song::Mix& from_file);

// The live mix without the player's own changes: part mutes, guitar rigs and automatic EQ.
MixerState hand_made_mix(const App& app);
// The mix to store: without solos, and without anything that belongs to the current song alone.
MixerState general_mix(const App& app);

// Mutes the parts that the setting `part_lock` names, and unmutes those that it muted before.
void apply_strip_changes(App& app);
// The song's channels back to their defaults, the locked parts still muted.
void reset_song_channels(App& app, ShowPass);

config::SongMix mix_snapshot(const App& app, std::string_view uid);
// These three are about the current song.
bool is_mix_locked(const App& app);
void lock_song_mix(App& app);
void unlock_song_mix(App& app, ShowPass);
// A locked mix follows what is done to the song's strips while it plays.
void keep_locked_strips(App& app);

}  // namespace zov::player
