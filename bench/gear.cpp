// The cost of a frame of gear: a guitar's amp (its stack, both plates, a delay in the loop, the cabinets and
// the microphone), a bass amp, a strip's five pedals and a drum's tuning plate, built and tessellated while
// one knob is dragged; and the first frame, which decodes the pictures.
#include <chrono>

#include "bench.h"
#include "frames.h"
#include "full/gear/amp_section.h"
#include "full/gear/drum_tune.h"
#include "full/gear/gear_pictures.h"
#include "full/gear/pedalboard.h"
#include "zov_gui/fonts.h"
#include "zov_gui/gui.h"
#include "zov_gui/harness.h"

namespace zov::bench {
namespace {

using namespace gui;
namespace gear = player::ui::gear;
using player::gear::InsertFamily;

// One Rack holds the values that the knobs edit, and the page is built from it anew in every
// frame, so a drag sent as pointer events ends up as a changed value in the rack. The first frame
// is timed alone on a fresh PageFrames, then the knob is pressed, dragged and released, with the
// timing taken while the button is down. Texts shaped are counted last, once nothing moves any
// more.
constexpr int runs = 301;
constexpr Vec2 screen_size{1920, 1080};

struct Rack {
  gear::Rig guitar = player::gear::rig_from_model(player::gear::AMP_MODELS[5], false);
  gear::Rig bass = player::gear::rig_from_model(player::gear::BASS_AMP_MODELS[0], true);
  std::array<synth::InsertParams, 5> pedals{synth::InsertParams::of(synth::InsertKind::compressor),
                                            synth::InsertParams::of(synth::InsertKind::overdrive),
                                            synth::InsertParams::of(synth::InsertKind::chorus),
                                            synth::InsertParams::of(synth::InsertKind::delay),
                                            synth::InsertParams::of(synth::InsertKind::reverb)};
  float tune = 0, decay = 1500, punch = 0;

  Rack() { guitar[player::gear::rig_slot::loop] = synth::InsertParams::of(synth::InsertKind::delay); }
};

void rack_page(Ui& ui, Rack& rack) {
  ui.row([&](Ui& row) {
    row.column({.width = 360},
               [&](Ui& c) { gear::amp_section(c, "strip-rig", rack.guitar, InsertFamily::guitar); });
    row.column({.width = 360},
               [&](Ui& c) { gear::amp_section(c, "stem-rig", rack.bass, InsertFamily::bass); });
    row.column({.width = 180}, [&](Ui& c) {
      for (std::size_t i = 0; i < rack.pedals.size(); ++i) {
        // The five pedals share one name, so the index is what keeps their ids apart.
        gear::pedalboard(c, Id("strip-fx-knobs").with(i), rack.pedals[i], Color::rgb(232, 163, 43),
                         InsertFamily::guitar);
      }
    });
    row.column({.width = 340}, [&](Ui& c) {
      player::ui::stripdetail::drum_tune_knob(c, "drum", 330, rack.tune, rack.decay, rack.punch);
    });
  });
}

Result<Figures> measure_gear(Arguments) {
  Rack rack;
  PageFrames frames(screen_size, [&](Ui& root) { rack_page(root, rack); });
  const auto frame = [&] { frames.frame(); };
  const auto started = std::chrono::steady_clock::now();
  frame();
  const double first_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  for (int i = 0; i < 4; ++i) frame();

  std::size_t pixels = 0;
  // Counts bytes despite its name, at four a pixel: a picture of 1000 by 500 adds 2,000,000,
  // reported as 2 MB.
  for (const auto& [name, picture] : *gear::gear_pictures(frames.ctx())) {
    pixels += std::size_t(picture.width) * std::size_t(picture.height) * 4;
  }

  // The guitar amp's GAIN, found where the harness lays out the same page.
  Vec2 at;
  {
    // A rack of its own leaves the measured one untouched. The label includes the knob's value, so
    // the lookup depends on the model's starting gain, and the place found holds for `frames` only
    // because page and size are the same.
    Rack copy;
    Harness screen([&](Ui& root) { rack_page(root, copy); }, screen_size);
    screen.settle();
    at = screen.rect_of("GAIN: 6.5").center();
  }
  // `send` replaces what is waiting, so a frame must follow each call before the next. The first
  // of these four takes the press; the others get no events.
  frames.send({PointerMoved{at}, PointerButtonEvent{at}});
  for (int i = 0; i < 4; ++i) frame();
  const float gain_before = rack.guitar[0]->values[0];
  for (int i = 0; i < 3; ++i) {
    at.y -= 6;
    frames.send({PointerMoved{at}});
    frame();
  }
  const bool moved = rack.guitar[0]->values[0] > gain_before;
  float step = 6;
  // The sign flips before the move, so the pointer goes 6 up, then 6 down, and so on: each frame
  // has a real change, yet the knob never drifts to the end of its range.
  const auto drag_frame = [&] {
    step = -step;
    at.y += step;
    frames.send({PointerMoved{at}});
    frame();
  };
  const double dragged_ms = median_ms(runs, drag_frame);
  frames.send({PointerButtonEvent{at, PointerButton::primary, false}});
  for (int i = 0; i < 4; ++i) frame();
  // Taken after the release has been handled, so that only the 30 still frames count.
  const std::size_t shaped = frames.ctx().fonts().shaped_count();
  for (int i = 0; i < 30; ++i) frame();
  const std::size_t shaped_when_steady = frames.ctx().fonts().shaped_count() - shaped;
  return Figures{
      {"frame_ms", dragged_ms},
      {"first_frame_ms", first_ms},
      {"picture_mb", double(pixels) / 1e6},
      {"texts_shaped_in_steady_frames", shaped_when_steady},
      {"drag_moved", std::string(moved ? "yes" : "no")},
  };
}

const Verb verb("gear", "", measure_gear);

}  // namespace
}  // namespace zov::bench
