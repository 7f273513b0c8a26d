// The music player's window: a small hardware player with its display, bars, transport, ten-band
// equaliser and playlist. It keeps nothing of its own but what `Mp3Window` holds.
#include <array>
#include <cmath>

#include "app/app.h"
#include "app/dialogs.h"
#include "config/settings.h"
#include "flow/playback.h"
#include "full/media/media_windows.h"
#include "full/media/player_parts.h"
#include "media/media.h"
#include "media/media_steps.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/skin/palette.h"
#include "ui/widgets/thin_slider.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui {
namespace {

using namespace media;

// The least frequent redraw while music sounds, about 16 frames a second; the meters, the bars and
// the clock move at this pace.
constexpr double playing_repaint = 0.06;  // seconds
// Shared by the sliders and the decibel scale beside them, so that "+12 db" and "-12 db" stand
// level with the ends of the slider box.
constexpr float fader_height = 104;
// `equaliser_curve` has this width written into its own numbers, so a change here must be carried
// over there.
constexpr float column_width = 34;

// Gains for the bands only. A preset holds no preamp, and `pick_preset` sets that to 0.
struct Preset {
  // Also the key: `Mp3Window::preset` keeps this text, and the list marks the chosen row by
  // comparing names, so two presets must not share one.
  std::string_view name;
  std::array<float, mp3_bands> gains;
};

// Whole decibels, 60 Hz first.
constexpr std::array<Preset, 18> presets{{
    {"Flat", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Classical", {0, 0, 0, 0, 0, 0, -7, -7, -7, -9}},
    {"Club", {0, 0, 8, 5, 5, 5, 3, 0, 0, 0}},
    {"Dance", {9, 7, 2, 0, 0, -5, -7, -7, 0, 0}},
    {"Full Bass", {-8, 9, 9, 5, 1, -4, -8, -10, -11, -11}},
    {"Full Bass & Treble", {7, 5, 0, -7, -4, 1, 8, 11, 12, 12}},
    {"Full Treble", {-9, -9, -9, -4, 2, 11, 12, 12, 12, 12}},
    {"Laptop Speakers", {4, 11, 5, -3, -2, 1, 4, 9, 12, 12}},
    {"Large Hall", {10, 10, 5, 5, 0, -4, -4, -4, 0, 0}},
    {"Live", {-4, 0, 4, 5, 5, 5, 4, 2, 2, 2}},
    {"Party", {7, 7, 0, 0, 0, 0, 0, 0, 7, 7}},
    {"Pop", {-2, 4, 7, 8, 5, 0, -2, -2, -2, -2}},
    {"Reggae", {0, 0, -1, -7, 0, 6, 6, 0, 0, 0}},
    {"Rock", {8, 4, -5, -8, -3, 4, 8, 11, 11, 11}},
    {"Ska", {-2, -4, -4, 0, 4, 5, 8, 9, 11, 9}},
    {"Soft", {4, 1, 0, -2, 0, 4, 8, 9, 11, 12}},
    {"Soft Rock", {4, 4, 2, 0, -4, -5, -3, 0, 2, 8}},
    {"Techno", {8, 5, 0, -5, -4, 0, 8, 9, 9, 8}},
}};
// Indexed by band, in the same order as `Preset::gains` and the gains of the equaliser.
constexpr std::array<std::string_view, mp3_bands> band_labels = {"60", "170", "310", "600", "1K",
                                                                 "3K", "6K",  "12K", "14K", "16K"};

// Turns a linear level into a share of a 48 dB scale. The floor of 0.0001 (-80 dB) keeps silence
// away from the logarithm of zero, and whatever lies below -48 dB gives 0. A level of 0.5 is about
// -6 dB, which gives 42 / 48, or roughly 0.87.
float level_fraction(float level) {
  const float db = 20 * std::log10(std::max(level, 0.0001f));
  return std::clamp((db + 48) / 48, 0.0f, 1.0f);
}

// Chooses the colour by the middle of the segment, not by its edge. With the 24 segments of the
// volume bar, 0 to 13 are green (13.5 / 24 = 0.56), 14 to 19 amber and 20 to 23 red (20.5 / 24 =
// 0.854).
gui::Color segment_colour(std::size_t index, std::size_t count, bool lit) {
  const float place = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
  const gui::Color colour = place < 0.6f    ? colour::meter_green
                            : place < 0.85f ? colour::meter_amber
                                            : colour::meter_red;
  return lit ? colour : unlit_segment(colour);
}

// A segment lights once the level reaches its middle. A level of 0.5 gives a fraction of about
// 0.8746, just short of the 0.875 that segment 17 needs, so segments 0 to 16 are lit and the last
// of them is amber.
void level_meter(const gui::Painter& painter, gui::Rect box, float level) {
  constexpr std::size_t segments = 20;
  constexpr float gap = 1.5f;
  const float pitch = box.width() / segments;
  const float fraction = level_fraction(level);
  for (std::size_t i = 0; i < segments; ++i) {
    const bool lit = fraction >= (static_cast<float>(i) + 0.5f) / segments;
    const gui::Color colour = i <= 12   ? colour::meter_green
                              : i <= 16 ? colour::meter_amber
                                        : colour::meter_red;
    const float left = box.left() + pitch * static_cast<float>(i);
    painter.fill(gui::Rect{{left, box.top()}, {left + pitch - gap, box.bottom()}},
                 lit ? colour : unlit_segment(colour));
  }
}

// `playing` alone is not enough: it can be set while there is no output, and the display shows
// that state as a pause.
bool is_running(const Mp3Player& player) {
  return player.playing && player.output && !is_paused(player);
}

// Rounds to a tenth of a kilohertz first and then drops a zero fraction: 44100 gives "44.1 kHz",
// 48000 gives "48 kHz", and 11025 rounds to 11.0 and gives "11 kHz".
std::string rate_text(std::uint32_t rate) {
  const double khz = std::round(rate / 100.0) / 10;
  return std::fmod(khz, 1.0) == 0 ? fmt::format("{} kHz", static_cast<int>(khz))
                                  : fmt::format("{:.1f} kHz", khz);
}

// A seek in progress comes before the real position, so the clock and the bar follow the pointer
// while the sound still plays on from the old place.
double shown_position(const Mp3Player& player, const Mp3Window& window) {
  if (window.seek_target) return *window.seek_target;
  return player.playing && player.output ? position_seconds(player) : 0;
}

// Only reads the player and the window. `t` is the interface time, which moves the bars and the
// running title, and is not the position in the track.
void display_panel(gui::Ui& ui, const Mp3Player& player, const Mp3Window& window, double t) {
  const gui::Rect box = ui.take({content_width, 94});
  const gui::Painter& painter = ui.painter();
  const gui::Vec2 o = box.min;
  painter.box(box, 3, colour::display, {1.5f, colour::border});
  painter.text(o + gui::Vec2{12, 6}, gui::Anchor::left_top, minutes_text(shown_position(player, window)),
               gui::Font(34, gui::Family::monospace), colour::green);
  level_meter(painter, {o + gui::Vec2{130, 12}, o + gui::Vec2{240, 19}}, player.meter_left);
  level_meter(painter, {o + gui::Vec2{130, 24}, o + gui::Vec2{240, 31}}, player.meter_right);
  const std::string_view state = !player.playing                       ? "■ STOP"
                                 : !player.output || is_paused(player) ? "❚❚ PAUSE"
                                                                       : "▶ PLAY";
  painter.text({box.right() - 12, o.y + 8}, gui::Anchor::right_top, state, gui::Font(13), colour::green);
  if (player.duration) {
    painter.text({box.right() - 12, o.y + 26}, gui::Anchor::right_top,
                 fmt::format("/ {}", minutes_text(*player.duration)), gui::Font(13), colour::green_dim);
  }
  if (player.playing && player.track_rate != 0) {
    painter.text(o + gui::Vec2{130, 36}, gui::Anchor::left_top, rate_text(player.track_rate), gui::Font(11),
                 colour::green_dim);
  }
  const bool mono = player.playing && player.track_channels == 1;
  const bool stereo = player.playing && player.track_channels >= 2;
  painter.text(o + gui::Vec2{196, 36}, gui::Anchor::left_top, "MONO", gui::Font(11),
               mono ? colour::green : colour::unlit);
  painter.text(o + gui::Vec2{236, 36}, gui::Anchor::left_top, "STEREO", gui::Font(11),
               stereo ? colour::green : colour::unlit);

  // The bars are no spectrum: all share the louder channel's level, and a sine of the time and the
  // bar number varies their heights. The wave stays between 0.55 and 1, so at full level a bar is
  // 8.8 to 16 points high. Without running music the level is 0 and the bars rest at 1.5 points.
  const float level =
      is_running(player) ? level_fraction(std::max(player.meter_left, player.meter_right)) : 0;
  constexpr int bars = 36;
  const float pitch = 406.0f / bars;
  for (int k = 0; k < bars; ++k) {
    const double wave = std::abs(std::sin(1.7 * k + (0.37 * k + 3.1) * t)) * 0.45 + 0.55;
    const float h = std::min(16.0f, std::max(1.5f, static_cast<float>(wave) * level * 16));
    // The colour follows the bar's own height, so a whole bar changes colour at once: amber from
    // 9.6 points, red from 13.6.
    const float share = h / 16;
    const gui::Color colour = share < 0.6f    ? gui::Color::rgba(0x33, 0xE6, 0x5F, 0xE6)
                              : share < 0.85f ? gui::Color::rgba(0xD8, 0xC2, 0x2B, 0xE6)
                                              : gui::Color::rgba(0xE6, 0x3A, 0x2B, 0xE6);
    const float left = o.x + 12 + pitch * static_cast<float>(k);
    painter.fill(gui::Rect{{left, o.y + 68 - h}, {left + pitch - 1.5f, o.y + 68}}, colour);
  }
  // Asked for only while music runs, so a stopped or paused player does not keep the interface
  // redrawing from here.
  if (is_running(player)) ui.ctx().request_repaint(playing_repaint);

  // The index is checked against the list before use; with no current track, or one beyond the end
  // of the list, the display shows the prompt to choose a song.
  const std::string title = player.current && *player.current < player.tracks.size()
                                ? player.tracks[*player.current].name
                                : std::string(tr("เลือกเพลงจากรายการด้านล่าง"));
  running_text(painter, {{o.x + 12, box.bottom() - 26}, {box.right() - 12, box.bottom() - 6}}, title,
               gui::Font(14), colour::green, t);
}

// Dragging only moves `seek_target`; the track is started at the new place once, when the pointer
// is let go. In a track of 200 seconds, a release at a quarter of the bar plays from second 50.
void position_bar(gui::Ui& ui, Mp3Player& player, Mp3Window& window) {
  // The duration must be above zero because the fraction below divides by it. Without one the bar
  // is drawn disabled at 0.
  const bool known = player.playing && player.duration && *player.duration > 0;
  const double p = shown_position(player, window);
  const float q = known ? static_cast<float>(std::min(1.0, p / *player.duration)) : 0;
  const BarMove move = bar_slider(ui, content_width, q, known);
  if (known && move.value) window.seek_target = *player.duration * *move.value;
  // Tested apart from `known`, so a target left from a drag is still taken up on release if the
  // duration has gone meanwhile. A click that begins and ends within one frame sets the target
  // above and is carried out here in the same frame.
  if (window.seek_target && !ui.input().pointer.any_down()) {
    // Reading and clearing in one step keeps the seek from being repeated on the next frame. The
    // target is dropped when there is no current track.
    const double target = *std::exchange(window.seek_target, std::nullopt);
    // The last argument carries over whether the player was paused or without output before the
    // seek, where a pick from the playlist passes false.
    if (player.current) play_track(player, *player.current, target, !player.output || is_paused(player));
  }
}

// 24 segments, lit up to the volume.
void volume_bar(gui::Ui& ui, App& app, Mp3Player& player) {
  constexpr float width = 250;
  const gui::Response response = ui.allocate({width, 14}, gui::Sense::drag);
  const gui::Rect box = response.rect;
  const Palette& colours = palette();
  const gui::Painter& painter = ui.painter();
  painter.box(box, 2, colours.ink, {1, colours.line});
  constexpr std::size_t segments = 24;
  // The segments share what is left inside a margin of 2 points on both sides: 246 / 24 = 10.25
  // points each, 1.5 of which stay empty as the gap.
  const float pitch = (width - 4) / segments;
  for (std::size_t i = 0; i < segments; ++i) {
    const float place = (static_cast<float>(i) + 0.5f) / segments;
    const float left = box.left() + 2 + pitch * static_cast<float>(i);
    painter.fill(gui::Rect{{left, box.top() + 2}, {left + pitch - 1.5f, box.bottom() - 2}},
                 segment_colour(i, segments, player.volume >= place));
  }
  // Held 4 points from both ends, half the knob's width, so that it does not stick out of the bar
  // at volume 0 or 1.
  const float knob =
      std::clamp(box.left() + 2 + player.volume * (width - 4), box.left() + 4, box.right() - 4);
  const bool active = response.hovered() || response.held();
  painter.box(gui::Rect::centered({knob, box.center().y}, {8, 18}), 2, active ? lit_colour() : colours.text,
              {1, colour::border});
  if (response.held() || response.pressed()) {  // pressed: a click within one frame
    if (const auto pointer = response.pointer()) {
      // Measured over the full width and clamped, so a drag past either end gives exactly 0 or 1.
      const float v = std::clamp((pointer->x - box.left()) / width, 0.0f, 1.0f);
      // The player and the settings are written together so that both hold the same volume.
      set_volume(player, v);
      app.settings.mp3.volume = v;
    }
  }
}

// The two buttons flip their flags before `window_body` reads them, so a section appears or goes
// in the frame of the click.
void volume_row(gui::Ui& ui, App& app, Mp3Player& player, Mp3Window& window) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    gui::label(row, icon::volume, gui::Font(15), colour::gold);
    volume_bar(row, app, player);
    if (player_button(row, "EQ", window.eq_shown, "แสดง/ซ่อนอีคิวเซอร์ 10 แบนด์", 44))
      window.eq_shown = !window.eq_shown;
    if (player_button(row, "PL", window.list_shown, "แสดง/ซ่อนรายการเพลง", 44))
      window.list_shown = !window.list_shown;
  });
}

