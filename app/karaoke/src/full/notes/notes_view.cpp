/*
 * Draws the notes view anew each frame from one FretMap, kept with the practice boards. The kind
 * and channel rows report what was clicked; notes_view stores it in the map and updates at once,
 * so whatever is drawn after a row already follows the new choice. The instrument and the staff
 * below it then read the same map at the same playing time. The window and its close button share
 * the flag app.practice.notes.
 */
#include "full/notes/notes_view.h"

#include <array>
#include <numeric>

#include "app/app.h"
#include "flow/now_playing.h"
#include "full/notes/displays.h"
#include "full/notes/staff.h"
#include "full/practice_boards.h"
#include "rhythm/practice_windows.h"
#include "synth/readings.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

struct KindButton {
  NoteKind kind;
  std::string_view label;
  std::string_view hint;
  std::string_view meaning = {};  // of a label that has others
};

// The meaning goes to tr along with the label, to tell apart uses of a word that may need
// different translations.
std::string_view label_of(const KindButton& button) {
  return button.meaning.empty() ? tr(button.label) : tr(button.label, button.meaning);
}

constexpr std::array<KindButton, 10> kind_buttons{{
    {NoteKind::melody, "ทำนองร้อง", "ดูทำนองร้องนำของเพลง (ช่อง 9) บนแป้นเปียโนและบรรทัดห้าเส้น · ใช้ฝึกร้องให้ตรงโน้ต"},
    {NoteKind::guitar, "กีตาร์", "ดูโน้ตกีตาร์บนคอกีตาร์ (สายและช่อง) และบนบรรทัดห้าเส้น · ใช้ฝึกแกะโซโล่"},
    {NoteKind::bass, "เบส", "ดูโน้ตเบสบนคอเบส 4 สายและบนบรรทัดห้าเส้น · ใช้ฝึกแกะไลน์เบส"},
    {NoteKind::piano, "เปียโน", "ดูโน้ตเปียโนและคีย์บอร์ดบนแป้นเปียโนและบรรทัดห้าเส้นสองแถว · ใช้ฝึกแกะเปียโน"},
    {NoteKind::organ, "ออร์แกน", "ดูโน้ตออร์แกนบนแป้นเปียโนและบรรทัดห้าเส้นสองแถว · ใช้ฝึกแกะออร์แกน"},
    {NoteKind::strings, "สตริง", "ดูโน้ตเครื่องสาย (ไวโอลิน เชลโล สตริงประกอบ ฯลฯ) บนแป้นเปียโนและบรรทัดห้าเส้น",
     "instruments"},
    {NoteKind::winds, "เครื่องเป่า", "ดูโน้ตเครื่องเป่า (ทรัมเป็ต แซกโซโฟน ฟลูต ฯลฯ) บนแป้นเปียโนและบรรทัดห้าเส้น"},
    {NoteKind::synth, "ซินธ์", "ดูโน้ตซินธ์ลีดและแพดบนแป้นเปียโนและบรรทัดห้าเส้น"},
    {NoteKind::other, "เครื่องอื่น", "ดูโน้ตเครื่องดนตรีอื่นๆ ที่ไม่อยู่ในปุ่มข้างหน้า"},
    {NoteKind::drums, "กลอง", "ดูโน้ตกลองบนชิ้นกลองและบรรทัดห้าเส้นแบบกลอง · ใช้ฝึกแกะจังหวะกลอง"},
}};

constexpr float narrowest = 730;

// The label must arrive translated, while the hint is translated here; callers pass the hint as it
// stands in the source.
bool view_chip(gui::Ui& ui, bool selected, std::string_view label, std::string_view hint) {
  return chip(ui, label, selected, {.font = gui::Font(13), .tooltip = tr(hint)}).clicked();
}

void header(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("โน้ตเครื่องดนตรี"), 16, palette().text);
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิด")).clicked()) app.practice.notes = false;
    });
  });
}

