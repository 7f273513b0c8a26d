/*
 * Draws one mixer strip and turns what the user does with it into changes of the synth's records.
 * On every frame strip_column computes the layout, reads the strip's gain, mute and peaks afresh,
 * and then handles the buttons, the fader, the picture and the name in that order. No mix value is
 * held here between frames: an edit copies the current record, changes one thing and sends the
 * copy back through the synth's setters. Which record is meant follows from the strip's kind and
 * index. The helpers that fit a name into a band also report whether it was shortened, so that the
 * tooltip can give it in full.
 */
#include "full/mixer/strip_column.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "app/app.h"
#include "full/mixer/strip_widgets.h"
#include "mix/mixer_window.h"
#include "mix/silencing.h"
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

struct ShortWord {
  std::string_view word;
  std::string_view short_form;
};

// Applied from top to bottom, each to the result of the one before, and with upper and lower case
// told apart. "Acoustic Guitar" becomes "Ac. Gtr". The array's size must equal the number of
// entries, because a leftover empty word would keep replace_word from advancing.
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

// Everything but a drum piece comes out as a channel, buses and the master too, so callers use it
// only for the two kinds that have a strip record.
StripKind strip_kind(MixerStripKind kind) {
  return kind == MixerStripKind::drum_piece ? StripKind::piece : StripKind::channel;
}

// Keeps reads inside the array of buses by falling back to the last one. Writers test the strip's
// own index as well, so a strip beyond the range shows the last bus's values but can't change
// them.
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
  // The caption of the settings pill is translated on its own and put in quotes at the end, which
  // is why each text above stops just before the button's name.
  return fmt::format("{} \"{}\"", text, tr("ตั้งค่า"));
}

float activity(synth::Frame peaks, bool muted) {
  if (muted) return 0;
  // Follows the louder side, and a peak of 0.00001 or less counts as silence. The result drives
  // only the glow behind the picture.
  return meter_fraction(std::max(peaks.left, peaks.right) > 0.00001f ? std::max(peaks.left, peaks.right) : 0);
}