// When the window has just started the music, a karaoke song gives way.
void music_wins(App& app) {
  // The song is touched only while it plays, so one already paused or stopped stays as it is. This
  // overload of `play_pause` takes the whole `App`; the one taking the player acts on the music.
  if (is_sounding(app.media.mp3) && app.synth.transport.play_state == PlayState::playing) play_pause(app);
}

// The buttons act at once but only note in `asked` that music was wanted; the karaoke song is
// dealt with after the row, when the player has its new state.
void transport_row(gui::Ui& ui, App& app, Mp3Player& player) {
  bool asked = false;
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    if (player_button(row, icon::chevron_left, false, "เพลงก่อนหน้า (กดหลังผ่านไป 3 วินาที = เริ่มเพลงนี้ใหม่)", 44)) {
      previous(player);
      asked = true;
    }
    const bool running = is_running(player);
    if (player_button(row, running ? icon::pause : icon::play, running, running ? "พัก" : "เล่น", 54)) {
      play_pause(player);
      // Read again after the call, since the same button also pauses. A press that paused the
      // music must not make the song give way.
      asked = is_running(player);
    }
    if (player_button(row, icon::stop, false, "หยุด", 44)) stop(player);
    if (player_button(row, icon::skip_forward, false, "เพลงถัดไป", 44)) {
      next(player, false);
      asked = true;
    }
    row.space(10);
    // The buttons change the player's own fields through references, so the settings only need the
    // new values copied when something was changed.
    if (order_buttons(row, player.shuffle, player.repeat, "สุ่มเพลง",
                      {"เล่นซ้ำ: ปิด", "เล่นซ้ำ: ทั้งรายการ", "เล่นซ้ำ: เพลงเดียว"})) {
      app.settings.mp3.shuffle = player.shuffle;
      app.settings.mp3.repeat = player.repeat;
    }
  });
  if (asked) music_wins(app);
}

