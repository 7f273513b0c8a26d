/*
 * Plays the drum pads from three places, the picture, the tiles below it and the keyboard, which
 * all go through hit(). That function sounds the note and stores the time under the pad's key
 * label, and the drawing code reads the time back to light the pad, however it was struck.
 * drum_pads_window also stores where the window was drawn, and pad_keys uses that to tell whether
 * the pointer is over it. Widths are settled once per frame in content_width and handed down.
 */
#include "full/rhythm/pads_window.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "app/app.h"
#include "full/rhythm/dj_pads.h"
#include "full/rhythm/kit_picture.h"
#include "full/rhythm/practice_ids.h"
#include "rhythm/pads.h"
#include "rhythm/practice_windows.h"
#include "ui/kit.h"
#include "ui/widgets/instrument_icons.h"

namespace zov::player::ui {
namespace {

constexpr float narrowest = 480;
constexpr float widest = 820;
constexpr float dj_pads_in_title = 800;  // narrower, they take a row of their own
constexpr float flash_seconds = 0.25f;
// Each label has to be one that pad_for_label knows, as pad_tiles uses the answer directly. The
// tile width there counts on four of them.
constexpr std::string_view loose_pads[] = {"D", "F", "H", "Y"};  // not in the picture

// `pad` is an index into drum_pads(), not a note. The time is kept per key label, so a picture
// spot and a tile find it by the label they draw.
void hit(gui::Context& ctx, App& app, std::size_t pad) {
  const DrumPad& drum = drum_pads()[pad];
  hit_pad(app.synth, drum.note);
  kept::pad_flash.with(drum.key_label).set(ctx, ctx.time());
}

// 1 at the hit, fading out within a quarter of a second.
float flash_level(gui::Context& ctx, std::string_view label) {
  const auto* at = kept::pad_flash.with(label).find(ctx);
  if (!at) return 0;
  // A tenth of a second after the hit this is 1 - 0.1 / 0.25 = 0.6. The clamp holds it at 0 once
  // the quarter second is over.
  return std::clamp(1 - static_cast<float>(ctx.time() - *at) / flash_seconds, 0.0f, 1.0f);
}

gui::Color key_text() {
  return palette().light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228);
}

std::string pad_hint(const DrumPad& pad) {
  return trf("{} · กดปุ่ม {} หรือคลิกตรงนี้", tr(pad.name), pad.key_label);
}

void title_row(gui::Ui& ui, App& app, float width) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("แพดกลองชุด"), 16, palette().text);
    // Filled from the right, so the first item added, the close button, stands outermost.
    row.row_from_right([&](gui::Ui& right) {
      if (close_button(right, tr("ปิด (F10)")).clicked()) app.practice.pads = false;
      bool& always = app.practice.pads_keys_always;
      const auto caption = always ? tr("คีย์บอร์ด: เล่นกลอง") : tr("คีย์บอร์ด: พิมพ์ค้นหา");
      const auto hint =
          tr("เปิด = ตัวอักษรเล่นแพดตลอด\nปิด = ตัวอักษรเล่นแพดเฉพาะตอนเมาส์อยู่บนหน้าต่างนี้ "
             "นอกนั้นพิมพ์ค้นหาเพลงได้");
      if (chip(right, caption, always, {.min_size = {0, 28}, .tooltip = hint}).clicked()) always = !always;
      // The counterpart of the test in pads_content: the DJ pads go either here or in their own
      // row, never in both. Change the two together.
      if (width >= dj_pads_in_title) {
        right.space(8);
        dj_pads_from_right(right, app);
      }
    });
  });
}

// One spot's laid-out texts and their places. The chip is fixed from the start, while `name_box`
// is provisional until place_names has run.
struct SpotLabel {
  gui::TextLayout key;
  gui::Rect chip;
  gui::TextLayout name;
  gui::Rect name_box;  // the name's dark box, around the text
};

constexpr gui::Vec2 name_padding{4, 1.5f};
constexpr float name_gap = 4;  // between the chip and the name's text

gui::Rect name_box_below(gui::Rect chip, gui::Vec2 text) {
  const gui::Vec2 box = text + name_padding * 2;
  // The gap is measured to the text, not to the box, so the box starts 4 - 1.5 = 2.5 below the
  // chip and its padding brings the text to 4.
  return gui::Rect::sized({chip.center().x - box.x / 2, chip.bottom() + name_gap - name_padding.y}, box);
}

