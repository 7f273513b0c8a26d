// The mixer's live inputs: the singing microphone and the instrument plugged into the interface.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_column.h"
#include "full/mixer/strip_widgets.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/levels.h"
#include "synth/output.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player::ui::mixer {
namespace {

using synth::MicParam;

gui::Rect box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

// Held by the fader between -40 and 18 dB; one that is not a number stores -40.
float stored_input_gain(float db) {
  // NaN is tested first because every ordered comparison with it is false, so a clamp alone could
  // not be relied on to give a number in range.
  return std::isnan(db) ? -40 : bounded(db, -40, 18);
}

// Where the parts of an input column lie.
struct InputLayout {
  gui::Rect band, power, settings, tune, fader, value, plate, name, name_area;
  float picture_side = 0;
};

// Lays the column out from both ends: the band, switches and fader hang from the top edge, while
// the name, the picture's plate and the value box stand on the bottom edge. The fader takes what
// is left between them.
InputLayout input_layout(gui::Rect rect, bool vocal) {
  const float x0 = rect.min.x;
  const float x1 = rect.max.x;
  const float y0 = rect.min.y;
  const float y1 = rect.max.y;
  const float w = rect.width();
  const float cx = rect.center().x;
  InputLayout at;
  at.band = box(x0, y0, x1, y0 + 5);
  at.power = box(x0 + 6, y0 + 6, x1 - 6, y0 + 24);
  const float iw = w - 12;
  // In a column 64 wide, iw is 52 and bw 24.5, so the two pills share the row evenly with 3 points
  // between them. From a width of 102 the tuner's pill stays 24 wide and the settings pill takes
  // the rest.
  const float bw = iw < 90 ? (iw - 3) / 2 : 24;
  at.settings = box(x0 + 6, y0 + 28, vocal ? x1 - 6 - bw - 3 : x1 - 6, y0 + 44);
  // Set for the instrument as well, where the settings pill covers the same place; input_buttons
  // returns before it would use it.
  at.tune = box(x1 - 6 - bw, y0 + 28, x1 - 6, y0 + 44);
  const float z = bounded(0.34f * w, 16, 22);
  const float a = 0.62f * z;
  // The plate's lower edge comes out at y1 - 24, 3 points above the name band. At a width of 64, z
  // is 21.76 and a about 13.5, which gives a plate about 27 points square.
  const float plate_y = y1 - 24 - a;
  const float plate_top = plate_y - a;
  // Ends 2 points above the value box. In a low column the other bound wins, so the fader keeps at
  // least 40 points of height.
  at.fader = box(x0 + 4, y0 + 50, x1 - 4, std::max(plate_top - 16, y0 + 90));
  const float half = std::max(w - 24, 30.0f) / 2;
  at.value = box(cx - half, plate_top - 14, cx + half, plate_top - 2);
  at.plate = gui::Rect::centered({cx, plate_y}, {2 * a, 2 * a});
  at.picture_side = 0.92f * z;
  at.name = box(x0 + 1, y1 - 21, x1 - 1, y1 - 1);
  at.name_area = box(x0, plate_top - 2, x1, y1);
  return at;
}

// The power switch, the settings pill and, on the microphone, the tuner's switch; true when a switch moved.
bool input_buttons(App& app, gui::Ui& ui, std::size_t strip, bool vocal, const InputLayout& at, gui::Id id) {
  synth::MicShared& mic = *app.synth.live.mic;
  const bool on = mic.param(strip, MicParam::on) > 0.5f;
  bool changed = false;
  const gui::Response power = toggle_pill(ui, at.power, id.with("on"), on ? tr("เปิด") : tr("ปิด", "off"), on,
                                          vocal ? tr("เปิด/ปิดเสียงไมค์ (ไฟเขียว = เปิด ได้ยินทางลำโพงและอัดลงไฟล์) · "
                                                     "ระวังเสียงหอนถ้าร้องใกล้ลำโพง ใช้หูฟังหรือลดความดัง")
                                                : tr("เปิด/ปิดเสียงเครื่องดนตรีที่เสียบสาย (ไฟเขียว = เปิด) · "
                                                     "เลือกช่องอินพุตของเครื่องดนตรีได้ที่ปุ่ม ตั้งค่า"));
  // Switching off needs nothing else. Switching on goes through only when the input is already
  // open or open_mic opens it now; if that returns false, the strip stays off and nothing is
  // stored.
  if (power.clicked() && (on || app.synth.outputs.mic_on || open_mic(app))) {
    mic.set_param(strip, MicParam::on, on ? 0.0f : 1.0f);
    // `on` is still the state before the click, so switching the voice off stores true here and
    // switching it on stores false.
    if (vocal) app.audio.mic_voice_manual = on;
    changed = true;
  }
  bool& mic_window = app.sound_windows.mic;
  if (toggle_pill(ui, at.settings, id.with("settings"), settings_caption(at.settings.width()), mic_window,
                  tr("ปรับละเอียด: เลือกการ์ดเสียง/ช่องอินพุต อีควอไลเซอร์ รีเวอร์บ คอรัส เอคโค่ ออโต้จูน"))
          .clicked()) {
    // Only the window's flag moves here, not a strip parameter, so `changed` stays as it was and
    // this click causes no store.
    mic_window = !mic_window;
  }
  if (!vocal) return changed;
  const bool tune = mic.param(strip, MicParam::tune_on) > 0.5f;
  if (toggle_pill(ui, at.tune, id.with("at"), "AT", tune,
                  tune ? tr("AT = ออโต้จูน · เปิดอยู่ (ไฟเขียว) ดึงเสียงร้องที่เพี้ยนเข้าโน้ตที่ถูก — กดเพื่อปิด · "
                            "ตั้งคีย์และความแรงที่ปุ่ม ตั้งค่า")
                       : tr("AT = ออโต้จูน · ปิดอยู่ — กดเพื่อเปิด ดึงเสียงร้องที่เพี้ยนเข้าโน้ตที่ถูก · "
                            "ตั้งคีย์และความแรงที่ปุ่ม ตั้งค่า"))
          .clicked()) {
    mic.set_param(strip, MicParam::tune_on, tune ? 0.0f : 1.0f);
    changed = true;
  }
  return changed;
}

}  // namespace

