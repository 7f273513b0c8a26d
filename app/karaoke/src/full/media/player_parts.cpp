/*
 * Draws the parts that a media player window is put together from, such as its frame, buttons,
 * sliders, headers and playlist, and formats its times. A control takes its room from the `Ui`,
 * paints itself from the values passed in and returns what the user did in this frame. Nothing is
 * kept here between frames: the search text, shuffle and repeat are changed in place through
 * references, while a slider move, a folder action or a picked track is handed back for the caller
 * to carry out. Colours come from the current palette on each call.
 */
#include "full/media/player_parts.h"

#include <algorithm>
#include <cmath>

#include "ui/kit.h"
#include "ui/skin/palette.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui::media {
namespace {

constexpr float button_height = 28;
constexpr float strip_height = 18;
constexpr float bar_height = 14;
// Used both for the rows themselves and for the height the list asks for, so the two agree.
constexpr float row_height = 22;
constexpr float marquee_speed = 30;  // points a second
// Empty space between the end of a running title and its next copy.
constexpr float marquee_gap = 50;

}  // namespace

// Dark green on a light skin and pale green on a dark one, so that lit captions stand out on both.
gui::Color lit_colour() {
  return is_light(palette().ink) ? gui::Color::hex(0x056B2F) : gui::Color::hex(0xD2FFE4);
}

gui::Color unlit_segment(gui::Color lit) {
  const auto plain = lit.straight();
  const auto dim = [](std::uint8_t channel) { return static_cast<int>(channel * 0.14f + 0.5f); };
  return gui::Color::rgba(dim(plain[0]), dim(plain[1]), dim(plain[2]), 0x24);
}

// `player_window` adds this padding on both sides to the content's width, so the 8 here and the 16
// there must change together.
gui::Frame player_frame(gui::Color fill) {
  return {.padding = 8,
          .fill = fill,
          .stroke = {2, colour::border},
          .radius = 4,
          .shadow = {.offset = {0, 4}, .blur = 18, .color = gui::Color::black_alpha(0x8C)}};
}

gui::Window player_window(gui::Context& ctx, gui::Color fill, gui::Vec2 corner, float content_width) {
  // The height from the corner down to the end of the window room, but at least 240 points: a room
  // ending at 1080 and a corner at 70 give 1010. It is measured from the default corner, not from
  // where the window may have been moved.
  const float tallest = std::max(ctx.window_room().bottom() - corner.y, 240.0f);
  return {.frame = player_frame(fill),
          .default_pos = corner,
          .default_size = {content_width + 16, tallest},
          .max_size = {gui::infinity, tallest},
          .resizable = false};
}

// `width` is a minimum: a caption wider than `width` less 16 points makes the button grow. The
// caption is drawn as given, while the hover text is translated here.
bool player_button(gui::Ui& ui, std::string_view caption, bool lit, std::string_view hover, float width,
                   bool enabled) {
  const gui::Font font(15);
  const float text_width = ui.painter().measure(caption, font).x;
  // A disabled button still senses the pointer, so its tooltip can explain it, but it takes no
  // clicks.
  gui::Response response = ui.allocate({std::max(width, text_width + 16), button_height},
                                       enabled ? gui::Sense::click : gui::Sense::hover);
  const gui::Rect box = response.rect;
  const Palette& colours = palette();
  const gui::Painter& painter = ui.painter();
  const float fade = enabled ? 1.0f : 0.45f;
  if (lit) {
    painter.box(box, 3, gui::Color::rgba(0x11, 0x4D, 0x29, 0x5C), {1.5f, on_green.faded(fade)});
  } else {
    const gui::Color fill =
        response.hovered() && enabled ? gui::mix(colours.raised, colours.line, 0.25f) : colours.raised;
    painter.box(box, 3, fill.faded(fade), {1.5f, colours.line.faded(fade)});
  }
  const gui::Rect inner = box.shrink(1.5f);
  // Swapping the light and dark edges while the button is held makes it look pushed in.
  const bool pressed = response.held();
  const gui::Color light = gui::Color::rgba(0x50, 0x50, 0x50, 0x50);
  const gui::Color dark = gui::Color::black_alpha(0x96);
  painter.hline(inner.left(), inner.right(), inner.top() + 0.5f, {1, pressed ? dark : light});
  painter.vline(inner.left() + 0.5f, inner.top(), inner.bottom(), {1, pressed ? dark : light});
  painter.hline(inner.left(), inner.right(), inner.bottom() - 0.5f, {1, pressed ? light : dark});
  painter.vline(inner.right() - 0.5f, inner.top(), inner.bottom(), {1, pressed ? light : dark});
  painter.text(box.center(), gui::Anchor::center, caption, font,
               (lit ? lit_colour() : colours.text).faded(fade));
  if (!hover.empty()) response.tooltip(tr(hover));
  return enabled && response.clicked();
}

