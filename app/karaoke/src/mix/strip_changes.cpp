/*
 * Notes each strip change with the strip before and after it, so that an undo can tell the
 * player's values from the user's. `change_strip` fills the log, and the two `undo_strip_changes`
 * put `before` back only where the whole strip still equals `after`; a single field touched since
 * keeps the strip as it is.
 */
#include "mix/strip_changes.h"

#include <utility>

#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {

namespace {

// The channels that the song has given a program by then.
std::uint16_t channels_with_programs(const synth::Smf& song, double seconds) {
  std::uint16_t channels = 0;
  for (const synth::SmfEvent& event : song.events) {
    // Stopping at the first later event relies on the events being in time order.
    if (event.time > seconds) break;
    if (event.kind() == synth::midi::program_change) channels |= 1u << event.channel();
  }
  return channels;
}

}  // namespace

bool has_chosen_instruments(const SynthControl& synth) {
  constexpr double settled_at = 0.6;
  const auto& song = synth.transport.song;
  if (synth.transport.play_state != PlayState::playing || !song || is_rack_loading(synth)) return false;
  const double position = song_position(synth);
  if (position < settled_at) return false;
  // A channel that plays without having been given a program is not waited for, as it might never
  // get one.
  const std::uint16_t given = song->note_channels & channels_with_programs(*song, position);
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if ((given >> channel & 1) && !channel_live_program(synth, channel)) return false;
  }
  return true;
}

void change_strip(SynthControl& synth, StripChanges& log, std::size_t channel,
                  const synth::StripParams& strip) {
  const synth::StripParams before = synth.mixer.channels.at(channel);
  set_strip(synth, StripKind::channel, channel, strip);
  // `after` is read back from the mixer, because `set_strip` may limit what it is given and the
  // undo compares exactly.
  log.changes.push_back({.channel = channel, .before = before, .after = synth.mixer.channels[channel]});
}

void undo_strip_changes(SynthControl& synth, StripChanges& log) {
  for (const auto& [channel, before, after] : std::exchange(log, {}).changes) {
    if (synth.mixer.channels[channel] == after) set_strip(synth, StripKind::channel, channel, before);
  }
}

void undo_strip_changes(std::span<synth::StripParams> channels, const StripChanges& log) {
  for (const auto& [channel, before, after] : log.changes) {
    if (channels[channel] == after) channels[channel] = before;
  }
}

}  // namespace zov::player
