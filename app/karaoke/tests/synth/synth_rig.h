// A `SynthControl` on the test sound card, with small instruments and songs to give it.
#pragma once

#include <gmock/gmock.h>

#include "app/host.h"
#include "support/test_sound_card.h"
#include "synth/output.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/transport.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/midi.h"
#include "zov_synth/instrument/load.h"
#include "zov_synth/midi/smf.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::player {

// Presets 0 to 4 are Piano, Bass and Violin (programs 0, 32 and 40) and two kits. All play one looped tone.
inline Bytes small_font_file() {
  constexpr int sample_modes = 54;
  return fixtures::sound_font_file({
      .name = "Small",
      .samples = {{.values = fixtures::sine_pcm(441, 44100, 1100), .loop_end = 1000}},
      .instruments = {{{{sample_modes, 1}, {fixtures::plays_sample, 0}}}},
      .presets =
          {{"Piano", 0, 0}, {"Bass", 0, 32}, {"Violin", 0, 40}, {"Standard", 128, 0}, {"Room", 128, 8}},
  });
}

// Ticks are 1/960 of a second.
inline SharedSong song_of(const fixtures::MidiTrack& track) {
  return std::make_shared<const synth::Smf>(test::must(synth::smf::parse(fixtures::midi_file({track}))));
}

// A note every tenth of a second.
inline SharedSong song_lasting(std::uint32_t seconds) {
  fixtures::MidiTrack track;
  for (std::uint32_t tick = 0; tick < seconds * 960; tick += 96) track.note(tick, 96, 0, 60);
  return song_of(track);
}

class SynthRig : public testing::Test {
 protected:
  SynthRig() {
    start_output(synth, {});
    forget_sent();
  }

  // Adds entries that are loaded already.
  void add_fonts(std::size_t count) {
    const auto path = folder.write("small.sf2", small_font_file());
    const auto font = std::make_shared<const synth::Instrument>(test::must(synth::instrument::load(path)));
    synth.rack.entries.resize(synth.rack.entries.size() + count, {.path = path, .font = font});
    apply_rack(synth);
  }

  // Gives the largest sample heard.
  float play_for(double seconds) {
    card.peak = 0;
    for (auto left = std::lround(seconds / card.block_seconds); left > 0; --left) card.play_block();
    return card.peak;
  }

  // Empties the queue, so that the engine gets none of it, and gives the commands of one kind.
  template <class Command>
  std::vector<Command> sent() {
    std::vector<Command> found;
    while (auto command = command_queue(synth)->try_pop()) {
      if (auto* const wanted = std::get_if<Command>(&*command)) found.push_back(std::move(*wanted));
    }
    return found;
  }
  void forget_sent() { sent<cmd::Play>(); }
  bool sent_nothing() { return !command_queue(synth)->try_pop(); }

  test::TempFolder folder;
  TestSoundCard card;
  Host host{.audio = &card};
  SynthControl synth{host};
};

}  // namespace zov::player
