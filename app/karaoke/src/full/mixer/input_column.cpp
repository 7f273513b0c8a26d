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
  return std::isnan(db) ? -40 : bounded(db, -40, 18);
}

}  // namespace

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
  const float x0 = rect.min.x;
  const float x1 = rect.max.x;
  const float y0 = rect.min.y;
  const float y1 = rect.max.y;
  const float w = rect.width();
  const float cx = rect.center().x;

  painter.box(rect, 0, strip_fill(), {1, dark_ink()});
  painter.fill(box(x0, y0, x1, y0 + 5), vivid);

  const bool on = mic.param(strip, MicParam::on) > 0.5f;
  const float level = mic.strip_meters[strip].load(std::memory_order_relaxed);
  const float target = on && level > 0.00001f ? meter_fraction(level) : 0;
  const float glow = ui.ctx().animate(id.with("meter"), target, 0.1f);
  bool changed = false;

  const gui::Response power = toggle_pill(ui, box(x0 + 6, y0 + 6, x1 - 6, y0 + 24), id.with("on"),
                                          on ? tr("เปิด") : tr("ปิด", "off"), on,
                                          vocal ? tr("เปิด/ปิดเสียงไมค์ (ไฟเขียว = เปิด ได้ยินทางลำโพงและอัดลงไฟล์) · "
                                                     "ระวังเสียงหอนถ้าร้องใกล้ลำโพง ใช้หูฟังหรือลดความดัง")
                                                : tr("เปิด/ปิดเสียงเครื่องดนตรีที่เสียบสาย (ไฟเขียว = เปิด) · "
                                                     "เลือกช่องอินพุตของเครื่องดนตรีได้ที่ปุ่ม ตั้งค่า"));
  if (power.clicked()) {
    const bool may = on || app.synth.outputs.mic_on || open_mic(app);
    if (may) {
      mic.set_param(strip, MicParam::on, on ? 0.0f : 1.0f);
      if (vocal) app.audio.mic_voice_manual = on;
      changed = true;
    }
  }

  const float iw = w - 12;
  const float bw = iw < 90 ? (iw - 3) / 2 : 24;
  const float settings_right = vocal ? x1 - 6 - bw - 3 : x1 - 6;
  bool& mic_window = app.sound_windows.mic;
  if (toggle_pill(ui, box(x0 + 6, y0 + 28, settings_right, y0 + 44), id.with("settings"),
                  settings_caption(settings_right - (x0 + 6)), mic_window,
                  tr("ปรับละเอียด: เลือกการ์ดเสียง/ช่องอินพุต อีควอไลเซอร์ รีเวอร์บ คอรัส เอคโค่ ออโต้จูน"))
          .clicked()) {
    mic_window = !mic_window;
  }
  if (vocal) {
    const bool tune = mic.param(strip, MicParam::tune_on) > 0.5f;
    if (toggle_pill(ui, box(x1 - 6 - bw, y0 + 28, x1 - 6, y0 + 44), id.with("at"), "AT", tune,
                    tune ? tr("AT = ออโต้จูน · เปิดอยู่ (ไฟเขียว) ดึงเสียงร้องที่เพี้ยนเข้าโน้ตที่ถูก — กดเพื่อปิด · "
                              "ตั้งคีย์และความแรงที่ปุ่ม ตั้งค่า")
                         : tr("AT = ออโต้จูน · ปิดอยู่ — กดเพื่อเปิด ดึงเสียงร้องที่เพี้ยนเข้าโน้ตที่ถูก · "
                              "ตั้งคีย์และความแรงที่ปุ่ม ตั้งค่า"))
            .clicked()) {
      mic.set_param(strip, MicParam::tune_on, tune ? 0.0f : 1.0f);
      changed = true;
    }
  }

  const float z = bounded(0.34f * w, 16, 22);
  const float a = 0.62f * z;
  const float plate_y = y1 - 24 - a;
  const float plate_top = plate_y - a;
  const float fb = std::max(plate_top - 16, y0 + 90);
  const gui::Rect fader = box(x0 + 4, y0 + 50, x1 - 4, fb);
  float gain = mic.param(strip, MicParam::gain_db);
  const gui::Response knob = ui.interact(fader, id.with("fader"), gui::Sense::click_and_drag);
  std::optional<float> moved;
  if (knob.double_clicked()) {
    moved = 0;
  } else if (knob.held() && knob.pointer()) {
    moved = rounded_fader_db(bounded((fb - knob.pointer()->y) / (fb - (y0 + 50)), 0, 1));
  } else if (const float wheel = take_wheel(ui, knob); wheel != 0) {
    moved = bounded(gain + wheel / 40 * (ui.input().modifiers.shift ? 0.2f : 1.0f), -60, 12);
  }
  if (moved) {
    gain = stored_input_gain(*moved);
    mic.set_param(strip, MicParam::gain_db, gain);
    changed = true;
  }
  // The meter bars take the input's linear level; the eased value only lights the picture.
  paint_fader(painter, fader,
              {.position = fader_position(gain),
               .left = on ? level : 0,
               .right = on ? level : 0,
               .hot = knob.hovered() || knob.held(),
               .muted = !on});
  knob.tooltip(tr("ความดังของแถบนี้ · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น (0 dB)"));

  const float half = std::max(w - 24, 30.0f) / 2;
  const gui::Rect value = box(cx - half, plate_top - 14, cx + half, plate_top - 2);
  painter.box(value, 2, button_fill(), {1, dark_ink()});
  painter.text(value.center(), gui::Anchor::center, gain_text(gain), 9, on ? colors.text : colors.dim);

  const gui::Rect plate = gui::Rect::centered({cx, plate_y}, {2 * a, 2 * a});
  painter.fill(plate, gui::Color::black_alpha(95));
  painter.fill(plate, from_rgba(tint_code).faded(0.07f + 0.1f * glow));
  const float side = 0.92f * z;
  painter.image(icons[vocal ? "p_mic" : "p_guitar_rock"], gui::Rect::centered(plate.center(), {side, side}),
                gui::white.faded(on ? 1.0f : 0.4f));

  const gui::Rect name = box(x0 + 1, y1 - 21, x1 - 1, y1 - 1);
  painter.box(name, 0, vivid, {1, dark_ink()});
  // A slim column takes the name smaller rather than cut.
  const FittedName fitted = fit_name(painter, vocal ? tr("ไมค์ร้อง") : tr("เครื่องดนตรี"), w - 8);
  painter.clipped(name).text(name.center(), gui::Anchor::center, fitted.text, std::min(fitted.size, 11.0f),
                             text_on(vivid));
  ui.interact(box(x0, plate_top - 2, x1, y1), id.with("name"), gui::Sense::hover)
      .tooltip(vocal ? tr("ไมค์ร้อง · เสียงจากไมค์ที่เสียบกับการ์ดเสียง ใส่เอฟเฟกต์ได้ (รีเวอร์บ คอรัส เอคโค่ อีคิว ออโต้จูน)")
                     : tr("เครื่องดนตรีเสียบสาย · กีตาร์ เบส หรือคีย์บอร์ดที่เสียบช่องอินพุตของออดิโออินเตอร์เฟซ"));

  if (changed) store_mic_strips(app);
}

}  // namespace zov::player::ui::mixer
