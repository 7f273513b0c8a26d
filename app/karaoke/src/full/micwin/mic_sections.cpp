// The equaliser, effects and Auto-Tune sections of a microphone strip.
#include <cmath>

#include "app/app.h"
#include "flow/now_playing.h"
#include "full/micwin/mic_controls.h"
#include "full/micwin/mic_strip.h"
#include "ui/kit.h"
#include "zov_base/numeric.h"
#include "zov_gui/graph.h"
#include "zov_synth/mic/mic_shared.h"
#include "zov_synth/mic/strip_eq.h"
#include "zov_synth/mic/tune_scales.h"

namespace zov::player::ui::micwin {
namespace {

using enum synth::MicParam;
using synth::MicParam;

// Index 0 is C, so a note number's remainder by 12 picks its name; tune_key holds the same index.
constexpr std::array<std::string_view, 12> note_names_sharp = {"C",  "C#", "D",  "D#", "E",  "F",
                                                               "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<double, 8> hz_lines = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr std::array<double, 3> db_lines = {-6, 0, 6};

// One equaliser band: the gain and frequency parameters that a single graph dot stands for, and
// the dot's colour.
struct Band {
  MicParam gain;
  MicParam hz;
  gui::Color color;
};

// Built on each call because the colours come from the current palette. The order, low to high, is
// shared: eq_section matches its dots and its flat frequencies to these bands by index.
std::array<Band, 4> bands() {
  const Palette& colors = palette();
  return {{{low_db, low_hz, colors.sung},
           {low_mid_db, low_mid_hz, colors.accent},
           {high_mid_db, high_mid_hz, colors.accent},
           {high_db, high_hz, colors.sung}}};
}

// Rounds to the nearest semitone and appends the octave, with 60 as C4: 60 / 12 - 1 = 4. Division
// of a negative int cuts toward zero, so below 0 the 11 is taken off first to round down: -1 gives
// (-1 - 11) / 12 - 1 = -2, hence B-2.
std::string note_text(float note) {
  const int n = round_to<int>(note);
  return fmt::format("{}{}", note_names_sharp[static_cast<std::size_t>(wrap(n, 12))],
                     (n >= 0 ? n / 12 : (n - 11) / 12) - 1);
}

// Parameters are stored as floats, so an index into a table is converted and then held at the
// table's last entry; a stored 14 with last = 11 gives 11.
std::size_t index_of(const synth::MicShared& mic, MicParam which, std::size_t last) {
  return std::min(saturate<std::size_t>(mic.param(synth::voice_strip, which)), last);
}

// Shows how far the sung note lies from the note it is pulled to: the middle mark is the target,
// the dot the voice. Both notes are loaded separately from what the audio side shares, and nothing
// is written back.
void pitch_display(gui::Ui& ui, const synth::MicShared& mic) {
  const Palette& colors = palette();
  const gui::Rect rect = ui.allocate({ui.available_width(), 44}).rect;
  const gui::Painter& painter = ui.painter();
  painter.fill(rect, 6, colors.ink);
  const float line_y = rect.top() + 26;
  painter.hline(rect.left() + 12, rect.right() - 12, line_y, {1, colors.line});
  painter.vline(rect.center().x, rect.top() + 18, rect.top() + 34, {2, green});
  const float heard = mic.sung_note.load();
  const gui::Vec2 text_at{rect.center().x, rect.top() + 11};
  // Written as a negation so that a NaN counts as nothing heard, just as a negative note does.
  if (!(heard >= 0)) {
    painter.text(text_at, gui::Anchor::center, tr("ร้องเพลง… (ยังไม่ได้ยินเสียงร้อง)"), 12.5f, colors.dim);
    return;
  }
  const float target = mic.target_note.load();
  // The scale spans one semitone to each side, and anything farther stays at the end of the line.
  // On a rect 324 wide, half a semitone sharp moves the dot (324 - 24) * 0.5 / 2 = 75 to the
  // right; the 24 matches the line's two insets of 12.
  const float off = std::clamp(heard - target, -1.0f, 1.0f);
  const float x = rect.center().x + (rect.width() - 24) * off / 2;
  // Green within 0.15 of a semitone, that is 15 cents, of the target.
  painter.disc({x, line_y}, 6, std::abs(off) < 0.15f ? green : colors.accent);
  // The cents count from the nearest semitone, not from the target as the dot does: 60.3 reads C4
  // +30, and 60.7 reads C#4 -30.
  const int cents = round_to<int>((heard - std::round(heard)) * 100);
  painter.text(text_at, gui::Anchor::center,
               fmt::format("{} {} ({:+}¢)   →   {}", tr("ได้ยิน"), note_text(heard), cents, note_text(target)),
               12.5f, colors.text);
}

}  // namespace

std::string eq_hint() {
  std::string hint(tr("ลากจุดบนกราฟ: ซ้าย-ขวา = ความถี่ · ขึ้น-ลง = ระดับ · ดับเบิลคลิกจุด = ระดับ 0"));
  // A row never ends or begins with an "=", nor is the closing level left alone on one: no-break spaces about
  // every "=" and in place of the last space.
  for (auto at = hint.find(" = "); at != std::string::npos; at = hint.find(" = ", at)) {
    // The replacement holds no plain space, so a search resumed at the same place can't find it
    // again and the loop ends.
    hint.replace(at, 3, "\u00A0=\u00A0");
  }
  // This runs after the loop so that the last plain space is one between words, not one beside an
  // "=".
  if (const auto last = hint.rfind(' '); last != std::string::npos) hint.replace(last, 1, "\u00A0");
  return hint;
}

// The graph works on local dots: they are filled from the strip, edited by eq_graph and written
// back when it reports a change. The parameters stay the one lasting copy, so each frame starts
// from them again.
void eq_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, std::size_t strip) {
  const auto strip_bands = bands();
  std::array<gui::GraphDot, 4> dots;
  for (std::size_t band = 0; band < dots.size(); ++band) {
    const auto& spec = synth::mic_param_specs[static_cast<std::size_t>(strip_bands[band].hz)];
    dots[band] = {.hz = mic.param(strip, strip_bands[band].hz),
                  .db = mic.param(strip, strip_bands[band].gain),
                  .lowest_hz = spec.min,
                  .highest_hz = spec.max,
                  .color = strip_bands[band].color};
  }
  // A snapshot for the curve, taken before the graph handles the pointer. A drag made in this
  // frame therefore shows in the curve from the next one.
  const synth::MicStripParams values = synth::mic::preset_values(mic, strip);
  const auto response = [&](double hz) {
    return static_cast<double>(synth::StripEq::response_db(values, 48000, static_cast<float>(hz)));
  };
  const Palette& colors = palette();
  // The id carries the strip because both strips draw this graph in the same window. The 12 dB
  // range leaves room beyond the lines at -6 and 6.
  const gui::Response graph = gui::eq_graph(ui, dots,
                                            {.size = {0, 150},
                                             .range_db = 12,
                                             .hz_lines = hz_lines,
                                             .db_lines = db_lines,
                                             .response = response,
                                             .name = gui::Id("mic-eq-graph").with(strip),
                                             .fill = colors.ink,
                                             .border = gui::Stroke{},
                                             .curve = gui::Color::hex(0x60A5FA)});
  // The response doesn't say which dot moved, so all four are written; the others get back the
  // values they were read with.
  if (graph.changed()) {
    for (std::size_t band = 0; band < dots.size(); ++band) {
      mic.set_param(strip, strip_bands[band].hz, static_cast<float>(dots[band].hz));
      mic.set_param(strip, strip_bands[band].gain, static_cast<float>(dots[band].db));
    }
    changed = true;
  }
  gui::label(ui, eq_hint(), 11.5f, colors.dim);
  if (gui::button(ui, trf("{}  รีเซ็ตอีคิว", icon::undo),
                  {.tooltip = tr("ตั้งอีคิวของแถบนี้กลับเป็นแบบเรียบ (ไม่ปรับอะไร)")})
          .clicked()) {
    // One frequency per band, in the order of bands(). The frequencies go back along with the
    // gains, so the dots spread out again instead of staying where they were dragged.
    constexpr std::array<float, 4> flat_hz = {110, 420, 3200, 9000};
    for (std::size_t band = 0; band < strip_bands.size(); ++band) {
      mic.set_param(strip, strip_bands[band].gain, 0);
      mic.set_param(strip, strip_bands[band].hz, flat_hz[band]);
    }
    changed = true;
  }
}

// The rows are joined with |=, which evaluates its right side every time. With || a change in one
// row would skip drawing the rows after it for that frame.
void effects_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, std::size_t strip) {
  changed |= param_slider(ui, mic, strip, reverb, "รีเวอร์บ", "เสียงก้องเหมือนร้องในห้องโถง · ยิ่งมากยิ่งก้อง");
  changed |= param_slider(ui, mic, strip, room, "ขนาดห้อง", "ความใหญ่ของห้องที่ก้อง · มาก = ก้องยาวเหมือนห้องโถงใหญ่");
  changed |= param_slider(ui, mic, strip, doubler, "คอรัส", "ทำให้เสียงหนาขึ้นเหมือนมีหลายคนร้อง · ใช้เบาๆ");
  changed |= param_slider(ui, mic, strip, echo, "เอคโค่", "เสียงสะท้อนซ้ำ (ร้องแล้วมีเสียงตามมา) · 0 = ไม่มี");
  // A time rather than a share, so it goes through slider_row with its own range and text instead
  // of param_slider, and has to be written back here.
  float time = mic.param(strip, echo_time);
  if (slider_row(ui, "ระยะเอคโค่", "ระยะห่างของเสียงสะท้อนแต่ละครั้ง", time, 0.05f, 1.2f,
                 {slider_format_ms, SliderUnit::ms}, gui::Color::hex(0xFB923C))) {
    mic.set_param(strip, echo_time, time);
    changed = true;
  }
  changed |= param_slider(ui, mic, strip, echo_feedback, "จำนวนซ้ำ", "เสียงสะท้อนซ้ำกี่ครั้ง · มาก = ซ้ำนานกว่าจะเงียบ");
}

