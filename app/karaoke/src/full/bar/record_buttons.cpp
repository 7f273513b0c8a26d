/*
 * Builds, draws and runs the bar's two recording buttons and the group button that stands for
 * both. The item functions turn the recorders held by the app into keys, states and tooltips, and
 * the drawing functions take those items back and act on clicks. A recorder pointer that is set
 * means that recording is running, and the states, the timer and the group button all rest on
 * that. The tooltips are stored untranslated and go through tr when a member button is drawn.
 */
#include "full/bar/record_buttons.h"

#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "full/bar/bar_widgets.h"
#include "music/time_text.h"
#include "record/audio_recorder.h"
#include "record/file_names.h"
#include "record/recording.h"
#include "record/screen_recorder.h"
#include "synth/levels.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui::bar {
namespace {

constexpr float meter_width = 70;
constexpr double blink_period = 1.6;  // seconds: the dot is lit for the first one of them
constexpr double blink_lit = 1.0;

struct AutoStopChoice {
  config::AutoStop value;
  std::string_view label;
};
constexpr AutoStopChoice auto_stop_choices[] = {{config::AutoStop::never, "ไม่หยุดบันทึกเอง"},
                                                {config::AutoStop::after_song, "หยุดบันทึกเองเมื่อจบเพลงนี้"},
                                                {config::AutoStop::after_queue, "หยุดบันทึกเองเมื่อจบคิว"}};

// Shared by both buttons' context menus; the caller passes the last file of its own kind, sound or
// video.
void folder_buttons(gui::Ui& menu, App& app, const std::optional<std::string>& last) {
  if (gui::button(menu, tr("เปิดโฟลเดอร์ไฟล์บันทึกเสียง")).clicked()) {
    recorder::show_in_explorer(recordings_folder(app), std::nullopt);
    menu.close_menu();
  }
  // Disabled without a last file, which is what guards the dereference of `last` in the branch
  // below.
  if (gui::button(menu, tr("แสดงไฟล์ที่บันทึกล่าสุด"), {.enabled = last.has_value()}).clicked()) {
    recorder::show_in_explorer(recordings_folder(app), *last);
    menu.close_menu();
  }
}

void recording_menu(gui::Ui& menu, App& app) {
  folder_buttons(menu, app, app.recording.last_audio);
  gui::separator(menu);
  // Entries of the main menu's kind, with their help: the one in force shows a tick, the others a clock.
  for (const auto& [value, label] : auto_stop_choices) {
    // The choice is written straight to the settings, so the next frame's tick follows from the
    // stored value.
    if (menu_item(menu, icon::clock, label, {.checked = app.settings.recording.auto_stop == value}))
      app.settings.recording.auto_stop = value;
  }
}

// The whole bar takes one colour from its level: 0.69 is green, 0.7 already yellow, 0.9 and above
// the danger colour.
gui::Color level_colour(float level) {
  if (level < 0.7f) return gui::Color::rgb(46, 209, 108);
  if (level < 0.9f) return gui::Color::rgb(255, 210, 63);
  return palette().danger;
}

// Draws the left and right peaks as two bars of 5 points, one above and one below `row_y`, ending
// at `right`. It reads the live peak afresh in each call and keeps no history.
void level_meter(gui::Ui& ui, App& app, float right, float row_y) {
  const gui::Painter& painter = ui.painter();
  // Loaded once, so that both bars come from the same reading.
  const auto peak = app.synth.live.main_peak.load();
  const float left = right - meter_width;
  for (const auto& [y, value] : {std::pair{row_y - 7, peak.left}, std::pair{row_y + 1, peak.right}}) {
    // The fraction scales the bar's width: 0.5 fills 35 of the 70 points, over a dark bar of full
    // length.
    const float level = meter_fraction(value);
    painter.fill(gui::Rect::between({left, y}, {right, y + 5}), 0, palette().ink);
    painter.fill(gui::Rect::between({left, y}, {left + meter_width * level, y + 5}), 0, level_colour(level));
  }
  ui.interact(gui::Rect::between({left, row_y - 9}, {right, row_y + 9}), gui::Sense::hover)
      .tooltip(tr("ระดับเสียงที่กำลังบันทึก เสียงร้องและเพลงรวมกัน ถ้าแถบเต็มและเป็นสีแดงแปลว่าดังเกินไป ให้ลดระดับลง"));
}

// Left of the button: the time since the start, a blinking dot and the level meter. Gives its width.
float recording_timer(gui::Ui& ui, App& app, gui::Vec2 center) {
  const auto& recording = app.recording;
  // The sound recorder's start wins if both are set. One of the two must be set, since the screen
  // recorder is dereferenced without a check; recording_group_button calls this only then.
  const double started = recording.audio ? recording.audio->started_at : recording.screen->started_at;
  const gui::Painter& painter = ui.painter();
  const gui::TextLayout text =
      painter.layout(minutes_seconds(std::round(app.now - started)), gui::monospace(13));
  // Laid out from right to left, starting 22 points from the button's centre. The text's measured
  // width sets where the dot and the meter go, so both move as the time grows longer.
  const float text_right = center.x - 22;
  const float text_left = text_right - text.width();
  painter.text({text_left, center.y}, gui::Anchor::left_center, text, palette().danger);
  // At 4.0 seconds the remainder is 0.8 and the dot is lit; at 4.5 it is 1.3 and the dot is dark.
  if (std::fmod(ui.ctx().time(), blink_period) < blink_lit)
    painter.disc({text_left - 9, center.y}, 4, palette().danger);
  level_meter(ui, app, text_left - 21, center.y);
  // Time, dot and meter change without any input, so the next frame is asked for here, about 30 a
  // second.
  ui.ctx().request_repaint(0.033);
  return text.width() + 20 + 82;
}

}  // namespace

