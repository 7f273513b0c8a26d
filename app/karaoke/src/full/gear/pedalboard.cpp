/*
 * Draws one insert and edits it in place: pedalboard looks up the parameter specs for the slot's
 * kind, picks a presentation and hands over to draw_pedal or draw_panel. Both painters pass each
 * knob through turn, which writes into slot.values, and then draw it from the value just written,
 * so a drag shows in the same frame. Knobs are handled as positions from 0 to 1; knob_position and
 * knob_value convert to and from real units and must stay inverses of each other. Nothing is kept
 * between calls here: the slot holds the values and the bypass state, and the returned flag tells
 * the caller that one of them changed.
 */
#include "full/gear/pedalboard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <fmt/format.h>

#include "full/gear/gear_pictures.h"
#include "full/gear/knobs.h"
#include "zov_gui/value_drag.h"
#include "zov_i18n/tr.h"
#include "zov_synth/effects/param_specs.h"

namespace zov::player::ui::gear {
namespace {

using synth::InsertKind;
constexpr float pi = std::numbers::pi_v<float>;
// Points of pointer travel for a knob's whole range. turn passes the ratio 160 / 700, about 0.23,
// as the drag's fine factor, so changing this number changes both feels.
constexpr float full_drag = 160;
constexpr float fine_drag = 700;
// Floor for the divisor in the linear branch of knob_position, so that a tiny range cannot blow
// the quotient up.
constexpr float least_range = 0.000001f;

struct FaceRow {
  InsertKind kind;
  PedalFace face;
};

// The box colours are not painted by draw_pedal, which takes the body from the picture. They
// decide through pedal_text_color whether the captions are dark or light, so they have to match
// the picture's own colour.
constexpr gui::Color grey_box = gui::Color::rgb(158, 163, 173);
constexpr gui::Color blue_box = gui::Color::rgb(26, 77, 217);
constexpr gui::Color black_box = gui::Color::rgb(18, 18, 20);
constexpr gui::Color yellow_box = gui::Color::rgb(250, 204, 16);
constexpr gui::Color brown_box = gui::Color::rgb(128, 84, 41);

// Searched from the top by pedal_face, so the order of rows is free as long as a kind appears
// once. The last two numbers must suit the kind's knob count on a box 8.8 units wide: four knobs
// at 0.8 and 1.73 take 3 * 1.73 + 2.24 = 7.43 units, while a fifth would need 9.16 and overrun the
// box.
constexpr std::array faces{
    FaceRow{InsertKind::eq, {"pedal_eq", grey_box, "Equalizer", "EQ-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::compressor, {"pedal_compressor", blue_box, "Compressor", "CP-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::limiter, {"pedal_compressor", blue_box, "Limiter", "LM-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::delay,
            {"pedal_delay", gui::Color::rgb(224, 224, 220), "Delay", "DD-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::reverb,
            {"pedal_reverb", gui::Color::rgb(51, 66, 102), "Reverb", "RV-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::chorus,
            {"pedal_chorus", gui::Color::rgb(97, 179, 242), "Chorus", "CH-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::drive, {"pedal_overdrive", yellow_box, "Drive", "DR-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::filter, {"pedal_eq", grey_box, "Filter", "FT-1P", 1.0f, 3.2f}},
    FaceRow{InsertKind::width, {"pedal_eq", grey_box, "Wide", "WD-1P", 1.0f, 3.2f}},
    FaceRow{InsertKind::gate, {"pedal_black", black_box, "Noise Gate", "NG-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::de_esser, {"pedal_black", black_box, "De-esser", "DE-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::flanger,
            {"pedal_flanger", gui::Color::rgb(31, 148, 148), "Flanger", "FL-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::phaser,
            {"pedal_phaser", gui::Color::rgb(140, 64, 191), "Phaser", "PH-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::tremolo,
            {"pedal_tremolo", gui::Color::rgb(46, 153, 71), "Tremolo", "TR-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::exciter, {"pedal_tape", brown_box, "Exciter", "EX-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::pitch, {"pedal_black", black_box, "Pitch Shift", "PS-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::overdrive, {"pedal_overdrive", yellow_box, "OverDrive", "OD-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::distortion,
            {"pedal_distortion", gui::Color::rgb(247, 115, 16), "Distortion", "DS-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::fuzz, {"pedal_fuzz", gui::Color::rgb(199, 26, 20), "Fuzz", "FZ-1P", 0.95f, 2.25f}},
    FaceRow{InsertKind::wah, {"pedal_wah", gui::Color::rgb(56, 59, 64), "Wah", "WH-1P", 0.8f, 1.73f}},
    FaceRow{InsertKind::tape, {"pedal_tape", brown_box, "Tape Warm", "TW-1P", 0.8f, 1.73f}},
};

// Thai in this table is data: each text is shown through `tr`.
constexpr std::array<std::pair<std::string_view, std::string_view>, 40> helps{{
    {"Low", "ปรับเสียงทุ้ม (ซ้ายลด ขวาเพิ่ม)"},
    {"Mid", "ปรับเสียงกลาง"},
    {"Mid freq", "ความถี่ย่านกลางที่ปรับ"},
    {"High", "ปรับเสียงแหลม (ซ้ายลด ขวาเพิ่ม)"},
    {"Threshold", "ระดับที่เริ่มทำงาน"},
    {"Ratio", "ความแรงในการกดเสียง"},
    {"Attack", "ช่วงต้นเสียง (ตอนเริ่มตีหรือดีด)"},
    {"Release", "เวลาคืนตัวหลังหยุดทำงาน"},
    {"Gain", "ความแรงของสัญญาณเข้า ยิ่งมากยิ่งแตกพร่า (หรือถูกกดแรงขึ้น)"},
    {"Drive", "ความแรงของสัญญาณเข้า ยิ่งมากยิ่งแตกพร่า (หรือถูกกดแรงขึ้น)"},
    {"Ceiling", "เพดานเสียงสูงสุด"},
    {"Time", "ช่วงห่างของเสียงสะท้อน"},
    {"Feedback", "จำนวนครั้งที่เสียงสะท้อนซ้ำ"},
    {"Mix", "สัดส่วนเสียงเอฟเฟกต์ที่ผสมเข้ากับเสียงเดิม"},
    {"Tone", "ปรับโทนเสียง ซ้ายทึบ ขวาใส"},
    {"Room", "ขนาดห้อง ยิ่งมากเสียงก้องยิ่งยาว"},
    {"Damp", "ความนุ่มของเสียงก้อง ยิ่งมากยิ่งทึบ"},
    {"Width", "ความกว้างซ้าย–ขวา"},
    {"Rate", "ความเร็วของการสั่นหรือกวาด"},
    {"Depth", "ความลึกของเอฟเฟกต์"},
    {"Delay", "ระยะหน่วงเสียง"},
    {"Output", "ความดังขาออก"},
    {"Low cut", "ตัดเสียงทุ้มที่ต่ำกว่าค่านี้"},
    {"High cut", "ตัดเสียงแหลมที่สูงกว่าค่านี้"},
    {"Range", "ระดับที่เสียงถูกลดลงเมื่อเกตปิด"},
    {"Freq", "ความถี่ที่เอฟเฟกต์ทำงาน"},
    {"Amount", "ปริมาณที่ใช้"},
    {"Auto-pan", "กวาดเสียงซ้าย–ขวา"},
    {"Pitch", "เปลี่ยนระดับเสียงเป็นครึ่งเสียง (12 = หนึ่งอ็อกเทฟ)"},
    {"Fine", "ปรับละเอียด (เซ็นต์)"},
    {"Window", "ขนาดช่วงที่ใช้ตัดต่อเสียง"},
    {"Bass", "ปรับเสียงทุ้ม"},
    {"Treble", "ปรับเสียงแหลม"},
    {"Volume", "ความดังที่ออกจากเครื่องนี้"},
    {"Level", "ความดังที่ออกจากเครื่องนี้"},
    {"Size", "จำนวนลำโพงของตู้ ยิ่งมากเสียงยิ่งหนาและลึก"},
    {"Bright", "ความใสของตู้ มากขึ้นเสียงสว่างขึ้น"},
    {"Thump", "ความตุบของเสียงทุ้มจากตู้"},
    {"Dist", "ความแรงของดิสทอร์ชัน"},
    {"Fuzz", "ความแตกพร่าแบบฟัซซ์ ยิ่งมากยิ่งหนาและฟู"},
}};

// Searched after helps, so a name present in both tables would show the text from helps. Keys must
// equal the spec's name exactly, including case, and the array size has to grow with each added
// row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> more_helps{{
    {"Pedal", "ตำแหน่งคันเหยียบวาห์ ต่ำ = อู้อี้ สูง = แหลมใส"},
    {"Auto", "ให้วาห์กวาดขึ้นลงเองตามจังหวะ (0 = ปิด ใช้คันเหยียบ)"},
    {"Speed", "ความเร็วในการกวาดขึ้นลง"},
    {"Peak", "ความแหลมของจุดกวาด ยิ่งมากยิ่งชัด"},
    {"Warmth", "เพิ่มความอุ่นของเสียงทุ้มแบบเทป"},
    {"Sustain", "ช่วงท้ายเสียง ยิ่งมากเสียงยิ่งลากยาว"},
}};

// Relies on the enum order: the amps and the cabinet must stay one unbroken run from amp_clean to
// cabinet. A kind inserted between them would be drawn as an amp.
bool is_amp_or_cabinet(InsertKind kind) {
  return kind >= InsertKind::amp_clean && kind <= InsertKind::cabinet;
}

// Also a range over the enum, from overdrive to wah. A kind placed inside it becomes a pedal on
// every channel.
bool is_stomp_box(InsertKind kind) {
  return kind >= InsertKind::overdrive && kind <= InsertKind::wah;
}

// The test for min > 0 comes before the division and also keeps the logarithms in knob_position
// defined. The span must exceed 8: 20 to 20000 Hz is logarithmic, 20 to 160 ms is exactly 8 and
// stays linear. Both conversions ask this function, which keeps them on the same curve.
bool is_logarithmic(std::string_view unit, float min, float max) {
  return (unit == "Hz" || unit == "ms") && min > 0 && max / min > 8;
}

// Changes ASCII letters alone, so the bytes of any multi-byte UTF-8 character pass through whole.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  return out;
}

// Builds three lines: name with value, help, and how to drag. knob_help has already translated its
// text, so it is not sent through tr again; a name without help leaves the middle line empty.
std::string knob_tooltip(const synth::ParamSpec& spec, float value) {
  const std::string_view help = knob_help(spec.name);
  return fmt::format("{}: {}\n{}\n{}", spec.name, pedal_value_text(spec.unit, spec.min, value), help,
                     tr("ลากขึ้น–ลงเพื่อปรับ · กด Shift ค้างไว้เพื่อปรับละเอียด · ดับเบิลคลิก = ค่าเริ่มต้น"));
}

// Turns one knob of the slot under the pointer; returns the response and whether the value changed.
std::pair<gui::Response, bool> turn(gui::Ui& ui, gui::Rect sense, gui::Id id, const synth::ParamSpec& spec,
                                    float& value) {
  // The drag runs on the knob's position, so that a frequency turns by ratio.
  double position = knob_position(spec.unit, spec.min, spec.max, value);
  // The law is linear over 0 to 1 because knob_position has already applied any logarithmic curve.
  // The reset is a position too, not a value in the parameter's unit.
  const gui::ValueDrag drag{
      .law = gui::Law::linear(0, 1),
      .axis = gui::DragAxis::vertical,
      .grab = gui::Grab::relative,
      .travel = full_drag,
      .reset = knob_position(spec.unit, spec.min, spec.max, spec.default_value),
      .fine = full_drag / fine_drag,
      .fine_modifier = gui::shift,
      .takes_keys = false,  // turned by the pointer alone
  };
  const gui::Response response = gui::value_drag(ui, sense, id, position, drag);
  // Leaving here keeps an untouched value bit for bit. Writing it back through the position would
  // add rounding on each frame, and would pull a value outside the range to its edge merely
  // because it was drawn.
  if (!response.changed()) return {response, false};
  // A double click takes the default straight from the spec; going through log and pow could land
  // slightly beside it.
  value = response.double_clicked() ? spec.default_value
                                    : knob_value(spec.unit, spec.min, spec.max, float(position));
  return {response, true};
}

// The text is laid out first because the box takes its size from it, with 4 points added at each
// side and 2 above and below.
void value_bubble(const gui::Painter& painter, gui::Vec2 center, std::string_view text) {
  const gui::TextLayout layout = painter.layout(text, 11);
  const gui::Rect box = gui::Rect::centered(center, layout.size()).expand({4, 2});
  painter.fill(box, 3, gui::black.with_alpha(200));
  painter.text(center, gui::Anchor::center, layout, gui::white);
}

// Lays everything out from the body's centre in units of u, so the whole face scales with the box.
// The picture goes down first, and lamp, captions and knobs are painted over it.
bool draw_pedal(gui::Ui& ui, gui::Id id, synth::InsertParams& slot, const PedalFace& face,
                std::span<const synth::ParamSpec> specs) {
  const auto pictures = gear_pictures(ui.ctx());
  const auto found = pictures->find(face.picture);
  // Height over width. Without the picture the box keeps the proportions 13 to 8.8, so the
  // controls still have their place.
  const float aspect = found != pictures->end() ? found->second.aspect() : 13.0f / 8.8f;
  const float Wp = std::clamp(ui.available_width(), 150.0f, 185.0f);
  // Takes the full width of the column, though the box is at most 185 points wide, so that the
  // body can be centred in it.
  const gui::Rect area = ui.allocate({ui.available_width(), Wp * aspect}).rect;
  const gui::Rect body = gui::Rect::centered(area.center(), {Wp, Wp * aspect});
  const gui::Painter& painter = ui.painter();
  draw_picture(painter, *pictures, face.picture, body);

  // The box is 8.8 units wide whatever its size in points: at 176 points a unit is 20 points.
  const float u = Wp / 8.8f;
  const float cx = body.center().x;
  const float cy = body.center().y;
  const gui::Color P = pedal_text_color(face.body);
  bool changed = false;

  // Three discs from wide and faint to small and bright make the glow, so they must be painted in
  // this order. A click on the footswitch is handled further down, so the lamp follows it on the
  // next frame.
  if (!slot.bypass) {
    const gui::Vec2 lamp{cx, cy - 5.6535f * u};
    painter.disc(lamp, 0.55f * u, gui::Color::rgba(255, 0, 0, 40));
    painter.disc(lamp, 0.3f * u, gui::Color::rgba(255, 0, 0, 110));
    painter.disc(lamp, 0.15f * u, gui::Color::rgb(255, 110, 90));
  }
  // Between the top of the knob band and the lamp's rim, clear of both.
  knobs::plate_text(painter, {cx, cy - 6.14f * u}, "CHECK", 0.28f * u, P, 3 * u);
  knobs::plate_text(painter, {cx - 1.7f * u, cy - 2.05f * u}, "← OUTPUT", 0.36f * u, P, 3 * u);
  knobs::plate_text(painter, {cx + 1.7f * u, cy - 2.05f * u}, "INPUT ←", 0.36f * u, P, 3 * u);
  knobs::plate_text(painter, {cx, cy - 0.9913f * u}, face.title, 0.95f * u, P, 6.2f * u);
  knobs::plate_text(painter, {cx + 2.2f * u, cy - 0.1972f * u}, face.code, 0.5f * u, P, 2.4f * u);
  // The dark copy one point lower is painted first and serves as the shadow of the lettering drawn
  // over it.
  knobs::plate_text(painter, {cx, cy + 1.5646f * u + 1}, "ZOVELTA", 0.85f * u, gui::black.with_alpha(160),
                    5 * u);
  knobs::plate_text(painter, {cx, cy + 1.5646f * u}, "ZOVELTA", 0.85f * u, gui::Color::rgb(72, 72, 76),
                    5 * u);

  // The footswitch area, 5.8 units wide and about 3.26 tall. It lies below the body's centre and
  // the knobs lie above, so the two never compete for a click.
  const gui::Rect pad =
      gui::Rect::between({cx - 2.9f * u, cy + 0.9940f * u}, {cx + 2.9f * u, cy + 4.2586f * u});
  const gui::Response step = ui.interact(pad, id.with("pad"), gui::Sense::click);
  if (step.clicked()) {
    slot.bypass = !slot.bypass;
    changed = true;
  }
  // Reads bypass after the click was applied, so the hint already describes the new state.
  step.tooltip(slot.bypass ? tr("เหยียบ (คลิก) เพื่อเปิดเอฟเฟกต์นี้ · ไฟแดงดับ = ปิดอยู่")
                           : tr("เหยียบ (คลิก) เพื่อปิดเอฟเฟกต์นี้ · ไฟแดงติด = เปิดอยู่"));

  // The shorter of the two lists sets the count, which keeps both indexes in range if they differ
  // in length.
  const auto n = std::min<std::size_t>(specs.size(), slot.values.size());
  const float k = face.knob_size;
  const float D = 2.8f * k * u;
  for (std::size_t i = 0; i < n; ++i) {
    // Centres the row on the box: four knobs at spacing 1.73 stand at -2.595, -0.865, 0.865 and
    // 2.595 units. n - 1 is unsigned but cannot wrap, because the loop body needs n to be at least
    // 1.
    const float x = cx + (float(i) - float(n - 1) / 2) * face.spacing * u;
    const float top = cy - 4.4058f * u - 0.6008f * D;
    const gui::Vec2 center{x, top + D / 2};
    // Smaller than the picture, which is 2.8 k units wide and may overlap its neighbour. At k =
    // 0.8 the sensing square is 1.52 units, less than the spacing of 1.73, so adjacent knobs do
    // not share a spot.
    const gui::Rect sense = gui::Rect::centered(center, gui::Vec2::splat(1.9f * k * u));
    auto [response, turned] = turn(ui, sense, id.with("knob").with(i), specs[i], slot.values[i]);
    changed |= turned;
    // Worked out again after turn, so that the picture shows the new value and not the one from
    // before the drag.
    const float r = knob_position(specs[i].unit, specs[i].min, specs[i].max, slot.values[i]);
    draw_frame(painter, *pictures, "knobs", gui::Rect::centered(center, {D, D}), knobs::knob_frame(r), 8, 8);
    knobs::plate_text(painter, {x, cy - 3.1265f * u}, upper(specs[i].name), 0.36f * u, P,
                      0.98f * face.spacing * u);
    const std::string text = pedal_value_text(specs[i].unit, specs[i].min, slot.values[i]);
    // Held is tested as well as hovered, since a drag soon takes the pointer off the small sensing
    // square.
    if (response.hovered() || response.held()) {
      value_bubble(painter, {x, sense.top() - 1.1f * k * u}, text);
    }
    response.tooltip(knob_tooltip(specs[i], slot.values[i]));
  }
  return changed;
}

// What differs between an amp and a plain panel, so that draw_panel and panel_knob can share their
// code. The colour lit serves both the reached scale marks and the pointer.
struct PanelLook {
  float height;
  gui::Color body;
  gui::Color face;
  gui::Color text;
  gui::Color knob_body;
  gui::Color lit;
};

// The accent reaches plain panels alone; an amp's colours come from its kind. Any amp kind without
// a case below keeps the cabinet's pair.
PanelLook panel_look(InsertKind kind, bool amp, gui::Color accent) {
  if (!amp) {
    return {126,
            gui::Color::rgb(30, 32, 38),
            gui::Color::rgb(40, 43, 52),
            gui::Color::rgb(222, 226, 232),
            gui::Color::rgb(20, 21, 25),
            accent};
  }
  struct Pair {
    gui::Color face, text;
  };
  Pair pair{gui::Color::rgb(150, 120, 80), gui::Color::rgb(40, 28, 12)};  // the cabinet
  switch (kind) {
    case InsertKind::amp_clean: pair = {gui::Color::rgb(226, 220, 200), gui::Color::rgb(50, 44, 30)}; break;
    case InsertKind::amp_crunch: pair = {gui::Color::rgb(206, 168, 84), gui::Color::rgb(54, 40, 12)}; break;
    case InsertKind::amp_lead: pair = {gui::Color::rgb(176, 48, 44), gui::Color::rgb(255, 240, 235)}; break;
    case InsertKind::amp_bass: pair = {gui::Color::rgb(168, 176, 190), gui::Color::rgb(26, 30, 40)}; break;
    default: break;
  }
  return {150,       gui::Color::rgb(24, 24, 26), pair.face,
          pair.text, gui::Color::rgb(18, 18, 20), gui::Color::rgb(250, 246, 230)};
}

// Multiplies the colour channels, rounds and clamps them, and sets alpha outright instead of
// scaling it. A channel of 222 at 0.35 gives 77.7, hence 78.
gui::Color scaled(gui::Color color, float factor, int alpha) {
  const auto channel = [&](int value) { return std::clamp(int(float(value) * factor + 0.5f), 0, 255); };
  const auto plain = color.straight();
  return gui::Color::rgba(channel(plain[0]), channel(plain[1]), channel(plain[2]), alpha);
}

// Subtracts the same step from each channel and stops at 0; the result is opaque. 206, 168, 84
// less 51 gives 155, 117, 33.
gui::Color darker(gui::Color color, int by) {
  const auto plain = color.straight();
  return gui::Color::rgb(std::max(plain[0] - by, 0), std::max(plain[1] - by, 0), std::max(plain[2] - by, 0));
}

void panel_knob(const gui::Painter& painter, gui::Vec2 center, float r, bool active, const PanelLook& look,
                gui::Color rim) {
  // Eleven marks, 27 degrees apart, from 135 to 405 degrees. With y growing downwards that runs
  // clockwise from lower left over the top to lower right.
  for (int i = 0; i <= 10; ++i) {
    const float angle = (135.0f + float(i) * 27.0f) * pi / 180;
    const gui::Vec2 dir{std::cos(angle), std::sin(angle)};
    // The small allowance lights a mark when rounding leaves r just short of it, as at 0.2999999
    // for the fourth mark. The first mark is lit even at r = 0.
    const bool lit = float(i) / 10 <= r + 0.001f;
    painter.line(center + dir * 24, center + dir * 28,
                 lit ? gui::Stroke{2, look.lit} : gui::Stroke{1.2f, scaled(look.text, 0.35f, 89)});
  }
  painter.disc({center.x, center.y + 1.5f}, 21.5f, gui::black.with_alpha(110));
  painter.disc(center, 20, look.knob_body);
  painter.disc({center.x - 3.6f, center.y - 4.4f}, 12.4f, gui::white.with_alpha(active ? 26 : 14));
  painter.ring(center, 20, {2.8f, active ? rim : darker(rim, 51)});
  // The same 270 degree sweep in radians: r = 0.5 gives 1.5 pi, straight up, in line with the
  // sixth mark. Change the angles of the marks and of the pointer together.
  const float angle = r * 1.5f * pi + 0.75f * pi;
  const gui::Vec2 dir{std::cos(angle), std::sin(angle)};
  painter.line(center + dir * 4, center + dir * 17.6f, {3, look.lit});
}

// Draws the housing for an amp or a plain panel, then one shared row of knobs. The lamp reflects
// bypass, but this function does not change it, so the result reports knob turns alone.
bool draw_panel(gui::Ui& ui, gui::Id id, synth::InsertParams& slot, bool amp, gui::Color accent,
                std::span<const synth::ParamSpec> specs) {
  const PanelLook look = panel_look(slot.kind, amp, accent);
  const float Wr = std::min(ui.available_width(), 480.0f);
  const gui::Rect rect = ui.allocate({Wr, look.height}).rect;
  const gui::Painter& painter = ui.painter();
  const gui::Color lamp = slot.bypass ? gui::Color::rgb(90, 40, 40) : gui::Color::rgb(255, 70, 60);
  const std::string_view name = player::gear::insert_label(slot.kind);
  painter.box(rect, 5, look.body, {1.5f, gui::black.with_alpha(160)});
  // Top of the knob cells, set by each branch below to fit its own housing.
  float y0 = 0;
  if (amp) {
    painter.fill(gui::Rect::sized({rect.left() + 8, rect.top() + 8}, {Wr - 16, 94}), 3, look.face);
    const gui::Rect grille =
        gui::Rect::between({rect.left() + 8, rect.top() + 110}, {rect.right() - 8, rect.bottom() - 8});
    painter.fill(grille, 2, gui::Color::rgb(14, 14, 15));
    for (float x = rect.left() + 11; x < grille.right(); x += 5) {
      painter.vline(x, grille.top(), grille.bottom(), {1, gui::Color::rgb(34, 34, 37)});
    }
    painter.text(grille.center(), gui::Anchor::center, name, 18, gui::Color::rgb(236, 236, 236));
    // On the grille: on the face it would lie under the first knob's caption.
    brand_mark(painter, {rect.left() + 18, grille.center().y}, gui::Color::rgb(150, 150, 154));
    painter.disc({rect.right() - 20, rect.top() + 18}, 3.5f, lamp);
    // The cells are 84 points high, so they end at 100, inside the face that ends at 102.
    y0 = rect.top() + 16;
  } else {
    // Its top corners are rounded by 5, like the box beneath, so the strip does not stick out at
    // the corners.
    painter.fill(gui::Rect::sized(rect.min, {Wr, 5}), {5, 5, 0, 0}, accent);
    painter.fill(
        gui::Rect::between({rect.left() + 8, rect.top() + 14}, {rect.right() - 8, rect.bottom() - 8}), 4,
        look.face);
    painter.text({rect.left() + 14, rect.top() + 24}, gui::Anchor::left_center, name, 12, look.text);
    painter.disc({rect.right() - 16, rect.top() + 24}, 3.5f, lamp);
    // Measured at size 9, and moved left by 17, because brand_mark draws its name at that size and
    // offset. The name then ends 30 points from the right edge, clear of the lamp; all of these
    // change together.
    const float brand_width = painter.measure("ZOV_KARAOKE", 9).x;
    brand_mark(painter, {rect.right() - 30 - brand_width - 17, rect.top() + 24}, look.text);
    y0 = rect.top() + 38;
  }

  bool changed = false;
  const auto n = std::min<std::size_t>(specs.size(), slot.values.size());
  // Leaves before the division by n below; the housing has already been drawn.
  if (n == 0) return false;
  // The width is shared out, with at most 96 points a knob. At 480 points four knobs would get 114
  // and are held to 96, while six get 76.
  const float g = std::min((Wr - 24) / float(n), 96.0f);
  const float first = rect.center().x - g * float(n) / 2;
  const gui::Color rim = amp ? look.face : accent;
  for (std::size_t i = 0; i < n; ++i) {
    const float x = first + (float(i) + 0.5f) * g;
    // The whole cell turns the knob, caption and value included. Cells touch without overlapping,
    // so each point in the row belongs to one knob.
    const gui::Rect cell = gui::Rect::between({x - g / 2, y0}, {x + g / 2, y0 + 84});
    auto [response, turned] = turn(ui, cell, id.with("knob").with(i), specs[i], slot.values[i]);
    changed |= turned;
    const float r = knob_position(specs[i].unit, specs[i].min, specs[i].max, slot.values[i]);
    knobs::plate_text(painter, {x, y0 + 8}, upper(specs[i].name), 11, look.text, g - 4);
    // The marks reach 28 points from the middle, from y0 + 12 to y0 + 68, which leaves room for
    // the caption above and the value below.
    panel_knob(painter, {x, y0 + 40}, r, response.hovered() || response.held(), look, rim);
    knobs::plate_text(painter, {x, y0 + 76}, pedal_value_text(specs[i].unit, specs[i].min, slot.values[i]),
                      11, look.text, g - 4);
    response.tooltip(knob_tooltip(specs[i], slot.values[i]));
  }
  return changed;
}

}  // namespace

// The order matters: amps, the cabinet and the punch are settled before the family is looked at,
// and stomp boxes are pedals everywhere. What remains is a pedal for guitar and bass and a plain
// panel for other families.
Presentation presentation_of(InsertKind kind, InsertFamily family) {
  if (is_amp_or_cabinet(kind)) return Presentation::amp_panel;
  if (kind == InsertKind::punch) return Presentation::plain_panel;
  if (is_stomp_box(kind)) return Presentation::pedal;
  const bool strings = family == InsertFamily::guitar || family == InsertFamily::bass;
  return strings ? Presentation::pedal : Presentation::plain_panel;
}

std::optional<PedalFace> pedal_face(InsertKind kind) {
  for (const auto& row : faces) {
    if (row.kind == kind) return row.face;
  }
  return std::nullopt;
}

gui::Color pedal_text_color(gui::Color body) {
  const auto plain = body.straight();
  // Weighs the channels by how bright they look to the eye, green most. Yellow 250, 204, 16 comes
  // to about 196 and takes dark text; orange 247, 115, 16 comes to about 143 and takes light text.
  const float luminance = 0.299f * float(plain[0]) + 0.587f * float(plain[1]) + 0.114f * float(plain[2]);
  return luminance > 150 ? gui::Color::rgb(20, 20, 22) : gui::Color::rgb(245, 245, 245);
}

// Units are compared without a leading blank. A value without a unit gets a sign when its range
// goes below zero, so that 3 reads as +3.0 there and as 3.0 otherwise.
std::string pedal_value_text(std::string_view unit, float min, float value) {
  if (unit.empty()) return min < 0 ? fmt::format("{:+.1f}", value) : fmt::format("{:.1f}", value);
  if (unit == "%") return fmt::format("{:.0f}%", value);
  if (unit == "dB") return fmt::format("{:+.1f} dB", value);
  if (unit == "Hz") {
    if (value >= 1000) return fmt::format("{:.1f} kHz", value / 1000);
    if (value < 10) return fmt::format("{:.2f} Hz", value);
    return fmt::format("{:.0f} Hz", value);
  }
  if (unit == "ms") return value < 10 ? fmt::format("{:.1f} ms", value) : fmt::format("{:.0f} ms", value);
  // std::round takes halves away from zero, where the format alone would take them to the even
  // number: 2.5 shows as 3x12, not 2x12.
  if (unit == "x12") return fmt::format("{:.0f}x12", std::isfinite(value) ? std::round(value) : value);
  return fmt::format("{:.1f} {}", value, unit);
}

std::string_view knob_help(std::string_view name) {
  for (const auto& [key, text] : helps) {
    if (key == name) return tr(text);
  }
  for (const auto& [key, text] : more_helps) {
    if (key == name) return tr(text);
  }
  return {};
}

float knob_position(std::string_view unit, float min, float max, float value) {
  // Written as !(max > min) so that a bound that is not a number is caught too, along with an
  // empty or reversed range.
  if (std::isnan(value) || !(max > min)) return 0;
  float r = 0;
  if (is_logarithmic(unit, min, max)) {
    // Raising the value to min keeps the logarithm at zero or above. For 20 to 20000 Hz, 200 Hz
    // stands at log 10 / log 1000, a third of the way.
    r = std::log(std::max(value, min) / min) / std::log(max / min);
  } else {
    r = (value - min) / std::max(max - min, least_range);
  }
  return std::clamp(r, 0.0f, 1.0f);
}

// Clamping first keeps the result inside the range. Halfway between 20 and 20000 Hz is 20 *
// sqrt(1000), about 632 Hz; halfway between -12 and 12 dB is 0.
float knob_value(std::string_view unit, float min, float max, float position) {
  const float r = std::clamp(position, 0.0f, 1.0f);
  if (is_logarithmic(unit, min, max)) return min * std::pow(max / min, r);
  return min + r * (max - min);
}

void brand_mark(const gui::Painter& painter, gui::Vec2 at, gui::Color color) {
  const float x = at.x;
  const float y = at.y;
  painter.polyline(
      {{x, y + 4}, {x, y - 3}, {x + 3, y}, {x + 6, y - 4}, {x + 9, y}, {x + 12, y - 3}, {x + 12, y + 4}},
      {1.5f, color});
  painter.text({x + 17, y}, gui::Anchor::left_center, "ZOV_KARAOKE", 9, color);
}

bool pedalboard(gui::Ui& ui, gui::Id id, synth::InsertParams& slot, gui::Color accent, InsertFamily family) {
  // A kind beyond the known ones draws nothing and reports no change. The check has to come before
  // the kind is used to fetch specs.
  if (static_cast<std::size_t>(slot.kind) >= synth::insert_kind_count) return false;
  const auto specs = synth::insert_param_specs(slot.kind);
  const Presentation shown = presentation_of(slot.kind, family);
  if (shown == Presentation::pedal) {
    // A kind meant as a pedal but without a row in faces falls through to the plain panel, so its
    // knobs stay reachable.
    if (const auto face = pedal_face(slot.kind)) return draw_pedal(ui, id, slot, *face, specs);
  }
  return draw_panel(ui, id, slot, shown == Presentation::amp_panel, accent, specs);
}

}  // namespace zov::player::ui::gear
