/*
 * Shows one stem's EQ as eight draggable dots and passes what the user edits on to the synth.
 * `stem_eq_window` turns the kept stem id into a layer position each frame, copies that layer's
 * strip and lets `stem_eq_panel` change the copy. The panel reports whether anything changed, and
 * only then does the window hand the copy to `set_stem_fx`. The open id lives in
 * `kept::stem_eq_open`, so resetting it is what closes the window.
 */
#include "full/stripeq/stem_eq.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "full/gear/instrument_tile.h"
#include "full/mixer/mixer_ids.h"
#include "full/stripeq/live_spectrum.h"
#include "full/stripeq/stripeq_ids.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"
#include "zov_gui/graph.h"

namespace zov::player::ui::stripeq {
namespace {

constexpr gui::Color stem_orange = gui::Color::rgb(232, 163, 43);
constexpr double range_db = 12;
constexpr float shown_rate = 48000;
constexpr std::array<double, 8> hz_lines = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr std::array<double, 3> db_lines = {-6, 0, 6};

// The outer dots have ranges of their own and the six between share 40 to 16000 Hz. These limits
// serve both to clamp the shown value and to bound the drag, so the two cannot disagree.
double lowest_hz(std::size_t dot) {
  return dot == 0 ? 30 : dot == 7 ? 1000 : 40;
}
double highest_hz(std::size_t dot) {
  return dot == 0 ? 800 : dot == 7 ? 18000 : 16000;
}

// NaN and the infinities become `lowest`, since `std::clamp` would let NaN through to the graph. A
// gain of 15 with limits of -12 and 12 is shown as 12, and a gain of NaN as -12.
double shown(float value, double lowest, double highest) {
  return std::isfinite(value) ? std::clamp(static_cast<double>(value), lowest, highest) : lowest;
}

// The kept id is a role, while strips, levels and taps are numbered by position in the song. With
// roles {4, 2, 7}, id 7 gives 2; an id that the song lacks gives nothing.
std::optional<std::size_t> stem_position(const App& app, std::size_t id) {
  const auto& roles = app.stems.roles;
  for (std::size_t k = 0; k < roles.size(); ++k) {
    if (roles[k] == id) return k;
  }
  return std::nullopt;
}

}  // namespace

bool stem_eq_panel(App& app, gui::Ui& ui, std::string_view name, std::string_view icon, std::size_t layer,
                   synth::EqCurve& curve) {
  const Palette& colors = palette();
  style::icon_button(ui, icon, fmt::format("EQ · {}", name), "");
  gui::label(ui, tr("ลากจุดบนกราฟ (8 จุด) ซ้าย-ขวา = ความถี่ ขึ้น-ลง = ระดับ · ดับเบิลคลิกที่จุด = ระดับ 0"), 11,
             colors.dim);
  const spectrum::Bands bands = live_spectrum(app, ui, stem_tap(layer), kept::stem_eq_spectrum);

  std::array<gui::GraphDot, synth::EqCurve::band_count> dots;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    dots[k] = {.hz = shown(curve.freqs[k], lowest_hz(k), highest_hz(k)),
               .db = shown(curve.gains[k], -range_db, range_db),
               .lowest_hz = lowest_hz(k),
               .highest_hz = highest_hz(k),
               .color = stem_orange};
  }
  // The graph edits `dots` in place, so this copy is the only way to tell afterwards which dot the
  // user moved.
  const auto before = dots;
  // The line is computed from the values at the start of the frame, so a drag shows in it one
  // frame later.
  const synth::EqCurve drawn = curve;
  gui::eq_graph(ui, dots,
                {.size = {380, 190},
                 .min_width = 380,
                 .range_db = range_db,
                 .hz_lines = hz_lines,
                 .db_lines = db_lines,
                 .response = [&](double hz) { return drawn.response_db(shown_rate, static_cast<float>(hz)); },
                 .dot_reach = 24,
                 .name = ui.id("stem-eq-dot"),
                 .dot_tooltip = tr("ลากจุดนี้: ซ้าย-ขวา = ความถี่ · ขึ้น-ลง = เพิ่ม/ลดเสียงย่านนั้น · ดับเบิลคลิก = ระดับ 0"),
                 .under = [&](const gui::Painter& painter,
                              gui::Rect plot) { paint_spectrum(painter, plot, bands, stem_orange); },
                 .fill = colors.ink,
                 .border = gui::Stroke{1, colors.line},
                 .grid = colors.line.faded(0.5f),
                 .zero_line = colors.dim.faded(0.7f),
                 .labels = colors.dim,
                 .curve = stem_orange,
                 .tag_fill = colors.raised,
                 .tag_border = gui::Stroke{1, colors.line},
                 .tag_text = colors.text});
  bool changed = false;
  for (std::size_t k = 0; k < dots.size(); ++k) {
    // Only a moved dot is written back. A stored gain of 15 is drawn at 12 and stays 15 until its
    // dot is dragged; copying each dot back would change the sound just by opening the window.
    if (dots[k].hz != before[k].hz) curve.freqs[k] = static_cast<float>(dots[k].hz);
    if (dots[k].db != before[k].db) curve.gains[k] = static_cast<float>(dots[k].db);
    changed |= dots[k].hz != before[k].hz || dots[k].db != before[k].db;
  }
  if (gui::button(ui, tr("ค่าเริ่มต้น (ไม่ปรับ)"), {.tooltip = tr("คืน EQ ของแทรกนี้เป็นเสียงเดิม")}).clicked()) {
    curve = synth::EqCurve{};
    changed = true;
  }
  return changed;
}

void stem_eq_window(gui::Context& ctx, App& app) {
  std::optional<std::size_t>& open_id = kept::stem_eq_open.at(ctx);
  if (!open_id) return;
  const std::size_t id = *open_id;
  const auto position = stem_position(app, id);
  // The position is looked up anew each frame because another song may order its stems differently
  // or lack this one. `position` is tested before it is dereferenced.
  if (is_mix_locked(app) || !position || *position >= app.synth.stems.levels.size()) {
    open_id.reset();
    return;
  }
  const std::size_t n = *position;
  // There may be more layers than strips. A layer past the last strip shows a flat default EQ, and
  // the check before `set_stem_fx` keeps its edits from being sent.
  const StemStripParams before = n < stem_strip_count ? app.synth.stems.strips[n] : StemStripParams{};
  StemStripParams edited = before;
  const StemStripLabels labels = stem_strip_labels(app, id);
  bool open = true;
  bool changed = false;
  const std::string title = fmt::format("EQ · {}", labels.name);
  gui::window(ctx, "stem-eq-window", {.title = title, .open = &open, .default_pos = gui::Vec2{260, 160}},
              [&](gui::Ui& ui) { changed = stem_eq_panel(app, ui, labels.name, labels.icon, n, edited.eq); });
  // `changed` is also true when the reset button is pressed on an EQ that is already at its
  // defaults; the comparison keeps such a press from sending anything.
  if (changed && !(edited == before) && n < stem_strip_count) set_stem_fx(app.synth, n, edited);
  if (!open) kept::stem_eq_open.at(ctx).reset();
}

}  // namespace zov::player::ui::stripeq
