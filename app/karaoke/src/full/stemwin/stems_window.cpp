/*
 * Draws the live stems window and turns its clicks into calls on the synth's stem state.
 * `window_body` runs top to bottom: heading, explanation, status line, main switch, then the vocal
 * switch and the layer rows if the song has audio. The rows read the synth's levels afresh each
 * frame and edit a copy, which goes back through `set_stem_level` only after the user moved
 * something. Names and default gains come from `app.stems`, whose lists may be shorter than the
 * synth's, so lookups there are bounds-checked.
 */
#include "full/stemwin/stems_window.h"

#include <cmath>

#include "app/app.h"
#include "full/stemwin/body_frame.h"
#include "mix/mixer_window.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/widgets/lent_rows.h"
#include "zov_synth/engine/clips.h"

namespace zov::player::ui::stemwin {
namespace {

// Allowed difference between two speed or pitch ratios, since computed ratios seldom match
// exactly. 1.0003 passes for 1, 1.001 does not; one semitone is about 0.059 away, so a key change
// is never missed.
constexpr double ratio_tolerance = 0.0005;

// `open` is the window's own flag in the app, passed by reference so that the close button can
// clear it.
void heading_row(gui::Ui& ui, bool& open) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("เสียงสด (สเต็ม)"), 16, palette().text);
    row.row_from_right([&](gui::Ui& right) { window_close_button(right, open); });
  });
}

// The switch of every layer at once; the engine hears the stems only while they also fit key and speed.
void live_audio_switch(gui::Ui& ui, SynthControl& synth) {
  const bool on = synth.stems.on;
  if (toggle_button(ui, on, on ? tr("ใช้เสียงสด: เปิด") : tr("ใช้เสียงสด: ปิด"),
                    "สวิตช์รวมของเสียงสดทุกชั้น · ปิดแล้วเพลงเล่นด้วย MIDI ล้วนเหมือนเดิม · "
                    "ใช้เมื่ออยากเทียบเสียง หรือเสียงอัดมีปัญหา")) {
    set_stems_on(synth, !on);
  }
}

// The song's own vocal layers, all switched together.
void original_vocal(gui::Ui& ui, const App& app, SynthControl& synth) {
  std::vector<std::size_t> layers;
  // A lead stem may have no level in the synth; such indexes are dropped here, as the code below
  // uses them unchecked. If none is left, neither the switch nor its spacing is drawn.
  for (const std::size_t layer : app.stems.lead_stems) {
    if (layer < synth.stems.levels.size()) layers.push_back(layer);
  }
  if (layers.empty()) return;
  // One audible layer is enough to light the switch. With one layer muted and one not, a click
  // mutes both, and the next click brings both back.
  const bool on =
      std::ranges::any_of(layers, [&](std::size_t layer) { return !synth.stems.levels[layer].muted; });
  if (toggle_button(ui, on, on ? tr("เสียงร้องต้นฉบับ: เปิด") : tr("เสียงร้องต้นฉบับ: ปิด"),
                    "เปิด/ปิดเสียงร้องของศิลปินต้นฉบับ · ปิด = ร้องคาราโอเกะเอง · เปิด = "
                    "ฟังต้นฉบับหรือใช้เป็นเสียงนำทาง")) {
    for (const std::size_t layer : layers) {
      // Works on a copy of the whole level, so switching the vocal keeps each layer's gain.
      StemLevel level = synth.stems.levels[layer];
      level.muted = on;
      set_stem_level(synth, layer, level);
    }
  }
  ui.space(8);
}

