/*
 * Draws the routing table of the output split and its written summary, and works out which rows
 * the loaded song uses. Every route is a 16-bit mask in which bit n stands for output channel n +
 * 1, so pair p owns bits 2p and 2p + 1. The caller takes a RowStatus once per frame, hands it to
 * route_table with the map to edit, then gives the edited map to summary. Each row goes through
 * route_row, which toggles one bit per click and reports it. Nothing here reaches the engine: the
 * masks change in the caller's map, and the caller has to apply them.
 */
#include "full/splitwin/route_table.h"

#include <algorithm>

#include "app/app.h"
#include "full/splitwin/split_window.h"
#include "mix/strip_list.h"
#include "synth/presets.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/routing.h"
#include "zov_synth/instrument/drum_map.h"
#include "zov_synth/midi/smf.h"

namespace zov::player::ui::splitwin {
namespace {

constexpr float widest_label = 290;
constexpr float narrowest_label = 200;
// Comes to 22: route_row starts the text 18 from the left edge, which leaves 4 free before the
// first pair column.
constexpr float label_margin = widest_label - 268;  // the dot before the text and the room after it
// The mono cells above the table repeat the width 74 as a plain number; change both together or
// they no longer stand over their columns.
constexpr gui::Vec2 cell_size{74, 22};
constexpr gui::Color tick_green = gui::Color::rgb(46, 213, 115);
constexpr gui::Color tick_fill = gui::Color::premultiplied(17, 77, 41, 92);
constexpr float sounding_level = 0.05f;

struct Family {
  std::string_view english;
  std::string_view thai;
};

// Indexed by what synth::program_family returns, and in step with SplitMap::family_mask.
// preset_map also cuts its instrument groups out of this order, so a moved entry would name
// another family's route.
constexpr std::array<Family, 18> families = {{
    {"Piano", "เปียโน"},
    {"Chromatic Percussion", "ระฆัง ไวบ์ ไซโลโฟน"},
    {"Organ / Accordion", "ออร์แกน หีบเพลง"},
    {"Guitar Acoustic", "กีตาร์โปร่ง"},
    {"Guitar Electric", "กีตาร์ไฟฟ้า"},
    {"Guitar Distortion", "กีตาร์ดิสทอร์ชัน"},
    {"Bass", "เบส"},
    {"Strings", "ไวโอลิน เชลโล เครื่องสาย"},
    {"Ensemble / Choir", "คอรัส เครื่องสายรวมวง"},
    {"Brass", "แตร ทรัมเป็ต ทรอมโบน"},
    {"Reed / Sax", "แซ็กโซโฟน โอโบ"},
    {"Pipe / Flute", "ขลุ่ย ปี่"},
    {"Synth Lead", "ซินธ์เสียงนำ"},
    {"Synth Pad", "ซินธ์เสียงพื้น (แพด)"},
    {"Synth Effects", "ซินธ์เอฟเฟกต์"},
    {"Ethnic", "เครื่องดนตรีพื้นเมือง"},
    {"Percussive", "เพอร์คัสชัน"},
    {"Sound Effects", "เสียงเอฟเฟกต์"},
}};

// The order in which the pieces are shown; the values index kit_mask and piece_present. Reordering
// changes only the display, but an index left out loses both its row and its entry in the summary.
constexpr std::array<std::size_t, synth::drum_piece_count> piece_order = {0,  1,  2, 3,  7,  8, 4,
                                                                          12, 11, 9, 13, 10, 5, 6};

std::string pair_name(std::size_t pair) {
  return fmt::format("{}/{}", 2 * pair + 1, 2 * pair + 2);
}

// The shift binds tighter than the &: for mask 0x000C and bit 2 it gives 3 & 1, so true.
bool has(std::uint16_t mask, std::size_t bit) {
  return (mask >> bit & 1) != 0;
}

void paint_half(const gui::Painter& painter, gui::Rect half, bool ticked) {
  const Palette& colors = palette();
  const gui::Rect square = gui::Rect::centered({half.left() + 11, half.center().y}, {13, 13});
  if (ticked) {
    painter.box(square, 3, tick_green, {1, tick_green});
    painter.text(square.center(), gui::Anchor::center, icon::check, 11, gui::black);
  } else {
    painter.box(square, 3, colors.light ? gui::Color::rgba(0, 0, 0, 9) : gui::Color::rgba(14, 14, 14, 14),
                {1, colors.line});
  }
}

// `on` is the switch of the whole split. A ticked letter turns green only while the split is on;
// otherwise it keeps the plain colour, dimmed when its pair is not open.
void paint_letter(const gui::Painter& painter, gui::Rect half, std::string_view letter, bool ticked,
                  bool available, bool on) {
  const Palette& colors = palette();
  const gui::Color green_text = colors.light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228);
  const gui::Color color = ticked && on ? green_text : available ? colors.text : colors.dim;
  painter.text({half.left() + 21.5f, half.center().y}, gui::Anchor::left_center, letter, 12, color);
}

}  // namespace