// Returns true when either value was changed, so the caller knows when to store them. Both are
// changed in place.
bool order_buttons(gui::Ui& ui, bool& shuffle, config::Repeat& repeat, std::string_view shuffle_hover,
                   const std::array<std::string_view, 3>& repeat_hovers) {
  using config::Repeat;
  bool changed = false;
  if (player_button(ui, fmt::format("{} SHUFFLE", icon::shuffle), shuffle, shuffle_hover, 90)) {
    shuffle = !shuffle;
    changed = true;
  }
  // The hover texts must come in the order off, list, one. Mode and caption are taken before the
  // click is handled, so the button shows its new state from the next frame.
  const std::size_t mode = repeat == Repeat::list ? 1 : repeat == Repeat::one ? 2 : 0;
  const std::string caption =
      repeat == Repeat::one ? fmt::format("{}1", icon::rotate_ccw) : std::string(icon::rotate_ccw);
  if (player_button(ui, caption, repeat != Repeat::off, repeat_hovers[mode], 44)) {
    // Goes round from off to the whole list, then to one song, and back to off.
    repeat = repeat == Repeat::off ? Repeat::list : repeat == Repeat::list ? Repeat::one : Repeat::off;
    changed = true;
  }
  return changed;
}

// Reports a single action per frame; if two controls answer in the same frame, the later one in
// the row is returned.
FolderAction folder_row(gui::Ui& ui, const FolderRow& texts, bool dialog_open, bool scanning,
                        std::string& search) {
  FolderAction action = FolderAction::none;
  ui.row({.spacing = 5}, [&](gui::Ui& row) {
    // The caption is translated here because `player_button` translates only the hover text.
    if (player_button(row, fmt::format("{}  {}", icon::folder_plus, tr(texts.add)), dialog_open,
                      texts.add_hover, texts.add_width))
      action = FolderAction::add;
    if (player_button(row, icon::refresh, scanning, "สแกนโฟลเดอร์ใหม่", 36)) action = FolderAction::rescan;
    if (player_button(row, icon::trash, false, texts.clear_hover, 36)) action = FolderAction::clear;
    // Takes all the width that is left, so it has to be the last in the row.
    if (gui::text_field(row, search, {.hint = tr(texts.search_hint), .width = gui::infinity}).changed())
      action = FolderAction::search;
  });
  return action;
}

bool section_header(gui::Ui& ui, std::string_view title, gui::Color strip, std::string_view close_hover) {
  const gui::Rect box = ui.take({content_width, strip_height});
  const gui::Painter& painter = ui.painter();
  painter.fill(box, 2, strip);
  // In a strip 18 points high the lines start at 4, 7, 10 and 13. The half point puts a line one
  // point wide on whole pixels at a scale of 1.
  for (float y = box.top() + 4; y < box.bottom() - 3; y += 3) {
    painter.hline(box.left() + 3, box.right() - 3, y + 0.5f, {1, colour::scan_line});
  }
  const gui::TextLayout text = painter.layout(title, gui::Font(12));
  const gui::Rect title_box = gui::Rect::centered(box.center(), {text.size().x + 18, strip_height});
  // Covers the lines behind the title, with 9 points to spare on either side.
  painter.fill(title_box, strip);
  painter.text(box.center(), gui::Anchor::center, text, colour::gold);
  // An empty hover text means a header without a close button, which can never report a click.
  if (close_hover.empty()) return false;
  const gui::Rect close = gui::Rect::centered({box.right() - 13, box.center().y}, {18, 14});
  const gui::Response response = ui.interact(close, ui.id("player-close"), gui::Sense::click);
  const Palette& colours = palette();
  painter.box(close, 2, response.hovered() ? colours.danger : colours.raised, {1.5f, colours.line});
  painter.text(close.center(), gui::Anchor::center, "✕", gui::Font(11), colours.text);
  response.tooltip(tr(close_hover));
  return response.clicked();
}

// Shows `value` and reports where the user wants it, without changing it; the caller decides what
// a move means.
BarMove bar_slider(gui::Ui& ui, float width, float value, bool enabled) {
  const gui::Response response =
      ui.allocate({width, bar_height}, enabled ? gui::Sense::drag : gui::Sense::hover);
  const gui::Rect box = response.rect;
  ui.mark("bar-slider", box);
  const Palette& colours = palette();
  const gui::Painter& painter = ui.painter();
  // A value that is not finite becomes 0 first, because `clamp` would let a NaN through to the
  // drawing.
  const float fraction = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
  painter.box(box, 2, colours.ink, {1, colours.line});
  // The disabled fill is the dim colour at 40 percent but fully opaque.
  const gui::Color off = gui::Color::rgba(static_cast<int>(colours.dim.r * 0.4f + 0.5f),
                                          static_cast<int>(colours.dim.g * 0.4f + 0.5f),
                                          static_cast<int>(colours.dim.b * 0.4f + 0.5f), 255);
  if (fraction > 0) painter.fill(box.with_width(fraction * width), 2, enabled ? colour::played : off);
  // Kept 4 points from the ends, half the knob's width, so the knob stays within the bar at 0 and
  // 1.
  const float knob_x = std::clamp(box.left() + fraction * width, box.left() + 4, box.right() - 4);
  const bool active = enabled && (response.hovered() || response.held());
  painter.fill(gui::Rect::centered({knob_x, box.center().y}, {8, bar_height + 4}), 2,
               active ? lit_colour() : colours.text);
  BarMove move;
  // `held` and `value` are separate: a click within one frame gives a value while `held` is false.
  move.held = enabled && response.held();
  // A quick click can press and let go within one frame, in which the bar is never seen held.
  if (enabled && (response.held() || response.pressed())) {
    if (const auto pointer = response.pointer())
      move.value = std::clamp((pointer->x - box.left()) / width, 0.0f, 1.0f);
  }
  return move;
}

