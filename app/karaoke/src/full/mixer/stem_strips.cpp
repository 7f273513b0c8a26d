// The strips of recorded audio: each stem of a song, the painted song's level, card and EQ, and the master
// of a studio song.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/mixer/mixer_ids.h"
#include "full/mixer/painters.h"
#include "full/mixer/strip_column.h"
#include "full/mixer/strip_widgets.h"
#include "full/stemwin/stemwin_ids.h"
#include "mix/mix_memory.h"
#include "mix/silencing.h"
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

// The text at `size` points where it fits `room` in at most `rows` rows (0: as many as `room` holds) that
// break between words only, else at the largest smaller size where it does.
gui::TextLayout fitted_rows(const gui::Painter& painter, std::string_view text, float size, gui::Vec2 room,
                            int rows, gui::Align align = gui::Align::start) {
  // The floor ends the search: text that does not fit even at 4 points is returned at that size,
  // elided or split as it comes. From 11 points that takes at most 28 steps down.
  constexpr float least = 4;
  for (;; size -= 0.25f) {
    // Laid out anew at each size, since a smaller size also moves the row breaks.
    const gui::TextLayout layout =
        painter.layout(text, size, {.max_width = room.x, .max_rows = rows, .align = align});
    // Each test catches another failure: text cut off by the row limit, a word broken because it
    // is wider than the room, and rows that together stand too high.
    const bool fits = !layout.is_elided() && !layout.splits_word() && layout.height() <= room.y;
    if (fits || size <= least) return layout;
  }
}

// Turns a strip's id into the stem's place in the lists of levels, strips and gains. The first
// match wins; nullopt means that the song has no stem of that role.
std::optional<std::size_t> stem_index(const App& app, std::size_t id) {
  const auto& roles = app.stems.roles;
  for (std::size_t k = 0; k < roles.size(); ++k) {
    if (roles[k] == id) return k;
  }
  return std::nullopt;
}

// The gain that the song itself gives the stem, used as the fader's reset value; a stem without an
// entry resets to 0 dB.
float song_gain(const App& app, std::size_t k) {
  return k < app.stems.gains.size() ? app.stems.gains[k] : 0;
}

// The panel stays dark under a light palette too, with its own fill and outline there in place of
// the skin's.
void strip_panel(const gui::Painter& painter, gui::Rect rect) {
  painter.box(rect, 0, palette().light ? gui::Color::rgb(50, 54, 61) : strip_fill(),
              {1, palette().light ? gui::Color::rgb(18, 20, 23) : dark_ink()});
}

// A stem's pan: a drag places it, within 6 % of the centre at the centre and elsewhere to a twentieth; the
// wheel and the keys step it by a twentieth, a fifth of that with Ctrl; a double click centres it.
gui::Response pan_bar(gui::Ui& ui, gui::Rect rect, gui::Id id, float& pan) {
  // A pan that is not finite is handled as centred, but the stored value is left alone until the
  // user moves it.
  double value = std::isfinite(pan) ? pan : 0;
  const gui::Response response = gui::value_drag(ui, rect, id, value,
                                                 {.law = gui::Law::linear(-1, 1),
                                                  .axis = gui::DragAxis::horizontal,
                                                  .grab = gui::Grab::follow,
                                                  .step = 0.01,
                                                  .reset = 0.0,
                                                  .wheel_step = 0.05,
                                                  .fine = 0.2,
                                                  .format = [](double p) { return fmt::format("{:.2f}", p); },
                                                  .parse = parse_number<double>});
  if (!response.changed()) return response;
  // Only a drag is rounded, so the fine wheel steps of 0.01 survive. For example, a drag to 0.04
  // gives 0, one to 0.07 gives 0.05 and one to 0.43 gives 0.45.
  if (response.dragged()) value = std::abs(value) < 0.06 ? 0 : std::round(value / 0.05) * 0.05;
  // Adding positive zero turns -0 into 0, which would otherwise be formatted as "-0.00".
  pan = static_cast<float>(value) + 0.0f;
  return response;
}

// The stems' layout, shared by the master of a studio song: the name box, the value box, the fader and the
// picture's tile.
struct StemLayout {
  gui::Rect name, solo, value, pan, eq, fx, fader, tile, mute;
  gui::Vec2 number;
};

