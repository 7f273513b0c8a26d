// The strips of recorded audio: each stem of a song, the painted song's level, card and EQ, and the master
// of a studio song.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/mixer/mixer_ids.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_widgets.h"
#include "full/stemwin/stemwin_ids.h"
#include "mix/mix_memory.h"
#include "stems/stem_mix.h"
#include "stems/stems.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/stem_mixer.h"
#include "zov_base/numeric.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui::mixer {
namespace {

constexpr gui::Color value_blue = gui::Color::rgb(79, 195, 247);

gui::Rect box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y1}};
}

std::optional<std::size_t> stem_index(const App& app, std::size_t id) {
  const auto& roles = app.stems.roles;
  for (std::size_t k = 0; k < roles.size(); ++k) {
    if (roles[k] == id) return k;
  }
  return std::nullopt;
}

float song_gain(const App& app, std::size_t k) {
  return k < app.stems.gains.size() ? app.stems.gains[k] : 0;
}

// A stem drag: the fader law, then to the nearest 0.5 dB.
float stem_drag_db(float position) {
  const float db = rounded_fader_db(position);
  return db <= -60 ? -60 : std::round(db * 2) / 2;
}

void strip_panel(const gui::Painter& painter, gui::Rect rect) {
  painter.box(rect, 0, palette().light ? gui::Color::rgb(50, 54, 61) : strip_fill(),
              {1, palette().light ? gui::Color::rgb(18, 20, 23) : dark_ink()});
}

// The level of a stem or the painted song under its fader; nothing while it does not move.
std::optional<float> gain_fader(gui::Ui& ui, const gui::Response& fader, float gain, float reset, float low) {
  if (fader.double_clicked()) return reset;
  if (fader.held() && fader.pointer()) {
    const float t = bounded((fader.rect.max.y - fader.pointer()->y) / fader.rect.height(), 0, 1);
    return std::max(stem_drag_db(t), low);
  }
  if (const float wheel = take_wheel(ui, fader); wheel != 0) {
    const float step = wheel / 40 * (ui.input().modifiers.ctrl ? 0.2f : 1.0f);
    return bounded(gain + step, -60, 12);
  }
  return std::nullopt;
}

// The picture's tile, lit by the level.
void icon_tile(gui::Ui& ui, gui::Id id, gui::Rect tile, gui::Color tint, synth::Frame levels,
               const gui::Texture& icon, bool silenced) {
  const float loudest = std::max(levels.left, levels.right);
  const float target = loudest > 0.00001f ? std::min(meter_fraction(loudest), 1.0f) : 0;
  const float lit = ui.ctx().animate(id.with("tile"), target, 0.1f);
  const gui::Painter& painter = ui.painter();
  painter.fill(tile, gui::Color::black_alpha(95));
  painter.fill(tile, tint.faded(0.07f + 0.3f * lit));
  const float side = 0.96f * tile.width();
  painter.image(icon, gui::Rect::centered(tile.center(), {side, side}),
                gui::white.faded(silenced ? 0.4f : 1.0f));
}

}  // namespace

void absent_strip(gui::Ui& ui, const MixerStrip& row, gui::Rect rect, const InstrumentIcons& icons) {
  const gui::Painter& painter = ui.painter();
  const bool light = palette().light;
  painter.box(rect, 0, light ? gui::Color::black_alpha(4) : gui::Color::white_alpha(7),
              {1, light ? gui::Color::black_alpha(17) : gui::Color::white_alpha(26)});
  const float l = rect.min.x;
  const float r = rect.max.x;
  const float b = rect.max.y;
  painter.text({rect.center().x, rect.min.y + 0.42f * rect.height()}, gui::Anchor::center, tr("ไม่มีในเพลง"),
               10, palette().dim.faded(0.7f));
  if (row.icon) {
    const float s = bounded(0.42f * rect.width(), 20, 28);
    const gui::Rect square =
        gui::Rect::centered({rect.center().x, b - 18 - 0.62f * s}, {1.24f * s, 1.24f * s});
    painter.fill(square, gui::Color::black_alpha(60));
    painter.image(icons[*row.icon], gui::Rect::centered(square.center(), {0.92f * s, 0.92f * s}),
                  gui::white.faded(0.22f));
  }
  const gui::Rect name = box(l + 3, b - 17, r - 3, b - 3);
  painter.clipped(name).text(name.center(), gui::Anchor::center, row.name, 10, palette().dim);
  ui.interact(rect, ui.id("absent").with(row.name), gui::Sense::hover).tooltip(row.description);
}

