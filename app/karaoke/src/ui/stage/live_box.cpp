// Key, tempo and volume, at hand while a song plays.
#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/playback.h"
#include "mix/mixer_window.h"
#include "music/note_names.h"
#include "rhythm/practice_windows.h"
#include "rhythm/song_beat.h"
#include "search/overlay.h"
#include "search/search_box.h"
#include "sound/sound_windows.h"
#include "synth/mixer.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/menus/menus.h"
#include "ui/stage/stage.h"
#include "ui/stage/stage_ids.h"

namespace zov::player::ui {
namespace {

using gui::Anchor;
using gui::Rect;
using gui::Vec2;

// live_box draws under this id and live_box_place looks the measured size up by it, so both must
// use the same one.
constexpr std::string_view live_box_id = "livebox";
// From the window's right top corner: 18 inwards and 64 down.
constexpr Vec2 from_window_corner{-18, 64};
constexpr float box_width = 170;
constexpr gui::Margin padding{0, 0, 7, 3};
constexpr float row_height = 28;
constexpr float text_inset = 12;
// From the row's right edge to the middle of the minus button. In a row of 170 the minus stands at
// 78, the plus at 156 and the value midway at 117.
constexpr float stepper_width = 92;

void row_label(gui::Ui& ui, Rect row, std::string_view text) {
  ui.painter().text(row.left_center() + Vec2{text_inset, 0}, Anchor::left_center, text, 10.5f, palette().dim);
}

bool glyph_button(gui::Ui& ui, Vec2 center, std::string_view glyph) {
  const auto response = ui.interact(Rect::centered(center, Vec2::splat(22)), gui::Sense::click);
  // The raised ground goes first, to lie under the glyph.
  if (response.hovered()) ui.painter().fill(response.rect, palette().raised);
  ui.painter().text(center, Anchor::center, glyph, 12, response.hovered() ? palette().text : palette().dim);
  return response.clicked();
}

struct Stepper {
  std::string label;
  std::string value;
  // A view, so its text must outlive the row; the label and value are built for each frame and
  // owned here.
  std::string_view hint;
};

// Gives the step that was clicked: -1, 0 or 1.
int stepper_row(gui::Ui& ui, Rect row, const Stepper& stepper) {
  row_label(ui, row, stepper.label);
  // The hint belongs to the part left of the buttons, where the label is.
  ui.interact(row.with_right(row.right() - stepper_width), gui::Sense::hover).tooltip(stepper.hint);
  const Vec2 minus = row.right_center() - Vec2{stepper_width, 0};
  const Vec2 plus = row.right_center() - Vec2{14, 0};
  ui.painter().text((minus + plus) / 2, Anchor::center, stepper.value, 15, palette().text);
  // Both buttons are run before the result is formed, so both are painted whichever was clicked.
  const bool down = glyph_button(ui, minus, icon::minus);
  const bool up = glyph_button(ui, plus, icon::plus);
  return up - down;
}

// Needs a current song, which live_box checks before any row is drawn.
void key_row(gui::Ui& ui, Rect row, App& app) {
  const int shift = app.synth.transport.key;
  // Without a name for the key, the value falls back to the signed shift. With one, the row shows
  // the key as it sounds, and the label carries the shift when it is not zero.
  const auto key = transpose_name(app.playing.current->doc.meta.key.value_or(""), shift);
  const int step = stepper_row(ui, row,
                               {.label = shift == 0 ? "KEY" : "KEY " + fmt_signed(shift),
                                .value = key.value_or(fmt_signed(shift)),
                                .hint = tr("คีย์ทีละครึ่งเสียง  [ ]  — กลองไม่เปลี่ยน")});
  // Takes the whole new shift and not the step: from 2, a click on minus sets 1.
  if (step != 0) set_key(app.synth, shift + step);
}

// At a base of 120 and a speed of 1.25 the label reads BPM 125% and the value 150. A click passes
// on a step in beats per minute, not in percent.
void tempo_row(gui::Ui& ui, Rect row, App& app) {
  const double speed = app.synth.transport.speed;
  const int step = stepper_row(
      ui, row,
      {.label = std::abs(speed - 1) < 0.001 ? "BPM" : fmt::format("BPM {}%", round_to<int>(speed * 100)),
       .value = std::to_string(round_to<int>(base_bpm(app) * speed)),
       .hint = tr("ความเร็วทีละ 1 BPM  , .")});
  if (step != 0) nudge_tempo(app, step);
  // The dot throbs only while the song plays; when it is paused the row ends here, after its
  // buttons have worked.
  if (app.synth.transport.play_state != PlayState::playing) return;
  // The cube makes the flash short: 1 on the beat, 0.125 halfway to the next.
  const float flash = std::pow(1 - beat_position(app).fraction, 3.0f);
  ui.painter().disc(row.left_center() + Vec2{6, 0}, 3,
                    mix_color(palette().dim.faded(0.4f), palette().pulse, flash));
}

void volume_row(gui::Ui& ui, Rect row, SynthControl& synth) {
  row_label(ui, row, "VOL");
  // Leaves 46 on each side for the label and the number, so a row of 170 has a track of 78.
  const auto track = Rect::centered(row.center(), {row.width() - 2 * 46, 3});
  // The track is only 3 high, so it is grabbed by a larger area: 5 more at each end, 10 more above
  // and below.
  const auto response = ui.interact(track.expand({5, 10}), ui.id("volume"), gui::Sense::click_and_drag)
                            .tooltip(tr("ระดับเสียงดนตรี"));
  // Measured against the bare track and not the larger area: a pointer 39 along a track of 78 asks
  // for 0.5.
  if (const auto pointer = response.pointer(); pointer && (response.dragged() || response.clicked()))
    set_master_volume(synth, (pointer->x - track.left()) / track.width());

  const auto& painter = ui.painter();
  const bool in_hand = response.hovered() || response.dragged();
  // Bar and number are read from the mixer and not from the pointer, so they agree with each
  // other, also when the volume is changed elsewhere.
  const auto level = track.with_width(synth.mixer.volume * track.width());
  painter.fill(track, palette().line);
  painter.fill(level, in_hand ? palette().accent : palette().text);
  if (in_hand) painter.fill(Rect::centered(level.right_center(), {6, 14}), palette().accent);
  painter.text(row.right_center() - Vec2{text_inset, 0}, Anchor::right_center,
               std::to_string(round_to<int>(synth.mixer.volume * 100)), 13, palette().text);
}

void rows(gui::Ui& ui, App& app) {
  // With no spacing the box is exactly its rows and padding high, as live_box_bottom counts it.
  ui.set_spacing({0, 0});
  // Each call takes the next strip of the box, so the order of the calls is the order of the rows.
  const auto next_row = [&] { return ui.take({box_width, row_height}); };
  if (app.settings.ui.advanced) {
    key_row(ui, next_row(), app);
    tempo_row(ui, next_row(), app);
  }
  volume_row(ui, next_row(), app.synth);
}

// The box stands aside while the sound is being worked on elsewhere, and where the search or the overlay
// needs the corner.
bool is_room_needed(const App& app) {
  const MixerWindow& mixer = app.mixer_window;
  return app.overlay.open || app.search.is_active() || app.practice.rhythm || app.practice.pads ||
         app.sound_windows.panel || app.sound_windows.split || mixer.open || mixer.master_eq_window ||
         mixer.strip_eq_window || mixer.strip_detail_window || mixer.fx_editor;
}

}  // namespace

// The lowest the box can reach, whatever the mode: 64 for the corner and 84 for three rows, plus
// the padding. A row added to the box must be counted here too.
float live_box_bottom() {
  constexpr int most_rows = 3;  // key, tempo and volume, in advanced mode
  return from_window_corner.y + padding.top + padding.bottom + most_rows * row_height;
}

std::optional<gui::Rect> live_box_place(const gui::Context& ctx, const App& app) {
  if (!app.playing.current || is_room_needed(app)) return std::nullopt;
  // Its size as it was measured, at its corner of the window as it is now: the measuring frame, its first,
  // leaves it elsewhere.
  const auto measured = ctx.area_rect(gui::Id(live_box_id));
  // Nothing is known until the box has been laid out once under its id.
  if (!measured) return std::nullopt;
  const gui::Rect screen = ctx.screen();
  // Repeats by hand the anchor and offset that live_box gives its area, and must change with them.
  // In a window 1920 wide, a box of 170 starts at 1732.
  return Rect::sized(
      {screen.right() + from_window_corner.x - measured->width(), screen.top() + from_window_corner.y},
      measured->size());
}

void live_box(gui::Context& ctx, App& app) {
  // The rows read the current song without a check of their own, so this test must come first.
  if (!app.playing.current || is_room_needed(app)) return;
  // Part of the stage, under every window, also when it comes back with the next song.
  const gui::Area place{.order = gui::Order::background,
                        .anchor = Anchor::right_top,
                        .offset = from_window_corner,
                        .frame = panel_frame(padding, 0)};
  const auto box = gui::area(ctx, live_box_id, place, [&](gui::Ui& ui) { rows(ui, app); });
  // The box covers part of the stage, so it offers the main menu itself.
  box.context_menu([&](gui::Ui& menu) { main_menu(menu, app); });
}

}  // namespace zov::player::ui