// The gains are stored as a plain list with band 0 first. It is emptied before it is filled, or
// each change would add another set of bands to its end.
void store_equaliser(App& app, const Mp3EqSettings& eq) {
  app.settings.mp3.eq_on = eq.on();
  app.settings.mp3.preamp = eq.preamp();
  app.settings.mp3.eq.clear();
  for (std::size_t band = 0; band < mp3_bands; ++band) app.settings.mp3.eq.push_back(eq.gain(band));
}

// Leaves the equaliser switched on or off as it was. The name is set here directly, since only a
// moved band fader clears it.
void pick_preset(Mp3EqSettings& eq, Mp3Window& window, const Preset& preset) {
  for (std::size_t band = 0; band < mp3_bands; ++band) eq.set_gain(band, preset.gains[band]);
  eq.set_preamp(0);
  window.preset = std::string(preset.name);
}

// Returns true when the equaliser was changed; storing the change is left to `equaliser_section`.
bool equaliser_header(gui::Ui& ui, Mp3EqSettings& eq, Mp3Window& window) {
  bool changed = false;
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    if (player_button(row, "ON", eq.on(), "เปิด/ปิดอีคิวเซอร์ (ปิดแล้วเสียงเดิม ไม่ผ่านอีคิว)", 54)) {
      eq.set_on(!eq.on());
      changed = true;
    }
    if (player_button(row, "FLAT", false, "รีเซ็ตทุกแถบและ Preamp กลับเป็น 0", 60)) {
      // Relies on "Flat" being the first entry of the table, so new presets must not be put before
      // it.
      pick_preset(eq, window, presets[0]);
      changed = true;
    }
    // An empty name means that the gains match no chosen preset, and the box then shows its
    // general caption.
    gui::combo_box(row, "mp3-preset", window.preset.empty() ? std::string_view("PRESETS") : window.preset,
                   {.width = 150}, [&](gui::Ui& list) {
                     for (const Preset& preset : presets) {
                       if (gui::selectable(list, preset.name, preset.name == window.preset).clicked()) {
                         pick_preset(eq, window, preset);
                         changed = true;
                       }
                     }
                   });
  });
  return changed;
}