// The clip lights of the master's two meters; each stays red for two seconds after a clipping peak.
void master_meters(gui::Ui& ui, gui::Id id, gui::Rect fader, synth::Frame peaks) {
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const float cx = fader.min.x + 12;
  for (const int mark : {12, 6, 0, -6, -12, -24, -40}) {
    // The marks use the same scale as the fader's knob, measured up from the bottom, so a mark and
    // a knob at the same gain stand at the same height. Marks above the top or within 3 points of
    // the bottom are left out.
    const float y = fader.max.y - fader_position(static_cast<float>(mark)) * fader.height();
    if (y < fader.min.y - 1 || y > fader.max.y - 3) continue;
    painter.hline(cx + 8, cx + 12, y, {1, colors.dim});
    painter.text({cx + 14, y}, gui::Anchor::left_center,
                 mark > 0 ? fmt::format("+{}", mark) : fmt::format("{}", mark), 7, colors.dim);
  }
  const double now = ui.time();
  for (int side = 0; side < 2; ++side) {
    const float level = side == 0 ? peaks.left : peaks.right;
    // The two meters are 16 points wide and 28 apart, starting 52 and 24 points from the right
    // edge, which leaves 8 points free beside the right one.
    const float x0 = fader.max.x - 52 + 28.0f * side;
    const gui::Rect clip = {{x0, fader.min.y + 2}, {x0 + 16, fader.min.y + 10}};
    const gui::Id clip_id = id.with("clip").with(side);
    // The time of the last clipping peak lives in the interface's memory, one value per side, and
    // the reference writes straight into it. A fresh entry is 0 and is moved to -10, since
    // otherwise the light would be red for the first two seconds of the clock without any peak.
    double& last = ui.memory().at<double>(clip_id);
    if (last == 0) last = -10;
    if (level >= 0.999f) last = now;
    const bool red = now - last < 2.0;
    // Asks for a frame 0.2 seconds ahead while the light is red, so it goes out on time even if
    // nothing else causes a redraw.
    if (red) ui.ctx().request_repaint(0.2);
    painter.box(clip, 2, red ? gui::Color::hex(0xFF4545) : gui::Color::premultiplied(0x2E, 0x0C, 0x0C, 0x2E),
                {1, colors.line});
    const gui::Rect bar = {{x0, fader.min.y + 16}, {x0 + 16, fader.max.y - 22}};
    // Turns the peak into decibels and then into a height on the fader's scale: 0.5 is about -6
    // dB. The first test keeps zero away from the logarithm, and anything at -60 dB or below
    // leaves the bar empty and the letter under it unlit.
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

namespace {

bool is_word_character(char c) {
  // The cast is needed because isalnum is undefined for negative values, which the bytes of Thai
  // text can have where char is signed.
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Each whole word `from` of `text` as `to`: "Instruments" keeps its end.
std::string replace_word(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t at = 0;
  // Walks through the text once and goes on after each find, so a replacement is not searched
  // again. The word looked for must not be empty, as the position would then stand still.
  while (at < text.size()) {
    const std::size_t found = text.find(from, at);
    if (found == std::string_view::npos) break;
    const std::size_t end = found + from.size();
    // A find counts only if no letter or digit touches it on either side. "Instrument" inside
    // "Instruments" is followed by an s, so it is copied as it stands.
    const bool whole = (found == 0 || !is_word_character(text[found - 1])) &&
                       (end == text.size() || !is_word_character(text[end]));
    out.append(text.substr(at, found - at));
    out.append(whole ? to : from);
    at = end;
  }
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

}  // namespace

FittedName fit_name(const gui::Painter& painter, std::string_view name, float width, float largest) {
  std::string text{trim(name)};
  const auto fits = [&](const std::string& candidate, float size) {
    return painter.measure(candidate, size).x <= width;
  };
  // The full name at the largest size is the first choice. Once that fails, the words are
  // shortened before the smaller sizes are tried, so a name may be abbreviated even where a
  // smaller size alone would have been enough.
  if (fits(text, largest)) return {text, largest};
  for (const ShortWord& word : short_words) text = replace_word(text, word.word, word.short_form);
  for (const float size : {12.0f, 11.0f, 10.0f, smallest_name_size}) {
    // Sizes above the largest allowed are passed over, so with a limit of 11 the trial begins at
    // 11. The last value reports whether an abbreviation really changed the name; a name that only
    // became smaller doesn't count as shortened.
    if (size <= largest && fits(text, size)) return {text, size, text != trim(name)};
  }
  // Even the smallest size was too wide, so the abbreviated text is cut with an ellipsis and is
  // reported as shortened.
  return {ellipsized(painter, text, width, smallest_name_size).text, smallest_name_size, true};
}

HoverText name_tooltip(std::string_view name, const FittedName& fitted, std::string_view description) {
  return with_whole_label(fitted.shortened, trim(name), description);
}

FittedName name_band(gui::Ui& ui, gui::Rect band, std::string_view name, float largest, gui::Color ink) {
  const gui::Painter& painter = ui.painter();
  // The name is fitted to 6 points less than the band, while the clip leaves out 2 at each end, so
  // a name that still comes out a little wider is cut before it reaches the border.
  FittedName fitted = fit_name(painter, name, band.width() - 6, largest);
  bold_text(painter.clipped(band.shrink({2, 0})), band.center(), fitted.text, fitted.size, ink);
  return fitted;
}

namespace {

// Where the parts of a strip lie: the top buttons, the fader, the value box, the picture and the name band.
struct StripLayout {
  // Both sets of top buttons are laid out for every strip: mute and solo are used by channels and
  // drum pieces, bus_mute by the buses.
  gui::Rect mute, solo, bus_mute, settings_pill, fx_pill, fader, value, icon, band, name_area;
  gui::Vec2 number;
  float icon_side = 0;  // the picture's longer side
};

StripLayout strip_layout(gui::Rect rect, const MixerStrip& strip, bool studio_master) {
  const float width = rect.width();
  const float left = rect.min.x;
  const float right = rect.max.x;
  const float top = rect.min.y;
  const float bottom = rect.max.y;
  const float cx = rect.center().x;
  StripLayout at;
  const float b = std::min((width - 18) / 2, 30.0f);
  at.mute = {{left + 6, top + 6}, {left + 6 + b, top + 24}};
  at.solo = {{right - 6 - b, top + 6}, {right - 6, top + 24}};
  const float v = std::min(width - 12, 60.0f);
  at.bus_mute = {{cx - v / 2, top + 6}, {cx + v / 2, top + 24}};
  // The settings pill, then the FX pill, which takes 24 points unless the strip is narrow.
  const float fx_width = width - 12 < 90 ? (width - 15) / 2 : 24;
  // On a narrow strip the two pills share the row equally. At a width of 64 each gets (64 - 15) /
  // 2 = 24.5 points, with 3 between them and 6 at both sides. From a width of 102 the FX pill
  // stays at 24 and the settings pill takes the rest.
  at.settings_pill = {{left + 6, top + 28}, {right - 9 - fx_width, top + 44}};
  at.fx_pill = {{right - 6 - fx_width, top + 28}, {right - 6, top + 44}};
  // Sizes from the bottom up.
  float s = bounded(0.34f * width, 16, 22);
  float r = 0.62f * s;
  if (studio_master) {
    // The studio master's picture grows with the width, up to 52, but also by only a quarter of
    // the height above 250. A strip of 100 by 290 gives min(52, 30 + 10) = 40 points.
    const float d = std::min(bounded(width - 18, 24, 52), 30 + std::max(rect.height() - 250, 0.0f) / 4);
    r = d / 2;
    // Divides by the 0.92 that icon_side multiplies by further down, so the master's picture comes
    // out at 0.96 of its square.
    s = d * 0.96f / 0.92f;
  }
  const float icon_y = bottom - 24 - r;
  const float value_y = icon_y - r - 8;
  // The fader gets what is left between the pills and the value box. It keeps at least 40 points,
  // from 50 to 90 below the top, even if it then overlaps the parts under it on a very short
  // strip.
  at.fader = {{left + 4, top + 50}, {right - 4, std::max(value_y - 8, top + 90)}};
  const float half = std::max(width - 24, 30.0f) / 2;
  at.value = {{cx - half, value_y - 6}, {cx + half, value_y + 6}};
  at.number = {left + 6, value_y};
  at.icon = gui::Rect::centered({cx, icon_y}, {2 * r, 2 * r});
  at.icon_side = s * (strip.kind == MixerStripKind::group ? 1.1f : 0.92f);
  at.band = {{left + 1, bottom - 21}, {right - 1, bottom - 1}};
  at.name_area = {{left, icon_y - r - 2}, {right, bottom}};
  return at;
}

// What a strip shows of its record this frame.
struct StripState {
  // These start values are what a strip without a record shows: 0 dB, not muted and silent. The
  // master also keeps muted at false, as no case sets it.
  float gain = 0;
  bool muted = false;
  synth::Frame peaks;
};

StripState strip_state(const App& app, const MixerStrip& strip) {
  const SynthControl& synth = app.synth;
  const Mixer& mixer = synth.mixer;
  StripState state;
  switch (strip.kind) {
    case MixerStripKind::channel:
    case MixerStripKind::drum_piece: {
      state.peaks = strip_peaks(synth, strip_kind(strip.kind), strip.index);
      if (const synth::StripParams* params = find_strip(synth, strip_kind(strip.kind), strip.index)) {
        state.gain = params->gain_db;
        // The melody channel also counts as muted while the melody is switched off, although its
        // own mute is untouched. The M button reads the record and so doesn't light for that
        // reason.
        state.muted = params->mute || (strip.kind == MixerStripKind::channel &&
                                       strip.index == melody_channel && mixer.melody_off);
      }
      break;
    }
    case MixerStripKind::group:
      state.peaks = synth.live.group_peaks[group_index(strip)].load();
      state.gain = mixer.groups[group_index(strip)].gain_db;
      state.muted = mixer.groups[group_index(strip)].mute;
      break;
    default:
      state.peaks = synth.live.main_peak.load();
      // The master is stored as a volume and shown as a gain. send_gain converts the other way, so
      // the two conversions have to stay inverse to each other.
      state.gain = master_gain(mixer.volume);
      break;
  }
  return state;
}

// Sends a strip's new gain to the engine: a channel's or piece's record, a bus's, or the master's volume.
void send_gain(App& app, const MixerStrip& strip, float db) {
  SynthControl& synth = app.synth;
  switch (strip.kind) {
    case MixerStripKind::channel:
    case MixerStripKind::drum_piece: {
      const StripKind kind = strip_kind(strip.kind);
      if (const synth::StripParams* params = find_strip(synth, kind, strip.index)) {
        // Changes the gain in a copy of the current record, so the mute, the effects and the rest
        // go back as they were. A strip without a record ignores the fader.
        synth::StripParams next = *params;
        next.gain_db = db;
        set_strip(synth, kind, strip.index, next);
      }
      break;
    }
    case MixerStripKind::group:
      if (strip.index < mixer_group_count) {
        synth::GroupParams next = synth.mixer.groups[strip.index];
        next.gain_db = db;
        set_group(synth, strip.index, next);
      }
      break;
    default: set_master_volume(synth, master_volume(db)); break;
  }
}

// M, S, the settings pill and FX of a channel or drum piece, each sent as it is clicked.
void channel_buttons(App& app, gui::Ui& ui, const MixerStrip& strip, const StripLayout& at, gui::Id id) {
  SynthControl& synth = app.synth;
  const StripKind kind = strip_kind(strip.kind);
  const synth::StripParams* params = find_strip(synth, kind, strip.index);
  // Without a record there is nothing to switch, so none of the buttons are drawn. The unchecked
  // lookups further down rely on this test.
  if (!params) return;
  synth::StripParams copy = *params;
  if (letter_button(ui, at.mute, id.with("m"), "speaker", copy.mute, palette().danger)
          .tooltip(tr("ปิดเสียง"))
          .clicked()) {
    copy.mute = !copy.mute;
  }
  if (letter_button(ui, at.solo, id.with("s"), "headphone", copy.solo, solo_green)
          .tooltip(tr("โซโล่"))
          .clicked())
    copy.solo = !copy.solo;
  // M and S are gathered in one copy, which is sent only if it differs from the record and
  // may_change agrees. A refused change leaves the record alone, and the button shows the old
  // state again on the next frame.
  if (!(copy == *params) && may_change(app, *params, copy)) set_strip(synth, kind, strip.index, copy);
  const StripRef target{kind, strip.index};
  auto& detail = app.mixer_window.strip_detail_window;
  const bool shown = detail == target;
  if (toggle_pill(ui, at.settings_pill, id.with("settings"), settings_caption(at.settings_pill.width()),
                  shown, tr("ปรับละเอียดของช่องนี้: ความดัง แพน อีควอไลเซอร์ และเอฟเฟกต์"))
          .clicked()) {
    // There is one detail target for all channels and pieces. Pressing the pill of the strip shown
    // closes its window, and pressing another strip's pill moves the window there.
    detail = shown ? std::nullopt : std::optional(target);
  }
  // Looked up again rather than taken from the copy above, because set_strip may just have changed
  // the record. The click below starts from a fresh copy too, so a refused mute or solo isn't sent
  // along with the FX switch.
  const bool fx_on = !find_strip(synth, kind, strip.index)->fx_bypass;
  if (toggle_pill(ui, at.fx_pill, id.with("fx"), "FX", fx_on, fx_tooltip(fx_on, false)).clicked()) {
    synth::StripParams fresh = *find_strip(synth, kind, strip.index);
    fresh.fx_bypass = !fresh.fx_bypass;
    set_strip(synth, kind, strip.index, fresh);
  }
}

// A bus's M, settings pill and FX.
void bus_buttons(App& app, gui::Ui& ui, const MixerStrip& strip, const StripLayout& at, gui::Id id) {
  SynthControl& synth = app.synth;
  const std::size_t group = group_index(strip);
  synth::GroupParams copy = synth.mixer.groups[group];
  if (letter_button(ui, at.bus_mute, id.with("m"), "speaker", copy.mute, palette().danger)
          .tooltip(tr("ปิดเสียงทั้งบัสนี้ (ทุกช่องในกลุ่ม)"))
          .clicked()) {
    copy.mute = !copy.mute;
  }
  auto& detail = app.mixer_window.group_detail_window;
  const bool shown = detail == group;
  if (toggle_pill(ui, at.settings_pill, id.with("settings"), settings_caption(at.settings_pill.width()),
                  shown, tr("ปรับละเอียดของบัสนี้: ความดังรวม และเอฟเฟกต์ที่ใส่ให้ทั้งกลุ่ม"))
          .clicked()) {
    detail = shown ? std::nullopt : std::optional(group);
  }
  // Taken before the click is handled, so the pill and its tooltip show the state that the click
  // then reverses.
  const bool fx_on = !copy.fx_bypass;
  if (toggle_pill(ui, at.fx_pill, id.with("fx"), "FX", fx_on, fx_tooltip(fx_on, true)).clicked())
    copy.fx_bypass = !copy.fx_bypass;
  // Unlike a channel's buttons, M and FX of a bus go out together in one call at the end. It is
  // sent only for a real change, a bus within range and the consent of may_change.
  if (!(copy == synth.mixer.groups[group]) && strip.index < mixer_group_count &&
      may_change(app, synth.mixer.groups[group], copy)) {
    set_group(synth, strip.index, copy);
  }
}

// The value box, the number, the picture with its glow and the melody's badge.
void paint_face(gui::Ui& ui, const App& app, const MixerStrip& strip, const StripLayout& at,
                const StripState& state, float glow, const InstrumentIcons& icons) {
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  painter.box(at.value, 2, button_fill(), {1, dark_ink()});
  painter.text(at.value.center(), gui::Anchor::center, gain_text(state.gain), 10,
               state.muted ? colors.dim : colors.text);
  painter.text(at.number, gui::Anchor::left_center, strip.number, 9, colors.dim);
  if (strip.icon) {
    painter.fill(at.icon, gui::Color::premultiplied(0, 0, 0, 0x5F));
    // The tint's strength runs from 0.07 when silent to 0.17 at full activity, so half a glow
    // gives 0.12.
    painter.fill(at.icon, from_rgba(strip.tint).faded(0.07f + 0.1f * glow));
    painter.image(icons[*strip.icon], gui::Rect::centered(at.icon.center(), {at.icon_side, at.icon_side}),
                  gui::white.faded(state.muted ? 0.4f : 1.0f));
  }
  if (strip.kind == MixerStripKind::channel && strip.index == melody_channel && app.synth.mixer.melody_off) {
    // The badge sits at the lower right, 0.7 of the half width along both axes, which puts its
    // centre about 0.99 of that half width from the middle of the picture.
    const float r = at.icon.width() / 2;
    const gui::Vec2 badge = at.icon.center() + gui::Vec2{0.7f * r, 0.7f * r};
    painter.disc(badge, 7, gui::Color::premultiplied(0, 0, 0, 0xBE));
    painter.text(badge, gui::Anchor::center, icon::mic_off, 10, colors.danger);
  }
}

}  // namespace

void strip_column(App& app, gui::Ui& ui, const MixerStrip& strip, gui::Rect rect,
                  const InstrumentIcons& icons) {
  const gui::Painter& painter = ui.painter();
  // The kind is part of the id because a channel, a drum piece and a bus may have the same index.
  const gui::Id id = ui.id("strip").with(static_cast<int>(strip.kind)).with(strip.index);
  const bool is_group = strip.kind == MixerStripKind::group;
  const bool is_master = strip.kind == MixerStripKind::master;
  const StripLayout at = strip_layout(rect, strip, is_master && studio_song(app));
  // Read before the buttons are handled, so a click on M reaches the fader and the picture with
  // the next frame.
  StripState state = strip_state(app, strip);

  painter.box(rect, 0, strip_fill(), {1, dark_ink()});
  const gui::Color tint = boosted(strip.tint);
  painter.fill({rect.min, {rect.max.x, rect.min.y + 5}}, tint);
  // Moves towards the new activity over a tenth of a second instead of jumping with every peak.
  const float glow = ui.ctx().animate(id.with("activity"), activity(state.peaks, state.muted), 0.1f);

  if (is_group) {
    bus_buttons(app, ui, strip, at, id);
  } else if (!is_master) {
    channel_buttons(app, ui, strip, at, id);
  }

  const gui::Id fader_id = id.with("fader");
  const gui::Response fader =
      level_fader(ui, at.fader, fader_id, state.gain, {.top = is_master ? master_top_db() : 12.0});
  // level_fader writes the new value into state.gain, which is sent here and painted below, so the
  // knob and the value box follow the hand in the same frame.
  if (fader.changed()) send_gain(app, strip, state.gain);
  // While a value is being typed for this fader, its picture is left out so as not to cover the
  // entry.
  if (!gui::is_typing_value(ui, fader_id)) {
    paint_fader(painter, at.fader,
                {.position = fader_position(state.gain),
                 .left = state.peaks.left,
                 .right = state.peaks.right,
                 .hot = fader.hovered() || fader.held(),
                 .muted = state.muted,
                 .meters = !is_master});
  }
  fader.tooltip(tr("ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น · คลิกขวาดูเมนู"))
      .context_menu([&](gui::Ui& menu) { strip_menu(app, menu, strip.kind, strip.index); });
  // The master's own meters come after the fader, which was painted without meters for this kind.
  if (is_master) master_meters(ui, id, at.fader, state.peaks);
  paint_face(ui, app, strip, at, state, glow, icons);

  painter.box(at.band, 0, strip.used ? tint : tint.faded(0.45f), {1, dark_ink()});
  // The buses are named in Thai; instruments and drum pieces by their own names.
  const std::string_view name = is_group ? tr(strip.name) : std::string_view(strip.name);
  // Any dark text colour is replaced by one fixed near-black, while white is kept, so the name
  // stays readable on light and dark tints.
  const FittedName fitted =
      name_band(ui, at.band, name, 12, text_on(tint) == gui::white ? gui::white : gui::Color::hex(0x101215));
  // The area takes in the picture as well as the band, so the full name and the strip's menu can
  // be reached from both.
  ui.interact(at.name_area, id.with("name"), gui::Sense::click)
      .tooltip(name_tooltip(name, fitted, tr(strip.description)))
      .context_menu([&](gui::Ui& menu) { strip_menu(app, menu, strip.kind, strip.index); });

  // Comes last to darken everything painted above. It is only paint, so the controls of an unused
  // strip still work.
  if (!strip.used) painter.fill(rect, gui::Color::premultiplied(0, 0, 0, 0x78));
}

}  // namespace zov::player::ui::mixer