// Rows down to the fader's top are fixed distances from the top edge; the tile, the mute button
// and the number are measured from the bottom. The fader stretches between the two groups, so
// extra height goes mostly to it.
StemLayout stem_layout(gui::Rect rect) {
  const float t = rect.min.y;
  const float b = rect.max.y;
  const float w = rect.width();
  const float x0 = rect.min.x + 4;
  const float x1 = rect.max.x - 4;
  StemLayout at;
  at.name = box(x0, t, x1, t + 18);
  at.solo = box(x0, t + 22, x1, t + 40);
  at.value = box(x0, t + 44, x1, t + 60);
  at.pan = box(x0, t + 64, x1, t + 76);
  // The 11 points are the two margins of 4 and the gap of 3. At a width of 64 each button is 26.5
  // wide and the pair fills the 56 points between x0 and x1 exactly.
  const float half = (w - 11) / 2;
  at.eq = box(x0, t + 80, x0 + half, t + 96);
  at.fx = box(x0 + half + 3, t + 80, x0 + 2 * half + 3, t + 96);
  // The tile is limited by width and by height. A strip 64 wide and 300 high allows 46 by width
  // but 30 + 50 / 4 = 42.5 by height, so 42.5 is taken; at 250 high or less it is 30 at most.
  const float fw = std::min(bounded(w - 18, 24, 52), 30 + std::max(0.0f, rect.height() - 250) / 4);
  const float tile_top = b - 44 - fw;
  // Stops 6 points above the tile, but is never less than 58 points high, whatever the strip's
  // height.
  at.fader = box(x0, t + 102, x1, std::max(t + 160, tile_top - 6));
  at.tile = gui::Rect::centered({rect.center().x, b - 44 - fw / 2}, {fw, fw});
  at.mute = box(x0, b - 38, x1, b - 18);
  at.number = {rect.center().x, b - 9};
  return at;
}

// Draws the pan as a bar growing from the centre towards its side. A pan that is not finite is
// drawn as centred, the same reading that pan_bar gives it.
void paint_pan(const gui::Painter& painter, gui::Rect bar, float pan) {
  const float mid = bar.center().y;
  const gui::Rect track = box(bar.min.x, mid - 3, bar.max.x, mid + 3);
  painter.box(track, 1, button_fill(), {1, dark_ink()});
  const float cx = bar.center().x;
  // Full pan ends 5 points short of the track's end. On a bar 56 wide, a pan of 0.5 reaches 23 *
  // 0.5 = 11.5 points from the centre.
  float to = cx + (bar.width() / 2 - 5) * (std::isfinite(pan) ? pan : 0);
  float from = cx;
  // Near the centre the bar keeps a length of 3 points so that it can still be seen; a pan of
  // exactly 0 gets its stub on the right.
  if (std::abs(to - from) < 3) to = from + (to < from ? -3.0f : 3.0f);
  // For a pan to the left the ends are exchanged, because box needs the smaller x first.
  if (to < from) std::swap(from, to);
  painter.fill(box(from, track.min.y + 1, to, track.max.y - 1), value_blue);
  painter.vline(cx, track.min.y - 2, track.max.y + 2, {1, palette().dim});
}

// The picture's tile, lit by the level.
void icon_tile(gui::Ui& ui, gui::Id id, gui::Rect tile, gui::Color tint, synth::Frame levels,
               const gui::Texture& icon, bool silenced) {
  const float loudest = std::max(levels.left, levels.right);
  // The louder channel decides. Peaks of 0.00001 and below count as silence, and levels above the
  // top of the scale are held at 1 so that the tint cannot grow past its full strength.
  const float target = loudest > 0.00001f ? std::min(meter_fraction(loudest), 1.0f) : 0;
  const float lit = ui.ctx().animate(id.with("tile"), target, 0.1f);
  const gui::Painter& painter = ui.painter();
  painter.fill(tile, gui::Color::black_alpha(95));
  // The tint's strength runs from 0.07 in silence to 0.37 at full level, over a dark ground that
  // keeps the picture readable.
  painter.fill(tile, tint.faded(0.07f + 0.3f * lit));
  const float side = 0.96f * tile.width();
  painter.image(icon, gui::Rect::centered(tile.center(), {side, side}),
                gui::white.faded(silenced ? 0.4f : 1.0f));
}

}  // namespace

