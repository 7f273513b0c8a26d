// The controls of mixer and settings windows: faders, knobs, chips, the equaliser's graph and a modal, in
// Thai or in English.
#include <array>

#include "pages.h"
#include "zov_base/numeric.h"
#include "zov_base/unicode.h"

namespace zov::gallery {
namespace {

using namespace gui;

constexpr double hz_lines[] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr double db_lines[] = {-12, -6, 0, 6, 12};
constexpr double floor_db = -60;
constexpr std::string_view styles[] = {"Rock", "Pop", "ลูกทุ่ง", "หมอลำ"};

// The state that this page's widgets edit. It outlives the frame because controls_page keeps it in
// the GUI's memory, so the initial values below count only the first time the page is shown.
struct Controls {
  bool english = false;
  // In decibels. The last strip starts at the floor, which decibels() shows as -∞.
  std::array<double, 4> faders{0, -6, -14.5, floor_db};
  double master = 0.8;
  double pan = 0;
  double cutoff = 1200;
  double q = 0.9;
  int style = 0;
  bool split = true;
  bool locked = false;
  bool asking = false;
  std::string set_list = "คืนวันศุกร์";
  // The first four dots carry a level of their own. The other four are the extra points, whose
  // colour equaliser() sets on each call; its loop starts at index 4, so the two groups must keep
  // this order.
  std::array<GraphDot, 8> dots{{
      {.hz = 200, .db = 3, .lowest_hz = 40, .highest_hz = 800, .color = Color::rgb(255, 176, 59)},
      {.hz = 1000, .db = -4, .lowest_hz = 100, .highest_hz = 10000},
      {.hz = 3500, .db = 2.5, .lowest_hz = 500, .highest_hz = 16000},
      {.hz = 5000, .db = 6, .lowest_hz = 1000, .highest_hz = 16000, .color = Color::rgb(255, 176, 59)},
      {.hz = 100, .lowest_hz = 30, .highest_hz = 18000},
      {.hz = 500, .lowest_hz = 30, .highest_hz = 18000},
      {.hz = 2000, .lowest_hz = 30, .highest_hz = 18000},
      {.hz = 8000, .lowest_hz = 30, .highest_hz = 18000},
  }};
};

// Picks one of two wordings. It returns a view of the argument it chose and copies nothing, so the
// text passed in must outlive the use of the result, as literals do.
class Words {
 public:
  explicit Words(bool english) : english_(english) {}
  std::string_view operator()(std::string_view thai, std::string_view english) const {
    return english_ ? english : thai;
  }