// One layer's switch and level. Only what the user moves is sent: a stored level outside the slider's range,
// or no number at all, stays as it is until then.
void layer_row(gui::Ui& ui, const App& app, SynthControl& synth, std::size_t layer) {
  // Needs loaded audio and a `layer` inside both the audio and the level lists; `window_body` and
  // `layer_rows` see to that.
  const auto& audio = *synth.stems.audio;
  StemLevel copy = synth.stems.levels[layer];
  bool moved = false;
  ui.row([&](gui::Ui& row) {
    if (toggle_button(row, !copy.muted, copy.muted ? tr("ปิด", "off") : tr("เปิด"),
                      "เปิด/ปิดเสียงอัดชั้นนี้ · ปิดแล้วเครื่อง MIDI ที่ชั้นนี้แทนอยู่จะกลับมาเล่นเอง · "
                      "ใช้เมื่อชั้นนี้ฟังไม่ดี หรืออยากฟังแบบ MIDI")) {
      copy.muted = !copy.muted;
      moved = true;
    }
    const std::string_view name =
        layer < app.stems.names.size() ? app.stems.names[layer] : std::string_view{};
    row.column([&](gui::Ui& label) { stem_caption(label, name, audio[layer].replaces_channel); });
  });
  ui.row([&](gui::Ui& row) {
    moved |= gui::slider(row, copy.gain_db, -30, 12, {.step = 0.5, .suffix = " dB"})
                 .tooltip(tr("ความดังของชั้นนี้ · 0 = ตามที่อัดมา · ใช้ปรับให้เข้ากับเสียงร้องและเครื่องอื่น"))
                 .changed();
    if (gui::button(row, icon::undo, {.tooltip = tr("กลับไปความดังที่ผู้ทำเพลงตั้งไว้")}).clicked()) {
      // A layer with no gain in the song's list goes back to 0 dB, the level as recorded.
      copy.gain_db = layer < app.stems.gains.size() ? app.stems.gains[layer] : 0;
      moved = true;
    }
  });
  ui.space(6);
  // `moved` alone is not enough: the undo button sets it even when the gain already has that
  // value, and then nothing needs sending.
  if (moved && !(copy == synth.stems.levels[layer])) set_stem_level(synth, layer, copy);
}

void layer_rows(gui::Ui& ui, const App& app, SynthControl& synth) {
  // At most 420 points, and never past the screen's bottom on a small one.
  const float room = ui.ctx().screen().bottom() - ui.available_rect().top() - 30;
  gui::scroll_area(ui, "stem-rows", {.max_height = std::clamp(room, 120.0f, 420.0f)}, [&](gui::Ui& rows) {
    // The shorter of the two lists sets the count, because a row indexes both.
    const std::size_t count = std::min(synth.stems.audio->size(), synth.stems.levels.size());
    for (std::size_t layer = 0; layer < count; ++layer) {
      // Scoped by layer, as all rows build the same widgets and their ids would otherwise clash.
      rows.scope(layer, [&](gui::Ui& one) { layer_row(one, app, synth, layer); });
    }
  });
}

}  // namespace

// The first matching state wins, so the order matters. A running job hides an older error, and an
// error comes before the test for missing audio, so a failed load is not reported as a song
// without stems.
std::string status_line(const App& app) {
  const Stems& stems = app.stems;
  const SynthControl& synth = app.synth;
  if (stems.job) return std::string(tr("กำลังเตรียมเสียงสด… (เพลงเล่นไปก่อนได้ เสียงสดจะเข้ามาเอง)"));
  if (stems.error) return fmt::format("{}: {}", tr("เปิดเสียงสดไม่ได้ เล่นด้วย MIDI แทน"), *stems.error);
  if (!synth.stems.audio) return std::string(tr("เพลงนี้ไม่มีเสียงสด (สเต็ม) — เพิ่มได้ในโปรแกรม ZOV Song Studio"));
  if (!synth.stems.on) return std::string(tr("สวิตช์เสียงสดปิดอยู่ — เล่นด้วย MIDI ทั้งหมด"));
  const int key = synth.transport.key;
  if (stems.stem_song_on) {
    // For these songs the key is no obstacle in itself: what counts is whether the loaded audio
    // was made for the present speed and pitch. Key 2 means a ratio of 2^(2/12), about 1.1225, so
    // stems with that pitch match.
    const bool as_recorded = std::abs(synth.transport.speed - synth.stems.tempo) < ratio_tolerance &&
                             std::abs(std::exp2(key / 12.0) - synth.stems.pitch) < ratio_tolerance;
    return std::string(as_recorded ? tr("เสียงจากไฟล์แยกแทรกกำลังเล่น (ความเร็วและคีย์ล็อกไว้ตามที่บันทึก)")
                                   : tr("กำลังปรับความเร็ว/คีย์ของแทร็กเสียง… (16 แทรกใช้เวลาสักครู่ เสียงจะกลับมาเอง)"));
  }
  // Other songs get here, and for them any key but 0 is reported as stopping the live audio,
  // before the speed is looked at.
  if (key != 0) return std::string(tr("เปลี่ยนคีย์อยู่ — เสียงสดหยุดและ MIDI เล่นแทน (กลับคีย์เดิมแล้วเสียงสดจะกลับมาเอง)"));
  if (stem_rate_matches(synth)) return std::string(tr("เสียงสดกำลังเล่นพร้อม MIDI"));
  return std::string(tr("กำลังปรับความเร็วของเสียงสด… (ระหว่างนี้ MIDI เล่นแทน อีกสักครู่เสียงสดจะกลับมาเอง)"));
}