// Leaves the map alone and returns the click, so the stats do not change while the row is being
// drawn. The highlight follows the kind in effect, which may be the automatic one.
std::optional<NoteKind> kind_row(gui::Ui& ui, const FretMap& map) {
  std::optional<NoteKind> picked;
  ui.wrapping_row([&](gui::Ui& row) {
    for (const KindButton& button : kind_buttons) {
      // Stats leave out channels with fewer than four notes, so a kind with just three counts as
      // absent. Its button gets a dot but can still be picked, which shows the empty instrument.
      const bool present =
          std::ranges::any_of(map.stats, [&](const ChannelStat& stat) { return stat.kind == button.kind; });
      const std::string label =
          present ? std::string(label_of(button)) : fmt::format("{} ·", label_of(button));
      if (view_chip(row, map.kind == button.kind, label, button.hint)) picked = button.kind;
    }
  });
  return picked;
}

std::optional<std::uint8_t> channel_row(gui::Ui& ui, FretMap& map) {
  std::optional<std::uint8_t> picked;
  const auto channels = channels_of_kind(map.stats, map.kind);
  ui.wrapping_row([&](gui::Ui& row) {
    // A single channel leaves nothing to choose, so its chip is not shown.
    if (channels.size() >= 2) {
      for (const ChannelStat& stat : channels) {
        // Channels are stored from 0 and shown from 1: channel 3 reads as 4.
        const std::string label = trf("ช่อง {}", stat.channel + 1);
        if (view_chip(row, map.found && map.channel == stat.channel, label,
                      "เลือกช่องของเครื่องนี้ที่จะดู · เพลงนี้มีเครื่องชนิดนี้หลายช่อง")) {
          picked = stat.channel;
        }
      }
      row.space(12);
    }
    if (view_chip(row, map.note_names, tr("ชื่อโน้ต"),
                  "เปิด: แสดงชื่อโน้ต (C D E ...) บนโน้ตที่กำลังดัง · ปิด: คอกีตาร์แสดงเลขช่องเฟร็ต "
                  "แป้นเปียโนไม่แสดงชื่อ")) {
      // Changed in place, unlike the channel, because it affects just the drawing and needs no
      // update of the map.
      map.note_names = !map.note_names;
    }
  });
  return picked;
}

staff::StaffKind staff_kind(const FretMap& map) {
  switch (map.kind) {
    case NoteKind::guitar: return staff::StaffKind::treble;
    case NoteKind::bass: return staff::StaffKind::bass;
    case NoteKind::piano:
    case NoteKind::organ: return staff::StaffKind::grand;
    case NoteKind::drums: return staff::StaffKind::percussion;
    default: break;
  }
  // The remaining kinds get their clef from the average key, after transposition: 50, 55 and 60
  // average 55 and take the bass clef, while an average of exactly 57 takes the treble. An empty
  // list has to leave first, or the average would divide by zero.
  if (map.notes.empty()) return staff::StaffKind::treble;
  const double sum = std::accumulate(map.notes.begin(), map.notes.end(), 0.0,
                                     [](double total, const ViewNote& note) { return total + note.key; });
  return sum / static_cast<double>(map.notes.size()) < 57 ? staff::StaffKind::bass : staff::StaffKind::treble;
}

}  // namespace

