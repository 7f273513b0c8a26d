/*
 * Each frame the editor copies the target's stored strip, lets the header buttons, the graph and
 * the table change that copy in turn, and sends it once at the end if it differs. Channels and
 * drum pieces go through find_strip and set_strip, while a group's EQ sits inside its bus
 * parameters and goes out with push_group. The graph and the table edit the same StripParams, so a
 * point dragged above already shows its new number in the table below. Widgets work on values
 * clamped for display and write back only what moved, so showing a strip leaves its stored values
 * alone.
 */
#include "full/stripeq/eq_editor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "full/mixer/strip_widgets.h"
#include "full/stripeq/live_spectrum.h"
#include "full/stripeq/stripeq_ids.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "zov_base/numeric.h"
#include "zov_gui/graph.h"
#include "zov_synth/engine/strip_eq.h"

namespace zov::player::ui::stripeq {
namespace {

// Bounds both the graph's axis and the dB fields of the table, so a drag and a number field reach
// the same levels.
constexpr float gain_range_db = 18;
constexpr float shown_rate = 48000;  // the curve shows the configured shape whatever the device's rate
constexpr double q_lowest = 0.3;
constexpr double q_highest = 8;
// Off is a frequency, not a flag: the HPF counts as off at 20 Hz or below. Its field starts at 25
// Hz, so dragging cannot reach the off state by accident.
constexpr float hpf_off_hz = 20;
constexpr float lpf_off_hz = 20000;
// The table shows the LPF as off from here up. Its field ends at 19000 Hz, and the off button
// writes 20000.
constexpr float lpf_off_from_hz = 19999;

constexpr std::array<double, 8> hz_lines = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr std::array<double, 5> db_lines = {-12, -6, 0, 6, 12};

// Indexed by the group's number, so the order has to follow the mixer's groups.
constexpr std::array<std::string_view, mixer_group_count> group_names = {"กลอง",    "รวมดนตรี",  "ทำนอง",
                                                                         "เครื่องดีด", "เครื่องเป่า", "เครื่องสี"};

// A number as a control shows it: within its range, and a value that is no number at the low end.
double shown(float value, double lowest, double highest) {
  // Positive infinity goes to the top, while NaN and negative infinity fail the comparison and go
  // to the bottom. Without the test, std::clamp would hand a NaN on to the widget.
  return std::isfinite(value) ? std::clamp(static_cast<double>(value), lowest, highest)
         : value > 0          ? highest
                              : lowest;
}

// The eight points of the graph, in drawing order.
struct Point {
  std::string_view name;
  // The drag limits of the point. The table passes the same limits for the same band, so change
  // them in both places or the two views will show different numbers.
  float lowest_hz;
  float highest_hz;
  // A tag instead of a color, since the palette is looked up at run time and this table is
  // constexpr.
  enum Tint : std::uint8_t { sung, accent, text } tint;
};
// The position in this array is the key that point_hz and point_db switch on: 0 to 3 are the main
// bands and 4 to 7 the extra points, so "x5" at index 4 is eq_x_hz[0].
constexpr std::array<Point, 8> points = {{{"low", 40, 800, Point::sung},
                                          {"mid", 100, 10000, Point::accent},
                                          {"hmid", 500, 16000, Point::accent},
                                          {"high", 1000, 16000, Point::sung},
                                          {"x5", 30, 18000, Point::text},
                                          {"x6", 30, 18000, Point::text},
                                          {"x7", 30, 18000, Point::text},
                                          {"x8", 30, 18000, Point::text}}};

// Returns a reference into the strip so that the graph can both read and write through it. The
// default case does not check its index, so k must be below 8.
float& point_hz(synth::StripParams& strip, std::size_t k) {
  switch (k) {
    case 0: return strip.eq_low_hz;
    case 1: return strip.eq_mid_hz;
    case 2: return strip.eq_hmid_hz;
    case 3: return strip.eq_high_hz;
    default: return strip.eq_x_hz[k - 4];
  }
}

// Has to keep the same index order as point_hz, or a drag would change the level of one band and
// the frequency of another.
float& point_db(synth::StripParams& strip, std::size_t k) {
  switch (k) {
    case 0: return strip.eq_low_db;
    case 1: return strip.eq_mid_db;
    case 2: return strip.eq_hmid_db;
    case 3: return strip.eq_high_db;
    default: return strip.eq_x_db[k - 4];
  }
}

gui::Color point_color(Point::Tint tint) {
  switch (tint) {
    case Point::sung: return palette().sung;
    case Point::accent: return palette().accent;
    case Point::text: break;
  }
  return palette().text;
}

// Returns a copy, so edits stay local until send_target. A strip that is not found, or a group
// index out of range, gives default parameters and the editor still has something to draw.
synth::StripParams read_target(const App& app, EqTarget target) {
  const SynthControl& synth = app.synth;
  switch (target.kind) {
    case EqKind::channel:
    case EqKind::piece:
      if (const auto* strip = find_strip(
              synth, target.kind == EqKind::channel ? StripKind::channel : StripKind::piece, target.index))
        return *strip;
      return {};
    case EqKind::group: break;
  }
  return target.index < mixer_group_count ? synth.mixer.groups[target.index].eq : synth::StripParams{};
}

// Writes one target's whole strip back. For a group only the EQ is replaced: the other bus
// parameters are taken from the mixer at this moment, so they survive the edit.
void send_target(App& app, EqTarget target, const synth::StripParams& edited) {
  SynthControl& synth = app.synth;
  if (target.kind == EqKind::group) {
    if (target.index >= mixer_group_count) return;
    synth::GroupParams group = synth.mixer.groups[target.index];
    group.eq = edited;
    // The clamped group is stored before push_group, which is given only the index and not the
    // values.
    synth.mixer.groups[target.index] = group.clamp();
    push_group(synth, target.index);
    return;
  }
  set_strip(synth, target.kind == EqKind::channel ? StripKind::channel : StripKind::piece, target.index,
            edited);
}

// The number under which live_spectrum asks for this target's signal: a channel uses its index
// directly, while pieces and groups have their own mappings.
std::uint32_t tap_of(EqTarget target) {
  switch (target.kind) {
    case EqKind::channel: return static_cast<std::uint32_t>(target.index);
    case EqKind::piece: return piece_tap(target.index);
    case EqKind::group: break;
  }
  return group_tap(target.index);
}

// The switch and the look of a chosen chip, as the mixer's toggles have it.
bool switch_button(gui::Ui& ui, std::string_view text, bool on, bool enabled) {
  // The state only picks the colors here; the caller flips the value when this returns true.
  return gui::button(ui, text,
                     {.color = on ? on_text() : palette().text,
                      .fill = on ? on_tint : palette().raised,
                      .stroke = gui::Stroke{1.5f, on ? on_green : palette().line},
                      .min_size = {84, 22},
                      .enabled = enabled})
      .clicked();
}

// Channels and pieces share one window slot, and groups have the other. Emptying the slot makes
// the matching show function return early on the next frame.
void close_window(App& app, EqTarget target) {
  if (target.kind == EqKind::group) {
    app.mixer_window.group_eq_window.reset();
  } else {
    app.mixer_window.strip_eq_window.reset();
  }
}

// Returns true only when the switch or the reset changed the strip; closing the window does not
// count as an edit.
bool header_row(App& app, gui::Ui& ui, EqTarget target, synth::StripParams& edited, bool locked) {
  const Palette& colors = palette();
  bool clicked = false;
  ui.row([&](gui::Ui& row) {
    const bool group = target.kind == EqKind::group;
    gui::label(row, group ? tr("อีควอไลเซอร์บัส") : tr("อีควอไลเซอร์ช่อง"), gui::bold(16), colors.text);
    // The min keeps the name lookup inside the array: with six groups, an index of 9 would read
    // the name at 5.
    const std::string subtitle =
        group ? std::string(tr(group_names[std::min(target.index, mixer_group_count - 1)]))
              : strip_title(app, target.kind == EqKind::channel ? StripKind::channel : StripKind::piece,
                            target.index);
    gui::label(row, subtitle, 13, colors.dim);
    row.row({.from_right = true}, [&](gui::Ui& right) {
      if (gui::button(right, icon::close, {.tooltip = tr("ปิด"), .flat = true}).clicked())
        close_window(app, target);
      if (switch_button(right, edited.eq_off ? tr("อีคิว: ปิด") : tr("อีคิว: เปิด"), !edited.eq_off, !locked)) {
        edited.eq_off = !edited.eq_off;
        clicked = true;
      }
      // Computed after the switch has been handled, so a toggle made this frame is carried into
      // the reset copy. The comparison also greys the button out when a reset would change
      // nothing.
      const synth::StripParams reset = with_eq_reset(edited);
      if (gui::button(right, trf("{}  รีเซ็ตอีคิว", icon::undo), {.enabled = !locked && !(edited == reset)})
              .clicked()) {
        edited = reset;
        clicked = true;
      }
    });
  });
  return clicked;
}

// The response graph with its points; true when a point moved.
bool response_graph(gui::Ui& ui, synth::StripParams& edited, std::span<const float> spectrum, bool silent,
                    bool locked) {
  const Palette& colors = palette();
  std::array<gui::GraphDot, points.size()> dots;
  for (std::size_t k = 0; k < points.size(); ++k) {
    dots[k] = {.hz = shown(point_hz(edited, k), points[k].lowest_hz, points[k].highest_hz),
               .db = shown(point_db(edited, k), -gain_range_db, gain_range_db),
               .lowest_hz = points[k].lowest_hz,
               .highest_hz = points[k].highest_hz,
               .color = point_color(points[k].tint)};
  }
  // Copied after clamping, so like is compared with like below. A low band stored at 30 Hz is
  // shown at 40 in both arrays, counts as unmoved, and stays 30.
  const std::array<gui::GraphDot, points.size()> before = dots;
  // The curve is computed from the settings as they stand before this graph's drag; the new
  // position of a point is copied into the strip only after eq_graph returns.
  const synth::StripParams curve = edited;
  const auto under = [&](const gui::Painter& painter, gui::Rect plot) {
    // An empty span means the live spectrum is switched off, and then neither the area nor the
    // silence hint is drawn.
    if (spectrum.size() != spectrum::band_count) return;
    paint_spectrum(painter, plot, spectrum, colors.accent);
    // Silence reads -120 dB, above the floor of the display window (54 dB under a level of at least -80 dB),
    // so the picture never empties; the analyser's own levels tell it instead.
    if (silent) {
      painter.text({plot.right() - 8, plot.top() + 8}, gui::Anchor::right_top,
                   tr("ยังไม่มีเสียงในช่องนี้ — เล่นเพลงเพื่อดูกราฟ"), 11, colors.dim);
    }
  };
  gui::eq_graph(
      ui, dots,
      {.size = {560, 210},
       .min_width = 560,
       .range_db = gain_range_db,
       .hz_lines = hz_lines,
       .db_lines = db_lines,
       .response =
           [&](double hz) { return synth::strip_eq_response_db(curve, shown_rate, static_cast<float>(hz)); },
       .curve_points = 241,
       .name = ui.id("strip-eq-dot"),
       .locked = locked,
       .under = under,
       .fill = colors.ink,
       .border = gui::Stroke{},
       .grid = colors.line.faded(0.5f),
       .zero_line = colors.dim.faded(0.7f),
       .labels = colors.dim,
       .curve = edited.eq_off ? colors.dim : colors.accent,
       .tag_fill = colors.raised,
       .tag_border = gui::Stroke{1, colors.line},
       .tag_text = colors.text});
  // Only a point that moved is written back, so a stored value beyond the graph stays until it is dragged.
  bool moved = false;
  // Frequency and level are tested separately, so a purely vertical drag leaves the stored
  // frequency as it was. The exact comparison depends on shown having removed NaN, which would
  // differ from itself and look like movement in every frame.
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (dots[k].hz != before[k].hz) point_hz(edited, k) = static_cast<float>(dots[k].hz);
    if (dots[k].db != before[k].db) point_db(edited, k) = static_cast<float>(dots[k].db);
    moved |= dots[k].hz != before[k].hz || dots[k].db != before[k].db;
  }
  return moved;
}

bool number_field(gui::Ui& ui, float& value, double lowest, double highest, gui::Number number) {
  double v = shown(value, lowest, highest);
  // Leaving before the assignment keeps an untouched value free of the display clamp and of the
  // round trip through double.
  if (!gui::drag_value(ui, v, lowest, highest, number).changed()) return false;
  value = static_cast<float>(v);
  return true;
}

bool hz_field(gui::Ui& ui, float& hz, float lowest, float highest, std::string_view tooltip = {}) {
  bool changed = false;
  const gui::Response field = [&] {
    double v = shown(hz, lowest, highest);
    // The drag speed scales with the range, so wide and narrow bands take a similar hand movement:
    // 40 to 800 Hz gives 1.9, and 100 to 10000 Hz gives 24.75.
    gui::Response response = gui::drag_value(
        ui, v, lowest, highest, {.speed = (highest - lowest) / 400.0, .decimals = 0, .suffix = " Hz"});
    if (response.changed()) {
      hz = static_cast<float>(v);
      changed = true;
    }
    return response;
  }();
  if (!tooltip.empty()) field.tooltip(tooltip);
  return changed;
}

}  // namespace