// Below its chip, where it goes on a roomy picture. On a narrow one the chips stand closer than their names
// are wide: a name that would cover another chip or name goes above its chip, or beside it, whichever is free
// first, and none leaves the picture at the sides.
void place_names(std::span<SpotLabel> labels, gui::Rect picture) {
  // Slides a box sideways by as much as it sticks out: one that begins 6 left of the picture moves
  // 6 to the right. Height is left alone, so a box over the top or bottom edge is still refused by
  // is_free.
  const auto inside = [&](gui::Rect box) {
    const float shift =
        std::max(picture.left() - box.left(), 0.0f) + std::min(picture.right() - box.right(), 0.0f);
    return box.translate({shift, 0});
  };
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const gui::Rect chip = labels[i].chip;
    const gui::Rect below = inside(name_box_below(chip, labels[i].name.size()));
    const gui::Vec2 box = below.size();
    // In order of preference. The two places beside the chip are not slid, because that could push
    // the name onto its own chip, which is_free does not test.
    const gui::Rect choices[] = {
        below,
        inside(below.translate({0, chip.top() - name_gap + name_padding.y - below.bottom()})),
        gui::Rect::anchored(chip.right_center() + gui::Vec2{name_gap, 0}, gui::Anchor::left_center, box),
        gui::Rect::anchored(chip.left_center() - gui::Vec2{name_gap, 0}, gui::Anchor::right_center, box),
    };
    const auto is_free = [&](gui::Rect choice) {
      if (!picture.contains(choice)) return false;
      for (std::size_t j = 0; j < labels.size(); ++j) {
        // Chips never move, so the chips of all other spots count, but only names before this one
        // have their final place. Earlier spots therefore get the first pick.
        if (j != i && choice.intersects(labels[j].chip)) return false;
        if (j < i && choice.intersects(labels[j].name_box)) return false;
      }
      return true;
    };
    const auto free = std::ranges::find_if(choices, is_free);
    // With no free place the name goes below after all and may overlap; it is never dropped.
    labels[i].name_box = free == std::end(choices) ? below : *free;
  }
}

SpotLabel spot_label(const gui::Painter& painter, gui::Vec2 at, const KitSpot& spot, const DrumPad& pad) {
  const float font = spot.key_label.size() > 1 ? 13 : 16;
  gui::TextLayout key = painter.layout(spot.key_label, font);
  // At least 24 wide, so that narrow letters get equal chips: a key 8 wide would need 20 and gets
  // 24, one 30 wide gets 42.
  const float chip_width = std::max(key.size().x + 12, 24.0f);
  const gui::Rect chip = gui::Rect::centered(at, {chip_width, 22});
  gui::TextLayout name = painter.layout(tr(pad.name), 11.5f);
  const gui::Rect box = name_box_below(chip, name.size());
  return {std::move(key), chip, std::move(name), box};
}

// Two rounds, so that names lie over the chips and a neighbour's chip cannot hide a name that
// found no free place.
void paint_labels(const gui::Painter& painter, std::span<const SpotLabel> labels) {
  for (const SpotLabel& label : labels) {
    painter.box(label.chip, 3, on_tint, {1.5f, on_green});
    painter.text(label.chip.center(), gui::Anchor::center, label.key, key_text());
  }
  for (const SpotLabel& label : labels) {
    painter.fill(label.name_box, 3, gui::Color::black_alpha(165));
    painter.text(label.name_box.min + name_padding, label.name, palette().text);
  }
}

