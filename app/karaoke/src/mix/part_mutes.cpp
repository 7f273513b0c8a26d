// Parts that a live player takes over, and that are therefore muted in every song.
#include <utility>

#include "app/app.h"
#include "config/settings.h"
#include "mix/mix_memory.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {
namespace {

// Both ends are included, so eight programs count as bass.
constexpr std::uint8_t first_bass_program = 32;
constexpr std::uint8_t last_bass_program = 39;
constexpr std::size_t kick_piece = 0;
constexpr std::size_t snare_piece = 1;

// Only a channel's first program counts.
std::vector<StripRef> bass_channels(const synth::Smf& song) {
  std::vector<StripRef> found;
  PerChannel<bool> seen{};
  for (const synth::SmfEvent& event : song.events) {
    // A channel is marked as seen at its first program change, other events leaving it unmarked.
    // Program 33 and later 0 makes a bass channel; 0 and later 33 does not.
    if (event.kind() != synth::midi::program_change || std::exchange(seen[event.channel()], true)) continue;
    const bool is_bass = event.data1 >= first_bass_program && event.data1 <= last_bass_program;
    if (is_bass && event.channel() != drum_channel) found.push_back({StripKind::channel, event.channel()});
  }
  return found;
}

std::vector<StripRef> locked_parts(const App& app) {
  const auto [bass, drums, kick, snare] = app.settings.show.part_lock;
  std::vector<StripRef> parts;
  // Bass channels differ from song to song, so without a loaded song there are none to mute.
  if (bass && app.synth.transport.song) parts = bass_channels(*app.synth.transport.song);
  if (drums) parts.push_back({StripKind::channel, drum_channel});
  if (kick) parts.push_back({StripKind::piece, kick_piece});
  if (snare) parts.push_back({StripKind::piece, snare_piece});
  return parts;
}

// False when the strip was that way already.
bool set_mute(SynthControl& synth, StripRef part, bool mute) {
  synth::StripParams strip = *find_strip(synth, part.kind, part.index);
  // Nothing is sent when the mute is already as wanted, and the result tells the caller whether it
  // was changed here.
  if (std::exchange(strip.mute, mute) == mute) return false;
  set_strip(synth, part.kind, part.index, strip);
  return true;
}

}  // namespace

// Lifts the old mutes before setting the new ones, so it can be called again at any time. A part
// that the user had muted is not recorded, and so stays muted when the setting is cleared.
void apply_strip_changes(App& app) {
  // The exchange empties the list first, so that the loop below records from scratch.
  for (const StripRef part : std::exchange(app.mix.part_muted, {})) set_mute(app.synth, part, false);
  for (const StripRef part : locked_parts(app)) {
    if (set_mute(app.synth, part, true)) app.mix.part_muted.push_back(part);
  }
}

void reset_song_channels(App& app, ShowPass) {
  reset_strips(app.synth);
  apply_strip_changes(app);
}

}  // namespace zov::player