// Draws one input and handles its controls in the same pass. Edits go straight to the shared
// parameters, and `changed` gathers them so that the strips are stored once at the end. A column
// above 1 draws nothing.
void input_column(App& app, gui::Ui& ui, std::size_t column, gui::Rect rect, const InstrumentIcons& icons) {
  if (column > 1) return;
  synth::MicShared& mic = *app.synth.live.mic;
  const std::size_t strip = column == 0 ? synth::voice_strip : synth::instrument_strip;
  const bool vocal = column == 0;
  const gui::Id id = ui.id("mic-column").with(column);
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const Rgba tint_code = vocal ? 0xF472B6FF : 0xFDBA74FF;
  const gui::Color vivid = boosted(tint_code);
  const InputLayout at = input_layout(rect, vocal);

  painter.box(rect, 0, strip_fill(), {1, dark_ink()});
  painter.fill(at.band, vivid);
  bool changed = input_buttons(app, ui, strip, vocal, at, id);

  // Read after the buttons have run, so that a click on the power switch already shows in this
  // frame's fader, value and picture.
  const bool on = mic.param(strip, MicParam::on) > 0.5f;
  // Relaxed order is enough, as the level is a lone number for display and no other data is read
  // on the strength of it.
  const float level = mic.strip_meters[strip].load(std::memory_order_relaxed);
  // The input's meter, from -48 to +6 dB, glides to each new level over a tenth of a second: its bars and
  // the picture's light both show it.
  const float meter =
      ui.ctx().animate(id.with("meter"), on && level > 0.00001f ? meter_fraction(level) : 0, 0.1f);

  float gain = mic.param(strip, MicParam::gain_db);
  const gui::Id fader_id = id.with("fader");
  const gui::Response fader = level_fader(ui, at.fader, fader_id, gain, {.wheel_fine_modifier = gui::shift});
  if (fader.changed()) {
    // The bounded gain replaces the local one too, so the cap and the value text below show what
    // was stored and not the raw input.
    gain = stored_input_gain(gain);
    mic.set_param(strip, MicParam::gain_db, gain);
    changed = true;
  }
  if (!gui::is_typing_value(ui, fader_id)) {
    paint_fader(painter, at.fader,
                {.position = fader_position(gain),
                 .left = meter,
                 .right = meter,
                 .hot = fader.hovered() || fader.held(),
                 .muted = !on,
                 .lit_fractions = true});
  }
  fader.tooltip(tr("ความดังของแถบนี้ · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น (0 dB)"));

  painter.box(at.value, 2, button_fill(), {1, dark_ink()});
  painter.text(at.value.center(), gui::Anchor::center, gain_text(gain), 9, on ? colors.text : colors.dim);
  painter.fill(at.plate, gui::Color::black_alpha(95));
  // The tint's strength follows the meter: 0.07 in silence or when the strip is off, 0.12 at half
  // scale.
  painter.fill(at.plate, from_rgba(tint_code).faded(0.07f + 0.1f * meter));
  painter.image(icons[vocal ? "p_mic" : "p_guitar_rock"],
                gui::Rect::centered(at.plate.center(), {at.picture_side, at.picture_side}),
                gui::white.faded(on ? 1.0f : 0.4f));

  painter.box(at.name, 0, vivid, {1, dark_ink()});
  const std::string_view name = vocal ? tr("ไมค์ร้อง") : tr("เครื่องดนตรี");
  const FittedName fitted = name_band(ui, at.name, name, 11, text_on(vivid));
  ui.interact(at.name_area, id.with("name"), gui::Sense::hover)
      .tooltip(name_tooltip(
          name, fitted,
          vocal ? tr("ไมค์ร้อง · เสียงจากไมค์ที่เสียบกับการ์ดเสียง ใส่เอฟเฟกต์ได้ (รีเวอร์บ คอรัส เอคโค่ อีคิว ออโต้จูน)")
                : tr("เครื่องดนตรีเสียบสาย · กีตาร์ เบส หรือคีย์บอร์ดที่เสียบช่องอินพุตของออดิโออินเตอร์เฟซ")));

  // Reached with `changed` set by a switch or by the fader; frames without an edit store nothing.
  if (changed) store_mic_strips(app);
}

}  // namespace zov::player::ui::mixer
