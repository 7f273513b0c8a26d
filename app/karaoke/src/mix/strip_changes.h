// Changes that the player makes to channel strips by itself, for one song, and takes back afterwards.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zov_synth/params.h"

namespace zov::player {

struct SynthControl;

struct StripChanges {
  struct Change {
    std::size_t channel = 0;
    synth::StripParams before;
    synth::StripParams after;
  };

  std::optional<std::string> uid;  // of the song that they were made for
  std::vector<Change> changes;
};

// Whether the song that plays has chosen its instruments: it is 0.6 s in, its sound files are in, and the
// engine knows every program that the song has given a channel that it plays.
bool has_chosen_instruments(const SynthControl& synth);

// Sets the strip and notes the change.
void change_strip(SynthControl& synth, StripChanges& log, std::size_t channel,
                  const synth::StripParams& strip);

// A strip that the user has touched since stays as it is. The first also empties the log.
void undo_strip_changes(SynthControl& synth, StripChanges& log);
void undo_strip_changes(std::span<synth::StripParams> channels, const StripChanges& log);

}  // namespace zov::player