void stem_strip(App& app, gui::Ui& ui, std::size_t id, const MixerStrip& row, gui::Rect rect,
                const InstrumentIcons& icons) {
  SynthControl& synth = app.synth;
  const auto found = stem_index(app, id);
  if (!found || *found >= synth.stems.levels.size()) {
    MixerStrip absent = row;
    absent.kind = MixerStripKind::group;
    absent.index = 0;
    absent.used = false;
    absent.description = fmt::format("{} · {}", row.description, tr("ไม่มีแทรกนี้ในเพลง"));
    absent_strip(ui, absent, rect, icons);
    return;
  }
  const std::size_t k = *found;
  const gui::Id base = ui.id("stem-strip").with(id);
  StemLevel level = synth.stems.levels[k];
  const StemStripParams before = k < stem_strip_count ? synth.stems.strips[k] : StemStripParams{};
  StemStripParams strip = before;

  bool any_solo = false;
  const std::size_t solo_reach = std::min(synth.stems.levels.size(), stem_strip_count);
  for (std::size_t j = 0; j < solo_reach; ++j) {
    if (j < app.stems.roles.size() && app.stems.roles[j] && synth.stems.strips[j].solo) any_solo = true;
  }
  const bool silenced = any_solo ? (!strip.solo || level.muted) : level.muted;

  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  strip_panel(painter, rect);
  const float l = rect.min.x;
  const float r = rect.max.x;
  const float t = rect.min.y;
  const float b = rect.max.y;
  const float w = rect.width();
  const float x0 = l + 4;
  const float x1 = r - 4;
  const gui::Color tint = from_rgba(row.tint);

  const gui::Rect name = box(x0, t, x1, t + 18);
  painter.fill(name, tint);
  painter.clipped(name.shrink({2, 0, 2, 0}))
      .text(name.center(), gui::Anchor::center, row.name, 11, text_on(tint));
  ui.interact(name, base.with("name"), gui::Sense::hover).tooltip(row.description);

  if (pill_button(ui, box(x0, t + 22, x1, t + 40), base.with("solo"), "Solo", strip.solo,
                  gui::Color::rgba(46, 213, 115, 92),
                  tr("โซโล่: ฟังเฉพาะแทรกนี้ (เปิดหลายแทรกพร้อมกันได้) · ไฟเขียว = เปิดอยู่"))) {
    strip.solo = !strip.solo;
  }
  {
    // The EQ opens this stem's window, or closes it when it shows this stem already.
    std::optional<std::size_t>& eq_open = kept::stem_eq_open.at(ui.ctx());
    const bool shaped = std::ranges::any_of(strip.eq.gains, [](float db) { return !(std::abs(db) < 0.05f); });
    const float h = (w - 11) / 2;
    if (pill_button(ui, box(x0, t + 80, x0 + h, t + 96), base.with("eq"), "EQ", eq_open == id || shaped,
                    on_tint, tr("ปรับเสียงทุ้ม กลาง แหลม ของแทรกนี้ด้วยกราฟ (ไฟเขียว = มีการปรับอยู่)"))) {
      eq_open = eq_open == id ? std::nullopt : std::optional(id);
    }
  }
  const gui::Rect gain_box = box(x0, t + 44, x1, t + 60);
  painter.box(gain_box, 2, button_fill(), {1, dark_ink()});

  // Pan.
  const gui::Rect pan_bar = box(x0, t + 64, x1, t + 76);
  const gui::Response pan = ui.interact(pan_bar, base.with("pan"), gui::Sense::click_and_drag);
  if (pan.double_clicked()) {
    strip.pan = 0;
  } else if (pan.held() && pan.pointer()) {
    const float along = (pan.pointer()->x - x0) / std::max(pan_bar.width(), 1.0f);
    const float p = bounded(2 * along - 1, -1, 1);
    strip.pan = std::abs(p) < 0.06f ? 0 : std::round(p / 0.05f) * 0.05f;
  }
  pan.tooltip(tr("แพน: ลากซ้าย-ขวาเพื่อวางเสียงซ้าย/ขวา · ดับเบิลคลิก = กลาง"));
  {
    const float mid = pan_bar.center().y;
    const gui::Rect track = box(x0, mid - 3, x1, mid + 3);
    painter.box(track, 1, button_fill(), {1, dark_ink()});
    const float cx = pan_bar.center().x;
    float to = cx + (pan_bar.width() / 2 - 5) * (std::isfinite(strip.pan) ? strip.pan : 0);
    float from = cx;
    if (std::abs(to - from) < 3) to = from + (to < from ? -3.0f : 3.0f);
    if (to < from) std::swap(from, to);
    painter.fill(box(from, track.min.y + 1, to, track.max.y - 1), value_blue);
    painter.vline(cx, track.min.y - 2, track.max.y + 2, {1, colors.dim});
  }

  // The effects window of this stem: a second click closes it.
  const float half = (w - 11) / 2;
  if (pill_button(ui, box(x0 + half + 3, t + 80, x0 + 2 * half + 3, t + 96), base.with("fx"), "FX",
                  strip.fx.on, on_tint,
                  tr("เอฟเฟกต์ของแทรกนี้ (คอมเพรสเซอร์ ช่องเอฟเฟกต์ 4 ช่อง เช่น เกต แอมป์ ดีเอสเซอร์ ดีเลย์ และรีเวิร์บ) "
                     "กดเพื่อเปิดหน้าต่างปรับ · ไฟเขียว = เปิดใช้อยู่"))) {
    const bool shown = kept::stem_fx_open.get(ui.ctx()) == id;
    kept::stem_fx_open.set(ui.ctx(), shown ? std::nullopt : std::optional(id));
  }

  // Fader and tile.
  const float fw = std::min(bounded(w - 18, 24, 52), 30 + std::max(0.0f, rect.height() - 250) / 4);
  const float tile_top = b - 44 - fw;
  const gui::Rect fader = box(x0, t + 102, x1, std::max(t + 160, tile_top - 6));
  const gui::Response knob = ui.interact(fader, base.with("fader"), gui::Sense::click_and_drag);
  bool level_changed = false;
  if (const auto moved = gain_fader(ui, knob, level.gain_db, song_gain(app, k), -60)) {
    level.gain_db = *moved;
    level_changed = true;
  }
  const synth::Frame meters =
      silenced ? synth::Frame{} : synth.live.stem_peaks[std::min(k, stem_strip_count - 1)].load();
  fader_meter(painter, fader,
              {.position = fader_position(level.gain_db),
               .left = meters.left,
               .right = meters.right,
               .hot = knob.hovered() || knob.held(),
               .muted = silenced});
  knob.tooltip(tr("ลากเพื่อปรับความดังของแทรกนี้ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น"));
  painter.text(gain_box.center(), gui::Anchor::center, gain_text(level.gain_db), 11,
               silenced ? colors.dim : value_blue);

  const gui::Rect tile = gui::Rect::centered({rect.center().x, b - 44 - fw / 2}, {fw, fw});
  icon_tile(ui, base, tile, tint, meters, row.icon ? icons[*row.icon] : icons[""], silenced);

  if (pill_button(ui, box(x0, b - 38, x1, b - 18), base.with("mute"), "Mute", level.muted, colors.danger,
                  tr("ปิดเสียงแทรกนี้ (ไฟแดง = ปิดอยู่)"))) {
    level.muted = !level.muted;
    level_changed = true;
  }
  painter.text({rect.center().x, b - 9}, gui::Anchor::center, row.number, 11, colors.dim);

  if (level_changed && k < synth.stems.levels.size()) set_stem_level(synth, k, level);
  if (!(strip == before) && k < stem_strip_count) set_stem_fx(synth, k, strip);
}

