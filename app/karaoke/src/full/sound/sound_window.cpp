/*
 * Draws the sound window in each frame while its panel state is set: a dimmed backdrop, then a
 * centred panel with a header, a list of pages on the left and the chosen page in a scroll area on
 * the right. The state is copied at the start, passed down by reference so that the page list and
 * the pages can change it, and stored again at the end. Escape, the close button and a click on
 * the backdrop only clear a flag, and the closing itself waits until everything is drawn. The slot
 * colours and the page title used by the single pages are defined here as well.
 */
#include "full/sound/sound_window.h"

#include <bit>

#include "app/app.h"
#include "full/sound/sound_parts.h"
#include "sound/sound_windows.h"
#include "synth/rack.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/overlay/hints.h"
#include "ui/root/window_ids.h"
#include "zov_synth/midi/smf.h"

namespace zov::player::ui {
namespace {

// Also used for the height left to the body and for how much of a dragged panel must stay in view,
// so all three follow a change here.
constexpr float header_height = 58;
constexpr float nav_width = 200;
constexpr float nav_row_height = 42;
// The key under which the panel's dragged offset is kept between frames.
constexpr gui::Id popup_name = "sound";

// The first two are the skin's own, read as it is now.
std::array<gui::Color, 8> slot_colors() {
  return {
      palette().accent,          palette().sung,
      gui::Color::hex(0xA78BFA), gui::Color::hex(0xF472B6),
      gui::Color::hex(0x60A5FA), gui::Color::hex(0x4ADE80),
      gui::Color::hex(0xFB923C), gui::Color::hex(0xFACC15),
  };
}

std::size_t used_channel_count(const App& app) {
  const auto& song = app.synth.transport.song;
  // One bit for each channel that has notes: a mask with bits 0, 1 and 9 set counts 3. Without a
  // song, or with one without notes, the mask is 0 and the full channel count is given instead.
  const std::uint16_t mask = song ? song->note_channels : 0;
  return mask == 0 ? channel_count : static_cast<std::size_t>(std::popcount(mask));
}

// The header; true when its close button was clicked.
bool summary(gui::Ui& ui, const App& app) {
  const gui::Response strip = ui.allocate({ui.available_width(), header_height});
  const gui::Rect rect = strip.rect;
  const gui::Painter& painter = ui.painter();
  const Palette& colors = palette();
  painter.text({rect.left() + 22, rect.center().y - 8}, gui::Anchor::left_center,
               trf("{}  เสียงและ SoundFont", icon::file_music), 17, colors.text);
  const std::string_view drums = app.synth.rack.drum_lock ? "กลองล็อกอยู่" : "กลองตามเพลง";
  painter.text(
      {rect.left() + 22, rect.center().y + 12}, gui::Anchor::left_center,
      trf("{} SoundFont  ·  เปลี่ยนเสียง {}  ·  {}", app.synth.rack.entries.size(),
          trn("{} เครื่องดนตรี", static_cast<std::int64_t>(app.synth.rack.instruments.size())), tr(drums)),
      12, colors.dim);

  // A square of 30 points whose centre lies 30 from the right edge, so 15 points stay free beside
  // it. It is painted by hand, and the same rectangle serves for the click, the hover fill and the
  // icon.
  const gui::Rect close = gui::Rect::centered({rect.right() - 30, rect.center().y}, {30, 30});
  const gui::Response button = ui.interact(close, ui.id("sound-close"), gui::Sense::click);
  if (button.hovered()) painter.fill(close, colors.raised);
  painter.text(close.center(), gui::Anchor::center, icon::close, 15,
               button.hovered() ? colors.text : colors.dim);
  hint_text(painter, {close.left() - 8, rect.center().y}, "Esc");
  return button.clicked();
}

struct NavRow {
  std::string_view icon;
  std::string_view label;
  SoundPage page;
};

// The labels are passed through tr only when drawn, so the table can be constant and still follow
// the language in use.
constexpr NavRow nav_rows[] = {
    {icon::file_music, "SoundFont", SoundPage::rack},
    {icon::sliders, "แชนแนล", SoundPage::channels},
    {icon::instruments, "เครื่องดนตรี", SoundPage::instruments},
    {icon::drum, "ชุดกลอง", SoundPage::drums},
};

// An empty string means no badge. The drums page gives one only while the drum lock is set.
std::string nav_badge(const App& app, SoundPage page) {
  switch (page) {
    case SoundPage::rack: return std::to_string(app.synth.rack.entries.size());
    case SoundPage::channels: return std::to_string(used_channel_count(app));
    case SoundPage::instruments: return std::to_string(app.synth.rack.instruments.size());
    case SoundPage::drums: return app.synth.rack.drum_lock ? std::string(icon::lock) : std::string();
  }
  return {};
}

void nav_list(gui::Ui& ui, const App& app, SoundPanelState& state) {
  const Palette& colors = palette();
  ui.space(12);
  for (const NavRow& row : nav_rows) {
    const gui::Response response = ui.allocate({nav_width, nav_row_height}, gui::Sense::click);
    const gui::Rect inner = response.rect.shrink({10, 10, 3, 3});
    const bool current = state.page == row.page;
    const gui::Painter& painter = ui.painter();
    if (current || response.hovered()) painter.fill(inner, colors.raised);
    if (current) {
      painter.fill(
          gui::Rect::between({inner.left(), inner.top() + 9}, {inner.left() + 3, inner.bottom() - 9}),
          colors.accent);
    }
    const float y = inner.center().y;
    painter.text({inner.left() + 16, y}, gui::Anchor::left_center, row.icon, 15,
                 current ? colors.sung : colors.dim);
    painter.text({inner.left() + 40, y}, gui::Anchor::left_center, tr(row.label), 14,
                 current ? colors.text : colors.dim);
    if (const std::string badge = nav_badge(app, row.page); !badge.empty()) {
      painter.text({inner.right() - 12, y}, gui::Anchor::right_center, badge, 12, colors.dim);
    }
    // The page column is drawn after this list, so it shows the new page in this same frame. The
    // highlight of the clicked row is already painted and follows in the next one.
    if (response.clicked()) state.page = row.page;
  }
}

void page_column(gui::Ui& ui, App& app, SoundPanelState& state, float height) {
  const Palette& colors = palette();
  const auto page = static_cast<std::uint8_t>(state.page);
  // The page number is part of the id, so each page has a scroll area of its own and does not take
  // over the scroll position of another.
  gui::scroll_area(ui, gui::Id("sound-body").with(page), {.max_height = height, .fill_height = true},
                   [&](gui::Ui& scroll) {
                     scroll.frame({.padding = {22, 22, 18, 18}, .fill_width = true}, [&](gui::Ui& content) {
                       content.set_spacing({8, 8});
                       gui::Style& style = content.edit_style();
                       style.idle.fill = colors.ink;
                       style.hovered.fill = mix_color(colors.ink, colors.line, 0.8f);
                       switch (state.page) {
                         case SoundPage::channels: return channels_page(content, app, state);
                         case SoundPage::instruments: return instruments_page(content, app, state);
                         case SoundPage::drums: return drums_page(content, app);
                         // The rack page is the default, so a value outside the named pages still
                         // draws something.
                         default: return rack_page(content, app);
                       }
                     });
                   });
}

void body(gui::Ui& ui, App& app, SoundPanelState& state, float height) {
  ui.row({.align = gui::Align::start, .height = height, .spacing = 0.0f}, [&](gui::Ui& row) {
    row.column({.width = nav_width, .height = height, .spacing = 0.0f},
               [&](gui::Ui& nav) { nav_list(nav, app, state); });
    const gui::Rect line = row.take({1, height});
    row.painter().fill(line, palette().line);
    row.column({.width = row.available_width(), .height = height},
               [&](gui::Ui& pages) { page_column(pages, app, state, height); });
  });
}

// The offset that brings a panel that was dragged away back within reach.
gui::Vec2 onto_screen(gui::Rect panel, gui::Rect screen) {
  gui::Vec2 shift{};
  // Vertically the whole header has to stay in view, since it holds the close button. The top edge
  // may not pass above the screen, nor the header's lower edge below it.
  if (panel.top() < screen.top()) {
    shift.y = screen.top() - panel.top();
  } else if (panel.top() + header_height > screen.bottom()) {
    shift.y = screen.bottom() - header_height - panel.top();
  }
  // Sideways, 80 points in view are enough, or the whole width of a narrower panel. With the
  // screen starting at 0 and the panel's right edge at -40, the shift is 120, which puts that edge
  // at 80.
  const float reach = std::min(panel.width(), 80.0f);
  if (screen.left() + reach > panel.right()) {
    shift.x = screen.left() + reach - panel.right();
  } else if (screen.right() - reach < panel.left()) {
    shift.x = screen.right() - reach - panel.left();
  }
  return shift;
}

// Over the room for windows alone, so that the bar's Play and Stop stay in reach.
bool backdrop(gui::Context& ctx, gui::Rect room) {
  // The middle order lies below the panel's foreground order, so the backdrop never covers the
  // panel. It is raised in each frame to stay above other layers of its own order.
  constexpr gui::Layer layer{gui::Order::middle, "sound-backdrop"};
  const gui::Response response =
      gui::area(ctx, layer.id, {.order = layer.order, .pos = room.min, .keep_on_screen = false},
                [&](gui::Ui& ui) { ui.painter().fill(ui.take(room.size()), gui::Color::black_alpha(150)); });
  ctx.raise(layer);
  return response.clicked();
}

}  // namespace

gui::Color slot_color(std::size_t slot) {
  // Colours repeat after eight slots, so slot 8 would look like slot 0.
  return slot_colors()[slot % 8];
}

void page_header(gui::Ui& ui, std::string_view title, std::string_view description) {
  gui::label(ui, tr(title), 18, palette().text);
  if (!description.empty()) {
    gui::label(ui, tr(description), {.font = 12.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
  }
  ui.space(6);
}

gui::Vec2 sound_panel_size(gui::Vec2 screen, gui::Vec2 room) {
  constexpr float air = 36;  // above and below it, for its lift of 12 points
  // For a screen of 1280 by 720 and a room 650 high, this gives 624, and the room then cuts it to
  // 614; the width is 1060. The least height of 360 holds only where the room allows it: a room of
  // 380 gives 344.
  const float height = std::min(660.0f, std::max(360.0f, screen.y - 96));
  return {std::min(screen.x - 48, 1060.0f), std::min(height, room.y - air)};
}

void sound_window(gui::Context& ctx, App& app) {
  if (!app.sound_windows.panel) return;
  // Works on a copy because a page may reset the stored panel while it is being drawn, which would
  // leave a reference into it dangling.
  SoundPanelState state = *app.sound_windows.panel;
  bool keep_open = true;
  gui::Input& input = ctx.input();
  // The popup is asked first, so Escape is not consumed here while an open popup is the one to be
  // dismissed by it.
  if (!popup_takes_dismissal(ctx) && input.consume(gui::Key::escape)) keep_open = false;

  // The room above the bar stands for the screen: the panel fits it and keeps within it.
  const gui::Rect screen = ctx.window_room();
  const bool backdrop_clicked = backdrop(ctx, screen);
  const gui::Vec2 size = sound_panel_size(ctx.screen().size(), screen.size());
  const auto offset = kept::popup_offset.with(popup_name);
  const Palette& colors = palette();
  const gui::Area area{
      .order = gui::Order::foreground,
      .anchor = gui::Anchor::center,
      .pos = screen.center(),
      .offset = gui::Vec2{0, -12} + offset.get(ctx),
      .min_width = size.x,
      .max_width = size.x,
      .frame = {.fill = colors.panel,
                .stroke = {1, colors.line},
                .shadow = {.offset = {0, 4}, .blur = 14, .color = gui::Color::black_alpha(120)}},
      .keep_on_screen = false};
  const gui::Response panel = gui::area(ctx, "sound-panel", area, [&](gui::Ui& ui) {
    ui.set_width(size.x);
    ui.set_height(size.y);
    // No spacing, so the header, the line of 1 point and the body fill the height exactly: of 614
    // points the body gets 555.
    ui.set_spacing({});
    if (summary(ui, app)) keep_open = false;
    ui.painter().fill(ui.take({size.x, 1}), colors.line);
    body(ui, app, state, size.y - header_height - 1);
    ui.mark("sound-panel", gui::Rect::sized(ui.max_rect().min, size));
  });

  // The panel's place is known only after it is drawn, so the correction goes into the kept offset
  // and shows from the next frame on. When the panel is within reach, the offset is not written.
  if (const gui::Vec2 shift = onto_screen(panel.rect, screen); shift != gui::Vec2{}) offset.at(ctx) += shift;
  // Asks for another frame without waiting for input, so that states that change by themselves,
  // such as a file still loading, come into view.
  ctx.request_repaint(0.1);
  if (backdrop_clicked && !popup_takes_dismissal(ctx)) keep_open = false;

  // A page may have closed the window meanwhile, as a removal that opens the mixer would.
  if (!app.sound_windows.panel) return;
  if (keep_open) {
    // Must come after the check above: storing the copy when a page had already closed the window
    // would open it again.
    app.sound_windows.panel = std::move(state);
  } else {
    close_sound_panel(app);
  }
}

}  // namespace zov::player::ui
