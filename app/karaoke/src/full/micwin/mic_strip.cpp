/*
 * Draws the panel of one live input and writes what the user changes in it. strip_panel makes the
 * frame and strip_content fills it from top to bottom; each row reads its value afresh, writes a
 * change at once to the shared microphone parameters or to the settings, and reports it through a
 * bool. Those bools join into the result of strip_panel, which leaves storing to its caller. The
 * panel dereferences app.synth.live.mic without a test, so it has to exist before anything here is
 * drawn. reset_strip and apply_quick_preset write the parameters directly and report nothing, so
 * their callers must mark the change.
 */
#include "full/micwin/mic_strip.h"

#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/micwin/mic_controls.h"
#include "sound/audio_io.h"
#include "synth/output.h"
#include "ui/kit.h"
#include "zov_base/numeric.h"
#include "zov_synth/device/audio_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player::ui::micwin {
namespace {

using enum synth::MicParam;
using synth::MicParam;
using synth::voice_strip;

// The panel's column of 372 less the frame's padding of 10 on both sides.
constexpr float content_width = 352;
// Indexed by the strip's number, so another strip needs another colour here.
constexpr std::array<gui::Color, 2> strip_colors = {gui::Color::rgb(244, 114, 182),
                                                    gui::Color::rgb(253, 186, 116)};

// An initializer_list doesn't own its values: it points at an array that lives as long as the
// object it was written in. That holds for the table below, which lasts for the whole program, but
// not for a preset built inside a function and returned.
struct QuickPreset {
  std::string_view name;
  std::string_view tooltip;
  std::initializer_list<std::pair<MicParam, float>> values;
};

// Each preset lists just what differs from the base in apply_quick_preset. The first one names
// echo 0 because the base has 0.12, and it takes room 0.6 from the base by leaving it out. A
// parameter added here should be in the base too, or it would linger after a switch to another
// preset.
const std::array<QuickPreset, 4> quick_presets = {{
    {"ธรรมชาติ", "เสียงธรรมชาติ ไม่แต่งมาก", {{compressor, 0.2f}, {reverb, 0.08f}, {echo, 0}}},
    {"ห้องคาราโอเกะ",
     "เสียงแบบร้านคาราโอเกะ: ก้องพอดี มีเอคโค่เล็กน้อย",
     {{compressor, 0.35f},
      {reverb, 0.3f},
      {room, 0.55f},
      {echo, 0.15f},
      {echo_time, 0.28f},
      {echo_feedback, 0.3f},
      {high_db, 2},
      {low_mid_db, -1}}},
    {"ห้องโถงใหญ่",
     "ก้องยาวแบบร้องในห้องโถงหรือโบสถ์",
     {{compressor, 0.3f},
      {reverb, 0.5f},
      {room, 0.9f},
      {echo, 0.1f},
      {echo_time, 0.4f},
      {echo_feedback, 0.35f}}},
    {"เสียงใสชัด",
     "เสียงใสชัดเจน ฟังเนื้อร้องออก เหมาะกับเพลงเร็ว",
     {{compressor, 0.45f},
      {reverb, 0.2f},
      {doubler, 0.15f},
      {low_db, -3},
      {high_mid_db, 3},
      {high_db, 3},
      {echo, 0.05f}}},
}};

// Switches are stored as floats like every other parameter, so they are compared with the middle
// rather than with 1.
bool is_on(const synth::MicShared& mic, std::size_t strip, MicParam which) {
  return mic.param(strip, which) > 0.5f;
}

// How many inputs the list offers: 2 while the input is closed, otherwise the stream's count held
// between 2 and 32. A stream of 1 channel still offers 2, and one of 64 offers 32.
std::size_t input_count(const App& app) {
  const auto* stream = mic_stream(app.synth);
  const std::size_t open = stream ? std::max<std::size_t>(stream->channels, 2) : 2;
  return std::min<std::size_t>(open, 32);
}

// The strip's name, its on switch and, for the singing strip, the switch that lets it come on by
// itself.
bool header(gui::Ui& ui, App& app, std::size_t strip) {
  synth::MicShared& mic = *app.synth.live.mic;
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    const gui::Rect bar = row.allocate({5, 22}).rect;
    row.painter().fill(bar, 2, strip_colors[strip]);
    gui::label(row, tr(strip == voice_strip ? "ไมค์ร้อง" : "เครื่องดนตรีเสียบสาย"), 15, palette().text);
    // Laid out from the right, so the on switch, drawn first, stands at the far end and the
    // automatic one to its left.
    row.row({.from_right = true}, [&](gui::Ui& right) {
      const bool on = is_on(mic, strip, MicParam::on);
      const std::string_view tip = strip == voice_strip
                                       ? "เปิด/ปิดเสียงไมค์ร้อง (ไฟเขียว = ได้ยินทางลำโพง และอัดลงไฟล์ด้วย)"
                                       : "เปิด/ปิดเสียงเครื่องดนตรีที่เสียบสาย (ไฟเขียว = ได้ยินทางลำโพง และอัดลงไฟล์ด้วย)";
      if (switch_button(right, on, on ? tr("เปิด") : tr("ปิด", "off"), tip)) {
        changed = true;
        // Turning on needs an open input. If there is a stream it is used, otherwise open_mic is
        // tried, and when that fails the strip stays off. Turning the singing strip off by hand is
        // noted in mic_voice_manual, and turning it on by hand clears the note.
        if (on) {
          mic.set_param(strip, MicParam::on, 0);
          if (strip == voice_strip) app.audio.mic_voice_manual = true;
        } else if (mic_stream(app.synth) || open_mic(app)) {
          mic.set_param(strip, MicParam::on, 1);
          if (strip == voice_strip) app.audio.mic_voice_manual = false;
        }
      }
      // This leaves the inner lambda alone; the header still returns what was changed.
      if (strip != voice_strip) return;
      config::MicSettings& stored = app.settings.mic;
      const std::string_view auto_text = stored.auto_on ? "เปิดเองอัตโนมัติ: เปิด" : "เปิดเองอัตโนมัติ: ปิด";
      if (switch_button(right, stored.auto_on, auto_text,
                        "เปิด = ไม่ต้องกดเปิดไมค์ร้องเองทุกครั้ง: พอมีคนพูด/ร้องใส่ไมค์ (เสียงดังพอสมควรนานราว 1/3 "
                        "วินาที) แถบไมค์ร้องจะเปิดเอง และถ้าเสียบออดิโออินเตอร์เฟซทีหลัง โปรแกรมจะเปิดรับเสียงให้เอง · "
                        "กดปิดไมค์ร้องเองเมื่อไร ระบบจะไม่เปิดให้อีกจนกว่าจะเปิดโปรแกรมใหม่ · "
                        "ถ้าลำโพงดังจนเสียงเพลงเข้าไมค์ ไมค์อาจเปิดเองได้ ระวังเสียงหอน")) {
        changed = true;
        stored.auto_on = !stored.auto_on;
        // Asks for the input through a flag, unlike the on switch, which calls open_mic itself.
        // The note of a switch-off by hand is cleared in both directions, so the automatic mode
        // starts afresh.
        if (stored.auto_on) app.audio.mic_open = true;
        app.audio.mic_voice_manual = false;
      }
    });
  });
  return changed;
}