void equaliser_curve(gui::Ui& ui, const Mp3EqSettings& eq) {
  const gui::Rect box = ui.take({content_width, 26});
  const gui::Painter& painter = ui.painter();
  painter.box(box, 2, colour::display, {1, gui::Color::rgba(0x4D, 0x4D, 0x6C, 0xB3)});
  painter.hline(box.left() + 1, box.right() - 1, box.center().y,
                {1, gui::Color::rgba(0x0B, 0x33, 0x15, 0x33)});
  std::array<gui::Vec2, mp3_bands> points{};
  for (std::size_t i = 0; i < mp3_bands; ++i) {
    // The points stand over the middles of the band faders: 38 for the scale, 34 for the preamp,
    // 14 of space and half a column of 17 make 103, then 34 for each band. Downward is positive,
    // so the gain is divided by -12: in a box 26 high, +12 dB lies 10 points above the middle
    // line.
    points[i] = {box.left() + 103 + 34 * static_cast<float>(i),
                 box.center().y + eq.gain(i) / -12 * (box.height() / 2 - 3)};
  }
  painter.polyline({points.data(), points.size()}, {1.5f, eq.on() ? colour::green : palette().dim});
}

// `out` is written only when the slider gives a value, and the result tells whether it did; the
// caller must not read it otherwise.
bool fader_column(gui::Ui& ui, std::string_view label, float value, bool lit, float& out) {
  bool moved = false;
  ui.column({.width = column_width, .spacing = 2}, [&](gui::Ui& column) {
    if (const auto v = thin_slider(
            column, value, {.width = column_width, .height = fader_height, .range = 12, .active = lit})) {
      out = *v;
      moved = true;
    }
    gui::label(
        column, label,
        {.font = gui::Font(10), .color = colour::gold, .width = column_width, .align = gui::Align::center});
  });
  return moved;
}

