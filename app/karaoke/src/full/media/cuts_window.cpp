// The song cut window: where the open song starts and ends, taken from the play position or typed.
#include <cmath>

#include "app/app.h"
#include "app/toasts.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "full/media/media_ids.h"
#include "full/media/media_windows.h"
#include "media/media.h"
#include "media/song_cuts.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/skin/palette.h"
#include "ui/widgets/lent_rows.h"
#include "zov_gui/numbers.h"

namespace zov::player::ui {
namespace {

constexpr float body_width = 410;

std::string minutes_text(double seconds) {
  const auto whole =
      static_cast<std::int64_t>(std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

bool cuts_button(gui::Ui& ui, std::string_view label, bool enabled, std::string_view hover) {
  const Palette& colours = palette();
  return gui::button(ui, tr(label),
                     {.color = colours.text,
                      .fill = colours.raised,
                      .stroke = gui::Stroke{1, colours.line},
                      .tooltip = tr(hover),
                      .enabled = enabled})
      .clicked();
}

void cuts_note(gui::Ui& ui, std::string_view text) {
  gui::label(ui, tr(text),
             {.font = gui::Font(11.5f), .color = palette().dim, .overflow = gui::Overflow::wrap});
}

// Shows one decimal and the unit; a stored value beyond the range is shown as it is and kept until edited.
gui::Response seconds_field(gui::Ui& ui, double& value, double length, std::string_view hover) {
  const std::string suffix = fmt::format(" {}", tr("วิ"));
  const gui::Response response = gui::drag_value(
      ui, value, 0, std::max(length, 1.0), {.speed = 0.1, .decimals = 1, .suffix = suffix, .width = 96});
  response.tooltip(tr(hover));
  return response;
}

void body(gui::Ui& ui, App& app) {
  ui.set_width(body_width);
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("จุดตัดเพลง"), gui::Font(16), palette().text);
    row.row_from_right([&](gui::Ui& right) { window_close_button(right, app.media.cuts_open); });
  });
  ui.space(4);
  cuts_note(ui,
            "จุดตัดเพลง คือการกำหนดว่าเพลงนี้จะเริ่มเล่นตรงไหนและจบตรงไหน เช่น ข้ามอินโทรยาว หรือตัดท้ายเพลงที่ลากยาวทิ้ง "
            "ค่าจะจำไว้กับเพลงนี้ ทุกครั้งที่เล่นจะใช้จุดเดิมเอง");
  ui.space(6);
  if (!app.playing.current) {
    cuts_note(ui, "ยังไม่มีเพลงที่เปิดอยู่ — เปิดเพลงก่อน แล้วเลื่อนไปจุดที่ต้องการ จึงกดตั้งจุดได้");
    return;
  }
  const songdb::Song& song = app.playing.current->song;
  SynthControl& synth = app.synth;
  const double position = song_position(synth);
  const double length = song_length(synth);
  gui::label(ui, fmt::format("{}   ({} / {})", song.title, minutes_text(position), minutes_text(length)),
             {.color = palette().text});
  ui.space(6);
  const CutPoints before = song_cut(app.settings, song.uid);
  CutPoints cut = before;
  bool edited = false;
  bool in_hand = false;  // a drag of either field goes on
  gui::label(ui, tr("จุดเริ่มเพลง"), {.color = palette().dim});
  ui.row([&](gui::Ui& row) {
    if (cuts_button(row, "ตั้งตรงนี้", true, "ใช้ตำแหน่งที่เพลงอยู่ตอนนี้เป็นจุดเริ่ม (เลื่อนเพลงไปที่จุดที่ต้องการก่อน)")) {
      start_here(cut, position);
    }
    const gui::Response start =
        seconds_field(row, cut.start, length, "จุดเริ่มเป็นวินาที ลากหรือคลิกสองครั้งเพื่อพิมพ์ 0 คือไม่ข้ามอะไร");
    edited |= start.changed();
    in_hand |= start.held();
    if (cuts_button(row, "ล้าง", cut.start > 0, "เอาจุดเริ่มออก เพลงเริ่มจากต้นเพลงตามปกติ")) cut.start = 0;
  });
  ui.space(4);
  gui::label(ui, tr("จุดจบเพลง"), {.color = palette().dim});
  ui.row([&](gui::Ui& row) {
    if (cuts_button(row, "ตั้งตรงนี้", true, "ใช้ตำแหน่งที่เพลงอยู่ตอนนี้เป็นจุดจบ เล่นถึงตรงนี้แล้วเพลงจบเหมือนจบเอง"))
      end_here(cut, position, app.toasts);
    const gui::Response end =
        seconds_field(row, cut.end, length, "จุดจบเป็นวินาที ลากหรือคลิกสองครั้งเพื่อพิมพ์ 0 คือเล่นจนจบเพลงตามปกติ");
    edited |= end.changed();
    in_hand |= end.held();
    if (cuts_button(row, "ล้าง", cut.end > 0, "เอาจุดจบออก เพลงเล่นจนจบตามปกติ")) cut.end = 0;
  });
  if (edited) follow_start(cut);
  ui.space(8);
  const bool loaded = length > 0;
  ui.row([&](gui::Ui& row) {
    if (cuts_button(row, "ลองฟังจากจุดเริ่ม", true, "เลื่อนไปจุดเริ่มแล้วเล่น") && loaded) {
      seek(synth, std::clamp(cut.start, 0.0, length));
      play(synth);
    }
    if (cuts_button(row, "ลองฟังก่อนถึงจุดจบ", cut.end > 0, "เลื่อนไปก่อนจุดจบ 5 วินาทีแล้วเล่น ฟังว่าตัดแล้วฟังลื่นหรือไม่") &&
        loaded && show_pass(app, LockedButton::song_cut)) {
      seek(synth, std::min(std::max(cut.end - 5, 0.0), length));
      play(synth);
    }
  });
  // Any new end changes when the song ends: one a few seconds ahead ends it then, and one where it is now
  // ends it at once. Show mode keeps the cut as it was, the start too: a new start may carry the end with
  // it, and it is where the song begins again after a stop and on every night after. A drag that show mode
  // refuses is told of at its first refused frame and not again until the field is let go.
  gui::Context& ctx = ui.ctx();
  if (!in_hand) kept::cut_refusal_told.remove(ctx);
  if (!new_cut(before, cut)) return;
  if (in_hand && kept::cut_refusal_told.get(ctx) && locked_in_show(app, LockedButton::song_cut)) return;
  const auto pass = show_pass(app, LockedButton::song_cut);
  if (!pass) {
    if (in_hand) kept::cut_refusal_told.set(ctx, true);
    return;
  }
  store_cut(app.settings, song.uid, before, cut, *pass);
}

}  // namespace

void cuts_window(gui::Context& ctx, App& app) {
  if (!app.media.cuts_open) return;
  const gui::Rect screen = ctx.screen();
  gui::window(ctx, "cuts-window",
              {.frame = panel_frame(),
               .default_pos = gui::Vec2{screen.left() + 80, screen.top() + 80},
               .default_size = {440, 420}},
              [&](gui::Ui& ui) { body(ui, app); });
}

}  // namespace zov::player::ui