// A strip that is not a channel is taken as a drum piece. Groups do not come through here; their
// window builds its EqTarget directly.
EqTarget eq_target(StripRef strip) {
  return {strip.kind == StripKind::channel ? EqKind::channel : EqKind::piece, strip.index};
}

std::string strip_title(const App& app, StripKind kind, std::size_t index) {
  if (kind == StripKind::piece) return trf("ชุดกลอง  ·  {}", drum_piece_name(index));
  const auto preset = channel_preset_name(app.synth, index);
  // Channels count from 0 inside and from 1 on screen, so index 2 reads as 3. A channel without a
  // preset name is labelled as not in use.
  return trf("แชนแนล {}  ·  {}", index + 1, preset ? *preset : std::string(tr("ไม่ได้ใช้")));
}

// Works on a by-value copy, so each member not assigned here passes through, eq_off included. The
// result has to satisfy eq_is_flat, because eq_graph relies on that to leave a bypassed EQ
// bypassed after a reset.
synth::StripParams with_eq_reset(synth::StripParams strip) {
  strip.eq_low_hz = 200;
  strip.eq_low_db = 0;
  strip.eq_mid_hz = 1000;
  strip.eq_mid_q = 0.9f;
  strip.eq_mid_db = 0;
  strip.eq_hmid_hz = 3500;
  strip.eq_hmid_q = 0.9f;
  strip.eq_hmid_db = 0;
  strip.eq_high_hz = 5000;
  strip.eq_high_db = 0;
  strip.hpf_hz = hpf_off_hz;
  strip.lpf_hz = lpf_off_hz;
  strip.eq_x_hz = {100, 500, 2000, 8000};
  strip.eq_x_q = {1, 1, 1, 1};
  strip.eq_x_db = {};
  return strip;
}