bool fader_row(gui::Ui& ui, Mp3EqSettings& eq, Mp3Window& window) {
  bool changed = false;
  ui.row({.spacing = 0}, [&](gui::Ui& row) {
    // The scale takes the first 38 points of the row; together with the space of 14 after the
    // preamp it fixes where the curve above puts its points.
    const gui::Rect scale = row.take({38, fader_height});
    const gui::Color dim = palette().dim;
    row.painter().text({scale.left() + 2, scale.top()}, gui::Anchor::left_top, "+12 db", gui::Font(9), dim);
    row.painter().text({scale.left() + 2, scale.center().y}, gui::Anchor::left_center, "  0 db", gui::Font(9),
                       dim);
    row.painter().text({scale.left() + 2, scale.bottom()}, gui::Anchor::left_bottom, "-12 db", gui::Font(9),
                       dim);
    float value = 0;
    if (fader_column(row, "PRE", eq.preamp(), eq.on(), value)) {
      // The preset's name stays when the preamp moves, because it stands for the band gains alone.
      eq.set_preamp(value);
      changed = true;
    }
    row.space(14);
    for (std::size_t band = 0; band < mp3_bands; ++band) {
      // The same code draws every band's column, so the band number gives each a scope of its own.
      row.scope(band, [&](gui::Ui& cell) {
        if (fader_column(cell, band_labels[band], eq.gain(band), eq.on(), value)) {
          eq.set_gain(band, value);
          // With one band moved by hand the gains are no longer the preset's, so its name goes.
          window.preset.clear();
          changed = true;
        }
      });
    }
  });
  return changed;
}

