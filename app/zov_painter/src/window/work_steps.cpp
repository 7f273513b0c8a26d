/*
 * Draws the last three steps: entering the lyrics, painting their times, and checking and
 * exporting the result. They share app.painting: lyrics_text is cut into lines, painting adds a
 * time for each piece in order, and the check step lists those times by the same running index.
 * After any change to the text, rebuild_lines has to run, or the lines no longer match it. Buttons
 * act while the frame is being drawn, so the order of the rows decides what already shows a
 * change.
 */
#include "window/painter_app.h"
#include "zov_base/unicode.h"
#include "zov_gui/icons.h"
#include "zov_gui/text_field.h"
#include "zov_toolshell/style.h"

namespace zov::painter {
namespace {

namespace color = toolshell::color;

constexpr float time_row_height = 28;
// Subtracted from the height of the lyrics box, so what stands under it stays within the window. A
// taller row there needs a larger number here.
constexpr float below_lyrics = 90 + 44;  // points: the row of mark buttons, and Back and Next

void cut_marks_row(gui::Ui& ui, PainterApp& app) {
  Painting& painting = app.painting;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    if (choice_button(row, app.text("ใส่ | ให้ทุกบรรทัด"), false,
                      app.text("ใส่เครื่องหมาย | ตรงที่โปรแกรมจะตัด เพื่อให้คุณลบหรือเพิ่ม | แก้จุดตัดเองได้ · "
                               "ใช้เมื่ออยากให้ไล่สีเป็นพยางค์ แทนกลุ่มตัวอักษร"))) {
      // Writes the marks into the user's own text, where they can then be moved or deleted by
      // hand.
      painting.lyrics_text = insert_cut_marks(painting.lyrics_text);
      rebuild_lines(painting);
    }
    if (choice_button(row, app.text("ลบ | ทั้งหมด"), false,
                      app.text("เอาเครื่องหมาย | ออกทั้งหมด ให้โปรแกรมตัดเองใหม่"))) {
      // Removes marks typed by hand as well. In UTF-8 this byte can't occur inside a longer
      // character, so Thai and Lao letters stay whole.
      std::erase(painting.lyrics_text, '|');
      rebuild_lines(painting);
    }
    // Comes after both buttons, so the counts already belong to the rebuilt lines.
    gui::label(row,
               fmt::format("{} {}  ·  {} {}  ·  {}: {}", painting.lines.size(), app.text("บรรทัด"),
                           painting.total_pieces(), app.text("ชิ้น"), app.text("ภาษาที่ตรวจพบ"),
                           lyric_language(painting.lyrics_text)),
               13, color::muted);
  });
}

void timing_method_row(gui::Ui& ui, PainterApp& app) {
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, app.text("วิธีทำเวลา"), gui::bold(15), color::text);
    if (choice_button(row, app.text("ปาดทีละคำ"), !app.painting.tap_mode,
                      app.text("ปาดทีละชิ้นของเนื้อเพลงตามที่ร้อง · ละเอียดที่สุด · สลับวิธีแล้วเวลาที่ปาดไว้จะถูกล้าง"))) {
      // Both methods share the painting's timing, and as the tooltips warn, switching between them
      // clears the times painted so far.
      set_timing_method(app.painting, false);
    }
    if (choice_button(row, app.text("เคาะต้นบรรทัด"), app.painting.tap_mode,
                      app.text("เคาะแค่ตอนที่แต่ละบรรทัดเริ่มร้อง (Space) แล้วโปรแกรมกระจายเวลาให้คำในบรรทัดเอง · "
                               "เร็วกว่ามาก แล้วค่อยแก้ละเอียดในขั้น 5 · สลับวิธีแล้วเวลาที่ปาดไว้จะถูกล้าง"))) {
      set_timing_method(app.painting, true);
    }
  });
}

void paint_counters_row(gui::Ui& ui, PainterApp& app) {
  const Painting& painting = app.painting;
  const auto delay_tooltip = app.text(
      "คนเรากดช้ากว่าเสียงเล็กน้อย โปรแกรมเลื่อนเวลาที่กดย้อนกลับให้เท่านี้ (มิลลิวินาที) · "
      "เริ่มที่ 120 ถ้ากดแล้วไล่สีช้ากว่าเสียงให้เพิ่มค่า");
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    // Tapping sets one time per line, so progress is counted in lines there, and in pieces
    // otherwise.
    const auto counter = painting.tap_mode ? fmt::format("{}: {} / {}", app.text("เคาะแล้ว (บรรทัด)"),
                                                         painting.tapped_starts.size(), painting.lines.size())
                                           : fmt::format("{}: {} / {}", app.text("ปาดแล้ว"),
                                                         painting.painted(), painting.total_pieces());
    gui::label(row, counter, 14, color::text);
    row.space(16);
    gui::label(row, app.text("ชดเชยมือช้า"), 13, color::muted).tooltip(delay_tooltip);
    // Writes straight into the painting, within 0 to 400 ms. The const reference above names the
    // same object and sees the new value.
    gui::drag_value(row, app.painting.compensation_ms, 0, 400, {.speed = 1, .suffix = " ms"})
        .tooltip(delay_tooltip);
  });
}

