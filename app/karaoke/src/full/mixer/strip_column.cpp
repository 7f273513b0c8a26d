#include "full/mixer/strip_column.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/app.h"
#include "full/mixer/strip_widgets.h"
#include "mix/mixer_window.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/readings.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui::mixer {
namespace {

constexpr gui::Color solo_green = gui::Color::hex(0x2ED573);
constexpr float unity_place = 25.0f / 36;

struct ShortWord {
  std::string_view word;
  std::string_view short_form;
};

constexpr std::array<ShortWord, 14> short_words = {{
    {"Acoustic", "Ac."},
    {"Electric", "El."},
    {"Overdriven", "OD"},
    {"Distortion", "Dist."},
    {"Fingered", "Fing."},
    {"Ensemble", "Ens."},
    {"Guitar", "Gtr"},
    {"Strings", "Str"},
    {"Synth", "Syn"},
    {"Muted", "Mute"},
    {"Orchestral", "Orch."},
    {"Instrument", "Inst."},
    {"Harmonics", "Harm."},
    {"Pizzicato", "Pizz."},
}};

void drop_last_character(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) return;
  }
}

StripKind strip_kind(MixerStripKind kind) {
  return kind == MixerStripKind::drum_piece ? StripKind::piece : StripKind::channel;
}

std::size_t group_index(const MixerStrip& strip) {
  return std::min<std::size_t>(strip.index, mixer_group_count - 1);
}

std::string fx_tooltip(bool on, bool bus) {
  const std::string_view text =
      bus ? (on ? tr("FX = เอฟเฟกต์ของบัสนี้ · เปิดอยู่ (ไฟเขียว) — กดเพื่อปิดทั้งหมดชั่วคราวเทียบเสียง ค่าที่ตั้งไว้ไม่หาย · "
                     "ตั้งค่าเอฟเฟกต์ที่ปุ่ม")
                : tr("FX = เอฟเฟกต์ของบัสนี้ · ปิดอยู่ — กดเพื่อเปิดกลับ ค่าที่ตั้งไว้ไม่หาย · ตั้งค่าเอฟเฟกต์ที่ปุ่ม"))
          : (on ? tr("FX = เอฟเฟกต์ของช่องนี้ · เปิดอยู่ (ไฟเขียว) — กดเพื่อปิดทั้งหมดชั่วคราวเทียบเสียง ค่าที่ตั้งไว้ไม่หาย · "
                     "ตั้งค่าเอฟเฟกต์ที่ปุ่ม")
                : tr("FX = เอฟเฟกต์ของช่องนี้ · ปิดอยู่ (ฟังเสียงเดิมก่อนใส่เอฟเฟกต์) — กดเพื่อเปิดกลับ ค่าที่ตั้งไว้ไม่หาย · "
                     "ตั้งค่าเอฟเฟกต์ที่ปุ่ม"));
  return fmt::format("{} \"{}\"", text, tr("ตั้งค่า"));
}

float activity(synth::Frame peaks, bool muted) {
  if (muted) return 0;
  return meter_fraction(std::max(peaks.left, peaks.right) > 0.00001f ? std::max(peaks.left, peaks.right) : 0);
}

// The clip lights of the master's two meters; each stays red for two seconds after a clipping peak.
void master_meters(gui::Ui& ui, gui::Id id, gui::Rect fader, synth::Frame peaks) {
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const float cx = fader.min.x + 12;
  for (const int mark : {12, 6, 0, -6, -12, -24, -40}) {
    const float y = fader.max.y - fader_position(static_cast<float>(mark)) * fader.height();
    if (y < fader.min.y - 1 || y > fader.max.y - 3) continue;
    painter.hline(cx + 8, cx + 12, y, {1, colors.dim});
    painter.text({cx + 14, y}, gui::Anchor::left_center,
                 mark > 0 ? fmt::format("+{}", mark) : fmt::format("{}", mark), 7, colors.dim);
  }
  const double now = ui.time();
  for (int side = 0; side < 2; ++side) {
    const float level = side == 0 ? peaks.left : peaks.right;
    const float x0 = fader.max.x - 52 + 28.0f * side;
    const gui::Rect clip = {{x0, fader.min.y + 2}, {x0 + 16, fader.min.y + 10}};
    const gui::Id clip_id = id.with("clip").with(side);
    double& last = ui.memory().at<double>(clip_id);
    if (last == 0) last = -10;
    if (level >= 0.999f) last = now;
    const bool red = now - last < 2.0;
    if (red) ui.ctx().request_repaint(0.2);
    painter.box(clip, 2, red ? gui::Color::hex(0xFF4545) : gui::Color::premultiplied(0x2E, 0x0C, 0x0C, 0x2E),
                {1, colors.line});
    const gui::Rect bar = {{x0, fader.min.y + 16}, {x0 + 16, fader.max.y - 22}};
    const float place =
        level > 0.000001f && 20 * std::log10(level) > -60 ? fader_position(20 * std::log10(level)) : 0;
    paint_meter_bar(painter, bar, place, colors.ink);
    painter.outline(bar, 0, {1, colors.line});
    const gui::Rect label = {{x0, bar.max.y + 5}, {x0 + 16, fader.max.y - 1}};
    const bool lit = place > 0;
    painter.box(label, 2, lit ? on_tint : colors.ink, {1, lit ? on_green : colors.line});
    painter.text(label.center(), gui::Anchor::center, side == 0 ? "L" : "R", 11,
                 lit ? on_text() : colors.dim);
  }
}

}  // namespace

