// `mixer-windows`: a full-HD frame with the strip EQ window on a channel that plays (its live spectrum on, so
// that new samples come every frame and the FFT runs), the detail window of a guitar with five effects and
// its amp, the group EQ window and the master EQ window, each built and turned into triangles, beside the
// same frame with the windows shut. The player keeps them within 4 ms together.
#include "bench.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "gear/amp_models.h"
#include "mix/mixer_window.h"
#include "support/test_screen.h"
#include "synth/mixer.h"
#include "zov_fixtures/midi.h"
#include "zov_gui/draw_list.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 101;
constexpr gui::Vec2 screen_size{1920, 1080};

Result<Figures> measure_mixer_windows(Arguments) {
  TestScreen player({.settings =
                         [](config::Settings& settings) {
                           settings.stage.background.source.kind = config::BgSource::Kind::solid;
                         }},
                    screen_size);
  fixtures::MidiTrack track;
  track.program(0, 0, 0).note(0, 960000, 0, 57).note(0, 960000, 0, 64);
  track.program(0, 1, 29).note(0, 960000, 1, 52);  // a guitar, whose detail window shows its amp
  start_song(player, player.write_song("held", fixtures::midi_file({track})));
  player.advance(0.3);
  // Each frame plays a block first, so that the tap has new samples in every frame that is timed.
  const auto frame_ms = [&] {
    auto& screen = player.screen();
    return median_ms(runs, [&] {
      player.sound_card.play_block();
      screen.ctx().request_repaint();
      screen.step();
      gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), screen_size, 1);
    });
  };
  const double shut = frame_ms();

  MixerWindow& windows = player->mixer_window;
  synth::StripParams guitar = player->synth.mixer.channels[1];
  guitar.fx = {
      synth::InsertParams::of(synth::InsertKind::compressor),
      synth::InsertParams::of(synth::InsertKind::overdrive), synth::InsertParams::of(synth::InsertKind::wah),
      synth::InsertParams::of(synth::InsertKind::delay), synth::InsertParams::of(synth::InsertKind::reverb)};
  guitar.rig = gear::rig_from_model(gear::amp_models(false)[0], false);
  set_strip(player->synth, StripKind::channel, 1, guitar);
  windows.strip_detail_window = StripRef{StripKind::channel, 1};
  windows.strip_eq_window = StripRef{StripKind::channel, 0};
  windows.group_eq_window = 1;
  windows.master_eq_window = true;
  player.screen().settle();
  const double open = frame_ms();
  const std::uint32_t before = player->synth.live.scope.pos.load();
  player.frame();
  const bool fed = player->synth.live.scope.pos.load() != before;
  return Figures{{"shut_frame_ms", shut},
                 {"eq_windows_ms", open - shut},
                 {"spectrum_fed", std::string(fed ? "yes" : "no")}};
}

const Verb verb("mixer-windows", "", measure_mixer_windows);

}  // namespace
}  // namespace zov::bench