void mp3_strip(App& app, gui::Ui& ui, gui::Rect rect) {
  Stems& stems = app.stems;
  if (!stems.guide_vocal) return;
  const gui::Painter& painter = ui.painter();
  strip_panel(painter, rect);
  const float l = rect.min.x;
  const float r = rect.max.x;
  const float t = rect.min.y;
  const float b = rect.max.y;
  const gui::Color strong = boosted(palette().accent);
  painter.fill(box(l, t, r, t + 5), strong);

  float gain = stems.painted_prefs.volume_db;
  const gui::Response knob =
      ui.interact(box(l + 4, t + 14, r - 4, b - 44), ui.id("mp3-fader"), gui::Sense::click_and_drag);
  const auto moved = gain_fader(ui, knob, gain, 0, -60);
  if (moved) gain = *moved;
  const synth::Frame master = app.synth.live.main_peak.load();
  paint_fader(painter, knob.rect,
              {.position = fader_position(gain),
               .left = master.left,
               .right = master.right,
               .hot = knob.hovered() || knob.held()});
  knob.tooltip(
      tr("ความดังของเพลง MP3 · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น (0 dB) · "
         "ใช้กับทุกเพลง MP3 ยกเว้นเพลงที่ล็อคมิกซ์ไว้"));
  const float half = std::max(rect.width() - 16, 30.0f) / 2;
  const gui::Rect value = box(rect.center().x - half, b - 41, rect.center().x + half, b - 27);
  painter.box(value, 2, button_fill(), {1, dark_ink()});
  painter.text(value.center(), gui::Anchor::center, gain_text(gain), 9, palette().text);
  const gui::Rect name = box(l + 1, b - 21, r - 1, b - 1);
  painter.fill(name, strong);
  painter.clipped(name.shrink(3))
      .text(name.center(), gui::Anchor::center, tr("MP3 คาราโอเกะ"), 11, text_on(strong));

  if (moved && *moved != stems.painted_prefs.volume_db) {
    stems.painted_prefs.volume_db = gain;
    if (!is_mix_locked(app)) app.settings.zovm_prefs = stems.painted_prefs;
    apply_guide_vocal(app);
  }
}

