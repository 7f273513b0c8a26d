/*
 * Draws the window around the five steps and the widgets that the steps share. step_area puts the
 * header and the step buttons above the step that app.step selects, and transport_panel shows the
 * status, the waveform and the play controls at the bottom. The functions keep no state of their
 * own: a click changes PainterApp at once, so whatever is drawn later in the same frame already
 * shows the change.
 */
#include <algorithm>

#include "window/painter_app.h"
#include "zov_gui/icons.h"
#include "zov_i18n/tr.h"
#include "zov_toolshell/style.h"

namespace zov::painter {
namespace {

namespace color = toolshell::color;

constexpr gui::Color wave_blue = color::blue;
constexpr gui::Color chosen_text = gui::Color::rgb(11, 42, 24);
constexpr gui::Color chosen_fill = gui::Color::rgb(154, 230, 180);
constexpr gui::Color unchosen_border = gui::Color::rgb(106, 109, 117);

// The position in this array is the value of app.step. A new order also means changing step_panel,
// the step test in transport_panel and the one in PainterApp::handle_keys. The names are Thai
// keys, looked up when drawn.
constexpr std::string_view step_names[] = {"1 ไฟล์เพลง", "2 ช่องเสียง", "3 เนื้อเพลง", "4 ปาด", "5 ตรวจและส่งออก"};
constexpr std::size_t last_step = std::size(step_names) - 1;

struct LanguageButton {
  std::string_view label;
  UiLanguage language;
};
constexpr LanguageButton languages[] = {
    {verbatim("ไทย"), UiLanguage::thai}, {"English", UiLanguage::english}, {"ລາວ", UiLanguage::lao}};

// The highest peak in [from, to), with the end cut to the size of the list. A range wholly past
// the end gives 0, which covers an empty list and a right channel with fewer peaks than the left.
float level_of(const std::vector<float>& peaks, std::size_t from, std::size_t to) {
  to = std::min(to, peaks.size());
  if (from >= to) return 0;
  return *std::max_element(peaks.begin() + static_cast<std::ptrdiff_t>(from),
                           peaks.begin() + static_cast<std::ptrdiff_t>(to));
}

void transport_row(gui::Ui& row, PainterApp& app) {
  // Read once, so that the icon, the word and the colour of the button agree even in the frame of
  // the click.
  const bool playing = app.moment().playing;
  const auto play =
      fmt::format("{}  {}", playing ? icon::pause : icon::play, app.text(playing ? "หยุด" : "เล่น"));
  if (choice_button(row, play, playing, app.text("เล่นหรือหยุดเพลง (P)"))) app.toggle_play();
  if (choice_button(row, "\u22125", false, app.text("ถอย 5 วินาที"))) app.seek_by(-5000);
  if (choice_button(row, "+5", false, app.text("ข้าม 5 วินาที"))) app.seek_by(5000);
  // Asks for the moment again, so a jump made by the buttons above shows in this frame.
  gui::label(row, fmt::format("{} / {}", clock_ms(app.moment().now), clock_ms(app.painting.duration_ms)), 14,
             color::text);
  row.row_from_right([&](gui::Ui& right) { speed_buttons(right, app); });
}

void header_row(gui::Ui& row, PainterApp& app) {
  gui::label(row, "ZOV Lyric Painter", gui::bold(22), color::text);
  gui::label(row, app.text("โปรแกรมปาดเนื้อ"), 15, color::muted);
  row.row_from_right([&](gui::Ui& right) {
    // The row fills from the right, so going backwards makes the buttons read in the order of the
    // array.
    for (auto it = std::rbegin(languages); it != std::rend(languages); ++it) {
      if (choice_button(right, it->label, app.language == it->language,
                        app.text("เปลี่ยนภาษาของโปรแกรม (ไทย / English / ລາວ)"))) {
        app.language = it->language;
      }
    }
  });
}

void step_list(gui::Ui& ui, PainterApp& app) {
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    for (std::size_t i = 0; i < std::size(step_names); ++i) {
      // Without a song, just the first step can be opened, and the tooltip of the others says why.
      const bool enabled = i == 0 || app.audio;
      const auto tooltip = enabled ? app.text("ทำตามขั้นตอนทีละข้อ · ปุ่มสีเขียวคือขั้นที่เปิดอยู่")
                                   : app.text("ยังไม่ได้เลือกไฟล์เพลง ไปที่ขั้น 1 ก่อน");
      // step_area draws the step after this list, so the chosen one appears in the same frame.
      if (choice_button(row, app.text(step_names[i]), i == app.step, tooltip, enabled)) app.step = i;
    }
  });
}