void playlist_toolbar(gui::Ui& ui, App& app, Mp3Player& player) {
  const FolderRow texts{
      .add = "เพิ่มโฟลเดอร์เพลง",
      .add_hover = "เลือกโฟลเดอร์ในเครื่องที่มีไฟล์เพลง (รวมโฟลเดอร์ย่อย) — หน้าต่างเลือกจะค้างอยู่จนกว่าจะเลือกหรือกดปิด",
      .add_width = 150,
      .clear_hover = "ล้างรายการเพลงและโฟลเดอร์ทั้งหมด (ไม่ลบไฟล์ในเครื่อง)",
      .search_hint = "ค้นหาเพลง…"};
  // An open dialog and a running scan light their buttons but do not disable them. The search text
  // is edited in place, so by the time `search` comes back the new text is already in the player.
  switch (folder_row(ui, texts, app.dialogs.is_open(), static_cast<bool>(player.scan), player.search)) {
    case FolderAction::add:
      return open_dialog(app, {.kind = DialogKind::music_folder, .start = default_music_folder(app)});
    case FolderAction::rescan: return spawn_music_scan(player, app.settings.mp3.folders);
    // The folders must go from the settings too, since a rescan reads them from there and would
    // bring the songs back.
    case FolderAction::clear: app.settings.mp3.folders.clear(); return clear_music(player);
    case FolderAction::search: return refilter(player);
    case FolderAction::none: return;
  }
}

void playlist_section(gui::Ui& ui, App& app, Mp3Player& player) {
  playlist_toolbar(ui, app, player);
  ui.space(4);
  // A running scan comes first, so the counts, which may still be changing, are shown only after
  // it.
  const std::string status = player.scan ? std::string(tr("กำลังค้นหาไฟล์เพลง…"))
                             : !app.settings.mp3.folders.empty()
                                 ? trf("{} เพลง (แสดง {})", player.tracks.size(), player.visible.size())
                                 : std::string(tr("ยังไม่ได้เลือกโฟลเดอร์ — กด \"เพิ่มโฟลเดอร์เพลง\""));
  gui::label(ui, status, gui::Font(12), colour::gold);
  if (player.error)
    gui::label(ui, *player.error,
               {.font = gui::Font(12), .color = palette().danger, .overflow = gui::Overflow::wrap});
  // `picked` is an index into `tracks`, not a row of the filtered list, so it can go straight to
  // `play_track` during a search.
  if (const auto picked = playlist(ui, "mp3-list", player.tracks, player.visible, player.current, 198)) {
    play_track(player, *picked, 0, false);
    music_wins(app);
  }
}