// A faded placeholder with no controls: it only draws and answers hovering with the full name and
// description. stem_strip also falls back to it when the song lacks the stem.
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
  const FittedName fitted = fit_name(painter, row.name, name.width(), 10);
  // Clipped to the name's box, as a name may still be wider than the room after fitting.
  painter.clipped(name).text(name.center(), gui::Anchor::center, fitted.text, fitted.size, palette().dim);
  ui.interact(rect, ui.id("absent").with(row.name), gui::Sense::hover)
      .tooltip(name_tooltip(row.name, fitted, row.description));
}

// Works on local copies of the stem's level and strip settings. The controls edit the copies while
// the strip is drawn, and the last two lines hand them to the synth only where something changed,
// so a frame without input writes nothing.
void stem_strip(App& app, gui::Ui& ui, std::size_t id, const MixerStrip& row, gui::Rect rect,
                const InstrumentIcons& icons) {
  SynthControl& synth = app.synth;
  const auto found = stem_index(app, id);
  // A role may be listed before or without a matching level, so both are checked before the index
  // is used. Either lack shows the placeholder with a note added to its description.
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
  // Levels can outnumber strip settings. A stem past stem_strip_count is drawn with default
  // settings, and its solo and pan edits are not passed on at the end. `before` stays untouched
  // for that comparison.
  const StemStripParams before = k < stem_strip_count ? synth.stems.strips[k] : StemStripParams{};
  StemStripParams strip = before;

  bool any_solo = false;
  // Bounded by both lists, as the loop indexes the strips by the same number as the levels.
  const std::size_t solo_reach = std::min(synth.stems.levels.size(), stem_strip_count);
  for (std::size_t j = 0; j < solo_reach; ++j) {
    // A solo counts only in a slot that has a role, so a setting left in an unassigned slot does
    // not dim the stems that the song has.
    if (j < app.stems.roles.size() && app.stems.roles[j] && synth.stems.strips[j].solo) any_solo = true;
  }
  // Mute wins over solo: a stem that is both soloed and muted is silenced. With a solo anywhere,
  // the stems without one are silenced too. This is worked out before the buttons run, so a click
  // shows in the dimming from the next frame.
  const bool silenced = any_solo ? (!strip.solo || level.muted) : level.muted;

  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const StemLayout at = stem_layout(rect);
  strip_panel(painter, rect);
  const gui::Color tint = from_rgba(row.tint);

  painter.fill(at.name, tint);
  const FittedName fitted = name_band(ui, at.name, row.name, 11, text_on(tint));
  ui.interact(at.name, base.with("name"), gui::Sense::hover)
      .tooltip(name_tooltip(row.name, fitted, row.description));

  if (pill_button(ui, at.solo, base.with("solo"), "Solo", strip.solo, gui::Color::rgba(46, 213, 115, 92),
                  tr("โซโล่: ฟังเฉพาะแทรกนี้ (เปิดหลายแทรกพร้อมกันได้) · ไฟเขียว = เปิดอยู่"))) {
    // may_silence is asked with the present and the wanted state, and the solo flips only if it
    // agrees; otherwise the click has no effect on the strip.
    if (may_silence(app, strip.solo, !strip.solo)) strip.solo = !strip.solo;
  }
  {
    // The EQ opens this stem's window, or closes it when it shows this stem already.
    std::optional<std::size_t>& eq_open = kept::stem_eq_open.at(ui.ctx());
    // Written as "not less than" so that a gain that is not a number also counts as shaped. A gain
    // of 0.04 dB leaves the button unlit, one of 0.1 dB lights it.
    const bool shaped = std::ranges::any_of(strip.eq.gains, [](float db) { return !(std::abs(db) < 0.05f); });
    if (pill_button(ui, at.eq, base.with("eq"), "EQ", eq_open == id || shaped, on_tint,
                    tr("ปรับเสียงทุ้ม กลาง แหลม ของแทรกนี้ด้วยกราฟ (ไฟเขียว = มีการปรับอยู่)"))) {
      // One id is kept for all stems, so opening the EQ here takes the place of another stem's.
      eq_open = eq_open == id ? std::nullopt : std::optional(id);
    }
  }
  // Only the box is painted here; its text follows after the fader has run, so that it shows the
  // gain moved in this frame.
  painter.box(at.value, 2, button_fill(), {1, dark_ink()});

  pan_bar(ui, at.pan, base.with("pan"), strip.pan)
      .tooltip(tr("แพน: ลากซ้าย-ขวาเพื่อวางเสียงซ้าย/ขวา · ดับเบิลคลิก = กลาง"));
  // Painted after pan_bar has changed the copy, so the bar follows the pointer without a frame's
  // delay.
  if (!gui::is_typing_value(ui, base.with("pan"))) paint_pan(painter, at.pan, strip.pan);

  // The effects window of this stem: a second click closes it.
  if (pill_button(ui, at.fx, base.with("fx"), "FX", strip.fx.on, on_tint,
                  tr("เอฟเฟกต์ของแทรกนี้ (คอมเพรสเซอร์ ช่องเอฟเฟกต์ 4 ช่อง เช่น เกต แอมป์ ดีเอสเซอร์ ดีเลย์ และรีเวิร์บ) "
                     "กดเพื่อเปิดหน้าต่างปรับ · ไฟเขียว = เปิดใช้อยู่"))) {
    // The button only opens or closes the window. Its light follows strip.fx.on, so it can be lit
    // with the window closed and unlit with it open.
    const bool shown = kept::stem_fx_open.get(ui.ctx()) == id;
    kept::stem_fx_open.set(ui.ctx(), shown ? std::nullopt : std::optional(id));
  }

  // A drag takes the stem's gain to the nearest 0.5 dB; a double click gives the song's own.
  const gui::Id fader_id = base.with("fader");
  // The fader moves the gain in the local level; nothing reaches the synth before set_stem_level
  // below.
  const gui::Response fader =
      level_fader(ui, at.fader, fader_id, level.gain_db, {.reset = song_gain(app, k), .drag_step = 0.5});
  bool level_changed = fader.changed();
  // A silenced stem shows an empty meter whatever its peak. The index is held to the last peak
  // slot, so stems past that number all read the last one.
  const synth::Frame meters =
      silenced ? synth::Frame{} : synth.live.stem_peaks[std::min(k, stem_strip_count - 1)].load();
  if (!gui::is_typing_value(ui, fader_id)) {
    fader_meter(painter, at.fader,
                {.position = fader_position(level.gain_db),
                 .left = meters.left,
                 .right = meters.right,
                 .hot = fader.hovered() || fader.held(),
                 .muted = silenced});
  }
  fader.tooltip(tr("ลากเพื่อปรับความดังของแทรกนี้ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น"));
  painter.text(at.value.center(), gui::Anchor::center, gain_text(level.gain_db), 11,
               silenced ? colors.dim : value_blue);

  icon_tile(ui, base, at.tile, tint, meters, row.icon ? icons[*row.icon] : icons[""], silenced);

  if (pill_button(ui, at.mute, base.with("mute"), "Mute", level.muted, colors.danger,
                  tr("ปิดเสียงแทรกนี้ (ไฟแดง = ปิดอยู่)"))) {
    // The fader and this button share one flag, so a gain and a mute changed in the same frame go
    // out in a single call.
    level.muted = !level.muted;
    level_changed = true;
  }
  painter.text(at.number, gui::Anchor::center, row.number, 11, colors.dim);

  if (level_changed && k < synth.stems.levels.size()) set_stem_level(synth, k, level);
  // Solo and pan travel together in the strip settings; comparing them whole catches either
  // without a flag for each.
  if (!(strip == before) && k < stem_strip_count) set_stem_fx(synth, k, strip);
}