RowStatus row_status(const App& app) {
  RowStatus status;
  const auto& song = app.synth.transport.song;
  // Without a song all flags stay false, and the table shows its rows as unused.
  if (!song) return status;
  const std::uint16_t used = song->note_channels;
  const auto& live = app.synth.live;
  const auto sounding = [&](std::size_t channel) {
    return live.note_meters[channel].load() > sounding_level;
  };
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (!has(used, channel)) continue;
    // The melody and drum channels have rows of their own and leave the loop here, so their
    // programs never mark a family as present.
    if (channel == melody_channel) {
      status.melody_present = true;
      status.melody_sounding = sounding(channel);
      continue;
    }
    if (channel == drum_channel) {
      status.kit_present = true;
      status.kit_sounding = sounding(channel);
      continue;
    }
    // The program is read from the slot that plays the channel. With no slot, or no program set
    // yet, the family is unknown and the channel marks nothing.
    const auto slot = channel_slot(app.synth, channel);
    if (!slot) continue;
    const auto program = live.slots[*slot].channels[channel].load().program;
    if (program == synth::ChannelSnapshot::no_program) continue;
    const std::size_t family = synth::program_family(program);
    status.family_present.set(family);
    // Channels whose programs share a family share its row, so one of them sounding is enough to
    // light it.
    if (sounding(channel)) status.family_sounding.set(family);
  }
  // Pieces come from the notes the song uses, not from a meter, so they can be present but have no
  // sounding state. Several notes may set the same piece.
  const auto& notes = app.synth.transport.drum_notes;
  for (std::size_t note = 0; note < notes.size(); ++note) {
    if (notes[note]) status.piece_present.set(synth::index_of(synth::general_midi_drum_pieces[note]));
  }
  return status;
}

// Checks in the order that matters to the user: a pair that is not open, then the last tick, which
// a click cannot remove, then the result of the toggle. With mask 0x0003, channel 1 leaves 0x0001,
// so the text announces channel 1 alone in mono; with 0x000F it leaves 0x000D and says the same of
// that pair.
std::string click_tooltip(std::uint16_t mask, std::size_t channel, std::size_t pairs) {
  const std::size_t pair = channel / 2;
  if (pair >= pairs) return std::string(tr("การ์ดเสียงตอนนี้ไม่มีคู่นี้ (ตั้งจำนวนช่องด้านบน)"));
  if (mask == (1u << channel)) {
    return std::string(tr("ต้องติ๊กอย่างน้อยหนึ่งช่อง ถ้าจะย้ายแถวนี้ไปที่อื่น ให้ติ๊กช่องที่ต้องการก่อนแล้วค่อยเอาอันเดิมออก"));
  }
  const auto after = static_cast<std::uint16_t>(mask ^ (1u << channel));
  const bool left = has(after, 2 * pair);
  const bool right = has(after, 2 * pair + 1);
  if (!left && !right) return trf("เลิกส่งออกคู่ {} (ยังส่งออกช่องอื่นที่ติ๊กไว้)", pair_name(pair));
  if (left != right) return trf("ส่งออกช่อง {} ช่องเดียว (โมโน)", 2 * pair + (left ? 1 : 2));
  return trf("ส่งออกคู่ {} (สเตอริโอ ซ้าย+ขวา)", pair_name(pair));
}

// The eight columns take 592. A width of 850 leaves 258 for the label, 1000 is held to 290, and
// 700 is held to 200, which makes the row wider than the room it was given.
float label_room(float width) {
  return std::clamp(width - 8 * cell_size.x, narrowest_label, widest_label);
}