void kit_picture(gui::Ui& ui, App& app, float width) {
  gui::Context& ctx = ui.ctx();
  const float scale = width / kit_picture_width;
  const auto area = ui.allocate({width, kit_picture_height * scale}, gui::Sense::click);
  const gui::Rect rect = area.rect;
  const KitFrame frame{.left = rect.left(), .top = rect.top(), .width = width};
  const auto& pointer = ctx.input().pointer;
  std::optional<std::size_t> hovered;
  if (pointer.pos && rect.contains(*pointer.pos)) hovered = spot_at(pointer.pos->x, pointer.pos->y, frame);

  // Struck when the button goes down rather than on a full click, so the drum sounds without
  // waiting for the release. It comes before the painting, so the flash begins in this same frame.
  if (area.hovered() && pointer.primary.pressed && hovered) {
    if (const auto pad = pad_for_label(kit_spots()[*hovered].key_label)) hit(ctx, app, *pad);
  }
  // A press anywhere on the picture, between the pieces too, takes the keyboard focus from
  // whatever holds it.
  if (pointer.primary.pressed && area.hovered()) ctx.clear_focus();

  const gui::Painter& painter = ui.painter();
  if (const auto texture = kit_picture_texture(ctx)) {
    painter.image(texture, rect);
  } else {
    painter.fill(rect, palette().raised);
  }
  painter.outline(rect, 0, {1, palette().line});

  const auto spots = kit_spots();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const KitSpot& spot = spots[i];
    const gui::Vec2 center{rect.left() + spot.x * scale, rect.top() + spot.y * scale};
    const gui::Vec2 radii{spot.radius_x * scale, spot.radius_y * scale};
    // A flash outranks the hover ring, so a piece struck under the pointer is seen to light.
    // Repaints are asked for until it has faded.
    if (const float lit = flash_level(ctx, spot.key_label); lit > 0) {
      painter.ellipse(center, radii, palette().sung.faded(0.7f * lit), {2.5f, palette().sung});
      ctx.request_repaint();
    } else if (hovered == i) {
      painter.ellipse(center, radii, gui::Color::white_alpha(46), {2, palette().accent});
    } else {
      painter.ellipse(center, radii, gui::transparent, {1, gui::Color::white_alpha(70)});
    }
  }
  std::vector<SpotLabel> labels;
  labels.reserve(spots.size());
  for (const KitSpot& spot : spots) {
    // Every spot needs a key label that belongs to a pad, since the pad supplies the name drawn
    // beside it.
    const auto pad = pad_for_label(spot.key_label);
    labels.push_back(spot_label(painter,
                                {rect.left() + spot.label_x * scale, rect.top() + spot.label_y * scale}, spot,
                                drum_pads()[*pad]));
  }
  // Needs the chips of all spots, which is why the labels are collected first and painted
  // afterwards.
  place_names(labels, rect);
  paint_labels(painter, labels);
  if (hovered) {
    const auto pad = pad_for_label(spots[*hovered].key_label);
    area.tooltip(pad_hint(drum_pads()[*pad]));
  }
}

void pad_tiles(gui::Ui& ui, App& app, float width) {
  gui::Context& ctx = ui.ctx();
  // Four tiles with three gaps of 6 between them: a width of 480 leaves 462, or 115.5 each. The 18
  // has to follow the spacing below.
  const float tile_width = (width - 18) / 4;
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    for (const std::string_view label : loose_pads) {
      const std::size_t index = *pad_for_label(label);
      const DrumPad& pad = drum_pads()[index];
      row.scope(label, [&](gui::Ui& scope) {
        const auto tile = scope.allocate({tile_width, 86}, gui::Sense::click);
        if (tile.hovered() && ctx.input().pointer.primary.pressed) {
          hit(ctx, app, index);
          ctx.clear_focus();
        }
        const float lit = flash_level(ctx, label);
        const gui::Painter& painter = scope.painter();
        painter.box(tile.rect, 6, gui::mix(palette().raised, palette().sung, 0.7f * lit),
                    {1, tile.hovered() ? palette().accent : palette().line});
        if (const auto& icon = load_instrument_icons(ctx)[pad.icon]) {
          const float side = 44 + 6 * lit;
          const gui::Vec2 size = icon.size();
          // Fits the longer side and keeps the proportions: at rest an icon of 128 by 64 is drawn
          // 44 by 22. A hit swells the longer side to 50, and it shrinks back with the flash.
          const float fit = side / std::max(size.x, size.y);
          painter.image(icon, gui::Rect::centered({tile.rect.center().x, tile.rect.top() + 34}, size * fit));
        }
        painter.text({tile.rect.center().x, tile.rect.bottom() - 12}, gui::Anchor::center,
                     fmt::format("{} · {}", pad.key_label, tr(pad.name)), 11, palette().text);
        tile.tooltip(pad_hint(pad));
        if (lit > 0) ctx.request_repaint();
      });
    }
  });
}