void paint_buttons_row(gui::Ui& ui, PainterApp& app) {
  Painting& painting = app.painting;
  // Taken once for the row, so that the buttons which end a line use the moment at which this
  // frame began drawing them.
  const std::uint32_t now = app.moment().now;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    // The same two actions as Backspace and Enter in PainterApp::handle_keys, for use with the
    // mouse. A change to one place needs the same change in the other.
    if (painting.tap_mode) {
      if (choice_button(row, app.text("ถอยหนึ่งบรรทัด"), false,
                        app.text("ยกเลิกบรรทัดที่เคาะล่าสุด แล้วเคาะบรรทัดนั้นใหม่ (Backspace)"))) {
        undo_tapped_line(painting);
      }
      if (choice_button(row, app.text("บรรทัดนี้จบตรงนี้"), false,
                        app.text("บอกว่าบรรทัดที่เพิ่งเคาะร้องจบตอนนี้ (Enter) · ไม่บังคับ "
                                 "ใช้เมื่อร้องจบแล้วเงียบนานก่อนบรรทัดต่อไป ถ้าไม่กด โปรแกรมจะคิดให้เอง"))) {
        end_tapped_line(painting, now);
      }
    } else {
      if (choice_button(row, app.text("ถอยหนึ่งชิ้น"), false,
                        app.text("ยกเลิกชิ้นที่ปาดล่าสุด แล้วปาดชิ้นนั้นใหม่ (Backspace)"))) {
        undo_piece(painting);
      }
      if (choice_button(row, app.text("จบบรรทัด"), false,
                        app.text("บอกว่าบรรทัดนี้ร้องจบตอนนี้ (Enter) · ใช้เมื่อร้องจบแล้วเงียบนานก่อนบรรทัดต่อไป "
                                 "ถ้าไม่กด โปรแกรมจะคิดให้เอง"))) {
        end_painted_line(painting, now);
      }
    }
    if (choice_button(row, app.text("ปาดใหม่ทั้งหมด"), false,
                      app.text("ล้างเวลาที่ปาดไว้ทั้งหมดแล้วเริ่มปาดใหม่ตั้งแต่ต้น (เนื้อเพลงไม่หาย)"))) {
      restart_timing(painting);
    }
  });
}

// What the buttons in the time list asked for during a frame. Rows just record it, and
// piece_time_list acts once all rows are drawn, so no time changes while the list is being read.
struct RowRequests {
  std::optional<std::pair<std::size_t, int>> nudge;
  std::optional<std::size_t> listen;
};

// i is the piece's index over all lines. It must be below painted(), since it reads piece_times
// directly; the row count in piece_time_list sees to that.
void piece_time_row(gui::Ui& row, PainterApp& app, std::size_t i, std::string_view piece,
                    RowRequests& requests) {
  gui::label(row, fmt::format("{:>4}", i + 1), 12, color::muted);
  gui::label(row, clock_ms(app.painting.piece_times[i]), 13, color::orange);
  if (gui::button(row, "\u221210", {.tooltip = app.text("ก่อนหน้า 10 ms")}).clicked())
    requests.nudge = {i, -10};
  if (gui::button(row, "+10", {.tooltip = app.text("หลัง 10 ms")}).clicked()) requests.nudge = {i, 10};
  if (gui::button(row, "▶", {.tooltip = app.text("ฟังจากจุดนี้")}).clicked()) requests.listen = i;
  gui::label(row, piece, 15, color::text);
}

