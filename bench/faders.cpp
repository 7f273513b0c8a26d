// The cost of a mixer's frame: 40 faders with their values, 40 knobs and 4 equaliser graphs of strips, built
// and tessellated, while one fader is dragged, and while one knob is wheeled.
#include <array>

#include "bench.h"
#include "frames.h"
#include "zov_gui/gui.h"
#include "zov_synth/engine/strip_eq.h"

namespace zov::bench {
namespace {

using namespace gui;

constexpr int runs = 301;
constexpr int strip_count = 40;
// Must divide `strip_count`: the loops below go up to `first + per_row` without checking the end,
// so 45 strips would index up to 59.
constexpr int per_row = 20;
constexpr Vec2 screen_size{1920, 1080};
constexpr Vec2 fader_size{28, 150};
constexpr float knob_side = 36;
constexpr double hz_lines[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr double db_lines[] = {-12, -6, 0, 6, 12};

// What the page edits and keeps from one frame to the next. The two rectangles go the other way:
// the page writes them in every frame, and the measurement reads them to know where to point.
struct Mixer {
  std::array<double, strip_count> gains{};
  std::array<double, strip_count> pans{};
  std::array<synth::StripParams, 4> strips{};
  Rect first_fader;
  Rect a_knob;  // of the second row

  Mixer() {
    for (std::size_t i = 0; i < strips.size(); ++i) {
      strips[i].eq_low_db = 3;
      strips[i].eq_mid_db = -4.5f;
      strips[i].eq_hmid_db = 2;
      // The high band goes from 0 to 3 dB over the strips, so no two graphs draw the same curve.
      strips[i].eq_high_db = static_cast<float>(i);
      strips[i].eq_x_db = {-2, 1.5f, -3, 4};
    }
  }
};

// A strip's eight points, copied out of it and written back, as an equaliser window does in every frame.
void strip_graph(Ui& ui, synth::StripParams& strip) {
  using Band = std::pair<float*, float*>;
  // The pairs point into the strip, so writing through them changes it. The four named bands come
  // first; the other four are null until the next line sets them to the extra bands.
  std::array<Band, 8> bands{{{&strip.eq_low_hz, &strip.eq_low_db},
                             {&strip.eq_mid_hz, &strip.eq_mid_db},
                             {&strip.eq_hmid_hz, &strip.eq_hmid_db},
                             {&strip.eq_high_hz, &strip.eq_high_db}}};
  for (std::size_t i = 0; i < 4; ++i) bands[4 + i] = {&strip.eq_x_hz[i], &strip.eq_x_db[i]};
  // The curve's filters are designed once a frame, not once a point.
  constexpr float rate = 48000;
  // Worked out before the graph handles input, so a point dragged in this frame bends the curve in
  // the next one.
  const synth::StripEqStages stages = synth::strip_eq_stages(strip, rate);
  std::array<GraphDot, 8> dots;
  for (std::size_t i = 0; i < dots.size(); ++i) dots[i] = {.hz = *bands[i].first, .db = *bands[i].second};
  const Response response = eq_graph(
      ui, dots,
      {.size = {0, 160},
       .hz_lines = hz_lines,
       .db_lines = db_lines,
       .response = [&](double hz) { return synth::chain_response_db(stages, rate, static_cast<float>(hz)); },
       .curve_points = 241});
  // The strip is written only after a change; in other frames its values are left untouched.
  if (!response.changed()) return;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    *bands[i].first = static_cast<float>(dots[i].hz);
    *bands[i].second = static_cast<float>(dots[i].db);
  }
}

void mixer_page(Ui& ui, Mixer& mixer) {
  const ValueDrag level{.law = Law::fader(-60, 12),
                        .grab = Grab::follow,
                        .step = 0.1,
                        .reset = 0.0,
                        .wheel_step = 1.25};  // Ctrl for a fifth of it
  const ValueDrag pan{.law = Law::linear(-100, 100), .step = 1, .reset = 0.0, .wheel_step = 5};
  for (int first = 0; first < strip_count; first += per_row) {
    ui.row([&](Ui& row) {
      for (int i = first; i < first + per_row; ++i) {
        // The strip's number keys its scope, which tells apart the faders that this one line
        // makes.
        row.scope(static_cast<std::size_t>(i), [&](Ui& strip) {
          strip.column([&](Ui& column) {
            auto& gain = mixer.gains[static_cast<std::size_t>(i)];
            const Rect rect = fader(column, gain, level, {.size = fader_size}).rect;
            if (i == 0) mixer.first_fader = rect;
            // The lowest value of the fader's law stands for silence; others show a sign and one
            // decimal, so 6 reads "+6.0".
            label(column, gain <= -60 ? std::string("-∞") : fmt::format("{:+.1f}", gain));
          });
        });
      }
    });
  }
  for (int first = 0; first < strip_count; first += per_row) {
    ui.row([&](Ui& row) {
      for (int i = first; i < first + per_row; ++i) {
        row.scope(static_cast<std::size_t>(i), [&](Ui& strip) {
          const Rect rect =
              knob(strip, mixer.pans[static_cast<std::size_t>(i)], pan, {.diameter = knob_side}).rect;
          // Number 23, the fourth knob of the second row, which holds 20 to 39.
          if (i == per_row + 3) mixer.a_knob = rect;
        });
      }
    });
  }
  ui.columns(
      4, [&](Ui& column, int index) { strip_graph(column, mixer.strips[static_cast<std::size_t>(index)]); });
}

Result<Figures> measure_faders(Arguments) {
  Mixer mixer;
  // The page holds `mixer` by reference, so `mixer` is declared first and outlives the frames.
  PageFrames frames(screen_size, [&](Ui& root) { mixer_page(root, mixer); });
  const auto frame = [&] { frames.frame(); };
  const auto settle = [&] {
    for (int i = 0; i < 4; ++i) frame();
  };

  // The first fader, held, goes up and down by a few points in every frame.
  settle();
  // Known only after a frame has been built: before `settle` the rectangle is still the empty one
  // that `Mixer` starts with.
  const Vec2 fader_middle = mixer.first_fader.center();
  frames.send({PointerMoved{fader_middle}, PointerButtonEvent{fader_middle}});
  settle();
  float step = 6;
  // The pointer goes to 6 points above the middle, then 6 below, and so on. Each position is taken
  // from the middle, not from the last one, so hundreds of frames do not drift off the fader's
  // range.
  const auto drag_frame = [&] {
    step = -step;
    frames.send({PointerMoved{fader_middle + Vec2{0, step}}});
    frame();
  };
  const double gain_before = mixer.gains[0];
  drag_frame();
  // Shows that the drag took hold. If it did not, the verb still gives its times, with
  // `drag_moved` as "no".
  const bool drag_moved = mixer.gains[0] != gain_before;
  const double dragged_ms = median_ms(runs, drag_frame);
  // Lets go of the fader, so that the wheel's frames are not measured with a drag still going on.
  frames.send({PointerButtonEvent{fader_middle, PointerButton::primary, false}});
  settle();

  // The wheel turns a knob to and fro.
  frames.send({PointerMoved{mixer.a_knob.center()}});
  settle();
  float notches = 1;
  // Notches of -1 and 1 take turns, so the pan swings by a wheel step near its start and does not
  // run into an end, where the value would stop changing.
  const auto wheel_frame = [&] {
    notches = -notches;
    frames.send({WheelEvent{{0, notches}}});
    frame();
  };
  const auto pans_before = mixer.pans;
  wheel_frame();
  // Compares all the pans, so a turn of any knob counts, not just of the one pointed at.
  const bool wheel_moved = mixer.pans != pans_before;
  const double wheeled_ms = median_ms(runs, wheel_frame);
  return Figures{
      {"faders", std::size_t{strip_count}},
      {"knobs", std::size_t{strip_count}},
      {"graphs", mixer.strips.size()},
      {"dragged_frame_ms", dragged_ms},
      {"wheeled_frame_ms", wheeled_ms},
      {"frame_ms", std::max(dragged_ms, wheeled_ms)},
      {"drag_moved", std::string(drag_moved ? "yes" : "no")},
      {"wheel_moved", std::string(wheel_moved ? "yes" : "no")},
  };
}

const Verb verb("faders", "", measure_faders);

}  // namespace
}  // namespace zov::bench