// Settings only: whether the strip sounds right now doesn't change.
bool start_switch(gui::Ui& ui, App& app, std::size_t strip) {
  config::MicSettings& stored = app.settings.mic;
  // The stored list may be shorter than the number of strips, and a missing entry counts as off.
  const bool on = strip < stored.start_on.size() && stored.start_on[strip];
  if (!switch_button(ui, on, on ? "เปิดพร้อมโปรแกรม: เปิด" : "เปิดพร้อมโปรแกรม: ปิด",
                     "เปิด = ทุกครั้งที่เปิดโปรแกรม ช่องนี้จะเปิดและเปิดรับเสียงจากการ์ดเสียงให้เองเลย "
                     "ไม่ต้องกดเปิดเองทุกครั้ง · ปิด = เริ่มโปรแกรมมาช่องนี้ปิดอยู่ (กันเสียงหอนตอนเริ่ม) · "
                     "ถ้าลำโพงดังจนเสียงเข้าไมค์ ระวังเสียงหอน")) {
    return false;
  }
  // The list must be grown before the write. Starting empty, a click on strip 1 makes room for
  // every strip, all off, and then sets entry 1.
  if (stored.start_on.size() < synth::mic_strip_count) stored.start_on.resize(synth::mic_strip_count, false);
  stored.start_on[strip] = !on;
  // A strip that starts on needs the input enabled as well. Switching off leaves that setting
  // alone, since the other strip may still rely on it.
  if (!on) stored.enabled = true;
  return true;
}