// Works on the singing strip alone. The key and the scale can follow the song or be picked by
// hand, and a pick by hand also turns following off.
void tune_section(gui::Ui& ui, bool& changed, synth::MicShared& mic, const App& app) {
  constexpr std::size_t strip = synth::voice_strip;
  const Palette& colors = palette();
  // The local hides the enumerator of the same name, so the parameter is spelled MicParam::tune_on
  // throughout this function. Both flags are read once, so a click below changes the labels from
  // the next frame.
  const bool tune_on = mic.param(strip, MicParam::tune_on) > 0.5f;
  const bool follows = mic.param(strip, tune_follows_song) > 0.5f;
  ui.row([&](gui::Ui& row) {
    if (switch_button(row, tune_on, tune_on ? "ออโต้จูน: เปิด" : "ออโต้จูน: ปิด",
                      "ฟังเสียงร้องแล้วดึงโน้ตที่เพี้ยนให้เข้าโน้ตที่ถูกในคีย์ของเพลง · เปิดเมื่อร้องไม่ค่อยตรงคีย์ · "
                      "จะหน่วงเสียงเพิ่มเล็กน้อย (ราว 20-30 มิลลิวินาที)")) {
      mic.set_param(strip, MicParam::tune_on, tune_on ? 0 : 1);
      changed = true;
    }
    if (chip(row, follows, tr(follows ? "คีย์: ตามเพลงอัตโนมัติ" : "คีย์: ปรับเอง"),
             tr("ตามเพลงอัตโนมัติ = โปรแกรมหาคีย์ของเพลงที่เล่นอยู่ให้เอง และเปลี่ยนตามเมื่อกดเปลี่ยนคีย์เพลง "
                "(ไฟเขียว) · ปรับเอง = เลือกคีย์และสเกลด้วยปุ่มด้านล่าง · "
                "กดปุ่มโน้ตด้านล่างตอนนี้ก็จะเปลี่ยนเป็นปรับเองทันที"),
             150, 24)) {
      mic.set_param(strip, tune_follows_song, follows ? 0 : 1);
      changed = true;
    }
  });

  // Both modes share these two parameters: the line of text and the lit chips read them whether
  // the song or the user chose the key.
  const std::size_t key = index_of(mic, MicParam::tune_key, 11);
  const std::size_t scale = index_of(mic, MicParam::tune_scale, 3);
  const std::string_view key_name = note_names_sharp[key];
  const std::string_view scale_name = tr(synth::tune_scales[scale].name());
  const bool song_has_key = app.playing.current && app.playing.current->key;
  // The mode is tested first, so the text about a missing key appears just while following a song
  // that has none, or no song at all.
  const std::string key_line = !follows ? trf("ปรับเอง: {} {}", key_name, scale_name)
                               : song_has_key
                                   ? trf("เพลงนี้: {} {}  (ตามเพลงอัตโนมัติ)", key_name, scale_name)
                                   : std::string(tr("ยังหาคีย์ของเพลงไม่ได้ (ยังไม่มีเพลง) — ดึงเข้าโน้ตที่ใกล้ที่สุด"));
  gui::label(ui, key_line, 12, colors.dim);

  const std::string_view key_tip =
      tr("เลือกคีย์ของเพลงที่ร้องเอง (โน้ตหลักของเพลง) · กดแล้วออโต้จูนจะเปลี่ยนเป็น \"ปรับเอง\"");
  // Twelve notes in two rows of six, C to F and F# to B.
  for (std::size_t first : {0u, 6u}) {
    ui.row([&](gui::Ui& row) {
      // Six chips and the five gaps between them fill the row: with 352 available and a spacing of
      // 8, (352 - 40) / 6 = 52 each.
      const float width = (row.available_width() - 5 * row.spacing().x) / 6;
      for (std::size_t note = first; note < first + 6; ++note) {
        if (chip(row, note == key, note_names_sharp[note], key_tip, width, 22)) {
          mic.set_param(strip, MicParam::tune_key, static_cast<float>(note));
          // Following goes off even when the chip already lit is clicked, which is how to hold on
          // to the key now shown.
          mic.set_param(strip, tune_follows_song, 0);
          changed = true;
        }
      }
    });
  }
  const std::string_view scale_tip =
      tr("โน้ตที่ยอมให้ดึงเข้า · ทุกโน้ต = ดึงเข้าโน้ตที่ใกล้ที่สุด (ใช้ได้ทุกเพลง) · เมเจอร์/ไมเนอร์ = "
         "เฉพาะโน้ตในคีย์นั้น (ตรงกว่า แต่ต้องเลือกคีย์ให้ถูก) · กดแล้วจะเปลี่ยนเป็น \"ปรับเอง\"");
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    for (std::size_t each = 0; each < synth::tune_scales.size(); ++each) {
      if (chip(row, each == scale, tr(synth::tune_scales[each].name()), scale_tip, 0, 22)) {
        mic.set_param(strip, MicParam::tune_scale, static_cast<float>(each));
        mic.set_param(strip, tune_follows_song, 0);
        changed = true;
      }
    }
  });

  float speed = mic.param(strip, tune_speed);
  if (slider_row(ui, "ความเร็วดึง",
                 "ซ้าย = ดึงทันที เสียงแบบหุ่นยนต์ (เหมือนเพลงแร็พ/ป๊อปยุคใหม่) · ขวา = ดึงช้าๆ เสียงเป็นธรรมชาติ", speed, 0, 1,
                 {slider_format_speed, SliderUnit::speed}, gui::Color::hex(0xE879F9))) {
    mic.set_param(strip, tune_speed, speed);
    changed = true;
  }
  changed |= param_slider(ui, mic, strip, tune_amount, "ความแรง",
                          "ดึงเข้าโน้ตมากแค่ไหน · 100% = ตรงโน้ตเป๊ะ · น้อยลง = ยังเหลือความเป็นธรรมชาติของเสียงเดิม");
  // Uses the state read at the top, so the display comes and goes one frame after the switch is
  // clicked.
  if (tune_on) pitch_display(ui, mic);
}

}  // namespace zov::player::ui::micwin