void piece_time_list(gui::Ui& ui, PainterApp& app) {
  hint_line(ui, app.text("ดูทีละชิ้น ปรับเวลาทีละ 10 มิลลิวินาที ถ้าไล่สีเร็วหรือช้าไป · กด ▶ เพื่อฟังจากก่อนจุดนั้นเล็กน้อย"));
  ui.space(4);
  gui::scroll_area(ui, "preview", {.max_height = 150},
                   [&](gui::Ui& inside) { paint_view(inside, app, true); });
  ui.space(6);
  // Joins the lines into one list, so that a row's index fits piece_times: after a first line of 3
  // pieces, index 3 is the first piece of the second line. The views point into painting.lines,
  // which must not be rebuilt before the rows are drawn.
  std::vector<std::string_view> pieces;
  for (const auto& line : app.painting.lines) pieces.insert(pieces.end(), line.begin(), line.end());
  RowRequests requests;
  // Pieces without a time get no row: 10 pieces with 4 painted give 4 rows. The smaller of the two
  // counts keeps both lookups in range.
  const std::size_t count = std::min(app.painting.painted(), pieces.size());
  const gui::Rows rows{
      .count = count, .height = time_row_height, .scroll = {.max_height = 170, .fill_height = true}};
  gui::scroll_rows(ui, "times", rows, [&](gui::Ui& row, std::size_t i) {
    row.row([&](gui::Ui& cells) { piece_time_row(cells, app, i, pieces[i], requests); });
  });
  if (requests.nudge) nudge_piece_time(app.painting, requests.nudge->first, requests.nudge->second);
  // Without an output there is nothing to hear, and the request is dropped.
  if (requests.listen && app.output) {
    // Starts a little before the piece, as the hint above promises, so the user hears it come in.
    app.seek_to(listen_start(app.painting, *requests.listen));
    // Set directly, not through toggle_play, which would pause a song that is already playing.
    app.output->player->playing = true;
  }
}

void song_info_grid(gui::Ui& ui, PainterApp& app) {
  const auto tooltip = app.text("ชื่อที่จะโชว์ในรายการเพลงของเครื่องเล่น");
  // Pairs each label's Thai key with the field it edits, so typing goes straight into app.details.
  // One tooltip serves all of the fields.
  const std::pair<std::string_view, std::string*> fields[] = {
      {"ชื่อเพลง", &app.details.title},
      {"ศิลปิน", &app.details.artist},
      {"คีย์เพลง (ถ้ารู้ เช่น Bm)", &app.details.key},
      {"รหัสเพลง (ไม่บังคับ)", &app.details.code},
  };
  ui.grid([&](gui::Ui& grid) {
    for (const auto& [label, text] : fields) {
      grid.row([&](gui::Ui& row) {
        gui::label(row, app.text(label), 13, color::muted);
        gui::text_field(row, *text, {.width = 360}).tooltip(tooltip);
      });
    }
  });
}

void song_info_card(gui::Ui& ui, PainterApp& app) {
  const Painting& painting = app.painting;
  gui::label(ui, app.text("ข้อมูลเพลง"), gui::bold(16), color::text);
  song_info_grid(ui, app);
  ui.space(6);
  // A notice and no barrier: ready below doesn't look at it, and a partly painted song can be
  // exported with its finished lines. It stays away while there are no lyrics at all.
  if (!painting.lines.empty() && painting.painted() < painting.total_pieces()) {
    gui::label(ui, app.text("ยังปาดไม่ครบ — ส่งออกเฉพาะบรรทัดที่ปาดครบแล้ว"), 13, color::orange);
  }
  ui.space(6);
  gui::checkbox(ui, app.text("ฉันมีสิทธิ์ใช้เพลงนี้ (ผู้ทำต้องมีสิทธิ์ในเพลงที่นำมาทำ)"), app.rights_ok, {.font = 13.5f})
      .tooltip(app.text("ต้องติ๊กช่องนี้ก่อนจึงจะส่งออกได้ · เพลงที่ทำออกมาเป็นความรับผิดชอบของผู้ทำ"));
  ui.space(6);
  // The export needs the ticked box, a title that isn't blank, and no dialog already open.
  const bool ready = app.rights_ok && !app.dialog.is_open() && !is_blank(app.details.title);
  if (choice_button(
          ui, fmt::format("{}  {}", icon::folder_open, app.text("ส่งออกเป็นไฟล์ .zovM…")), false,
          app.text("เลือกโฟลเดอร์ แล้วโปรแกรมเขียนไฟล์เพลง .zovM ลงไป · เอาไฟล์นี้ไปเล่นใน ZOV KARAOKE ได้ทันที"),
          ready)) {
    // A path given with "--out" settles where the file goes, so no folder is asked for and
    // export_to gets an empty one. Otherwise the dialog calls export_to with the folder chosen.
    if (app.out_path) {
      app.export_to("");
    } else {
      app.ask_for_export_folder();
    }
  }
  // Appears after the first successful export and stays until another song is opened.
  if (app.last_written) hint_line(ui, app.text("ไฟล์เสียงต้นฉบับของคุณยังอยู่ครบ ไม่ถูกแก้ไข (โปรแกรมแค่อ่านไปใช้)"));
}

}  // namespace