// Channels count from 0 in the parameter and from 1 on screen. A stored channel beyond those
// offered is still shown as the current one, with no entry lit, and stays until another is picked.
bool channel_row(gui::Ui& ui, App& app, std::size_t strip) {
  synth::MicShared& mic = *app.synth.live.mic;
  bool changed = false;
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ช่องอินพุต"), {.font = 12.5f, .color = palette().text, .width = 104});
    const auto current = saturate<std::size_t>(mic.param(strip, MicParam::channel));
    const std::string_view input = tr("อินพุต");
    // The choice is carried out of the list and applied after the combo box is done; picking the
    // current channel again changes nothing.
    std::optional<std::size_t> picked;
    (void)gui::combo_box(
        row, gui::Id("mic-chan").with(strip), fmt::format("{} {}", input, current + 1), {.width = 168},
        [&](gui::Ui& list) {
          for (std::size_t channel = 0; channel < input_count(app); ++channel) {
            if (gui::selectable(list, fmt::format("{} {}", input, channel + 1), channel == current)
                    .clicked()) {
              picked = channel;
            }
          }
        })
        .tooltip(tr("ช่องของการ์ดเสียงที่แถบนี้รับเสียง · ไมค์ในเครื่องมีช่องเดียว · "
                    "ออดิโออินเตอร์เฟซมีหลายช่อง ตามช่องที่เสียบสาย"));
    if (picked && *picked != current) {
      // The 63 is the same upper bound that reset_strip uses for a channel.
      mic.set_param(strip, MicParam::channel, static_cast<float>(std::min<std::size_t>(*picked, 63)));
      changed = true;
    }
  });
  return changed;
}

// The first three rows have units of their own, so the lambda takes each range from the
// parameter's spec; the compressor is a plain percentage and uses param_slider.
bool value_rows(gui::Ui& ui, synth::MicShared& mic, std::size_t strip) {
  bool changed = false;
  const auto row = [&](std::string_view label, std::string_view tooltip, MicParam which, SliderText text,
                       std::optional<gui::Color> accent) {
    const auto& spec = synth::mic_param_specs[static_cast<std::size_t>(which)];
    float value = mic.param(strip, which);
    if (!slider_row(ui, label, tooltip, value, spec.min, spec.max, text, accent)) return;
    mic.set_param(strip, which, value);
    changed = true;
  };
  row("ความดัง", "ความดังของแถบนี้ (ลากเพื่อปรับ)", gain_db, {slider_format_db, SliderUnit::plain}, {});
  row("ซ้าย / ขวา", "ตำแหน่งเสียงระหว่างลำโพงซ้ายและขวา · กลาง = 0", pan, {slider_format_pan, SliderUnit::pan},
      {});
  row("ตัดเสียงเบา", "ตัดเสียงรบกวนเบาๆ ตอนไม่ได้ร้อง (เสียงลม เสียงห้อง) · ลากไปทางขวาจะตัดมากขึ้น · ซ้ายสุด = ปิด", gate_db,
      {slider_format_gate, SliderUnit::plain}, gui::Color::hex(0x94A3B8));
  changed |= param_slider(ui, mic, strip, compressor, "คอมเพรสเซอร์",
                          "ทำให้เสียงดังเบาสม่ำเสมอ ไม่ดังโพล่งไม่เบาหาย · ใส่พอประมาณทำให้เสียงร้องแน่นขึ้น");
  return changed;
}

bool auto_level_switch(gui::Ui& ui, synth::MicShared& mic, std::size_t strip) {
  const bool on = is_on(mic, strip, auto_level);
  // These two read the same in every language.
  if (!switch_button(ui, on, on ? verbatim("ปรับความดังอัตโนมัติ: เปิด") : verbatim("ปรับความดังอัตโนมัติ: ปิด"),
                     "เปิดแล้วโปรแกรมรักษาความดังของเสียงให้พอดีเอง: ร้องเบาไปจะดึงขึ้น ร้องดังเกินจะลดลง "
                     "ไม่ต้องคอยปรับปุ่มความดัง เหมาะกับมือใหม่ · ช่วงที่ไม่ได้ร้องจะไม่ดึงเสียงรบกวนขึ้น · "
                     "ถ้ามีเสียงหอน ให้ปิดแล้วลดความดังลงเอง")) {
    return false;
  }
  mic.set_param(strip, auto_level, on ? 0 : 1);
  return true;
}

// Has no strip argument because the presets write to the singing strip, which is also the one
// panel that shows this row.
bool quick_preset_row(gui::Ui& ui, synth::MicShared& mic) {
  bool changed = false;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, tr("แต่งเสียงด่วน"), 12, palette().dim);
    for (std::size_t preset = 0; preset < quick_presets.size(); ++preset) {
      if (gui::button(row, tr(quick_presets[preset].name), {.tooltip = tr(quick_presets[preset].tooltip)})
              .clicked()) {
        apply_quick_preset(mic, preset);
        changed = true;
      }
    }
  });
  return changed;
}