FittedName fit_name(const gui::Painter& painter, std::string_view name, float width) {
  std::string text{trim(name)};
  const auto fits = [&](const std::string& candidate, float size) {
    return painter.measure(candidate, size).x <= width;
  };
  if (fits(text, 12)) return {text, 12};
  for (const ShortWord& word : short_words) text = replace_all(text, word.word, word.short_form);
  for (const float size : {12.0f, 11.0f, 10.0f, 9.5f}) {
    if (fits(text, size)) return {text, size};
  }
  std::string cut = text;
  while (!cut.empty()) {
    drop_last_character(cut);
    if (cut.empty()) break;
    std::string candidate = cut + "…";
    if (fits(candidate, 9.5f)) return {std::move(candidate), 9.5f};
  }
  return {text, 9.5f};
}

void strip_column(App& app, gui::Ui& ui, const MixerStrip& strip, gui::Rect rect,
                  const InstrumentIcons& icons) {
  SynthControl& synth = app.synth;
  Mixer& mixer = synth.mixer;
  const Palette& colors = palette();
  const gui::Painter& painter = ui.painter();
  const gui::Id id = ui.id("strip").with(static_cast<int>(strip.kind)).with(strip.index);
  const float width = rect.width();
  const float top = rect.min.y;
  const float bottom = rect.max.y;
  const float cx = rect.center().x;
  const bool channel_like = strip.kind == MixerStripKind::channel || strip.kind == MixerStripKind::drum_piece;
  const bool is_group = strip.kind == MixerStripKind::group;
  const bool is_master = strip.kind == MixerStripKind::master;
  const std::size_t group = group_index(strip);

  painter.box(rect, 0, strip_fill(), {1, dark_ink()});
  const gui::Color tint = boosted(strip.tint);
  painter.fill({{rect.min.x, top}, {rect.max.x, top + 5}}, tint);

  // Meters and the muted look.
  synth::Frame peaks;
  bool muted = false;
  if (channel_like) {
    peaks = strip_peaks(synth, strip_kind(strip.kind), strip.index);
    const synth::StripParams* params = find_strip(synth, strip_kind(strip.kind), strip.index);
    muted = params && (params->mute || (strip.kind == MixerStripKind::channel &&
                                        strip.index == melody_channel && mixer.melody_off));
  } else if (is_group) {
    peaks = synth.live.group_peaks[group].load();
    muted = mixer.groups[group].mute;
  } else {
    peaks = synth.live.main_peak.load();
  }
  const float glow = ui.ctx().animate(id.with("activity"), activity(peaks, muted), 0.1f);

  // Top controls.
  const float left = rect.min.x;
  const float right = rect.max.x;
  // The settings pill, then the FX pill, which takes 24 points unless the strip is narrow.
  const float fx_width = width - 12 < 90 ? (width - 15) / 2 : 24;
  const gui::Rect settings_pill = {{left + 6, top + 28}, {right - 9 - fx_width, top + 44}};
  const gui::Rect fx_pill = {{right - 6 - fx_width, top + 28}, {right - 6, top + 44}};
  if (channel_like && find_strip(synth, strip_kind(strip.kind), strip.index)) {
    const StripKind kind = strip_kind(strip.kind);
    synth::StripParams copy = *find_strip(synth, kind, strip.index);
    const float b = std::min((width - 18) / 2, 30.0f);
    if (letter_button(ui, {{left + 6, top + 6}, {left + 6 + b, top + 24}}, id.with("m"), "speaker", copy.mute,
                      colors.danger)
            .tooltip(tr("ปิดเสียง"))
            .clicked()) {
      copy.mute = !copy.mute;
    }
    if (letter_button(ui, {{right - 6 - b, top + 6}, {right - 6, top + 24}}, id.with("s"), "headphone",
                      copy.solo, solo_green)
            .tooltip(tr("โซโล่"))
            .clicked()) {
      copy.solo = !copy.solo;
    }
    if (!(copy == *find_strip(synth, kind, strip.index))) set_strip(synth, kind, strip.index, copy);
    const StripRef target{kind, strip.index};
    auto& detail = app.mixer_window.strip_detail_window;
    const bool shown = detail == target;
    if (toggle_pill(ui, settings_pill, id.with("settings"), settings_caption(settings_pill.width()), shown,
                    tr("ปรับละเอียดของช่องนี้: ความดัง แพน อีควอไลเซอร์ และเอฟเฟกต์"))
            .clicked()) {
      detail = shown ? std::nullopt : std::optional(target);
    }
    const bool fx_on = !find_strip(synth, kind, strip.index)->fx_bypass;
    if (toggle_pill(ui, fx_pill, id.with("fx"), "FX", fx_on, fx_tooltip(fx_on, false)).clicked()) {
      synth::StripParams fresh = *find_strip(synth, kind, strip.index);
      fresh.fx_bypass = !fresh.fx_bypass;
      set_strip(synth, kind, strip.index, fresh);
    }
  } else if (is_group) {
    synth::GroupParams copy = mixer.groups[group];
    const float v = std::min(width - 12, 60.0f);
    if (letter_button(ui, {{cx - v / 2, top + 6}, {cx + v / 2, top + 24}}, id.with("m"), "speaker", copy.mute,
                      colors.danger)
            .tooltip(tr("ปิดเสียงทั้งบัสนี้ (ทุกช่องในกลุ่ม)"))
            .clicked()) {
      copy.mute = !copy.mute;
    }
    auto& detail = app.mixer_window.group_detail_window;
    const bool shown = detail == group;
    if (toggle_pill(ui, settings_pill, id.with("settings"), settings_caption(settings_pill.width()), shown,
                    tr("ปรับละเอียดของบัสนี้: ความดังรวม และเอฟเฟกต์ที่ใส่ให้ทั้งกลุ่ม"))
            .clicked()) {
      detail = shown ? std::nullopt : std::optional(group);
    }
    const bool fx_on = !copy.fx_bypass;
    if (toggle_pill(ui, fx_pill, id.with("fx"), "FX", fx_on, fx_tooltip(fx_on, true)).clicked()) {
      copy.fx_bypass = !copy.fx_bypass;
    }
    if (!(copy == mixer.groups[group]) && strip.index < mixer_group_count)
      set_group(synth, strip.index, copy);
  }

  // Sizes from the bottom up.
  float s = bounded(0.34f * width, 16, 22);
  float r = 0.62f * s;
  if (is_master && studio_song(app)) {
    const float d = std::min(bounded(width - 18, 24, 52), 30 + std::max(rect.height() - 250, 0.0f) / 4);
    r = d / 2;
    s = d * 0.96f / 0.92f;
  }
  const float icon_y = bottom - 24 - r;
  const float value_y = icon_y - r - 8;
  const gui::Rect fader = {{left + 4, top + 50}, {right - 4, std::max(value_y - 8, top + 90)}};

  // The fader.
  float gain = 0;
  float position = 0;
  if (channel_like) {
    gain = find_strip(synth, strip_kind(strip.kind), strip.index)->gain_db;
    position = fader_position(gain);
  } else if (is_group) {
    gain = mixer.groups[group].gain_db;
    position = fader_position(gain);
  } else {
    position = bounded(mixer.volume, 0, 1);
    gain = volume_db(mixer.volume);
  }
  const gui::Response knob = ui.interact(fader, id.with("fader"), gui::Sense::click_and_drag);
  std::optional<float> moved;
  if (knob.double_clicked()) {
    moved = is_master ? unity_volume : unity_place;
  } else if (knob.held() && knob.pointer()) {
    moved = bounded((fader.max.y - knob.pointer()->y) / fader.height(), 0, 1);
  } else if (const float wheel = take_wheel(ui, knob); wheel != 0) {
    const float step = wheel / 40 * (ui.input().modifiers.ctrl ? 0.2f : 1.0f);
    if (step != 0) {
      if (is_master) {
        moved = bounded(position + step * 0.02f, 0, 1);
      } else {
        const float db = rounded_fader_db(position) + step;
        moved = db <= -60 ? 0 : fader_position(db);
      }
    }
  }
  if (moved) {
    position = *moved;
    if (channel_like) {
      synth::StripParams next = *find_strip(synth, strip_kind(strip.kind), strip.index);
      next.gain_db = rounded_fader_db(position);
      set_strip(synth, strip_kind(strip.kind), strip.index, next);
      gain = next.gain_db;
    } else if (is_group) {
      synth::GroupParams next = mixer.groups[group];
      next.gain_db = rounded_fader_db(position);
      if (strip.index < mixer_group_count) set_group(synth, strip.index, next);
      gain = next.gain_db;
    } else {
      set_master_volume(synth, position);
      gain = volume_db(mixer.volume);
    }
  }
  paint_fader(painter, fader,
              {.position = position,
               .left = peaks.left,
               .right = peaks.right,
               .hot = knob.hovered() || knob.held(),
               .muted = muted,
               .meters = !is_master});
  knob.tooltip(tr("ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น · คลิกขวาดูเมนู"))
      .context_menu([&](gui::Ui& menu) { strip_menu(app, menu, strip.kind, strip.index); });
  if (is_master) master_meters(ui, id, fader, peaks);

  // Value box, number and picture.
  const float half = std::max(width - 24, 30.0f) / 2;
  const gui::Rect value = {{cx - half, value_y - 6}, {cx + half, value_y + 6}};
  painter.box(value, 2, button_fill(), {1, dark_ink()});
  painter.text(value.center(), gui::Anchor::center, gain_text(gain), 10, muted ? colors.dim : colors.text);
  painter.text({left + 6, value_y}, gui::Anchor::left_center, strip.number, 9, colors.dim);
  if (strip.icon) {
    const gui::Rect square = gui::Rect::centered({cx, icon_y}, {2 * r, 2 * r});
    painter.fill(square, gui::Color::premultiplied(0, 0, 0, 0x5F));
    painter.fill(square, from_rgba(strip.tint).faded(0.07f + 0.1f * glow));
    const float side = s * (is_group ? 1.1f : 0.92f);
    const gui::Texture& picture = icons[*strip.icon];
    painter.image(picture, gui::Rect::centered({cx, icon_y}, {side, side}),
                  gui::white.faded(muted ? 0.4f : 1.0f));
  }
  if (strip.kind == MixerStripKind::channel && strip.index == melody_channel && mixer.melody_off) {
    const gui::Vec2 at = {cx + 0.7f * r, icon_y + 0.7f * r};
    painter.disc(at, 7, gui::Color::premultiplied(0, 0, 0, 0xBE));
    painter.text(at, gui::Anchor::center, icon::mic_off, 10, colors.danger);
  }

  // Name band.
  const gui::Rect band = {{left + 1, bottom - 21}, {right - 1, bottom - 1}};
  painter.box(band, 0, strip.used ? tint : tint.faded(0.45f), {1, dark_ink()});
  // The buses are named in Thai; instruments and drum pieces by their own names.
  const FittedName name =
      fit_name(painter, is_group ? tr(strip.name) : std::string_view(strip.name), width - 8);
  const gui::Painter clip = painter.clipped(band.shrink({2, 0, 2, 0}));
  const gui::Color ink = text_on(tint) == gui::white ? gui::white : gui::Color::hex(0x101215);
  bold_text(clip, band.center(), name.text, name.size, ink);
  ui.interact({{left, icon_y - r - 2}, {right, bottom}}, id.with("name"), gui::Sense::click)
      .tooltip(tr(strip.description))
      .context_menu([&](gui::Ui& menu) { strip_menu(app, menu, strip.kind, strip.index); });

  if (!strip.used) painter.fill(rect, gui::Color::premultiplied(0, 0, 0, 0x78));
}

}  // namespace zov::player::ui::mixer