void intro_card(gui::Ui& ui, PainterApp& app) {
  // Each paragraph is one lookup key, adjacent literals joined. Changing a single character here
  // without changing the table makes that paragraph appear in Thai in the other languages.
  constexpr std::string_view paragraphs[] = {
      "ทำให้เพลง MP3 ที่แยกเสียงร้องออกแล้ว กลายเป็นเพลงคาราโอเกะที่มีเนื้อร้องวิ่งตามจังหวะ โดยไม่ต้องทำไฟล์ MIDI",
      "ใช้ได้กับ: ไฟล์ดนตรีล้วนที่ไม่มีเสียงร้อง · หรือไฟล์ที่ช่องซ้ายเป็นดนตรี ช่องขวาเป็นเสียงร้อง (ขั้น 2 "
      "เลือกแบบที่ตรงกับไฟล์) · รับ MP3 / FLAC / WAV / OGG / M4A",
      "วิธีทำ: วางเนื้อเพลง แล้วกดเล่นเพลงและกด Space ตอนร้องแต่ละคำ (เรียกว่า ปาดเนื้อ) โปรแกรมตัดพยางค์ไทย ลาว "
      "อังกฤษให้เอง ปรับให้ช้าลงได้ถ้าเพลงเร็ว",
      "ได้อะไร: ไฟล์ .zovM เปิดใน ZOV KARAOKE แล้วเนื้อวิ่งตาม กรอเพลงได้ และถ้าไฟล์แยกช่อง "
      "จะมีปุ่มเปิด-ปิดเสียงร้องต้นฉบับ",
      "ใช้เมื่อไหร่: เมื่อมีเพลง MP3 ที่แยกเสียงร้องออกแล้ว และอยากให้ร้องตามเนื้อบนจอได้เลย",
  };
  step_card(ui, [&](gui::Ui& card) {
    gui::label(card, app.text("โปรแกรมนี้ทำอะไรได้"), gui::bold(16), color::green);
    card.space(4);
    for (const auto paragraph : paragraphs) {
      gui::label(card, fmt::format("\u2022  {}", app.text(paragraph)), 13, color::text);
      card.space(2);
    }
  });
}

// Puts Back and Next right under the body. For the lyrics and paint steps, which don't scroll as a
// whole, below_lyrics and below_view keep room for this row.
void with_navigation(gui::Ui& ui, PainterApp& app, gui::Body body) {
  body(ui);
  ui.space(10);
  navigation_row(ui, app);
}

// The first two steps scroll, so that a small window still reaches their buttons; the lyrics and the paint
// view fit themselves into the height there is.
void step_panel(gui::Ui& ui, PainterApp& app) {
  switch (app.step) {
    case 0:
      gui::scroll_area(ui, "step-file", [&](gui::Ui& inside) {
        with_navigation(inside, app, [&](gui::Ui& column) {
          intro_card(column, app);
          column.space(10);
          song_file_step(column, app);
        });
      });
      break;
    case 1:
      gui::scroll_area(ui, "step-channels", [&](gui::Ui& inside) {
        with_navigation(inside, app, [&](gui::Ui& column) { channel_step(column, app); });
      });
      break;
    case 2: with_navigation(ui, app, [&](gui::Ui& column) { lyrics_step(column, app); }); break;
    case 3: with_navigation(ui, app, [&](gui::Ui& column) { paint_step(column, app); }); break;
    // Step 4 comes here. check_step draws its own navigation row, so wrapping it in
    // with_navigation would show the row twice.
    default: gui::scroll_area(ui, "step-check", [&](gui::Ui& inside) { check_step(inside, app); });
  }
}

}  // namespace