void lyrics_step(gui::Ui& ui, PainterApp& app) {
  step_card(ui, [&](gui::Ui& card) {
    hint_line(card, app.text("พิมพ์หรือวางเนื้อเพลง · ขึ้นบรรทัดใหม่ = เพลงขึ้นบรรทัดใหม่ · รองรับไทย ลาว และอังกฤษ"));
    hint_line(card, app.text("โปรแกรมตัดเนื้อเป็นชิ้นให้เอง (ภาษาไทย/ลาว: ทีละกลุ่มตัวอักษร, อังกฤษ: ทีละคำ ใส่ - "
                             "กลางคำเพื่อตัดเป็นพยางค์ เช่น kar-a-o-ke) · อยากตัดเองให้ใส่ | ในบรรทัดนั้น"));
    card.space(6);
    // The text area edits the string in place, so a copy is needed to tell whether anything was
    // typed.
    const std::string before = app.painting.lyrics_text;
    // Takes what height is left, but at least 120: 700 available gives 566, while 200 would give
    // 66 and is raised to 120.
    const float height = std::max(card.available_height() - below_lyrics, 120.0f);
    gui::scroll_area(card, "lyrics", {.max_height = height}, [&](gui::Ui& inside) {
      gui::text_area(inside, app.painting.lyrics_text, 14, {.width = gui::infinity, .font = 18});
    });
    // Runs on a real change, not on every frame, and before the row below, which shows the number
    // of lines and pieces.
    if (app.painting.lyrics_text != before) rebuild_lines(app.painting);
    card.space(6);
    cut_marks_row(card, app);
  });
}

void paint_step(gui::Ui& ui, PainterApp& app) {
  const Painting& painting = app.painting;
  step_card(ui, [&](gui::Ui& card) {
    timing_method_row(card, app);
    card.space(4);
    if (painting.tap_mode) {
      hint_line(card, app.text("เคาะต้นบรรทัด: กดเล่นเพลง แล้วกด Space ตอนที่แต่ละบรรทัดเริ่มร้อง · Enter = "
                               "บรรทัดนี้ร้องจบตรงนี้ (ไม่บังคับ ใช้เมื่อเงียบนานก่อนบรรทัดต่อไป) · Backspace = "
                               "ถอยหนึ่งบรรทัด · ←/→ = ข้าม 5 วินาที · P = เล่น/หยุด"));
      // With the voice alone on one channel, the end of a line can be found from the sound, so the
      // user is told that Enter is less needed.
      if (painting.channels == song::ChannelLayout::vocal_only) {
        hint_line(card, app.text("ไฟล์นี้มีเสียงร้องแยกช่อง โปรแกรมจึงดูจากเสียงร้องเองว่าแต่ละบรรทัดจบตรงไหน"));
      }
    } else {
      hint_line(card, app.text("วิธีปาด: กดเล่นเพลง แล้วกด Space ทุกครั้งที่ร้องชิ้นถัดไป · "
                               "หรือกดเมาส์ค้างแล้วลากไปตามคำที่ร้อง · Backspace = ถอยหนึ่งชิ้น · Enter = จบบรรทัด · "
                               "←/→ = ข้าม 5 วินาที · P = เล่น/หยุด"));
    }
    card.space(4);
    paint_counters_row(card, app);
    paint_buttons_row(card, app);
    // Has to come before the test for a finished painting: with no lyrics both counts are 0, and
    // the window would say that everything is painted.
    if (painting.total_pieces() == 0) {
      gui::label(card, app.text("ยังไม่มีเนื้อเพลง ไปที่ขั้น 3 เพื่อวางเนื้อเพลงก่อน"), 14, color::orange);
    } else if (painting.painted() == painting.total_pieces()) {
      gui::label(card, app.text("ปาดครบทุกชิ้นแล้ว ไปขั้นถัดไปเพื่อตรวจ"), 14, color::green);
    }
    card.space(6);
    // Drawn last, because it fits itself into the remaining height, and so that an undo or restart
    // above shows at once.
    paint_view(card, app, false);
  });
}

// The times come before the song details and the export, so the user passes the check on the way
// to the button.
void check_step(gui::Ui& ui, PainterApp& app) {
  step_card(ui, [&](gui::Ui& card) { piece_time_list(card, app); });
  ui.space(8);
  step_card(ui, [&](gui::Ui& card) { song_info_card(card, app); });
  ui.space(10);
  navigation_row(ui, app);
}

}  // namespace zov::painter