void master_strip(App& app, gui::Ui& ui, const MixerStrip& row, gui::Rect rect,
                  const InstrumentIcons& icons) {
  SynthControl& synth = app.synth;
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  strip_panel(painter, rect);
  const float l = rect.min.x;
  const float r = rect.max.x;
  const float t = rect.min.y;
  const float b = rect.max.y;
  const float x0 = l + 4;
  const float x1 = r - 4;
  const gui::Color strong = boosted(palette().accent);
  const gui::Rect name = box(x0, t, x1, t + 18);
  painter.fill(name, strong);
  painter.text(name.center(), gui::Anchor::center, "Master", 11, text_on(strong));

  float v = bounded(synth.mixer.volume, 0, 1);
  const float fw = std::min(bounded(rect.width() - 18, 24, 52), 30 + std::max(0.0f, rect.height() - 250) / 4);
  const float tile_top = b - 44 - fw;
  const gui::Rect fader = box(x0, t + 102, x1, std::max(t + 160, tile_top - 6));
  const gui::Response knob = ui.interact(fader, ui.id("master-fader"), gui::Sense::click_and_drag);
  std::optional<float> moved;
  if (knob.double_clicked()) {
    moved = unity_volume;
  } else if (knob.held() && knob.pointer()) {
    moved = bounded((fader.max.y - knob.pointer()->y) / fader.height(), 0, 1);
  } else if (const float wheel = take_wheel(ui, knob); wheel != 0) {
    moved = bounded(v + wheel / 40 * 0.02f * (ui.input().modifiers.ctrl ? 0.2f : 1.0f), 0, 1);
  }
  if (moved) {
    v = *moved;
    set_master_volume(synth, v);
  }
  const gui::Rect value = box(x0, t + 44, x1, t + 60);
  painter.box(value, 2, button_fill(), {1, dark_ink()});
  const float db = volume_db(v);
  painter.text(value.center(), gui::Anchor::center, v <= muted_volume ? "-\u221E" : gain_text(db), 11,
               value_blue);
  const synth::Frame meters = synth.live.main_peak.load();
  fader_meter(
      painter, fader,
      {.position = v, .left = meters.left, .right = meters.right, .hot = knob.hovered() || knob.held()});
  knob.tooltip(tr("ระดับเสียงรวมของทุกแทรก · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น"));
  const gui::Rect tile = gui::Rect::centered({rect.center().x, b - 44 - fw / 2}, {fw, fw});
  icon_tile(ui, ui.id("master-strip"), tile, strong, meters, row.icon ? icons[*row.icon] : icons[""], false);
  painter.text({rect.center().x, b - 9}, gui::Anchor::center, tr("รวม"), 11, colors.dim);
}