// The painted song's volume strip. It draws only while guide_vocal holds a value: having one marks
// such a song, while the value itself says whether the original singer is heard.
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
  const gui::Rect area = box(l + 4, t + 14, r - 4, b - 44);
  const gui::Id fader_id = ui.id("mp3-fader");
  const gui::Response fader = level_fader(ui, area, fader_id, gain, {.drag_step = 0.5});
  // The meter shows the peak of the main output, not a level of the song's own.
  const synth::Frame master = app.synth.live.main_peak.load();
  if (!gui::is_typing_value(ui, fader_id)) {
    paint_fader(painter, area,
                {.position = fader_position(gain),
                 .left = master.left,
                 .right = master.right,
                 .hot = fader.hovered() || fader.held()});
  }
  fader.tooltip(
      tr("ความดังของเพลง MP3 · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น (0 dB) · "
         "ใช้กับทุกเพลง MP3 ยกเว้นเพลงที่ล็อคมิกซ์ไว้"));
  // The value box is 16 points narrower than the strip but at least 30 wide: 48 in a strip 64
  // wide.
  const float half = std::max(rect.width() - 16, 30.0f) / 2;
  const gui::Rect value = box(rect.center().x - half, b - 41, rect.center().x + half, b - 27);
  painter.box(value, 2, button_fill(), {1, dark_ink()});
  painter.text(value.center(), gui::Anchor::center, gain_text(gain), 9, palette().text);
  const gui::Rect name = box(l + 1, b - 21, r - 1, b - 1);
  painter.fill(name, strong);
  const std::string_view title = tr("MP3 คาราโอเกะ");
  const FittedName fitted = name_band(ui, name, title, 11, text_on(strong));
  // The tooltip is needed only when the name was shortened, as otherwise the band already shows
  // all of it.
  if (fitted.shortened) ui.interact(name, ui.id("mp3-name"), gui::Sense::hover).tooltip(title);

  // The second test skips a drag that moved but came back to the same half decibel, so the mix is
  // not applied again for nothing.
  if (fader.changed() && gain != stems.painted_prefs.volume_db) {
    stems.painted_prefs.volume_db = gain;
    // With the mix locked, the change stays with the current song; otherwise it also becomes the
    // setting kept for painted songs.
    if (!is_mix_locked(app)) app.settings.songs.zovm_prefs = stems.painted_prefs;
    apply_guide_vocal(app);
  }
}