// Text that fits stands still. Longer text is drawn twice, one width and a gap apart, so that the
// second copy comes in as the first leaves.
void running_text(const gui::Painter& painter, gui::Rect box, std::string_view text, gui::Font font,
                  gui::Color colour, double time) {
  const gui::Painter clipped = painter.clipped(box);
  const gui::TextLayout layout = painter.layout(text, font);
  const float width = layout.size().x;
  const gui::Vec2 left{box.left(), box.center().y};
  if (width <= box.width()) {
    clipped.text(left, gui::Anchor::left_center, layout, colour);
    return;
  }
  // The offset starts again after the text and its gap, at the moment the second copy stands where
  // the first began, so no jump is seen. Text 400 points wide goes round in 450 / 30 = 15 seconds;
  // after 10 seconds the copies start at -300 and 150.
  const auto offset = static_cast<float>(std::fmod(time * marquee_speed, width + marquee_gap));
  clipped.text(left - gui::Vec2{offset, 0}, gui::Anchor::left_center, layout, colour);
  clipped.text(left + gui::Vec2{width + marquee_gap - offset, 0}, gui::Anchor::left_center, layout, colour);
}

// Hours appear only when needed: 3599.9 gives "59:59" and 3725 gives "1:02:05".
std::string clock_text(double seconds) {
  // Negative, infinite and NaN times become 0 before the cast, whose result would be undefined for
  // them. Fractions are cut off, not rounded.
  const auto whole = static_cast<std::uint64_t>(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
  if (whole < 3600) return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

// Has no hours, so the minutes run on past 59: 3725 seconds give "62:05".
std::string minutes_text(double seconds) {
  const auto whole = static_cast<std::uint64_t>(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// Draws the rows listed in `visible` and returns the index in `entries` of the one double-clicked,
// if any. Every number in `visible` must be a valid index, as it is used unchecked.
std::optional<std::size_t> playlist(gui::Ui& ui, gui::Id name, const std::vector<MediaEntry>& entries,
                                    const std::vector<std::size_t>& visible,
                                    std::optional<std::size_t> current, float max_height) {
  std::optional<std::size_t> picked;
  ui.frame({.padding = 3, .fill = gui::black, .stroke = {1.5f, colour::border}, .radius = 3}, [&](gui::Ui&
                                                                                                      frame) {
    // Less the frame's padding of 3 on both sides, so the framed list is as wide as the other
    // parts.
    frame.set_width(content_width - 6);
    // As high as its rows, up to the most; the window would otherwise give it only what is left.
    const float rows_height = static_cast<float>(visible.size()) * (row_height + frame.spacing().y);
    frame.set_min_height(std::min(rows_height, max_height));
    gui::scroll_rows(
        frame, name,
        {.count = visible.size(),
         .height = row_height,
         .scroll = {.max_height = max_height, .fill_height = true}},
        [&](gui::Ui& row, std::size_t r) {
          // Row and entry numbers differ during a search: if `visible` holds 4 and 9, the second
          // row is numbered "2." but shows and picks entry 9.
          const std::size_t index = visible[r];
          const MediaEntry& entry = entries[index];
          const gui::Response response = row.allocate({row.available_width(), row_height}, gui::Sense::click);
          const gui::Rect box = response.rect;
          // An empty `current` equals no index, so then no row is marked.
          const bool is_current = current == index;
          if (is_current) {
            row.painter().fill(box, colour::row_current);
          } else if (response.hovered()) {
            row.painter().fill(box, colour::row_hover);
          }
          const gui::Color ink = is_current ? gui::white : colour::row_text;
          row.painter().text({box.left() + 6, box.center().y}, gui::Anchor::left_center,
                             fmt::format("{}.", r + 1), gui::Font(12), ink);
          // Cuts long names off 40 points before the right edge and keeps them clear of the row
          // number on the left.
          const gui::Painter clipped =
              row.painter().clipped(box.with_left(box.left() + 40).with_right(box.right() - 40));
          clipped.text({box.left() + 40, box.center().y}, gui::Anchor::left_center, entry.name, gui::Font(13),
                       ink);
          response.tooltip(entry.path);
          if (response.double_clicked()) picked = index;
        });
  });
  return picked;
}

}  // namespace zov::player::ui::media