// Frequencies and Q of the bands are ignored, so moving a band sideways at 0 dB still counts as
// flat and does not wake a bypassed EQ.
bool eq_is_flat(const synth::StripParams& strip) {
  const bool gains = strip.eq_low_db == 0 && strip.eq_mid_db == 0 && strip.eq_hmid_db == 0 &&
                     strip.eq_high_db == 0 &&
                     std::ranges::all_of(strip.eq_x_db, [](float db) { return db == 0; });
  return gains && strip.lpf_hz >= lpf_off_hz && strip.hpf_hz <= hpf_off_hz;
}

bool band_slider(gui::Ui& ui, std::string_view label, float& hz, float lowest_hz, float highest_hz, float& db,
                 float* q) {
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    gui::label(row, label, 12, palette().text);
    changed |= hz_field(row, hz, lowest_hz, highest_hz);
    // The |= always evaluates its right side. A short-circuiting || would skip drawing the
    // remaining fields in the frame in which an earlier one changed.
    changed |=
        number_field(row, db, -gain_range_db, gain_range_db, {.speed = 0.1, .decimals = 1, .suffix = " dB"});
    if (q) {
      changed |= number_field(row, *q, q_lowest, q_highest, {.speed = 0.01, .decimals = 2});
    } else {
      // Fills the Q cell of a band that has none, so the row keeps the four columns of the
      // heading.
      gui::label(row, "—", 12, palette().dim);
    }
  });
  return changed;
}