// Uses the stems' layout so that its fader, value and tile line up with the strips beside it, and
// leaves the places for solo, pan, EQ, FX and mute empty.
void master_strip(App& app, gui::Ui& ui, const MixerStrip& row, gui::Rect rect,
                  const InstrumentIcons& icons) {
  SynthControl& synth = app.synth;
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  const StemLayout at = stem_layout(rect);
  strip_panel(painter, rect);
  const gui::Color strong = boosted(palette().accent);
  painter.fill(at.name, strong);
  painter.text(at.name.center(), gui::Anchor::center, "Master", 11, text_on(strong));

  // The volume is shown and moved as a gain on the faders' scale, so that the cap, the scale and the value
  // agree: 0.8 is 0 dB.
  float gain = master_gain(synth.mixer.volume);
  const gui::Id fader_id = ui.id("master-fader");
  const gui::Response fader = level_fader(ui, at.fader, fader_id, gain, {.top = master_top_db()});
  // The gain is turned back into a volume on the way out. The local gain is kept as moved, so the
  // cap and the text follow in the same frame.
  if (fader.changed()) set_master_volume(synth, master_volume(gain));
  painter.box(at.value, 2, button_fill(), {1, dark_ink()});
  painter.text(at.value.center(), gui::Anchor::center, gain_text(gain), 11, value_blue);
  const synth::Frame meters = synth.live.main_peak.load();
  if (!gui::is_typing_value(ui, fader_id)) {
    fader_meter(painter, at.fader,
                {.position = fader_position(gain),
                 .left = meters.left,
                 .right = meters.right,
                 .hot = fader.hovered() || fader.held()});
  }
  fader.tooltip(tr("ระดับเสียงรวมของทุกแทรก · ลากเพื่อปรับ หรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น"));
  icon_tile(ui, ui.id("master-strip"), at.tile, strong, meters, row.icon ? icons[*row.icon] : icons[""],
            false);
  painter.text(at.number, gui::Anchor::center, tr("รวม"), 11, colors.dim);
}