void painted_song_controls(App& app, gui::Ui& ui, gui::Rect rect) {
  Stems& stems = app.stems;
  if (!stems.guide_vocal) return;
  const gui::Painter& painter = ui.painter();
  painter.box(rect, 2, palette().raised, {1, palette().line});
  const gui::Rect inner = rect.shrink({5, 8, 5, 8});
  float y = inner.min.y;
  config::Prefs copy = stems.painted_prefs;
  bool flip = false;
  // The card is a strip wide: a caption that a row cannot hold takes the button's second row.
  const auto toggle = [&](gui::Rect area, std::string_view text, bool on, std::string_view tooltip) {
    bool clicked = false;
    ui.place(area, [&](gui::Ui& cell) {
      clicked = gui::button(cell, "",
                            {.font = 11.5f,
                             .color = on ? on_text() : palette().text,
                             .fill = on ? on_tint : palette().raised,
                             .stroke = gui::Stroke{1.5f, on ? on_green : palette().line},
                             .min_size = area.size(),
                             .max_width = area.width(),
                             .tooltip = tooltip})
                    .clicked();
    });
    const gui::TextLayout caption = painter.layout(
        text, 11.5f, {.max_width = area.width() - 8, .max_rows = 2, .align = gui::Align::center});
    painter.text(area.center(), gui::Anchor::center, caption, on ? on_text() : palette().text);
    return clicked;
  };
  if (stems.painted_layout != song::ChannelLayout::stereo) {
    const bool on = *stems.guide_vocal;
    flip = toggle(box(inner.min.x, y, inner.max.x, y + 38), on ? tr("ร้องต้นฉบับ: เปิด") : tr("ร้องต้นฉบับ: ปิด"), on,
                  tr("เปิด/ปิดเสียงร้องของนักร้องต้นฉบับ · ปิด = ได้เสียงดนตรีล้วนให้ลูกค้าร้องเอง · เปิด = "
                     "ฟังต้นฉบับร้องนำ ใช้ตอนซ้อมหรือฟังเพลงก่อนร้อง"));
    y += 44;
  }
  if (toggle(box(inner.min.x, y, inner.max.x, y + 38), tr("ล้างค่าอีคิว"), false,
             tr("ตั้งทุกจุดกลับเป็น 0 และความถี่เดิม (เสียงตามที่อัดมา)"))) {
    copy.eq = synth::EqCurve{};
  }
  if (!stem_rate_matches(app.synth)) {
    ui.place(box(inner.min.x, y + 44, inner.max.x, inner.max.y), [&](gui::Ui& note) {
      gui::label(note, stems.error ? tr("เปิดไฟล์เสียงของเพลงนี้ไม่ได้") : tr("กำลังเตรียมเสียงเพลง…"),
                 {.font = 10.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
    });
  }
  if (flip) {
    stems.guide_vocal = !*stems.guide_vocal;
    apply_guide_vocal(app);
  }
  if (!(copy == stems.painted_prefs)) {
    stems.painted_prefs = copy;
    if (!is_mix_locked(app)) app.settings.zovm_prefs = copy;
    apply_guide_vocal(app);
  }
}

void painted_song_eq(App& app, gui::Ui& ui, gui::Rect rect) {
  Stems& stems = app.stems;
  if (!stems.guide_vocal) return;
  const gui::Painter& painter = ui.painter();
  painter.box(rect, 2, palette().raised, {1, palette().line});
  config::Prefs copy = stems.painted_prefs;
  std::array<gui::GraphDot, synth::EqCurve::band_count> dots;
  for (std::size_t n = 0; n < dots.size(); ++n) {
    dots[n] = {.hz = copy.eq.freqs[n],
               .db = copy.eq.gains[n],
               .lowest_hz = n == 0   ? 30.0
                            : n == 7 ? 1000.0
                                     : 40.0,
               .highest_hz = n == 0   ? 800.0
                             : n == 7 ? 18000.0
                                      : 16000.0};
  }
  static constexpr std::array<double, 5> hz_lines = {100, 300, 1000, 3000, 10000};
  static constexpr std::array<double, 3> db_lines = {-6, 0, 6};
  const synth::EqCurve shown = copy.eq;
  ui.place(rect.shrink(6), [&](gui::Ui& cell) {
    gui::label(cell, tr("อีคิวของเพลง"), 11, palette().dim);
    gui::eq_graph(cell, dots,
                  {.size = {cell.available_width(), std::max(cell.available_height() - 8, 60.0f)},
                   .min_width = 60,
                   .range_db = 12,
                   .hz_lines = hz_lines,
                   .db_lines = db_lines,
                   .response = [&](double hz) { return shown.response_db(48000, static_cast<float>(hz)); },
                   .name = ui.id("painted-eq")});
  });
  for (std::size_t n = 0; n < dots.size(); ++n) {
    copy.eq.freqs[n] = static_cast<float>(dots[n].hz);
    copy.eq.gains[n] = static_cast<float>(dots[n].db);
  }
  if (!(copy == stems.painted_prefs)) {
    stems.painted_prefs = copy;
    if (!is_mix_locked(app)) app.settings.zovm_prefs = copy;
    apply_guide_vocal(app);
  }
}

}  // namespace zov::player::ui::mixer