// The caller derives off from the stored frequency, so on_hz must lie on the active side of that
// test and off_hz on the other. For the HPF, 80 brings up the field on the next frame, and 20
// brings back the button.
bool cut_filter(gui::Ui& ui, float& hz, float lowest_hz, float highest_hz, bool off, float on_hz,
                float off_hz) {
  const Palette& colors = palette();
  if (off) {
    if (gui::button(ui, tr("ปิด", "off"),
                    {.color = colors.text,
                     .fill = colors.raised,
                     .stroke = gui::Stroke{1, colors.line},
                     .min_size = {62, 20},
                     .tooltip = tr("ตอนนี้ปิดอยู่ — กดเพื่อเปิดใช้งาน แล้วลากตัวเลขเพื่อปรับความถี่")})
            .clicked()) {
      hz = on_hz;
      return true;
    }
    gui::label(ui, "", 12, colors.dim);
    return false;
  }
  bool changed =
      hz_field(ui, hz, lowest_hz, highest_hz, tr("ลากซ้าย–ขวาเพื่อปรับความถี่ที่เริ่มตัด (หรือคลิกแล้วพิมพ์ตัวเลข)"));
  if (gui::button(ui, icon::close, {.tooltip = tr("ปิดการตัดเสียงนี้"), .small = true}).clicked()) {
    hz = off_hz;
    changed = true;
  }
  gui::label(ui, "", 12, colors.dim);
  return changed;
}