std::vector<BarItem> recording_items(const App& app) {
  const bool audio = app.recording.audio != nullptr;
  const bool screen = app.recording.screen != nullptr;
  return {
      {.key = "rec",
       .state = audio,
       .tooltip = audio ? "กำลังบันทึกเสียง — คลิกเพื่อหยุดและเซฟเป็นไฟล์ MP3"
                        : "บันทึกเสียงเป็น MP3 — คลิกเพื่อเริ่มบันทึกเสียงที่ออกลำโพง (คลิกขวา: เปิดโฟลเดอร์ไฟล์บันทึก)"},
      {.key = "vrec",
       .state = screen,
       .tooltip = screen ? "กำลังบันทึกวิดีโอหน้าจอ — คลิกเพื่อหยุดและเซฟเป็นไฟล์ AVI"
                         : "บันทึกวิดีโอหน้าจอโปรแกรมพร้อมเสียง (ไฟล์ AVI เปิดได้ด้วย VLC) ไว้ทำคลิปรีวิว — คลิกเพื่อเริ่ม "
                           "(คลิกขวา: เปิดโฟลเดอร์) ใช้พร้อมบันทึก MP3 ไม่ได้ ยาวได้ราว 25 นาทีต่อไฟล์"},
  };
}

std::optional<BarItem> recording_group(const App& app, std::span<const BarItem> members) {
  // The group follows the members it is given: if none of them belongs to "recs", there is no
  // group button either.
  if (std::ranges::none_of(members, [](const BarItem& item) { return group_of(item.key) == "recs"; }))
    return {};
  return BarItem{.key = "recs",
                 .state = app.recording.audio || app.recording.screen,
                 .tooltip = "บันทึก — คลิกเพื่อเลือก บันทึกเสียง (MP3) หรือบันทึกวิดีโอหน้าจอ (AVI)"};
}

// The key alone picks the button. The click is handled here as well, so a caller that gets a
// response back must not toggle the recording again.
std::optional<gui::Response> recording_command(gui::Ui& ui, App& app, gui::Vec2 center, const BarItem& item) {
  if (item.key == "rec") {
    const gui::Response response = record_button(ui, item.key, center, item.state);
    response.context_menu([&](gui::Ui& menu) { recording_menu(menu, app); });
    response.tooltip(tr(item.tooltip));
    if (response.clicked()) toggle_recording(app, current_title(app));
    return response;
  }
  if (item.key == "vrec") {
    const gui::Response response = camera_button(ui, item.key, center, item.state);
    response.context_menu([&](gui::Ui& menu) { folder_buttons(menu, app, app.recording.last_video); });
    response.tooltip(tr(item.tooltip));
    if (response.clicked()) toggle_screen_recording(app, current_title(app));
    return response;
  }
  return std::nullopt;
}

// Handles no click and adds no tooltip; the response hands both to the caller. `cursor` moves left
// by the timer's width only while something is recorded, and otherwise stays as it was.
gui::Response recording_group_button(gui::Ui& ui, App& app, gui::Vec2 center, const BarItem& item,
                                     float& cursor) {
  const gui::Response response = record_button(ui, item.key, center, item.state);
  if (app.recording.audio || app.recording.screen) cursor -= recording_timer(ui, app, center);
  return response;
}

}  // namespace zov::player::ui::bar
