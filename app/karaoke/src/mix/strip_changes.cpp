#include "mix/strip_changes.h"

#include <utility>

#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/readings.h"
#include "synth/transport.h"
#include "zov_synth/midi/smf.h"

namespace zov::player {

bool has_chosen_instruments(const SynthControl& synth) {
  constexpr double settled_at = 0.6;
  constexpr double unknown_programs_given_up_at = 3;
  if (synth.transport.play_state != PlayState::playing || !synth.transport.song || is_rack_loading(synth))
    return false;
  const double position = song_position(synth);
  if (position < settled_at) return false;
  if (position >= unknown_programs_given_up_at) return true;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const bool plays = synth.transport.song->note_channels >> channel & 1;
    if (plays && channel != drum_channel && !channel_live_program(synth, channel)) return false;
  }
  return true;
}

void change_strip(SynthControl& synth, StripChanges& log, std::size_t channel,
                  const synth::StripParams& strip) {
  const synth::StripParams before = synth.mixer.channels.at(channel);
  set_strip(synth, StripKind::channel, channel, strip);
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