bool eq_band_table(gui::Ui& ui, synth::StripParams& strip) {
  const Palette& colors = palette();
  bool changed = false;
  ui.scope(ui.id("strip-eq-grid"), [&](gui::Ui& scoped) {
    scoped.grid({.spacing = gui::Vec2{18, 6}}, [&](gui::Ui& grid) {
      grid.row([&](gui::Ui& row) {
        for (const std::string_view head : {"ช่วงเสียง", "ความถี่", "ระดับ", "ความแคบ (Q)"})
          gui::label(row, tr(head), 12, colors.dim);
      });
      grid.row([&](gui::Ui& row) {
        gui::label(row, tr("ตัดเสียงต่ำ (HPF)"), 12, colors.text);
        // Switching on starts at 80 Hz, whatever frequency the filter had before it was switched
        // off, since the off value overwrote it.
        changed |= cut_filter(row, strip.hpf_hz, 25, 2000, strip.hpf_hz <= hpf_off_hz, 80, hpf_off_hz);
      });
      changed |= band_slider(grid, tr("เสียงต่ำ"), strip.eq_low_hz, 40, 800, strip.eq_low_db, nullptr);
      changed |=
          band_slider(grid, tr("เสียงกลาง"), strip.eq_mid_hz, 100, 10000, strip.eq_mid_db, &strip.eq_mid_q);
      changed |= band_slider(grid, tr("เสียงกลางสูง"), strip.eq_hmid_hz, 500, 16000, strip.eq_hmid_db,
                             &strip.eq_hmid_q);
      changed |= band_slider(grid, tr("เสียงสูง"), strip.eq_high_hz, 1000, 16000, strip.eq_high_db, nullptr);
      for (std::size_t k = 0; k < 4; ++k) {
        // The four rows are built from identical widgets, so each gets its own scope keyed by k to
        // keep their identities apart.
        grid.scope(k, [&](gui::Ui& each) {
          // Numbering goes on from the four main bands, so these rows read 5 to 8 and match the
          // graph's x5 to x8.
          changed |= band_slider(each, fmt::format("{} {}", tr("จุดที่"), k + 5), strip.eq_x_hz[k], 30, 18000,
                                 strip.eq_x_db[k], &strip.eq_x_q[k]);
        });
      }
      grid.row([&](gui::Ui& row) {
        gui::label(row, tr("ตัดเสียงสูง (LPF)"), 12, colors.text);
        changed |=
            cut_filter(row, strip.lpf_hz, 500, 19000, strip.lpf_hz >= lpf_off_from_hz, 12000, lpf_off_hz);
      });
    });
  });
  return changed;
}