// The mask may come in as 0, which the kit row uses for pieces that differ: no box is ticked then,
// and the first click sets a single channel.
bool route_row(gui::Ui& ui, std::string_view label, bool present, bool sounding, std::size_t pairs, bool on,
               std::uint16_t& mask, float label_width) {
  const Palette& colors = palette();
  bool changed = false;
  ui.row({.spacing = 0.0f}, [&](gui::Ui& row) {
    const gui::Rect area = row.allocate({label_width, cell_size.y}).rect;
    const gui::Painter& painter = row.painter();
    const gui::Vec2 dot{area.left() + 7, area.center().y};
    if (sounding) {
      painter.disc(dot, 4, tick_green);
    } else if (present) {
      painter.ring(dot, 4, {1.5f, tick_green});
    } else {
      painter.ring(dot, 3, {1, colors.line});
    }
    const gui::Rect text_room = gui::Rect::between(
        {area.left() + 18, area.top()}, {area.left() + label_width - label_margin + 18, area.bottom()});
    // A name too long for a narrow window ends in an ellipsis rather than in half a letter.
    painter.text({text_room.left(), area.center().y}, gui::Anchor::left_center,
                 painter.layout(label, 13, gui::elided(std::max(text_room.width(), 0.0f))),
                 present ? colors.text : colors.dim);
    for (std::size_t pair = 0; pair < 8; ++pair) {
      const gui::Rect cell = row.allocate(cell_size).rect;
      const gui::Rect box = cell.shrink({3, 3, 1, 1});
      const bool available = pair < pairs;
      const bool any = has(mask, 2 * pair) || has(mask, 2 * pair + 1);
      if (any) {
        painter.box(box, 4, tick_fill, {1.5f, tick_green});
      } else {
        const gui::Color stroke = available      ? colors.line
                                  : colors.light ? gui::Color::rgba(0, 0, 0, 13)
                                                 : gui::Color::rgba(20, 20, 20, 20);
        painter.box(box, 4, colors.raised, {1, stroke});
      }
      for (std::size_t side = 0; side < 2; ++side) {
        const std::size_t channel = 2 * pair + side;
        const gui::Rect half = side == 0 ? box.with_width(box.width() / 2)
                                         : gui::Rect::between({box.center().x, box.top()}, box.max);
        // Both halves take clicks even where the pair is not open, so routes can be set ahead for
        // a card with more channels. Such a pair only lacks the hover fill and has dimmer colours.
        const gui::Response response = row.interact(half, gui::Sense::click);
        if (response.hovered() && available) {
          painter.fill(half.shrink(1), 3,
                       colors.light ? gui::Color::rgba(0, 0, 0, 20) : gui::Color::rgba(30, 30, 30, 30));
        }
        const bool ticked = has(mask, channel);
        paint_half(painter, half, ticked);
        paint_letter(painter, half, side == 0 ? "L" : "R", ticked, available, on);
        (void)response.tooltip(click_tooltip(mask, channel, pairs));
        // The last remaining bit is refused here, the same case for which click_tooltip explains
        // why. Any other click flips just its own bit.
        if (response.clicked() && mask != (1u << channel)) {
          mask = static_cast<std::uint16_t>(mask ^ (1u << channel));
          changed = true;
        }
      }
    }
  });
  return changed;
}

void table_heading(gui::Ui& ui, std::string_view text) {
  ui.space(6);
  gui::label(ui, tr(text), gui::bold(14), palette().text);
  ui.space(2);
}