void notes_view(gui::Ui& ui, App& app) {
  ui.set_min_width(narrowest);
  FretMap& map = practice_boards(app).notes;
  const synth::Smf* song = app.synth.transport.song.get();
  // The load count serves as the song's id, so the map reads the notes again when it changes.
  // Calling this every frame is cheap, as an unchanged song, choice and key end in a comparison.
  const auto update = [&] { map.update(song, song ? app.playing.loads : 0, app.synth.transport.key); };

  header(ui, app);
  ui.space(2);
  gui::label(ui,
             tr("โน้ตที่กำลังดังเป็นสีเขียว (กีตาร์/เบส: สายและช่องที่กด · เปียโนและเครื่องอื่น: แป้นที่กด · "
                "กลอง: ชิ้นที่ตี) ส่วนที่ไหลลงมาคือโน้ตที่กำลังจะมา ด้านล่างเป็นบรรทัดห้าเส้นของโน้ตเดียวกัน "
                "เอาไว้ฝึกแกะโซโล่และจังหวะกลอง · ตำแหน่งบนคอกีตาร์คำนวณให้มือขยับน้อยที่สุด ผู้เล่นจริงอาจกดต่างได้"),
             {.font = 11.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  // Needed before the rows, which draw from the stats and the kind in effect.
  update();

  if (const auto kind = kind_row(ui, map)) {
    map.kind_choice = kind;
    // A channel can carry notes of several kinds, so the old pick could otherwise carry over to
    // the new kind in place of its busiest channel.
    map.channel_choice.reset();
    // Lets the channel row below list the new kind's channels in this same frame.
    update();
  }
  if (const auto channel = channel_row(ui, map)) {
    map.channel_choice = channel;
    update();
  }
  ui.space(2);
  // Drawing goes on after this message: the map's lists are empty, so the instrument and staff
  // appear without notes.
  if (!map.found) {
    gui::label(ui,
               song ? tr("เพลงนี้ไม่มีเครื่องนี้ — ด้านล่างเป็นภาพว่างๆ ให้ดูว่าโปรแกรมอ่านโน้ตเครื่องนี้ได้ "
                         "(ปุ่มที่มีจุดต่อท้ายคือเครื่องที่เพลงนี้ไม่มี)")
                    : tr("ยังไม่มีเพลงที่เปิดอยู่ — ด้านล่างเป็นภาพเครื่องว่างๆ เปิดเพลงแล้วโน้ตจะขึ้น"),
               {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
  }
  ui.space(6);

  const double now = song ? song_position(app.synth) : 0;
  std::optional<std::uint8_t> live_program;
  // When nothing was found, map.channel may be left from an earlier choice, so its program is not
  // asked for.
  if (map.found) {
    if (const auto live = channel_live_program(app.synth, map.channel)) live_program = live->program;
  }
  switch (map.kind) {
    case NoteKind::guitar:
    case NoteKind::bass: fretboard::draw_neck(ui, map, now, live_program); break;
    case NoteKind::drums: fretboard::draw_drum_lanes(ui, map, now); break;
    default: fretboard::draw_piano(ui, map, now); break;
  }
  ui.space(6);
  // Guitar and bass parts are by convention written an octave above their sound.
  const bool octave_up = map.kind == NoteKind::guitar || map.kind == NoteKind::bass;
  // At most one of the two lists is filled: drums fill the hits, every other kind the notes.
  staff::draw(ui, map.notes, map.hits, staff_kind(map), octave_up, map.seconds_per_beat, now);
}

void notes_window(gui::Context& ctx, App& app) {
  // While the window is closed the map is not updated from here; the first frame after opening
  // catches up through the song id.
  if (!app.practice.notes) return;
  const gui::Rect screen = ctx.screen();
  // Centred, 420 points high and never less than 10 below the top; what does not fit scrolls.
  const float top = std::max(screen.bottom() - 560, screen.top() + 10);
  // The 380 is half the default width of 760, so the two change together. On a screen 1080 high
  // the window starts at 1080 - 560 = 520 and ends at 940; on one 500 high it starts at 10.
  gui::window(ctx, "fretboard-window",
              {.frame = panel_frame(14, 14),
               .default_pos = gui::Vec2{(screen.left() + screen.right()) / 2 - 380, top},
               .default_size = {760, 420},
               .scroll = true,
               .fill_height = true},
              [&](gui::Ui& ui) { notes_view(ui, app); });
}

}  // namespace zov::player::ui