void eq_graph(App& app, gui::Ui& ui, EqTarget target) {
  const Palette& colors = palette();
  gui::Context& ctx = ui.ctx();
  // The untouched copy serves twice at the end: to see whether the EQ was bypassed when the frame
  // began, and to see whether anything differs.
  const synth::StripParams before = read_target(app, target);
  synth::StripParams edited = before;
  // The mix lock covers channels and drum pieces; group buses stay editable while it is on.
  const bool locked = target.kind != EqKind::group && is_mix_locked(app);

  // Runs before the graph and the table, so both already show a reset or a toggle made in this
  // frame.
  bool touched = header_row(app, ui, target, edited, locked);
  gui::label(ui, tr("ลากจุดบนกราฟ: ซ้าย-ขวา = ความถี่  ·  ขึ้น-ลง = ระดับ  ·  ดับเบิลคลิกจุด = ระดับ 0"), 12, colors.dim);
  if (locked) gui::label(ui, tr("มิกซ์ล็อคอยู่ — ปลดล็อคที่มิกเซอร์ก่อนแก้ไข"), 12, colors.sung);

  std::optional<bool>& kept_on = kept::strip_eq_spectrum_on.at(ctx);
  // Until a choice has been stored, the spectrum is on. The choice is kept per gui context and not
  // per target, so the strip and group windows share it.
  bool spectrum_on = kept_on.value_or(true);
  gui::checkbox(ui, tr("แสดงกราฟคลื่นเสียงสด"), spectrum_on)
      .tooltip(tr("พื้นที่สีฟ้าคือเสียงจริงของช่องนี้ขณะเล่น — ส่วนที่นูนสูงคือความถี่ที่ดังอยู่ "
                  "ลากจุดอีคิวไปปรับตรงนั้นได้เลย"));
  kept_on = spectrum_on;
  std::optional<spectrum::Bands> bands;
  // Called only while the picture is wanted, because it redirects the synth's scope to this target
  // and keeps requesting repaints.
  if (spectrum_on) bands = live_spectrum(app, ui, tap_of(target), kept::strip_eq_spectrum);

  ui.space(6);
  // The silence test reads the memory that live_spectrum has just updated, so it has to come after
  // that call.
  touched |= response_graph(ui, edited, bands ? std::span<const float>(*bands) : std::span<const float>{},
                            spectrum_on && spectrum_silent(ctx, kept::strip_eq_spectrum), locked);
  ui.space(8);
  ui.enabled_if(!locked, [&](gui::Ui& table) { touched |= eq_band_table(table, edited); });

  // A bypassed EQ that is shaped into something that is not flat switches on; a reset, which is flat, does
  // not.
  if (touched && before.eq_off && edited.eq_off && !eq_is_flat(edited)) {
    // Compares everything except the switch. Raising the low band of a bypassed EQ from 0 to 3 dB
    // differs and is not flat, so the EQ comes on and the change is heard.
    synth::StripParams a = edited;
    synth::StripParams b = before;
    a.eq_off = b.eq_off = false;
    if (!(a == b)) edited.eq_off = false;
  }
  // A widget can report a change that ends on the old value, so the strip is compared as well and
  // an unchanged one is not sent.
  if (touched && !locked && !(edited == before)) send_target(app, target, edited);
}

}  // namespace zov::player::ui::stripeq