// Minutes don't roll over into hours: 3725042 ms gives 62 minutes, 3725 % 60 = 5 seconds and 42
// ms, shown as 62:05.042.
std::string clock_ms(std::uint32_t ms) {
  return fmt::format("{}:{:02}.{:03}", ms / 60000, ms / 1000 % 60, ms % 1000);
}

// True in the frame of the click. The button doesn't remember being selected: the caller passes
// that in and changes its own state on true.
bool choice_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip,
                   bool enabled) {
  const gui::Button look{
      .font = 14,
      .color = selected ? chosen_text : color::text,
      .fill = selected ? chosen_fill : color::control,
      .stroke = gui::Stroke{1.5f, selected ? color::green : unchosen_border},
      .min_size = {0, 32},
      .tooltip = tooltip,
      .enabled = enabled,
  };
  return gui::button(ui, text, look).clicked();
}

void hint_line(gui::Ui& ui, std::string_view text) {
  gui::label(ui, text, toolshell::hint_font, color::muted);
}

void step_card(gui::Ui& ui, gui::Body body) {
  ui.frame({.padding = 16,
            .fill = color::card,
            .stroke = toolshell::thin_outline,
            .radius = 14,
            .fill_width = true},
           body);
}

void waveform_view(gui::Ui& ui, PainterApp& app, WaveChannel channel, float height) {
  if (!app.audio || !app.painting.waveform) return;
  const Waveform& wave = *app.painting.waveform;
  const gui::Response strip = ui.allocate({ui.available_width(), height}, gui::Sense::click_and_drag)
                                  .tooltip(app.text("คลิกหรือลากบนคลื่นเสียงเพื่อไปยังตำแหน่งนั้น"));
  const gui::Rect rect = strip.rect;
  const gui::Painter& painter = ui.painter();
  painter.fill(rect, 6, color::well);

  // At least one column, because the loop divides by this number.
  const auto columns = static_cast<std::size_t>(std::max(rect.width(), 1.0f));
  // The left channel sets the scale for both. With no peaks at all, n is 1 and level_of returns 0,
  // which leaves a flat line.
  const std::size_t n = std::max<std::size_t>(wave.left_peaks.size(), 1);
  const float middle = rect.center().y;
  for (std::size_t j = 0; j < columns; ++j) {
    // Shares n peaks out over the columns. With 1000 peaks and 400 columns, column 1 covers peaks
    // 2 to 4.
    const std::size_t from = n * j / columns;
    // With fewer peaks than columns the range could be empty, so it takes at least one peak: for
    // 100 peaks and 400 columns, column 5 gets from 1 and to 2.
    const std::size_t to = std::max(from + 1, n * (j + 1) / columns);
    float level = 0;
    // For both channels, neither test skips its side, and the louder one gives the height.
    if (channel != WaveChannel::right) level = level_of(wave.left_peaks, from, to);
    if (channel != WaveChannel::left) level = std::max(level, level_of(wave.right_peaks, from, to));
    // Half the bar's height. A level of 0.5 in a strip 50 high gives 12 above and 12 below the
    // middle; louder than 1 is cut off at 24, inside the strip, and silence still leaves a thin
    // line.
    const float a = std::max(0.5f, std::min(level, 1.0f) * height * 0.48f);
    const float x = rect.left() + static_cast<float>(j) + 0.5f;
    painter.line({x, middle - a}, {x, middle + a}, {1, wave_blue});
  }

  // At least 1, since x_of divides by it.
  const float duration = static_cast<float>(std::max<std::uint32_t>(app.painting.duration_ms, 1));
  const auto x_of = [&](std::uint32_t ms) {
    return rect.left() + static_cast<float>(ms) * rect.width() / duration;
  };
  for (const std::uint32_t time : app.painting.piece_times) {
    painter.line({x_of(time), rect.top()}, {x_of(time), rect.bottom()}, {1, color::orange});
  }
  // Drawn after the bars and the piece marks, so that the play head stays visible on top of them.
  const float head = x_of(app.moment().now);
  painter.line({head, rect.top()}, {head, rect.bottom()}, {2, gui::white});
  painter.box(rect, 6, gui::Color{}, toolshell::thin_outline);

  // Holding counts as well as clicking, so the song follows the pointer during a drag.
  if ((strip.clicked() || strip.held()) && app.output) {
    if (const auto pointer = ui.input().pointer.pos) {
      // A drag may leave the strip, hence the clamp. A pointer 200 into a strip 800 wide gives
      // 0.25, which is 50000 ms in a song of 200000 ms.
      const float fraction = std::clamp((pointer->x - rect.left()) / rect.width(), 0.0f, 1.0f);
      app.seek_to(static_cast<std::uint32_t>(fraction * duration));
    }
  }
}