void equaliser_section(gui::Ui& ui, App& app, Mp3Player& player, Mp3Window& window) {
  section_header(ui, "EQUALIZER", colour::mp3_strip);
  ui.space(5);
  // The equaliser is held through a pointer and used without a test, so it must exist before this
  // section is shown.
  Mp3EqSettings& eq = *player.eq;
  bool changed = equaliser_header(ui, eq, window);
  ui.space(4);
  // Drawn before the faders, so a moved fader shows in the curve on the next frame.
  equaliser_curve(ui, eq);
  ui.space(3);
  // `fader_row` must stand first: with `changed` on the left, a click in the header would skip the
  // call and the faders would vanish for that frame.
  changed = fader_row(ui, eq, window) || changed;
  if (changed) store_equaliser(app, eq);
}

// The header, the display and the transport stay in view, and so does the playlist's hint at the foot; on a
// low screen the equaliser and the playlist between them scroll.
void window_body(gui::Ui& ui, App& app) {
  Mp3Player& player = app.media.mp3;
  Mp3Window& window = app.media.mp3_window;
  ui.set_width(content_width);
  // No vertical spacing of its own, so the gaps are exactly the `space` calls between the parts.
  ui.set_spacing({6, 0});
  // Closing only clears the flag. The rest of this frame is still drawn, and `mp3_window` returns
  // early from the next one.
  if (section_header(ui, "ZOV MP3 PLAYER", colour::mp3_strip, "ปิด")) window.open = false;
  ui.space(5);
  const double t = ui.time();
  display_panel(ui, player, window, t);
  ui.space(6);
  position_bar(ui, player, window);
  ui.space(6);
  volume_row(ui, app, player, window);
  ui.space(4);
  transport_row(ui, app, player);
  if (!window.eq_shown && !window.list_shown) return;
  const std::string_view hint = tr("ดับเบิลคลิกที่ชื่อเพลงเพื่อเล่น · รองรับ MP3, FLAC, OGG, WAV");
  // The hint's height has to be known before the scroll area is laid out, or the area would take
  // its room. The 2 is the gap put above the hint at the end.
  const float footer = window.list_shown ? 2 + ui.painter().layout(hint, gui::Font(11)).height() : 0;
  ui.space(8);
  // On a very low screen the footer can be higher than what is left, so the height is kept from
  // going below zero.
  gui::scroll_area(ui, "mp3-middle", {.max_height = std::max(ui.available_height() - footer, 0.0f)},
                   [&](gui::Ui& middle) {
                     middle.set_spacing({6, 0});
                     if (window.eq_shown) equaliser_section(middle, app, player, window);
                     // Leaves only the scrolled part; the function goes on after it.
                     if (!window.list_shown) return;
                     if (window.eq_shown) middle.space(8);
                     section_header(middle, "PLAYLIST", colour::mp3_strip);
                     middle.space(5);
                     playlist_section(middle, app, player);
                   });
  if (!window.list_shown) return;
  ui.space(2);
  gui::label(ui, hint, gui::Font(11), palette().dim);
}

}  // namespace

// A closed window returns before it touches the player, so closing does not stop the music.
void mp3_window(gui::Context& ctx, App& app) {
  Mp3Window& window = app.media.mp3_window;
  if (!window.open) return;
  Mp3Player& player = app.media.mp3;
  // With folders chosen and no scan started yet, the open window starts one; `scan_started` is
  // what holds back another on later frames.
  if (!player.scan_started && !app.settings.mp3.folders.empty())
    spawn_music_scan(player, app.settings.mp3.folders);
  const gui::Rect screen = ctx.screen();
  gui::window(
      ctx, "mp3-window",
      player_window(ctx, colour::mp3_window, {screen.right() - 470, screen.top() + 70}, content_width),
      [&](gui::Ui& ui) { window_body(ui, app); });
}

}  // namespace zov::player::ui
