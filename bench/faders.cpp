// The cost of a mixer's frame: 40 faders with their values, 40 knobs and 4 equaliser graphs, built and
// tessellated, while one fader is dragged, and while one knob is wheeled.
#include <array>

#include "bench.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/gui.h"

namespace zov::bench {
namespace {

using namespace gui;

constexpr int runs = 301;
constexpr int strip_count = 40;
constexpr int per_row = 20;
constexpr Vec2 screen_size{1920, 1080};
constexpr Vec2 fader_size{28, 150};
constexpr float knob_side = 36;
constexpr double hz_lines[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr double db_lines[] = {-12, -6, 0, 6, 12};

struct Mixer {
  std::array<double, strip_count> gains{};
  std::array<double, strip_count> pans{};
  std::array<std::array<GraphDot, 8>, 4> curves{};
  Rect first_fader;
  Rect a_knob;  // of the second row

  Mixer() {
    for (auto& dots : curves) {
      for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i] = {.hz = 60 * std::pow(2.0, 1.2 * i), .db = i % 3 - 1.0};
    }
  }
};

double curve_at(std::span<const GraphDot> dots, double hz) {
  double db = 0;
  for (const GraphDot& dot : dots) {
    const double octaves = std::log2(hz / dot.hz);
    db += dot.db * std::exp(-octaves * octaves * 1.5);
  }
  return db;
}

void mixer_page(Ui& ui, Mixer& mixer) {
  const ValueDrag level{.law = Law::fader(-60, 12),
                        .grab = Grab::follow,
                        .step = 0.1,
                        .reset = 0.0,
                        .wheel_step = 1.25,
                        .fine = 0.2,
                        .fine_modifier = ctrl};
  const ValueDrag pan{.law = Law::linear(-100, 100), .step = 1, .reset = 0.0, .wheel_step = 5};
  for (int first = 0; first < strip_count; first += per_row) {
    ui.row([&](Ui& row) {
      for (int i = first; i < first + per_row; ++i) {
        row.scope(static_cast<std::size_t>(i), [&](Ui& strip) {
          strip.column([&](Ui& column) {
            auto& gain = mixer.gains[static_cast<std::size_t>(i)];
            const Rect rect = fader(column, gain, level, {.size = fader_size}).rect;
            if (i == 0) mixer.first_fader = rect;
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
          if (i == per_row + 3) mixer.a_knob = rect;
        });
      }
    });
  }
  ui.columns(4, [&](Ui& column, int index) {
    auto& dots = mixer.curves[static_cast<std::size_t>(index)];
    eq_graph(column, dots,
             {.size = {0, 160},
              .range_db = 12,
              .hz_lines = hz_lines,
              .db_lines = db_lines,
              .response = [&](double hz) { return curve_at(dots, hz); },
              .dots = "eq-dot"});
  });
}

Result<Figures> measure_faders(Arguments) {
  Mixer mixer;
  Context ctx;
  FrameOutput output;
  DrawData triangles;
  double time = 0;
  std::vector<Event> events;
  const auto frame = [&] {
    time += 1.0 / 60;
    ctx.begin_frame(
        {.time = time, .main = {.window = {.size = screen_size}, .events = std::exchange(events, {})}});
    ctx.draw([&](Ui& root) { mixer_page(root, mixer); });
    output = ctx.end_frame();
    tessellate(output.main.layers, ctx.fonts(), screen_size, 1, triangles);  // as the runner does
  };
  const auto settle = [&] {
    for (int i = 0; i < 4; ++i) frame();
  };

  // The first fader, held, goes up and down by a few points in every frame.
  settle();
  const Vec2 fader_middle = mixer.first_fader.center();
  events = {PointerMoved{fader_middle}, PointerButtonEvent{fader_middle}};
  settle();
  float step = 6;
  const auto drag_frame = [&] {
    step = -step;
    events = {PointerMoved{fader_middle + Vec2{0, step}}};
    frame();
  };
  const double gain_before = mixer.gains[0];
  drag_frame();
  const bool drag_moved = mixer.gains[0] != gain_before;
  const double dragged_ms = median_ms(runs, drag_frame);
  events = {PointerButtonEvent{fader_middle, PointerButton::primary, false}};
  settle();

  // The wheel turns a knob to and fro.
  events = {PointerMoved{mixer.a_knob.center()}};
  settle();
  float notches = 1;
  const auto wheel_frame = [&] {
    notches = -notches;
    events = {WheelEvent{{0, notches}}};
    frame();
  };
  const auto pans_before = mixer.pans;
  wheel_frame();
  const bool wheel_moved = mixer.pans != pans_before;
  const double wheeled_ms = median_ms(runs, wheel_frame);
  return Figures{
      {"faders", std::size_t{strip_count}},
      {"knobs", std::size_t{strip_count}},
      {"graphs", mixer.curves.size()},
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