// Edits the map in place; `changed` is only ever set, never cleared, so the caller can pass a flag
// that other controls have already raised.
void route_table(gui::Ui& ui, const RowStatus& status, std::size_t pairs, synth::SplitMap& map, bool& changed,
                 float label_width) {
  const bool on = map.on;
  table_heading(ui, "เครื่องดนตรี (แยกตามชนิดของเสียง)");
  for (std::size_t family = 0; family < families.size(); ++family) {
    ui.scope(family, [&](gui::Ui& row) {
      const std::string label = fmt::format("{}  ·  {}", families[family].english, tr(families[family].thai));
      // `|=` evaluates route_row each time. Written as `changed || route_row(...)`, the rows after
      // a change would not be drawn in that frame.
      changed |= route_row(row, label, status.family_present[family], status.family_sounding[family], pairs,
                           on, map.family_mask[family], label_width);
    });
  }
  table_heading(ui, "เมโลดี้นำร้อง");
  ui.scope("melody", [&](gui::Ui& row) {
    changed |= route_row(row, tr("เมโลดี้นำร้อง (ช่อง 9)"), status.melody_present, status.melody_sounding, pairs,
                         on, map.melody_mask, label_width);
  });
  table_heading(ui, "กลอง");
  const auto& kit = map.kit_mask;
  // The whole kit has no mask of its own: the row shows the common mask if all pieces agree, and 0
  // if they differ.
  const bool same = std::all_of(kit.begin(), kit.begin() + synth::drum_piece_count,
                                [&](std::uint16_t mask) { return mask == kit[0]; });
  std::uint16_t whole = same ? kit[0] : 0;
  ui.scope("kit", [&](gui::Ui& row) {
    if (route_row(row, tr("กลองทั้งชุด"), status.kit_present, status.kit_sounding, pairs, on, whole,
                  label_width)) {
      // Overwrites what was set for single pieces. From a mixed kit, a click on L of pair 3/4
      // gives every piece 0x0004.
      map.kit_mask.fill(whole);
      changed = true;
    }
  });
  gui::collapsing(ui, tr("แยกเป็นชิ้นๆ (กระเดื่อง สแนร์ ไฮแฮท ทอม ฉาบ ...)"), {.name = "split-kit-pieces"},
                  [&](gui::Ui& pieces) {
                    for (const std::size_t piece : piece_order) {
                      // Drawn after the kit row, so a click on the whole kit already shows here in
                      // the same frame, while a click on a piece reaches the kit row in the next.
                      pieces.scope(piece, [&](gui::Ui& row) {
                        changed |= route_row(row, drum_piece_name(piece), status.piece_present[piece], false,
                                             pairs, on, map.kit_mask[piece], label_width);
                      });
                    }
                  });
  ui.space(4);
  gui::label(ui,
             fmt::format("{}\"{}\"", tr("เมโทรนอม: ตั้งทางออกที่หน้าต่างจังหวะกลองและเมโทรนอม (F4) หัวข้อ "),
                         tr("เสียงเมโทรนอมออกทาง")),
             {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
}

// Empty when nothing is routed to the pair, which lets summary skip it. A source on one side only
// is marked: mask 0x0004 gives "Bass (L)" for pair 1, which is 3/4.
std::string pair_summary(const synth::SplitMap& map, std::size_t pair) {
  std::vector<std::string> entries;
  const auto add = [&](std::string_view name, std::uint16_t mask) {
    const bool left = has(mask, 2 * pair);
    const bool right = has(mask, 2 * pair + 1);
    if (!left && !right) return;
    entries.push_back(fmt::format("{}{}", name, left && right ? "" : left ? " (L)" : " (R)"));
  };
  for (std::size_t family = 0; family < families.size(); ++family)
    add(families[family].english, map.family_mask[family]);
  add(tr("เมโลดี้นำร้อง"), map.melody_mask);
  // Only this pair's bits decide whether the kit is named as a whole. If one piece has 0x000F and
  // the others 0x0003, pair 1/2 lists the whole kit and pair 3/4 lists that piece alone.
  const auto pair_bits = [&](std::uint16_t mask) { return mask & (3u << (2 * pair)); };
  const auto& kit = map.kit_mask;
  const bool whole = pair_bits(kit[0]) != 0 &&
                     std::all_of(kit.begin(), kit.begin() + synth::drum_piece_count,
                                 [&](std::uint16_t mask) { return pair_bits(mask) == pair_bits(kit[0]); });
  if (whole) {
    add(tr("กลองทั้งชุด"), kit[0]);
  } else {
    for (const std::size_t piece : piece_order) add(drum_piece_name(piece), kit[piece]);
  }
  std::string joined;
  for (const auto& entry : entries) joined += (joined.empty() ? "" : ", ") + entry;
  return joined;
}

// Also lists pairs that are not open, in the danger colour, so that a route beyond the card stays
// visible.
void summary(gui::Ui& ui, const synth::SplitMap& map, std::size_t pairs) {
  const Palette& colors = palette();
  ui.column({.width = std::min(widest_label + 8 * cell_size.x, ui.available_width())}, [&](gui::Ui& column) {
    if (!map.on) {
      gui::label(column, tr("การแยกเสียงปิดอยู่: เสียงทั้งหมดออกคู่ 1/2"), 12, colors.dim);
      return;
    }
    for (std::size_t pair = 0; pair < 8; ++pair) {
      const std::string entries = pair_summary(map, pair);
      if (entries.empty()) continue;
      gui::label(
          column, trf("คู่ {}: {}", pair_name(pair), entries),
          {.font = 12, .color = pair < pairs ? colors.text : colors.danger, .overflow = gui::Overflow::wrap});
    }
  });
}

}  // namespace zov::player::ui::splitwin