void speed_buttons(gui::Ui& row, PainterApp& app) {
  constexpr float speeds[] = {1.0f, 0.75f, 0.5f};
  const auto tooltip = app.text("ความเร็วในการเล่น (เสียงจะต่ำลงเมื่อช้า) ใช้ตอนเพลงเร็วจนปาดไม่ทัน");
  // From the right, so that they read 1x, 0.75x, 0.5x.
  for (auto it = std::rbegin(speeds); it != std::rend(speeds); ++it) {
    // Compares with a tolerance because speeds are floats. A speed that matches none of the three
    // leaves all of them unlit.
    if (choice_button(row, fmt::format("{}x", *it), std::abs(app.painting.speed - *it) < 0.01f, tooltip)) {
      app.set_speed(*it);
    }
  }
}

void transport_panel(gui::Ui& root, PainterApp& app) {
  const gui::Frame frame{.padding = gui::Margin{16, 10}, .fill = color::card};
  root.bottom_panel(0, frame, [&](gui::Ui& panel) {
    // Comes before the test for a song, because a file that failed to open leaves a message and no
    // audio.
    if (!app.status.empty())
      gui::label(panel, app.status_line(), 13, app.status_is_error ? color::red : color::green);
    if (!app.audio) return;
    // The channel step draws a waveform for each side itself, so the joint one starts with the
    // lyrics step.
    if (app.step >= 2) waveform_view(panel, app, WaveChannel::both, 46);
    panel.row([&](gui::Ui& row) { transport_row(row, app); });
  });
}

void step_area(gui::Ui& root, PainterApp& app) {
  const gui::Frame frame{.padding = gui::Margin{20, 14}, .fill = color::page};
  root.central_panel(frame, [&](gui::Ui& panel) {
    // Blocks the steps while a file dialog is open. The transport is a separate panel, so play and
    // seek still work.
    panel.enabled_if(!app.dialog.is_open(), [&](gui::Ui& area) {
      area.row([&](gui::Ui& row) { header_row(row, app); });
      area.space(8);
      step_list(area, app);
      area.space(6);
      step_panel(area, app);
    });
  });
}

void navigation_row(gui::Ui& ui, PainterApp& app) {
  ui.row([&](gui::Ui& row) {
    // The test for step 0 comes first, because step is unsigned and would wrap around below zero.
    if (app.step > 0 && choice_button(row, app.text("ย้อนกลับ"), false, app.text("ไปขั้นนี้"))) --app.step;
    // The last step, 4, has no Next. The step is read after Back may have changed it, so going
    // back from 4 to 3 brings Next up in the same frame.
    if (app.step > last_step - 1) return;
    row.row_from_right([&](gui::Ui& right) {
      if (choice_button(right, app.text("ถัดไป"), false, app.text("ไปขั้นนี้"), app.audio != nullptr)) ++app.step;
    });
  });
}

}  // namespace zov::painter
