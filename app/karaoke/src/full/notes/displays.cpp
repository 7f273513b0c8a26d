/*
 * Paints three moving views of a song at the time `now`: a guitar or bass neck, ten drum lanes,
 * and a strip of falling note bars above a piano keyboard. Each draw function takes the width on
 * offer, reserves a height, paints what lies near `now` and asks for another frame, so the picture
 * keeps moving. The lists of notes and hits must be sorted by start, because the loops find their
 * first item by binary search or stop at the first one too far ahead. Two things outlast a frame:
 * the neck textures kept in the context, and the piano's first key, which is kept in the map.
 */
#include "full/notes/displays.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "full/notes/notes_ids.h"
#include "neck_picture_files.h"
#include "ui/kit.h"
#include "zov_media/picture.h"

namespace zov::player::fretboard {
namespace {

constexpr gui::Color sounding = gui::Color::rgb(46, 213, 115);
constexpr gui::Color amber = gui::Color::rgb(255, 214, 90);
constexpr gui::Color finished = gui::Color::rgb(120, 220, 150);
constexpr gui::Color panel_background = gui::Color::rgb(20, 22, 30);

// Indexed by a key or pitch modulo 12, so C has to stay first.
constexpr std::string_view note_names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// In the order of Neck's values, which index this table. The numbers are the x of each wire in
// picture pixels, rising from the one at which open strings are marked. Fret n is drawn halfway
// between entries n - 1 and n: fret 3 of the first neck lies at (598 + 670) / 2 = 634. The name
// also keys the kept texture, so it must differ from picture to picture.
constexpr NeckPicture necks[] = {
    {"zovelta-acoustic", embedded::acoustic_neck, {440,  526,  598,  670,  735,  799,  859,  914,
                                                   966,  1018, 1064, 1108, 1152, 1191, 1227, 1266,
                                                   1303, 1338, 1370, 1401, 1430, 1457}},
    {"zovelta-electric", embedded::electric_neck, {421,  511,  593,  670,  740,  807,  868,  926,
                                                   983,  1037, 1085, 1133, 1177, 1218, 1257, 1292,
                                                   1326, 1357, 1387, 1417, 1446, 1474}},
    {"zovelta-bass", embedded::bass_neck, {446,  532,  607,  680,  749,  815,  877,  935,  991,  1043, 1093,
                                           1141, 1186, 1228, 1268, 1307, 1344, 1378, 1411, 1443, 1473, 1502}},
};

// These three are heights in picture pixels, measured down from the picture's top and scaled with
// it. The highest string therefore lies at 414 - 102 = 312.
constexpr float lowest_string_y = 414;
constexpr float string_spread = 102;  // to the highest string
constexpr float fret_number_y = 280;

struct Lane {
  std::string_view name;
  gui::Color colour;
};

// Indexed by the result of drum_lane, so both must change together. The count of ten is also
// written out in draw_drum_lanes, in its lane width, loops and flash array. The names go through
// tr when they are drawn.
constexpr Lane lanes[] = {
    {"กระเดื่อง", gui::Color::rgb(255, 150, 60)}, {"สแนร์", gui::Color::rgb(240, 90, 90)},
    {"ไฮแฮทปิด", gui::Color::rgb(240, 220, 90)}, {"ไฮแฮทเปิด", gui::Color::rgb(190, 230, 80)},
    {"ทอมสูง", gui::Color::rgb(90, 200, 240)},   {"ทอมกลาง", gui::Color::rgb(90, 150, 255)},
    {"ทอมล่าง", gui::Color::rgb(150, 120, 255)}, {"แครช", gui::Color::rgb(220, 120, 240)},
    {"ไรด์", gui::Color::rgb(110, 230, 200)},    {"อื่นๆ", gui::Color::rgb(170, 170, 180)},
};

// Index of the first item that starts at `time` or later, or the size when there is none. The
// binary search needs the items sorted by start. It looks at starts alone, so a long note that
// began before `time` is passed over even while it still sounds.
template <class Item>
std::size_t first_from(std::span<const Item> items, double time) {
  return static_cast<std::size_t>(
      std::ranges::partition_point(items, [&](const Item& item) { return item.start < time; }) -
      items.begin());
}

gui::Color at_opacity(gui::Color colour, float opacity) {
  return colour.with_alpha(static_cast<int>(std::clamp(255 * opacity, 0.0f, 255.0f)));
}

// Darker by the factor, still opaque.
gui::Color scaled(gui::Color colour, float factor) {
  // The factor has to stay within 0 to 1, or a part could leave the range of a colour channel.
  const auto part = [&](std::uint8_t value) { return static_cast<int>(std::lround(value * factor)); };
  return gui::Color::rgb(part(colour.r), part(colour.g), part(colour.b));
}

// Decodes a picture the first time it is needed and afterwards returns the texture kept in the
// context under its name, so a frame does not normally pay for decoding. The picture is built into
// the program, so a failure to decode it ends the program instead of being passed on to the
// caller.
gui::Texture neck_texture(gui::Context& ctx, const NeckPicture& picture) {
  const auto id = ui::kept::neck_texture.with(picture.name);
  if (const auto* kept = id.find(ctx)) return *kept;
  const auto decoded = media::decode_picture(picture.png());
  if (!decoded) {
    std::fputs("embedded ZOVELTA instrument PNG\n", stderr);
    std::abort();
  }
  return id.set(ctx, gui::Texture(gui::Image::from_rgba(decoded->width, decoded->height, decoded->rgba)));
}

bool is_black(int key) {
  // The second addition and remainder keep a negative key in 0 to 11: -2 gives -2, then 10, a
  // black key.
  switch (((key % 12) + 12) % 12) {
    case 1:
    case 3:
    case 6:
    case 8:
    case 10: return true;
    default: return false;
  }
}

}  // namespace

const NeckPicture& neck_picture(Neck neck) {
  return necks[static_cast<std::size_t>(neck)];
}

// Bass parts get the bass neck whatever their program. Otherwise a live program counts if it is a
// guitar, 24 to 31 in General MIDI counted from 0; failing that, the song's own program marks
// decide. 24 and 25, nylon and steel, give the acoustic neck. Everything else, including no
// program at all, gives the electric one.
Neck neck_for(const FretMap& map, double now, std::optional<std::uint8_t> live_program) {
  if (map.kind == NoteKind::bass) return Neck::bass;
  std::optional<std::uint8_t> program;
  if (live_program && *live_program >= 24 && *live_program <= 31) {
    program = live_program;
  } else if (!map.programs.empty()) {
    const auto after = std::ranges::upper_bound(map.programs, now, {}, &ProgramMark::start);
    // The mark in force is the last one at or before `now`. Before the first mark there is none,
    // so the first is used early; std::prev there would step out of the list.
    program = (after == map.programs.begin() ? after : std::prev(after))->program;
  }
  return program == 24 || program == 25 ? Neck::acoustic : Neck::electric;
}

// Sorts General MIDI percussion keys into the ten lanes, related sounds together: 42 and 44, the
// closed and the pedal hi-hat, share lane 2. Any key not named falls into lane 9, so the result is
// always a valid index.
std::size_t drum_lane(std::uint8_t key) {
  switch (key) {
    case 35:
    case 36: return 0;
    case 37:
    case 38:
    case 39:
    case 40: return 1;
    case 42:
    case 44: return 2;
    case 46: return 3;
    case 48:
    case 50: return 4;
    case 45:
    case 47: return 5;
    case 41:
    case 43: return 6;
    case 49:
    case 52:
    case 55:
    case 57: return 7;
    case 51:
    case 53:
    case 59: return 8;
    default: return 9;
  }
}

void draw_neck(gui::Ui& ui, const FretMap& map, double now, std::optional<std::uint8_t> live_program) {
  const float width = ui.available_width();
  const gui::Rect area = ui.allocate({width, width / 3 + 28}).rect;
  const gui::Painter& painter = ui.painter();
  const NeckPicture& picture = neck_picture(neck_for(map, now, live_program));
  const float scale = width / neck_width;
  const gui::Vec2 origin{area.left(), area.top() + 28};
  painter.image(neck_texture(ui.ctx(), picture), gui::Rect::sized(origin, {width, width / 3}));
  const auto at = [&](float x, float y) { return gui::Vec2{origin.x + x * scale, origin.y + y * scale}; };
  // Needs a fret of at least 1, since fret - 1 would wrap around at 0. Open strings are placed
  // separately for that reason.
  const auto between = [&](std::size_t fret) { return (picture.wires[fret - 1] + picture.wires[fret]) / 2; };

  // Fewer than five strings are drawn as four, which also keeps the divisor below from reaching 0.
  // Four strings lie 102 / 3 = 34 picture pixels apart, six lie 20.4 apart.
  const std::size_t strings = map.strings < 5 ? 4 : map.strings;
  const float string_gap = string_spread / static_cast<float>(strings - 1);
  const float radius = std::clamp(string_gap * scale * 0.52f, 4.0f, 11.0f);
  const float label_size = std::clamp(1.3f * radius, 8.0f, 13.0f);

  // As large as 11 points while each number stays clear of the next, where the frets crowd up the neck.
  constexpr std::array<std::size_t, 9> numbered{3, 5, 7, 9, 12, 15, 17, 19, 21};
  constexpr float least_gap = 4;
  float number_size = 11;
  for (std::size_t i = 1; i < numbered.size(); ++i) {
    const float apart = (between(numbered[i]) - between(numbered[i - 1])) * scale;
    const float halves = (painter.layout(std::to_string(numbered[i - 1]), 11).width() +
                          painter.layout(std::to_string(numbered[i]), 11).width()) /
                         2;
    // Text width grows with size, so this is the size at which two neighbours leave just the least
    // gap. With centres 12 points apart and half widths adding up to 12 at size 11, it gives 11 *
    // 8 / 12 = 7.3. The tightest pair decides for all numbers, and the floor of 7 comes
    // afterwards, so on a very narrow neck the gap may shrink below 4.
    number_size = std::min(number_size, 11 * (apart - least_gap) / halves);
  }
  number_size = std::max(number_size, 7.0f);
  for (const std::size_t fret : numbered) {
    painter.text(at(between(fret), fret_number_y), gui::Anchor::center, std::to_string(fret), number_size,
                 ui::palette().dim);
  }

  const std::span<const FretNote> frets = map.frets;
  const gui::Color label_colour = ui::on_text();
  for (std::size_t i = first_from(frets, now - 8); i < frets.size() && frets[i].start <= now + 0.9; ++i) {
    const FretNote& note = frets[i];
    const float y = at(0, lowest_string_y - string_gap * static_cast<float>(note.string)).y;
    const float x = note.fret == 0 ? at(picture.wires[0], 0).x - radius - 2
                                   : at(between(std::min<std::size_t>(note.fret, highest_fret)), 0).x;
    const std::string label = map.note_names ? std::string(note_names[note.pitch % 12])
                                             : std::to_string(static_cast<int>(note.fret));
    // A note counts as sounding until 0.02 s past its end. The last branch thus gets only notes
    // that are over, and fades them out in 0.3 s: one that ended 0.15 s ago has an alpha of 70.
    if (note.start <= now && note.end >= now - 0.02) {
      painter.disc({x, y}, radius, sounding, {2, gui::white});
      painter.text({x, y}, gui::Anchor::center, label, label_size, label_colour);
    } else if (note.start > now) {
      const gui::Color colour =
          at_opacity(amber, std::max(1 - static_cast<float>(note.start - now) / 0.9f, 0.15f));
      painter.ring({x, y}, radius, {2, colour});
      painter.text({x, y}, gui::Anchor::center, label, label_size, colour);
    } else {
      const float alpha = std::clamp(140 * (1 - static_cast<float>(now - note.end) / 0.3f), 0.0f, 140.0f);
      painter.disc({x, y}, 0.7f * radius, finished.with_alpha(static_cast<int>(alpha)));
    }
  }
  ui.ctx().request_repaint();
}

void draw_drum_lanes(gui::Ui& ui, const FretMap& map, double now) {
  const float width = ui.available_width();
  const gui::Rect area = ui.allocate({width, 244}).rect;
  const gui::Painter& painter = ui.painter();
  const float left = area.left() + 4;
  const float lane_width = (width - 8) / 10;
  const float hit_line = area.top() + 190;
  const auto middle = [&](std::size_t lane) { return left + lane_width * (static_cast<float>(lane) + 0.5f); };

  painter.fill(gui::Rect{{area.left(), area.top()}, {area.right(), hit_line + 4}}, 4, panel_background);
  for (int i = 1; i < 10; ++i) {
    painter.vline(left + lane_width * static_cast<float>(i), area.top(), hit_line + 4,
                  {1, gui::Color::rgba(22, 22, 22, 22)});
  }
  painter.hline(left, left + lane_width * 10, hit_line, {2, gui::Color::rgba(90, 90, 90, 90)});

  std::array<float, 10> flash{};
  const std::span<const DrumHit> hits = map.hits;
  for (std::size_t i = first_from(hits, now - 0.18); i < hits.size() && hits[i].start <= now + 2; ++i) {
    const DrumHit& hit = hits[i];
    const std::size_t lane = drum_lane(hit.key);
    const float ahead = static_cast<float>(hit.start - now);
    if (ahead <= 0) {
      // A hit lights its box fully and fades in 0.18 s, so 0.09 s after it the flash is 0.5. The
      // maximum lets the latest of several hits in a lane win.
      flash[lane] = std::max(flash[lane], std::clamp(1 + ahead / 0.18f, 0.0f, 1.0f));
      continue;
    }
    // Hits fall 95 points a second: one due in 2 s is at the top edge, one due in 1 s halfway
    // down.
    const gui::Vec2 center{middle(lane), hit_line - 190 * ahead / 2};
    const float radius = static_cast<float>(hit.velocity) * 9 / 127 + 5;
    const gui::Color colour = at_opacity(lanes[lane].colour, std::max(1 - ahead / 2, 0.25f));
    if (hit.velocity >= 56) {
      painter.disc(center, radius, colour);
    } else {
      painter.ring(center, radius, {2, colour});
    }
  }

  for (std::size_t lane = 0; lane < 10; ++lane) {
    const float lane_left = left + lane_width * static_cast<float>(lane);
    const gui::Rect box{{lane_left + 3, hit_line + 8}, {lane_left + lane_width - 3, hit_line + 54}};
    const gui::Color colour = lanes[lane].colour;
    if (flash[lane] > 0) {
      painter.box(box, 6, scaled(colour, 0.35f + 0.65f * flash[lane]), {2.5f, gui::white});
    } else {
      painter.box(box, 6, colour.with_alpha(60), {1, colour.with_alpha(160)});
    }
    // A long name on a narrow lane is set smaller.
    const std::string_view name = tr(lanes[lane].name);
    const float wide = painter.measure(name, 12).x;
    // A name 60 points wide at size 12 in a box with 40 to spare is set at 8. What is still too
    // wide at that floor is cut by the clip.
    const float size = wide > box.width() - 6 ? std::max(12 * (box.width() - 6) / wide, 8.0f) : 12;
    painter.clipped(box).text(box.center(), gui::Anchor::center, name, size,
                              flash[lane] > 0.5f ? ui::on_text() : ui::palette().text);
  }
  ui.ctx().request_repaint();
}

// Picks the keys to show, from a C up to a B. A song with a modest span gets all its octaves and a
// fixed keyboard; a wider one gets a window of 60 keys that follows the music. The window's start
// is stored in the map, so this changes its argument and depends on earlier calls.
PianoRange piano_range(FretMap& map, double now) {
  int low = 48;
  int high = 72;
  if (!map.notes.empty()) {
    const auto [lowest, highest] = std::ranges::minmax(map.notes, {}, &ViewNote::key);
    low = lowest.key - lowest.key % 12;
    high = highest.key - highest.key % 12;
  }
  // Both ends are Cs here, so the widest span that fits is 60, or 72 keys. Notes from 50 to 76
  // give 48 to 83, as does a song without notes.
  if (high - low < 61) return {low, high + 11};

  // Every note that sounds or comes soon, a long-held one too, though its bar is no longer drawn.
  const std::span<const ViewNote> notes = map.notes;
  long sum = 0;
  long count = 0;
  for (std::size_t i = 0; i < notes.size() && notes[i].start <= now + 2; ++i) {
    if (notes[i].end < now - 0.3) continue;
    sum += notes[i].key;
    ++count;
  }
  int& cursor = map.piano_first_key;
  if (count > 0) {
    const int mean = static_cast<int>(sum / count);
    // A negative cursor means that no window has been chosen yet. Otherwise it moves only when the
    // mean key comes near an edge, which keeps the keyboard from shifting with every note.
    if (cursor < 0 || mean < cursor + 6 || mean > cursor + 54) {
      const int below = mean - 30;
      // Centres the window on the mean, rounds down to a C and keeps it within the song's octaves.
      // From a cursor of 36, a mean of 91 gives 61, then 60, if the song reaches high enough. The
      // upper limit of high - 48 makes the last key high + 11.
      cursor = std::clamp(below - ((below % 12) + 12) % 12, low, high - 48);
    }
  } else if (cursor < 0) {
    cursor = low;
  }
  return {cursor, cursor + 59};
}

void draw_piano(gui::Ui& ui, FretMap& map, double now) {
  const PianoRange range = piano_range(map, now);
  const float width = ui.available_width();
  const gui::Rect area = ui.allocate({width, 232}).rect;
  const gui::Painter& painter = ui.painter();

  int whites = 0;
  for (int key = range.first; key <= range.last; ++key) whites += is_black(key) ? 0 : 1;
  const float white_width = (width - 8) / static_cast<float>(std::max(whites, 1));
  const float keys_left = area.left() + 4;
  const float keys_top = area.top() + 134;
  const float black_width = 0.6f * white_width;
  // Left edge and width of each key shown.
  const auto span_of = [&](int key) {
    int before = 0;
    for (int k = range.first; k < key; ++k) before += is_black(k) ? 0 : 1;
    const float boundary = keys_left + white_width * static_cast<float>(before);
    return is_black(key) ? std::pair{boundary - black_width / 2, black_width}
                         : std::pair{boundary, white_width};
  };

  const gui::Rect notes_area{{area.left(), area.top()}, {area.right(), area.top() + 130}};
  painter.fill(notes_area, 4, panel_background);
  std::array<bool, 128> pressed{};
  const std::span<const ViewNote> notes = map.notes;
  for (std::size_t i = first_from(notes, now - 8); i < notes.size(); ++i) {
    const ViewNote& note = notes[i];
    if (note.start <= now && note.end >= now) pressed[note.key] = true;
    if (note.start > now + 2) break;
    if (note.key < range.first || note.key > range.last) continue;
    const auto [key_left, key_width] = span_of(note.key);
    const float bottom = notes_area.bottom();
    // The area's bottom edge is `now` and 65 points are a second, so its 130 points show 2 s. A
    // bar from 1 s to 1.5 s ahead spans 65 to 97.5 points above the bottom. Clamping makes a
    // sounding bar sink into the edge and leaves a finished one no height, so it is skipped.
    const float lower =
        std::clamp(bottom - 65 * static_cast<float>(note.start - now), notes_area.top(), bottom);
    const float upper =
        std::clamp(bottom - 65 * static_cast<float>(note.end - now), notes_area.top(), bottom);
    if (lower - upper <= 0) continue;
    const gui::Color colour =
        note.start <= now ? sounding
                          : at_opacity(amber, std::max(1 - static_cast<float>(note.start - now) / 2, 0.2f));
    painter.fill(gui::Rect{{key_left + 1, upper}, {key_left + key_width - 1, lower}}, 3, colour);
  }

  const gui::Color label_colour = ui::on_text();
  const gui::Color grey = gui::Color::gray(90);
  for (int key = range.first; key <= range.last; ++key) {
    if (is_black(key)) continue;
    const auto [key_left, key_width] = span_of(key);
    const gui::Rect rect{{key_left, keys_top}, {key_left + key_width, keys_top + 96}};
    // The range can run past the last MIDI key, up to 131 when the highest note is in the top
    // octave, while `pressed` has 128 entries.
    const bool down = key < 128 && pressed[static_cast<std::size_t>(key)];
    painter.box(rect, 2, down ? sounding : gui::Color::rgb(244, 243, 238), {1, grey});
    // Octaves are numbered so that key 60 is C4.
    if (key % 12 == 0) {
      painter.text({rect.center().x, rect.bottom() - 9}, gui::Anchor::center,
                   fmt::format("C{}", key / 12 - 1), 10, grey);
    }
    if (down && map.note_names) {
      painter.text({rect.center().x, rect.bottom() - 24}, gui::Anchor::center, note_names[key % 12], 12,
                   label_colour);
    }
  }
  // Black keys come in a second pass because they overlap the white ones, which would otherwise
  // paint over them.
  for (int key = range.first; key <= range.last; ++key) {
    if (!is_black(key)) continue;
    const auto [key_left, key_width] = span_of(key);
    const gui::Rect rect{{key_left, keys_top}, {key_left + key_width, keys_top + 59.52f}};
    const bool down = key < 128 && pressed[static_cast<std::size_t>(key)];
    painter.box(rect, 2, down ? sounding : gui::Color::rgb(28, 28, 32), {1, gui::Color::gray(10)});
    if (down && map.note_names) {
      painter.text({rect.center().x, rect.bottom() - 10}, gui::Anchor::center, note_names[key % 12], 10,
                   label_colour);
    }
  }
  ui.ctx().request_repaint();
}

}  // namespace zov::player::fretboard
