// The cost of a steady frame of 500 mixed widgets, next to the same frame with every label new, and of a
// lyric line stamped as a thick outline.
#include <array>

#include "bench.h"
#include "zov_gui/draw_list.h"
#include "zov_gui/gui.h"

namespace zov::bench {
namespace {

using namespace gui;

constexpr int runs = 301;
constexpr int widgets_per_row = 5;
constexpr int row_count = 100;
constexpr Vec2 tall_window{1280, 3400};  // so that every widget is painted

struct Setting {
  std::string name;
  std::string note = "น้ำที่ฝั่งนี้";
  bool on = true;
  float level = 0.5f;
};

// With a `frame` number every label is a text not seen before, which has to be shaped.
void settings_page(Ui& ui, std::span<Setting> settings, std::optional<std::uint64_t> frame = {}) {
  for (auto& setting : settings) {
    ui.row([&](Ui& row) {
      label(row, frame ? fmt::format("{} {}", setting.name, *frame) : setting.name);
      button(row, "เล่นเพลงนี้");
      checkbox(row, "เปิดใช้งาน", setting.on);
      slider(row, setting.level, 0, 1);
      text_field(row, setting.note);
    });
  }
}

double outline_ms(Fonts& fonts) {
  constexpr int copies = 300;
  DrawList list;
  return median_ms(runs, [&] {
    list.clear();
    const Painter painter(list, fonts);
    const auto line = painter.layout("น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่ยังเป่าเพลงเดิมให้ฟัง", {64, Family::lyrics});
    for (int i = 0; i < copies; ++i)
      painter.text(Vec2{40, 40} + Vec2::angled(full_turn * i / copies) * 8, line, black);
    tessellate(std::array<const DrawList*, 1>{&list}, fonts, tall_window, 1);
  });
}

Result<Figures> measure_ui(Arguments) {
  std::vector<Setting> settings;
  for (int i = 0; i < row_count; ++i) settings.push_back({.name = fmt::format("ระดับเสียงช่องที่ {}", i + 1)});
  Context ctx;
  FrameInput input{.main = {.window = {.size = tall_window}}};
  FrameOutput output;
  const auto frame = [&](bool new_labels) {
    input.time += 1.0 / 60;
    ctx.begin_frame(input);
    ctx.draw([&](Ui& root) {
      settings_page(root, settings, new_labels ? std::optional(ctx.frame_number()) : std::nullopt);
    });
    output = ctx.end_frame();
  };
  const auto build = [&] { frame(false); };
  build();
  const auto shaped_before = ctx.fonts().shaped_count();
  const double build_ms = median_ms(runs, build);
  const auto shaped = ctx.fonts().shaped_count() - shaped_before;
  const double new_labels_ms = median_ms(runs, [&] { frame(true); });
  build();
  return Figures{
      {"widgets", std::size_t{widgets_per_row * row_count}},
      {"build_ms", build_ms},
      {"build_ms_with_new_labels", new_labels_ms},
      {"steady_to_new_labels", build_ms / new_labels_ms},
      {"tessellate_ms",
       median_ms(runs, [&] { tessellate(output.main.layers, ctx.fonts(), tall_window, 1); })},
      {"texts_shaped_in_steady_frames", shaped},
      {"lyric_300_copies_ms", outline_ms(ctx.fonts())},
  };
}

const Verb verb("ui", "", measure_ui);

}  // namespace
}  // namespace zov::bench
