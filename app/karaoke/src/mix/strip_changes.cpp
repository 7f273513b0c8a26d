#include "mix/strip_changes.h"

#include <utility>

#include "synth/mixer.h"

namespace zov::player {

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