// The bool comes in by reference because the section bodies return nothing and set it from inside
// their lambdas.
void strip_content(gui::Ui& ui, App& app, std::size_t strip, bool& changed) {
  synth::MicShared& mic = *app.synth.live.mic;
  changed |= header(ui, app, strip);
  paint_level(ui.painter(), ui.allocate({content_width, 10}).rect, mic.strip_meters[strip].load());
  ui.space(4);
  changed |= start_switch(ui, app, strip);
  ui.space(4);
  changed |= channel_row(ui, app, strip);
  changed |= value_rows(ui, mic, strip);
  ui.space(2);
  changed |= auto_level_switch(ui, mic, strip);
  if (strip == voice_strip) {
    ui.space(2);
    changed |= quick_preset_row(ui, mic);
  }
  // The dots and the lambdas below refer to locals of this function, so section has to be finished
  // with them when it returns.
  const gui::Color eq_dot = gui::Color::hex(0x60A5FA);
  const std::array fx_dots = {gui::Color::hex(0xA78BFA), gui::Color::hex(0x2DD4BF),
                              gui::Color::hex(0xFB923C)};
  const gui::Color tune_dot = gui::Color::hex(0xE879F9);
  // This section and the effects exist in both strips, so their ids carry the strip's number and
  // fold apart; the tuning section exists once and needs no number.
  section(ui, gui::Id("mic-eq").with(strip), "อีควอไลเซอร์ (ปรับโทนเสียง)", {&eq_dot, 1},
          [&](gui::Ui& body) { eq_section(body, changed, mic, strip); });
  section(ui, gui::Id("mic-fx").with(strip), "เอฟเฟกต์ (รีเวอร์บ / คอรัส / เอคโค่)", fx_dots,
          [&](gui::Ui& body) { effects_section(body, changed, mic, strip); });
  if (strip == voice_strip) {
    section(ui, "mic-tune", "ออโต้จูน (ปรับเสียงร้องให้ตรงคีย์)", {&tune_dot, 1},
            [&](gui::Ui& body) { tune_section(body, changed, mic, app); });
  }
  ui.space(4);
  if (gui::button(ui, trf("{}  คืนค่าเริ่มต้นของแถบนี้", icon::rotate_ccw),
                  {.tooltip = tr("ตั้งทุกค่าของแถบนี้กลับเป็นค่าเริ่มต้น (ไม่เปลี่ยนว่าเปิดหรือปิดอยู่)")})
          .clicked()) {
    // The rows above are already drawn with the old values and show the defaults from the next
    // frame.
    reset_strip(mic, strip);
    changed = true;
  }
}

}  // namespace

void reset_strip(synth::MicShared& mic, std::size_t strip) {
  // The three values must be read before the loop, which overwrites every parameter of the strip,
  // these included.
  const float kept_on = mic.param(strip, on);
  const float kept_channel = mic.param(strip, channel);
  const float kept_latency = mic.param(strip, latency);
  const auto defaults = synth::MicStripParams::defaults(strip);
  for (std::size_t which = 0; which < synth::mic_param_count; ++which) {
    mic.set_param(strip, static_cast<MicParam>(which), defaults.values[which]);
  }
  // Put back within their ranges, so a stray stored value doesn't survive a reset: a channel of 70
  // comes back as 63. The 2 is the last index of the window's three latency modes.
  mic.set_param(strip, on, bounded(kept_on, 0, 1));
  mic.set_param(strip, channel, bounded(kept_channel, 0, 63));
  mic.set_param(strip, latency, bounded(kept_latency, 0, 2));
}

void apply_quick_preset(synth::MicShared& mic, std::size_t preset) {
  // An unknown preset changes nothing, not even to the base.
  if (preset >= quick_presets.size()) return;
  constexpr std::pair<MicParam, float> base[] = {{gate_db, -80},   {low_db, 0},       {low_mid_db, 0},
                                                 {high_mid_db, 0}, {high_db, 0},      {compressor, 0.35f},
                                                 {reverb, 0.25f},  {room, 0.6f},      {doubler, 0},
                                                 {echo, 0.12f},    {echo_time, 0.3f}, {echo_feedback, 0.3f}};
  for (const auto& [which, value] : base) mic.set_param(voice_strip, which, value);
  for (const auto& [which, value] : quick_presets[preset].values) mic.set_param(voice_strip, which, value);
}

bool strip_panel(gui::Ui& ui, App& app, std::size_t strip) {
  bool changed = false;
  const Palette& colors = palette();
  ui.column({.width = 372}, [&](gui::Ui& column) {
    column.frame({.padding = 10, .fill = colors.raised, .stroke = {1, colors.line}, .radius = 8},
                 [&](gui::Ui& frame) {
                   frame.set_width(content_width);
                   strip_content(frame, app, strip, changed);
                 });
  });
  return changed;
}

}  // namespace zov::player::ui::micwin