void pads_content(gui::Ui& ui, App& app, float width) {
  ui.set_width(width);
  title_row(ui, app, width);
  if (width < dj_pads_in_title) dj_pad_row(ui, app);
  ui.space(6);
  kit_picture(ui, app, width);
  ui.space(4);
  gui::label(ui,
             tr("คลิกที่ชิ้นกลองในภาพ หรือกดตัวอักษรบนคีย์บอร์ด (ตัวอักษรบนภาพคือปุ่มที่ใช้ตี) · "
                "กด Shift เพื่อเหยียบกระเดื่องคู่"),
             {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  gui::label(ui, tr("ชิ้นที่ไม่อยู่ในภาพ"), 12, palette().dim);
  pad_tiles(ui, app, width);
}

float content_width(gui::Rect screen) {
  // Takes the smaller of what the height allows and half the screen's width. 1280 by 720 gives 675
  // and 640, so 640; 1024 by 600 gives 495 and 512, so 495; 1920 by 1080 gives 960, cut to 820.
  const float by_height = (screen.height() - 270) * 1.5f;
  const float wanted =
      std::isnan(by_height) ? screen.width() * 0.5f : std::min(by_height, screen.width() * 0.5f);
  return std::clamp(wanted, narrowest, widest);
}

}  // namespace

void drum_pads_window(gui::Context& ctx, App& app) {
  if (!app.practice.pads) return;
  const gui::Rect screen = ctx.screen();
  const float width = content_width(screen);
  gui::Frame frame = panel_frame(14);
  frame.fill = palette().glass.with_alpha(214);
  // Leaves 8 above, where the window is first placed, and 8 below; 96 is the floor on a very low
  // screen.
  const float tallest = std::max(screen.height() - 16, 96.0f);
  const auto shown = gui::window(ctx, "drum-pads-window",
                                 {.frame = frame,
                                  .default_pos = gui::Vec2{screen.left() + 12, screen.top() + 8},
                                  // A screen lower than the window scrolls it.
                                  .default_size = {width + 28, tallest},
                                  .max_size = {gui::infinity, tallest},
                                  .scroll = true},
                                 [&](gui::Ui& ui) { pads_content(ui, app, width); });
  // Read by pad_keys, which knows the window only by this rectangle.
  kept::pads_rect.set(ctx, shown.rect);
}

bool pad_keys(App& app, gui::Context& ctx) {
  if (!app.practice.pads) return false;
  auto& input = ctx.input();
  const auto* rect = kept::pads_rect.find(ctx);
  // Judged by the window as last drawn; before it has been drawn at all, the pointer counts as
  // elsewhere.
  const bool over = rect && input.pointer.pos && rect->contains(*input.pointer.pos);
  if (!over && !app.practice.pads_keys_always) return false;

  const bool shift = input.modifiers.shift;
  // Shift is a modifier state, not an event, so the pad is struck only where it changes from up to
  // down. Over frames of up, down, down, up, down it sounds in the second and the fifth.
  if (shift && !std::exchange(kept::pad_shift_down.at(ctx), shift)) hit(ctx, app, *pad_for_label("Shift"));
  // Stored in either state, because the exchange above is skipped while Shift is up and the
  // release would otherwise go unnoticed.
  kept::pad_shift_down.set(ctx, shift);

  bool played = false;
  for (auto event = input.events.begin(); event != input.events.end();) {
    const auto* key = std::get_if<gui::KeyEvent>(&*event);
    // Held keys do not drum by repeating, and Alt and Ctrl combinations are left for others. Shift
    // is allowed, so letters still play while it is down.
    const bool letter = key && key->pressed && !key->repeat && !key->modifiers.alt && !key->modifiers.ctrl &&
                        key->key <= gui::Key::z;
    // Relies on the key codes starting with the letters in order from 0: code 3 becomes 'D'.
    const auto pad =
        letter ? pad_for_letter(static_cast<char>('A' + static_cast<int>(key->key))) : std::nullopt;
    if (!pad) {
      ++event;
      continue;
    }
    hit(ctx, app, *pad);
    played = true;
    // Removed so that later readers of the events do not act on the same press. Erasing gives the
    // next event, so the iterator advances by itself only for events that stay.
    event = input.events.erase(event);
  }
  return played;
}

}  // namespace zov::player::ui