 private:
  bool english_;
};

std::string decibels(double db) {
  // Adding 0.0 turns a negative zero into a positive one, so it reads "+0.0" and not "-0.0". A
  // level of -14.5 gives "-14.5", and -60 or less gives "-∞".
  return db <= floor_db ? "-∞" : fmt::format("{:+.1f}", db + 0.0);
}

// A bell for each dot on the logarithmic scale, which is near enough for a page of samples.
double sample_response(std::span<const GraphDot> dots, double hz) {
  double db = 0;
  for (const GraphDot& dot : dots) {
    const double octaves = std::log2(hz / dot.hz);
    // At the dot itself the factor is 1, one octave away exp(-1.5), about 0.22, and two octaves
    // away about 0.002. A dot of 6 dB at 5000 Hz thus adds some 1.3 dB at 10000 Hz. Both
    // frequencies must be above zero for the logarithm.
    db += dot.db * std::exp(-octaves * octaves * 1.5);
  }
  return db;
}

constexpr float strip_width = 64;
constexpr float knob_width = 96;

// Stacks the control, its value and its caption. The caller formats the value before the control
// runs, so a change made by the control in this frame is spelled out in the next one.
void captioned(Ui& ui, float width, std::string_view caption, std::string_view value, Body control) {
  ui.column({.align = Align::center, .width = width}, [&](Ui& column) {
    control(column);
    label(column, value, {.font = monospace(12)});
    weak_label(column, caption);
  });
}

void faders(Ui& ui, Controls& values, const Words& words) {
  const ValueDrag level{.law = Law::fader(floor_db, 12),
                        .grab = Grab::follow,
                        .step = 0.1,
                        .reset = 0.0,
                        .wheel_step = 1.25};  // Ctrl for a fifth of it
  ui.row({.align = Align::end, .spacing = 4}, [&](Ui& row) {
    for (std::size_t i = 0; i < values.faders.size(); ++i) {
      // The loop makes the same widgets for each channel, so the index as scope keeps their
      // identities apart.
      row.scope(i, [&](Ui& strip) {
        captioned(strip, strip_width, fmt::format("{} {}", words("ช่อง", "Ch"), i + 1),
                  decibels(values.faders[i]), [&](Ui& column) {
                    fader(column, values.faders[i], level, {.size = {28, 150}})
                        .tooltip(words("ลากหรือเลื่อนล้อเมาส์ · ดับเบิลคลิกเพื่อค่าเริ่มต้น",
                                       "Drag or turn the wheel · double-click for the default"));
                  });
      });
    }
    separator(row);
    // The master is held as 0 to 1 and shown as a percentage without its sign: 0.8 reads 80.
    captioned(row, strip_width, words("รวม", "Master"), fmt::format("{:.0f}", values.master * 100),
              [&](Ui& column) {
                fader(column, values.master,
                      {.law = Law::linear(0, 1), .grab = Grab::follow, .reset = 0.8, .wheel_step = 0.02},
                      {.size = {28, 150}});
              });
    separator(row);
    captioned(
        row, knob_width, words("แพน", "Pan"), fmt::format("{:+.0f}", values.pan + 0.0), [&](Ui& column) {
          knob(column, values.pan,
               {.law = Law::linear(-100, 100), .travel = 150, .step = 1, .reset = 0.0, .wheel_step = 5});
        });
    captioned(row, knob_width, words("ความถี่", "Cut-off"),
              fmt::format("{} Hz", frequency_label(values.cutoff)), [&](Ui& column) {
                knob(column, values.cutoff,
                     {.law = Law::logarithmic(20, 20000), .travel = 240, .step = 1, .reset = 1000.0});
              });
    captioned(row, knob_width, words("ความแคบ (Q)", "Width (Q)"), fmt::format("{:.2f}", values.q),
              [&](Ui& column) {
                // This knob can also be typed into, so it needs both directions: format writes the
                // number as text, and parse reads it back once the spaces around it are trimmed.
                knob(column, values.q,
                     {.law = Law::linear(0.3, 8),
                      .step = 0.01,
                      .reset = 0.9,
                      .wheel_step = 0.1,
                      .click_to_type = true,
                      .format = [](double q) { return fmt::format("{:.2f}", q); },
                      .parse = [](std::string_view text) { return parse_number<double>(trim(text)); }})
                    .tooltip(words("คลิกเพื่อพิมพ์ค่า", "Click to type a value"));
              });
  });
  weak_label(ui, words("Ctrl ค้างไว้เพื่อปรับละเอียด · ลูกศรเมื่อเลือกอยู่",
                       "Hold Ctrl to move finely · arrow keys once selected"));
}

void chips(Ui& ui, Controls& values, const Words& words) {
  ui.wrapping_row([&](Ui& row) {
    weak_label(row, words("จังหวะ", "Style"));
    // All the chips share values.style, and each stands for its own index into styles.
    for (int i = 0; i < std::ssize(styles); ++i) choice_chip(row, styles[i], values.style, i);
  });
  ui.wrapping_row([&](Ui& row) {
    // The wording is chosen before the chip can flip the value, so after a click the new wording
    // appears in the next frame.
    toggle_chip(
        row,
        values.split ? words("การแยกเสียง: เปิด", "Splitting: on") : words("การแยกเสียง: ปิด", "Splitting: off"),
        values.split);
    // The states of these two chips are constants and their results are dropped, so clicking them
    // changes nothing in Controls.
    chip(row, "Windows (WASAPI)", true);
    chip(row, "ASIO", false, {.tooltip = words("รุ่นนี้ไม่มี ASIO", "This build has no ASIO"), .enabled = false});
  });
}

void equaliser(Ui& ui, Controls& values, const Words& words) {
  ui.row([&](Ui& row) {
    label(row,
          words("ลากจุดบนกราฟ: ซ้าย-ขวา = ความถี่ · ขึ้น-ลง = ระดับ · ดับเบิลคลิกจุด = ระดับ 0",
                "Drag a dot: left-right = frequency · up-down = level · double-click a dot = level 0"),
          {.font = 12, .color = ui.style().weak_text, .overflow = Overflow::wrap});
  });
  // Drawn before the graph, so that a click on the lock already holds for the graph in the same
  // frame.
  toggle_chip(ui, words("ล็อคมิกซ์", "Lock the mix"), values.locked);
  // The extra points take the colour of the text, as the mixer's do.
  for (std::size_t i = 4; i < values.dots.size(); ++i) values.dots[i].color = ui.style().text;
  // The curve is computed from the very dots that the graph edits, so it follows them as they are
  // dragged.
  eq_graph(ui, values.dots,
           {.size = {0, 210},
            .hz_lines = hz_lines,
            .db_lines = db_lines,
            .response = [&](double hz) { return sample_response(values.dots, hz); },
            .curve_points = 241,
            .name = "eq",
            .locked = values.locked});
}

// The flag alone decides whether the modal shows. Both buttons in it just lower the flag: nothing
// is deleted, and set_list keeps what was typed.
void asking(Ui& ui, Controls& values, const Words& words) {
  if (button(ui, words("ลบรายการเพลง…", "Delete the set list…")).clicked()) values.asking = true;
  modal(ui.ctx(), "ask", values.asking, [&](Ui& body) {
    label(body, words("ลบรายการเพลงนี้?", "Delete this set list?"), bold(16), body.style().text);
    weak_label(body, words("กด Esc หรือคลิกนอกกรอบเพื่อยกเลิก", "Press Esc or click outside to cancel"));
    text_field(body, values.set_list);
    // The row fills from the right, so Delete ends up at the edge and Cancel to its left, the
    // reverse of the order in the code.
    body.row_from_right([&](Ui& right) {
      if (button(right, words("ลบ", "Delete")).clicked()) values.asking = false;
      if (button(right, words("ยกเลิก", "Cancel")).clicked()) values.asking = false;
    });
  });
}

}  // namespace

// Leaves the shared Values alone and finds its own state by id in the GUI's memory. Changing the
// id or the type would start the page from the defaults.
void controls_page(Ui& ui, Values&) {
  Controls& values = ui.memory().at<Controls>(ui.id("controls"));
  // Copies the language before the two chips below can change it, so the whole page is in one
  // language within a frame and switches in the next.
  const Words words(values.english);
  ui.row([&](Ui& row) {
    choice_chip(row, "ไทย", values.english, false);
    choice_chip(row, "English", values.english, true);
  });
  // Each section is a function of the same three parameters, which lets one helper wrap it in a
  // card. It draws into ui, so the cards inside the columns below can't use it and call card
  // themselves.
  const auto show = [&](std::string_view title, auto content) {
    card(ui, title, [&](Ui& inside) { content(inside, values, words); });
  };
  show(words("เฟดเดอร์และปุ่มหมุน", "Faders and knobs"), faders);
  show(words("อีควอไลเซอร์", "Equaliser"), equaliser);
  ui.columns(2, [&](Ui& column, int index) {
    if (index == 0) {
      card(column, words("ชิป", "Chips"), [&](Ui& inside) { chips(inside, values, words); });
    } else {
      card(column, words("หน้าต่างถาม", "Modal"), [&](Ui& inside) { asking(inside, values, words); });
    }
  });
}

}  // namespace zov::gallery