// Clicks are gathered in `flip` and `copy` while the card is drawn and applied after it, so the
// whole card shows one state within a frame.
void painted_song_controls(App& app, gui::Ui& ui, gui::Rect rect) {
  Stems& stems = app.stems;
  if (!stems.guide_vocal) return;
  const gui::Painter& painter = ui.painter();
  painter.box(rect, 2, palette().raised, {1, palette().line});
  const gui::Rect inner = rect.shrink({5, 5, 8, 8});
  float y = inner.min.y;
  config::Prefs copy = stems.painted_prefs;
  bool flip = false;
  // The card is a strip wide: a caption that a row cannot hold takes the button's second row, and one that
  // two rows cannot hold at its size is made smaller, on as many rows as the button then holds, so that it
  // shows whole with no word cut and at the largest size it can.
  const auto toggle = [&](gui::Rect area, std::string_view text, bool on, std::string_view tooltip) {
    bool clicked = false;
    ui.place(area, [&](gui::Ui& cell) {
      // The button itself gets an empty caption and serves as ground and click area; the fitted
      // caption is painted over it afterwards.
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
    // Leaves 3 points free at the left and right and 2 above and below, so a button 38 high offers
    // its caption 34 points.
    const gui::TextLayout caption =
        fitted_rows(painter, text, 11.5f, area.size() - gui::Vec2{6, 4}, 0, gui::Align::center);
    painter.text(area.center(), gui::Anchor::center, caption, on ? on_text() : palette().text);
    return clicked;
  };
  // Without this switch y does not move and the reset button takes the first row. With it, the 38
  // points of the button and a gap of 6 put the reset 44 lower.
  if (stems.painted_layout != song::ChannelLayout::stereo) {
    const bool on = *stems.guide_vocal;
    flip = toggle(box(inner.min.x, y, inner.max.x, y + 38), on ? tr("ร้องต้นฉบับ: เปิด") : tr("ร้องต้นฉบับ: ปิด"), on,
                  tr("เปิด/ปิดเสียงร้องของนักร้องต้นฉบับ · ปิด = ได้เสียงดนตรีล้วนให้ลูกค้าร้องเอง · เปิด = "
                     "ฟังต้นฉบับร้องนำ ใช้ตอนซ้อมหรือฟังเพลงก่อนร้อง"));
    y += 44;
  }
  if (toggle(box(inner.min.x, y, inner.max.x, y + 38), tr("ล้างค่าอีคิว"), false,
             tr("ตั้งทุกจุดกลับเป็น 0 และความถี่เดิม (เสียงตามที่อัดมา)"))) {
    // Only the curve goes back to its defaults; the volume and the other preferences in the copy
    // stay. On a curve that is already at its defaults the comparison below finds no change.
    copy.eq = synth::EqCurve{};
  }
  // Until the stem rate matches, a note under the reset button says that the audio is being
  // prepared or, after an error, that it could not be opened. It gets the height left on the card.
  if (!stem_rate_matches(app.synth)) {
    // Smaller only where a word would not fit the card's width.
    const gui::TextLayout note =
        fitted_rows(painter, stems.error ? tr("เปิดไฟล์เสียงของเพลงนี้ไม่ได้") : tr("กำลังเตรียมเสียงเพลง…"), 10.5f,
                    {inner.width(), inner.max.y - (y + 44)}, 0);
    painter.text({inner.min.x, y + 44}, gui::Anchor::left_top, note, palette().dim);
  }
  if (flip) {
    // The voice switch lives in guide_vocal and not in the preferences, so it is applied by itself
    // and never written to the settings.
    stems.guide_vocal = !*stems.guide_vocal;
    apply_guide_vocal(app);
  }
  if (!(copy == stems.painted_prefs)) {
    stems.painted_prefs = copy;
    if (!is_mix_locked(app)) app.settings.songs.zovm_prefs = copy;
    apply_guide_vocal(app);
  }
}

// Copies the curve into the graph's dots, lets the graph move them, then copies them back and
// compares. A difference is kept, stored in the settings unless the mix is locked, and applied at
// once.
void painted_song_eq(App& app, gui::Ui& ui, gui::Rect rect) {
  Stems& stems = app.stems;
  if (!stems.guide_vocal) return;
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  painter.box(rect, 2, colors.raised, {1, colors.line});
  config::Prefs copy = stems.painted_prefs;
  // The low and high shelves and the two outer peaks in the warm colour, the middle ones in the accent.
  std::array<gui::GraphDot, synth::EqCurve::band_count> dots;
  for (std::size_t n = 0; n < dots.size(); ++n) {
    // The positions 3, 4 and 7 are written out for eight bands, here and in the frequency limits
    // below, so they must change together with band_count.
    const bool warm = n == 0 || n == 3 || n == 4 || n == 7;
    // Each dot carries its own frequency range: the first from 30 to 800 Hz, the last from 1000 to
    // 18000 Hz, the others from 40 to 16000 Hz.
    dots[n] = {.hz = copy.eq.freqs[n],
               .db = copy.eq.gains[n],
               .lowest_hz = n == 0   ? 30.0
                            : n == 7 ? 1000.0
                                     : 40.0,
               .highest_hz = n == 0   ? 800.0
                             : n == 7 ? 18000.0
                                      : 16000.0,
               .color = warm ? colors.sung : colors.accent};
  }
  static constexpr std::array<double, 8> hz_lines = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
  static constexpr std::array<double, 3> db_lines = {-6, 0, 6};
  // A copy from before the dots move, which the response function reads while the graph is drawn;
  // a moved dot bends this curve from the next frame on.
  const synth::EqCurve shown = copy.eq;
  // At 11 points, on as many as three rows where the card is too narrow for one, and smaller only where three
  // do not hold it; the plot starts below the title's last row.
  const gui::TextLayout title = fitted_rows(painter, tr("อีคิวเพลง · ลากจุดบนกราฟ ซ้าย-ขวา = ความถี่ ขึ้น-ลง = ระดับ"),
                                            11, {rect.width() - 16, gui::infinity}, 3);
  const float first_row = title.rows().front().rect.height();
  // Centres the first row 11 points below the card's top, however many rows follow it.
  painter.text({rect.min.x + 8, rect.min.y + 11 - first_row / 2}, gui::Anchor::left_top, title, colors.dim);
  // With a title of one row the plot starts 24 points down; further rows push it down by their own
  // height.
  const float plot_top = rect.min.y + 24 + title.height() - first_row;
  const gui::Rect plot = box(rect.min.x + 8, plot_top, rect.max.x - 8, rect.max.y - 8);
  ui.place(plot, [&](gui::Ui& cell) {
    gui::eq_graph(cell, dots,
                  {.size = plot.size(),
                   .min_width = 60,
                   .range_db = 12,
                   .hz_lines = hz_lines,
                   .db_lines = db_lines,
                   .response = [&](double hz) { return shown.response_db(48000, static_cast<float>(hz)); },
                   .dot_reach = 24,
                   .name = ui.id("zovm-eq-dot"),
                   .dot_tooltip = tr("ลากจุดนี้: ซ้าย-ขวา = ความถี่ · ขึ้น-ลง = เพิ่ม/ลดเสียงย่านนั้น · ดับเบิลคลิก = ระดับ 0"),
                   .fill = colors.ink,
                   .border = gui::Stroke{},
                   .grid = colors.line.faded(0.5f),
                   .zero_line = colors.dim.faded(0.7f),
                   .labels = colors.dim,
                   .curve = gui::Color::rgb(96, 165, 250),
                   .tag_fill = colors.raised,
                   .tag_border = gui::Stroke{1, colors.line},
                   .tag_text = colors.text});
  });
  for (std::size_t n = 0; n < dots.size(); ++n) {
    // Widening a float to double and back is exact, so a dot that the graph left alone returns its
    // old value and does not count as a change.
    copy.eq.freqs[n] = static_cast<float>(dots[n].hz);
    copy.eq.gains[n] = static_cast<float>(dots[n].db);
  }
  if (!(copy == stems.painted_prefs)) {
    stems.painted_prefs = copy;
    if (!is_mix_locked(app)) app.settings.songs.zovm_prefs = copy;
    apply_guide_vocal(app);
  }
}

}  // namespace zov::player::ui::mixer
