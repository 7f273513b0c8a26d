/*
 * Draws pitched notes or drum hits around the current time on a scrolling staff. draw reserves the
 * area, has place_notes turn song times into Placed records, and hands each record to Staff, which
 * paints it. Frame maps time to x and Staff::y maps a diatonic step to y, so a line and the space
 * next to it are one step apart in both halves. Nothing is kept between calls: every call works
 * out the visible notes again from the time it is given.
 */
#include "full/notes/staff.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/kit.h"

namespace zov::player::staff {
namespace {

// Semitone within the octave to letter index, C being 0. Only sharps are written, so a black key
// shares the index of the white key below it: 6 gives 3, the same as 5.
constexpr std::array<int, 12> degree{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<bool, 12> sharp{false, true,  false, true,  false, false,
                                     true,  false, true,  false, true,  false};

// Clef outlines are in units of one gap between staff lines, with y pointing up and the origin on
// the line the clef names. curve() scales and flips them.
constexpr gui::Vec2 g_clef_points[] = {
    {-0.9f, -2.3f}, {-0.4f, -3.1f}, {0.5f, -3.0f},    {0.75f, -2.1f}, {0.5f, -0.6f}, {0.15f, 1.3f},
    {0.0f, 3.0f},   {0.3f, 4.2f},   {0.7f, 4.6f},     {0.95f, 3.8f},  {0.55f, 2.5f}, {-0.3f, 1.7f},
    {-1.0f, 0.6f},  {-1.0f, -0.4f}, {-0.4f, -1.1f},   {0.5f, -1.0f},  {1.1f, -0.2f}, {0.9f, 0.9f},
    {0.1f, 1.3f},   {-0.5f, 0.7f},  {-0.35f, -0.15f}, {0.2f, -0.4f},  {0.5f, 0.1f},  {0.25f, 0.5f},
};
constexpr gui::Vec2 f_clef_points[] = {
    {-1.0f, 0.05f}, {-0.6f, 0.8f}, {0.2f, 1.0f},  {0.9f, 0.5f},
    {1.1f, -0.4f},  {0.8f, -1.4f}, {0.0f, -2.2f}, {-0.9f, -2.9f},
};

constexpr gui::Color background = gui::Color::rgb(20, 22, 30);
constexpr gui::Color line_colour = gui::Color::gray(150);
constexpr gui::Color clef_colour = gui::Color::gray(205);
constexpr gui::Color now_colour = gui::Color::rgba(46, 213, 115, 200);
constexpr float clef_room = 62;  // notes keep right of the clefs
constexpr float space = 2 * step_height;
constexpr float stem_length = 30.6f;

// Where the staves of a kind lie, in diatonic steps. Only the first count entries of staves are
// drawn, and top_step is the step at the upper margin, four above the top line.
struct Layout {
  std::array<int, 2> staves{30, 30};  // bottom lines
  std::size_t count = 1;
  int top_step = 42;
};

Layout layout_of(StaffKind kind) {
  switch (kind) {
    case StaffKind::bass: return {{18, 18}, 1, 30};
    case StaffKind::grand: return {{30, 18}, 2, 42};
    case StaffKind::treble:
    case StaffKind::percussion: break;
  }
  return {};
}

struct DrumPlace {
  int step = 34;
  Head head = Head::round_drum;
  bool kick = false;
};

// Keys without a case land on the middle line, step 34, with a round head. Step 40 is the first
// position above the staff that needs a ledger line; 39 sits in the space below it.
DrumPlace drum_place(int key) {
  switch (key) {
    case 35:
    case 36: return {31, Head::round_drum, true};
    case 41:
    case 43: return {33};
    case 37:
    case 38:
    case 39:
    case 40: return {35};
    case 45:
    case 47: return {36};
    case 48:
    case 50: return {37};
    case 51:
    case 53:
    case 59: return {38, Head::cross_drum};
    case 42:
    case 44:
    case 46: return {39, Head::cross_drum};
    case 49:
    case 52:
    case 55:
    case 57: return {40, Head::cross_drum};
    default: return {};
  }
}

// A binary search, so items must be sorted by start. Returns items.size() when every item starts
// before time.
template <class Item>
std::size_t first_from(std::span<const Item> items, double time) {
  return static_cast<std::size_t>(
      std::ranges::partition_point(items, [&](const Item& item) { return item.start < time; }) -
      items.begin());
}

// Paints onto one rectangle for the length of one draw call. It keeps a reference to the painter,
// which must therefore outlive it.
class Staff {
 public:
  Staff(const gui::Painter& painter, gui::Rect rect, StaffKind kind)
      : painter_(painter), rect_(rect), kind_(kind), layout_(layout_of(kind)) {}

  // Steps grow upwards while y grows downwards, hence the subtraction. The treble bottom line, 30,
  // is 12 steps under 42 and so lies 4 + 12 * 4.5 = 58 below the top of the rectangle.
  float y(float step) const {
    return rect_.top() + 4 + (static_cast<float>(layout_.top_step) - step) * step_height;
  }
  float left() const { return rect_.left() + 4; }

  void lines() const {
    for (std::size_t i = 0; i < layout_.count; ++i) {
      for (int line = 0; line < 5; ++line) {
        painter_.hline(left(), rect_.right() - 4, y(static_cast<float>(layout_.staves[i] + 2 * line)),
                       {1, line_colour});
      }
    }
    // Joins the two staves from the treble's top line to the bass's bottom line.
    if (kind_ == StaffKind::grand) painter_.vline(left(), y(38), y(18), {2, line_colour});
  }

  void clefs() const {
    switch (kind_) {
      case StaffKind::treble: return g_clef();
      case StaffKind::bass: return f_clef();
      case StaffKind::grand: g_clef(); return f_clef();
      case StaffKind::percussion:
        for (const float from : {22.0f, 32.0f}) {
          painter_.fill(gui::Rect{{left() + from, y(36)}, {left() + from + 4, y(32)}}, clef_colour);
        }
        return;
    }
  }

  void note(const Placed& placed, const Frame& frame, double seconds_per_beat) const {
    const double now = frame.now;
    // Both ends count as sounding. A drum hit is given an end 0.05 s after its start, so it lights
    // up only briefly.
    const gui::Color colour = placed.start <= now && now <= placed.end ? ui::on_green
                              : now < placed.start                     ? ui::palette().text
                                                                       : ui::palette().dim;
    const float x = placed.x + placed.shift;
    const float head_y = y(static_cast<float>(placed.step));
    const float r = placed.ghost ? 3.4f : 4.6f;
    ledger_lines(x, placed);

    const bool pitched = placed.head == Head::pitched;
    // The tail shows how long the note sounds. It starts clear of the head and stops at the right
    // edge, so a note that ends beyond the visible time does not run out of the staff.
    if (pitched && placed.end - placed.start > 0.15) {
      const float end_x = std::min(frame.x_of(placed.end), frame.right);
      if (end_x > x + 5) painter_.hline(x + 5, end_x, head_y, {1.5f, colour.with_alpha(90)});
    }
    double beats = (placed.end - placed.start) / seconds_per_beat;
    // Written as a negation so that NaN, which 0 / 0 gives, becomes 0 along with negative lengths.
    if (!(beats > 0)) beats = 0;

    if (placed.head == Head::cross_drum) {
      painter_.line({x - r, head_y - r}, {x + r, head_y + r}, {1.8f, colour});
      painter_.line({x - r, head_y + r}, {x + r, head_y - r}, {1.8f, colour});
    } else if (pitched && beats >= 1.5) {
      // An open head is filled with the background colour so that the staff line behind it does
      // not show through.
      painter_.disc({x, head_y}, r - 0.4f, background, {1.7f, colour});
    } else {
      painter_.disc({x, head_y}, r, colour);
    }

    // The limits lie between the written values, so a note held a little short or long still reads
    // properly. With 0.5 s to a beat, 0.25 s is 0.5 beats: filled head, stem and one flag. 1 s is
    // 2 beats: open head with a stem. 2 s is 4 beats: open head without one.
    if (!(pitched && beats >= 3.5)) {
      // Pitched notes turn their stem down from the middle line upwards, which keeps it within the
      // staff. For drums only the kick's points down.
      const bool down = pitched ? placed.step >= placed.bottom_line + 4 : placed.kick;
      const float stem_x = down ? x - r + 0.3f : x + r - 0.3f;
      const float far = down ? head_y + stem_length : head_y - stem_length;
      painter_.line({stem_x, head_y}, {stem_x, far}, {1.3f, colour});
      const int flags = !pitched ? 0 : beats < 0.375 ? 2 : beats < 0.75 ? 1 : 0;
      const float back = down ? -1.0f : 1.0f;  // along the stem, towards the head
      for (int i = 0; i < flags; ++i) {
        // The first flag starts at the stem's free end and the second 5 closer to the head,
        // whichever way the stem points.
        const float from = far + back * 5.0f * static_cast<float>(i);
        painter_.line({stem_x, from}, {stem_x + 6, from + back * 8}, {1.5f, colour});
      }
    }
    if (placed.sharp) {
      const gui::Stroke stroke{1.2f, colour};
      painter_.vline(x - 14, head_y - 6, head_y + 6, stroke);
      painter_.vline(x - 10, head_y - 6, head_y + 6, stroke);
      painter_.line({x - 16, head_y - 1.5f}, {x - 8, head_y - 3}, stroke);
      painter_.line({x - 16, head_y + 3}, {x - 8, head_y + 1.5f}, stroke);
    }
  }

  void now_line(float x) const {
    painter_.vline(x, rect_.top() + 4, rect_.top() + 4 + staff_height(kind_), {2, now_colour});
  }

 private:
  void ledger_lines(float x, const Placed& placed) const {
    const gui::Stroke stroke{1, line_colour};
    // Ledger lines fall on every second step beyond the staff, as far as the note. Over a treble
    // staff, step 28 gets one line at 28 and step 29 none; above it, step 41 gets one at 40. The
    // count starts from the note's own bottom_line, since a grand staff has two.
    for (int step = placed.bottom_line - 2; step >= placed.step; step -= 2) {
      painter_.hline(x - 8, x + 8, y(static_cast<float>(step)), stroke);
    }
    if (placed.step > placed.bottom_line + 8) {
      for (int step = placed.bottom_line + 10; step <= placed.step; step += 2) {
        painter_.hline(x - 8, x + 8, y(static_cast<float>(step)), stroke);
      }
    }
  }

  void curve(std::span<const gui::Vec2> points, gui::Vec2 origin) const {
    std::vector<gui::Vec2> path = spline_points(points);
    for (gui::Vec2& point : path) point = {origin.x + space * point.x, origin.y - space * point.y};
    painter_.polyline(path, {2.2f, clef_colour});
  }

  void letter(std::string_view text, float step) const {
    painter_.text({left() + 52, y(step)}, gui::Anchor::center, text, 10, ui::palette().dim);
  }

  void g_clef() const {
    // Step 32 is the G above middle C: key 67 gives 35 + 4 - 7. The F clef is likewise centred on
    // step 24, key 53.
    curve(g_clef_points, {left() + 24, y(32)});
    letter("G", 31);
  }

  void f_clef() const {
    const gui::Vec2 origin{left() + 24, y(24)};
    curve(f_clef_points, origin);
    painter_.disc({origin.x - 9, origin.y - 0.45f}, 3, clef_colour);
    // The two dots sit one step above and one below the F line, in the spaces around it.
    painter_.disc({origin.x + 15.3f, origin.y - 4.5f}, 2, clef_colour);
    painter_.disc({origin.x + 15.3f, origin.y + 4.5f}, 2, clef_colour);
    letter("F", 22);
  }

  const gui::Painter& painter_;
  gui::Rect rect_;
  StaffKind kind_;
  Layout layout_;
};

}  // namespace

int step_of(int key) {
  // Rounds down for negative keys too, where plain division would round towards zero and give a
  // negative index into degree. Key -1 gives octave -1 and semitone 11.
  const int octave = key >= 0 ? key / 12 : (key - 11) / 12;
  return octave * 7 + degree[static_cast<std::size_t>(key - octave * 12)] - 7;
}

bool is_sharp(int key) {
  return sharp[static_cast<std::size_t>(((key % 12) + 12) % 12)];
}

float staff_height(StaffKind kind) {
  // From four steps above the top line to four below the lowest: 16 steps of 4.5 are 72, and the
  // grand staff's 28 are 126.
  return kind == StaffKind::grand ? 126 : 72;
}

std::vector<gui::Vec2> spline_points(std::span<const gui::Vec2> points) {
  std::vector<gui::Vec2> out;
  // Must come before the reserve, where n - 1 would wrap around for an empty span. A single point
  // skips the loop and comes back alone.
  if (points.empty()) return out;
  const std::size_t n = points.size();
  out.reserve(8 * (n - 1) + 1);
  for (std::size_t j = 0; j + 1 < n; ++j) {
    // The end points stand in for their missing neighbours, so the curve reaches the first and
    // last point.
    const gui::Vec2 p0 = points[j == 0 ? 0 : j - 1];
    const gui::Vec2 p1 = points[j];
    const gui::Vec2 p2 = points[j + 1];
    const gui::Vec2 p3 = points[std::min(j + 2, n - 1)];
    for (int k = 0; k < 8; ++k) {
      // t stops at 7/8 because t = 0 of the next segment is the shared point, which would
      // otherwise appear twice. The 8 points of the F clef become 7 * 8 + 1 = 57.
      const float t = static_cast<float>(k) / 8;
      const auto along = [&](float a0, float a1, float a2, float a3) {
        return 0.5f * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t * t +
                       (3 * a1 - a0 - 3 * a2 + a3) * t * t * t);
      };
      out.push_back({along(p0.x, p1.x, p2.x, p3.x), along(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(points.back());
  return out;
}

std::vector<Placed> place_notes(const Frame& frame, std::span<const ViewNote> notes,
                                std::span<const DrumHit> hits, StaffKind kind, bool octave_up) {
  std::vector<Placed> placed;
  const float first_x = frame.left + clef_room;
  if (kind == StaffKind::percussion) {
    // The time window only limits the search; the test on x decides what is visible on the left.
    // On the right, three seconds ahead lands 10 short of frame.right.
    for (std::size_t i = first_from(hits, frame.now - 1); i < hits.size() && hits[i].start <= frame.now + 3;
         ++i) {
      const DrumHit& hit = hits[i];
      const float x = frame.x_of(hit.start);
      // The now line is 92 from the left and the clefs take 62, so 30 remain for the past. With
      // left 0 and right 402 a second is (402 - 92 - 10) / 3 = 100 wide, and a hit disappears 0.3
      // s after it starts.
      if (x < first_x) continue;
      const DrumPlace where = drum_place(hit.key);
      placed.push_back({.start = hit.start,
                        .end = hit.start + 0.05,
                        .x = x,
                        .step = where.step,
                        .head = where.head,
                        .kick = where.kick,
                        .ghost = hit.velocity < 56});
    }
  } else {
    for (std::size_t i = first_from(notes, frame.now - 8);
         i < notes.size() && notes[i].start <= frame.now + 3; ++i) {
      const ViewNote& note = notes[i];
      const float x = frame.x_of(note.start);
      if (x < first_x) continue;
      // Twelve semitones raise the note by seven steps. A grand staff ignores octave_up, since it
      // has room for both ranges.
      const int key = note.key + (octave_up && kind != StaffKind::grand ? 12 : 0);
      // On a grand staff middle C, key 60, goes to the treble staff with one ledger line, and key
      // 59 sits just above the bass staff.
      const int bottom = kind == StaffKind::treble ? 30 : kind == StaffKind::bass ? 18 : key >= 60 ? 30 : 18;
      placed.push_back({.start = note.start,
                        .end = note.end,
                        .x = x,
                        .step = step_of(key),
                        .bottom_line = bottom,
                        .sharp = is_sharp(key)});
    }
  }
  // The shift pass below compares direct neighbours only, so notes that start together must be in
  // rising step order here.
  std::ranges::sort(placed, [](const Placed& a, const Placed& b) {
    return a.start != b.start ? a.start < b.start : a.step < b.step;
  });
  for (std::size_t i = 1; i < placed.size(); ++i) {
    const Placed& before = placed[i - 1];
    Placed& note = placed[i];
    // Heads one step apart would overlap, so the upper one moves 9 to the right. A note after a
    // shifted one stays in place: of steps 30, 31 and 32 struck together only 31 moves, and 32
    // stands above 30.
    if (note.start - before.start < 0.012 && before.step == note.step - 1 &&
        before.bottom_line == note.bottom_line && before.shift == 0) {
      note.shift = 9;
    }
  }
  return placed;
}

void draw(gui::Ui& ui, std::span<const ViewNote> notes, std::span<const DrumHit> hits, StaffKind kind,
          bool octave_up, double seconds_per_beat, double now) {
  // The 8 are the margins of 4 above and below that Staff::y and now_line count on.
  const float height = staff_height(kind) + 8;
  const gui::Rect rect = ui.allocate({ui.available_width(), height}, gui::Sense::hover).rect;
  const gui::Painter& painter = ui.painter();
  painter.fill(rect, 6, background);
  const Staff staff(painter, rect, kind);
  staff.lines();
  staff.clefs();
  // left must equal Staff::left(), as the clefs are placed from one and the notes kept clear of
  // them by the other.
  const Frame frame{.left = rect.left() + 4, .right = rect.right() - 4, .top = rect.top(), .now = now};
  for (const Placed& note : place_notes(frame, notes, hits, kind, octave_up)) {
    staff.note(note, frame, seconds_per_beat);
  }
  staff.now_line(frame.now_x());
  // The picture depends on the time, so the next frame is asked for even when there is no input.
  ui.ctx().request_repaint();
}

}  // namespace zov::player::staff