bool toggle_button(gui::Ui& ui, bool on, std::string_view label, std::string_view hover) {
  return chip(ui, label, on, {.font = 13, .min_size = {64, 28}, .tooltip = tr(hover)}).clicked();
}

void stem_caption(gui::Ui& ui, std::string_view name, std::optional<std::uint8_t> channel) {
  gui::label(ui, name, 14, palette().text);
  // Channels are held from 0, so a stored 9 is shown as 10.
  const std::string note = channel ? fmt::format("{} {}", tr("ใช้แทนช่อง MIDI"), *channel + 1)
                                   : std::string(tr("เล่นเพิ่มจาก MIDI (ไม่ได้แทนช่องไหน)"));
  gui::label(ui, note, 11, palette().dim);
}

void window_body(gui::Ui& ui, App& app) {
  SynthControl& synth = app.synth;
  heading_row(ui, app.mixer_window.stems);
  ui.space(4);
  gui::label(ui,
             tr("สเต็ม = เสียงที่อัดจริง (เช่น กีตาร์จริง เสียงนำร้อง วงทั้งวง) เก็บอยู่ในไฟล์เพลง เล่นพร้อมกับ MIDI "
                "ตรงกันเป๊ะ ชั้นไหนที่ใช้แทนเครื่อง MIDI ช่องใดอยู่ ช่องนั้นจะเงียบตอนเสียงสดเล่น "
                "และกลับมาเล่นเองเมื่อปิดชั้นนั้น"),
             {.font = 11.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  gui::label(ui, status_line(app), {.font = 12, .color = palette().text, .overflow = gui::Overflow::wrap});
  ui.space(8);
  live_audio_switch(ui, synth);
  ui.space(8);
  // The row builders dereference the audio, so they must stay below this return. The status line
  // and the main switch above it are shown for songs without stems too.
  if (!synth.stems.audio) return;
  original_vocal(ui, app, synth);
  layer_rows(ui, app, synth);
}

// At the screen's right, near its top.
void stems_window(gui::Context& ctx, App& app) {
  // The flag is left as it is while `guide_vocal` holds the window back, so the window reappears
  // once that ends.
  if (!app.mixer_window.stems || app.stems.guide_vocal) return;
  const gui::Rect screen = ctx.screen();
  // The empty frame leaves the painting to `body_frame`, so there is no second panel behind it.
  // Starting 460 points from the right edge with a width of 420 leaves a gap of 40.
  gui::window(ctx, "stem-window",
              {.frame = gui::Frame{},
               .default_pos = gui::Vec2{screen.right() - 460, screen.top() + 140},
               .default_size = {420, 760}},
              [&](gui::Ui& ui) { body_frame(ui, [&](gui::Ui& inner) { window_body(inner, app); }); });
}

}  // namespace zov::player::ui::stemwin
