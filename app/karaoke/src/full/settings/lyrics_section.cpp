// How the lyrics look: their layout, size, outlines and colours, and in advanced mode their timing and font.
#include "app/app.h"
#include "app/dialogs.h"
#include "config/settings.h"
#include "flow/feel_windows.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_model.h"
#include "ui/kit.h"
#include "ui/stage/lyric_palette.h"
#include "ui/stage/lyrics/lyric_text.h"
#include "zov_base/path.h"
#include "zov_gui/color_picker.h"

namespace zov::player::ui::settings {
namespace {

// Edits the lyric settings in place: the controls receive references into app.settings, so a
// change is there for whatever is drawn next. lyrics_section lays out the cards in order: the
// layout picker, the size and borders with a live preview, the colours and, in advanced mode,
// timing and font. The borders are the exception to editing in place. They are optional in the
// settings, so size_card works on a copy from borders_in_effect and stores it only after a change.
constexpr std::string_view reset_glyph = "\uE2A1";
constexpr std::string_view check_glyph = "\uE06C";
constexpr std::string_view singers_glyph = "\uE55F";
constexpr std::string_view file_glyph = "\uE247";

// The dark ground behind both the small layout pictures and the size preview.
constexpr gui::Color mock_screen = gui::Color::rgb(30, 31, 34);
constexpr gui::Color sample_text = gui::Color::gray(244);
constexpr gui::Color sample_sung = gui::Color::rgb(255, 176, 59);

// One line of text in a layout picture. The entries in lyric_layout_picker fill the fields by
// position, so the order here must stay as it is.
struct SampleLine {
  std::string_view text;
  float dx = 0;  // of the mock screen's width, from its centre
  // In points from the centre, downwards. Unlike the font size, it is not scaled with the card.
  float dy = 0;
  // The font size in points on a card of full width; paint_sample multiplies it by the card's
  // scale.
  float size = 0;
  // The share of the line already sung, from 0 to 1, measured along its width from the left.
  float sung = 0;
  // Applies to the unsung text only; the sung part is painted over it at full strength.
  float opacity = 1;
};

void paint_sample(const gui::Painter& painter, gui::Vec2 center, const SampleLine& line, float scale) {
  const gui::TextLayout layout = painter.layout(line.text, lyrics_font(line.size * scale));
  const gui::Rect rect = gui::Rect::centered(center, layout.size());
  painter.text(rect.left_top(), layout,
               sample_text.with_alpha(static_cast<std::uint8_t>(255 * line.opacity)));
  if (line.sung > 0) {
    painter.clipped(rect.with_right(rect.left() + line.sung * rect.width()))
        .text(rect.left_top(), layout, sample_sung);
  }
}

// A choice in the picker with its picture. An initializer_list does not own its elements: they
// live as long as the card that was initialised in place, and a copy of the card would not keep
// them alive. The cards are therefore built in their array and used by reference.
struct ModeCard {
  config::LyricMode mode;
  std::string_view name;
  std::string_view description;
  std::initializer_list<SampleLine> lines;
};

void lyric_layout_picker(gui::Ui& ui, config::LyricMode& current) {
  using config::LyricMode;
  const ModeCard cards[] = {
      {LyricMode::scroll,
       "เลื่อนขึ้นแล้วปาด",
       "ร้องบรรทัดกลาง จบแล้วเลื่อนขึ้น",
       {{"ZOVELTA", 0, -31, 10, 0, 0.35f},
        {"SING ALONG", 0, -16, 12, 1, 0.6f},
        {"ZOV_KARAOKE", 0, 0, 19, 0.55f, 1},
        {"ZOVELTA KARAOKE", 0, 17, 12, 0, 0.7f},
        {"LIVE STAGE", 0, 31, 10, 0, 0.35f}}},
      {LyricMode::classic,
       "ปาดตรงกลาง 2 บรรทัด",
       "ค้าง 2 บรรทัด ร้องสลับบน / ล่าง",
       {{"ZOV_KARAOKE", 0, -14, 19, 0.55f, 1}, {"ZOVELTA KARAOKE", 0, 14, 16, 0, 0.8f}}},
      {LyricMode::wide,
       "ปาด 2 บรรทัดยาว",
       "บรรทัดยาวเต็มจอ บนล่างบรรทัดละ 2 วรรค",
       {{"ZOVELTA", -0.23f, -14, 13, 1, 1},
        {"KARAOKE", 0.23f, -14, 13, 0.3f, 1},
        {"SING WITH", -0.23f, 14, 13, 0, 0.8f},
        {"ZOV_KARAOKE", 0.23f, 14, 13, 0, 0.8f}}},
  };
  // Three cards and 16 points for the gaps: 796 available gives 260 each. Below 120 a card does
  // not shrink further, and the row wraps instead.
  const float width = std::max((ui.available_width() - 16) / 3, 120.0f);
  ui.wrapping_row([&](gui::Ui& row) {
    for (const ModeCard& card : cards) {
      const gui::Response response = row.allocate({width, 150}, gui::Sense::click);
      // Read before the click is handled at the end of the loop, so a newly chosen card is
      // highlighted from the next draw on.
      const bool chosen = card.mode == current;
      const gui::Painter& painter = row.painter();
      const gui::Rect rect = response.rect;
      painter.fill(rect, 8, chosen ? on_green.with_alpha(46) : palette().raised);
      painter.outline(rect, 8,
                      chosen ? gui::Stroke{1.5f, on_green}
                             : gui::Stroke{1, response.hovered() ? palette().dim : palette().line});
      // The picture is 14 points in from the sides and 86 high, which leaves the lower 50 points
      // of the card for the name and description.
      const gui::Rect screen =
          gui::Rect::between(rect.left_top() + gui::Vec2{14, 14}, {rect.right() - 14, rect.top() + 100});
      painter.fill(screen, 4, mock_screen);
      const gui::Painter inside = painter.clipped(screen);
      // The samples are drawn for a card of 260 points, and shrink with a narrower one.
      const float scale = std::min(1.0f, screen.width() / 232);
      for (const SampleLine& line : card.lines) {
        // The sideways offset is a share of the picture's width, so the two halves of the wide
        // layout stay apart at any size: on a picture 232 wide, 0.23 is about 53 points from the
        // centre.
        paint_sample(inside, screen.center() + gui::Vec2{line.dx * screen.width(), line.dy}, line, scale);
      }
      const std::string name =
          chosen ? fmt::format("{}{}", check_glyph, tr(card.name)) : std::string(tr(card.name));
      // The texts start 16 points in, so this width ends them 6 points before the card's right
      // edge.
      const float room = rect.width() - 22;
      fitted_text(painter, {rect.left() + 16, rect.bottom() - 34}, name, 14, room,
                  chosen ? on_green : palette().text);
      fitted_text(painter, {rect.left() + 16, rect.bottom() - 15}, tr(card.description), 11.5f, room,
                  palette().dim);
      if (response.clicked()) current = card.mode;
    }
  });
}

// Shared by the size and border sliders. The values are factors, where 1 is shown as 100%.
// border_box copies it to set a width and step of its own.
const gui::Number percent_slider{
    .format = [](double value) { return percent_text(value); }, .parse = typed_percent, .width = 200};

// The word as the stage will show it, sung to 40 % in the sung borders and letters, then wiping to 50 %: the
// two outline styles meet where the sung letters end.
void size_preview(gui::Ui& ui, const config::Settings& settings) {
  const float size = 52 * settings.lyrics.scale;
  // The box grows with the letters: at a scale of 1 the size is 52 and the box 125.6 high, at 1.6
  // the size is 83.2 and the box about 182. The controls below it therefore move as the slider
  // does.
  const gui::Rect rect = ui.take({ui.available_width(), 1.8f * size + 32});
  const gui::Painter painter = ui.painter().clipped(rect);
  painter.fill(rect, 6, mock_screen);
  // The word gets the box's width less 32 points on each side, and at least 1 so that a very
  // narrow box gives no negative width.
  LyricText text = LyricText::fitted(painter, "ZOV_KARAOKE", size, std::max(rect.width() - 64, 1.0f));
  // The corner must be set before text.rect() is read, since the two wipe edges are measured from
  // that rectangle.
  text.corner = rect.center() - text.layout.size() / 2;
  const gui::Rect letters = text.rect();
  const WipeEdges wipe{.word = letters.left() + 0.4f * letters.width(),
                       .tip = letters.left() + 0.5f * letters.width()};
  const LyricPalette colors = LyricPalette::from(settings);
  // The outline goes first, so that the letters lie on top of their borders. It needs only the
  // edge where the sung borders end, while the letters also need the tip of the wipe. Letters
  // starting at 100 and 300 wide give 220 and 250.
  paint_lyric_outline(painter, text, colors, wipe.word);
  paint_lyric_letters(painter, text, colors, wipe);
  ui.space(6);
}

// The borders to show in the controls. If none are stored, they are derived from the single
// outline: its colour and width serve as inner border and shadow, the outer border has width 0,
// and the sung and unsung states are alike. An outline of width 1 thus shows as 1, 0 and 1.
config::LyricBorders borders_in_effect(const config::Settings& settings) {
  if (settings.lyrics.borders) return *settings.lyrics.borders;
  const config::LyricBorder simple{.inner_color = settings.lyrics.colors.outline,
                                   .inner_width = settings.lyrics.outline,
                                   .outer_color = {0, 0, 0},
                                   .outer_width = 0,
                                   .shadow_color = settings.lyrics.colors.outline,
                                   .shadow_width = settings.lyrics.outline};
  return {.normal = simple, .sung = simple};
}

// The first name belongs to the text colour and the other three to the borders, in the order
// border_box uses them by index. name_width measures them all, so the four rows share one column.
constexpr std::string_view border_rows[] = {"ตัวหนังสือ", "ขอบใน", "ขอบนอก", "ขอบเงา"};

// 74 points, or as wide as the longest name in the language shown.
float name_width(const gui::Ui& ui) {
  float widest = 74;
  for (const std::string_view name : border_rows)
    widest = std::max(widest, ui.painter().measure(tr(name), ui.style().font).x + 6);
  return widest;
}

// The fixed width lines up the colour buttons from row to row; a longer name is cut short with an
// ellipsis.
void name_cell(gui::Ui& row, std::string_view name, float width) {
  gui::label(row, tr(name), {.color = palette().text, .overflow = gui::Overflow::elide, .width = width});
}

// The text colour and the three borders of one state of the letters, their lists and sliders under ids of its
// own. True when a border changed.
bool border_box(gui::Ui& ui, std::string_view title, std::string_view hover, Rgb& text,
                config::LyricBorder& border) {
  bool changed = false;
  ui.scope(gui::Id(title), [&](gui::Ui& scoped) {
    scoped.frame({.padding = 10, .stroke = {1, palette().line}, .fill_width = true}, [&](gui::Ui& box) {
      gui::label(box, tr(title), {.color = palette().text, .overflow = gui::Overflow::wrap})
          .tooltip(tr(hover));
      note(box, hover);
      gui::separator(box);
      const float names = name_width(box);
      // A change of the text colour is not counted in the result. The caller passes it by
      // reference straight from the settings, so it needs no storing, and counting it would store
      // borders the user never touched.
      box.row([&](gui::Ui& row) {
        name_cell(row, border_rows[0], names);
        colour_choice(row, "text", text);
      });
      // The slider takes what the row leaves: its name, the colour's button and list, the value's box and the
      // gaps take 288 points besides the name, so that the row never runs past the box.
      const float width = std::clamp(box.available_width() - names - 288, 60.0f, 200.0f);
      // Pointers into the caller's border, so that one loop can edit all three pairs in place.
      const std::tuple<std::string_view, Rgb*, float*> rows[] = {
          {border_rows[1], &border.inner_color, &border.inner_width},
          {border_rows[2], &border.outer_color, &border.outer_width},
          {border_rows[3], &border.shadow_color, &border.shadow_width},
      };
      for (const auto& [name, colour, thickness] : rows) {
        box.row([&](gui::Ui& row) {
          name_cell(row, name, names);
          // The |= draws the control even when changed is already true. Written with ||, the
          // controls after a change would be skipped for that draw.
          changed |= colour_choice(row, name, *colour);
          // The width comes from the space worked out above: a box of 500 with names of 74 leaves
          // the slider 138.
          gui::Number number = percent_slider;
          number.width = width;
          number.step = 0.05;
          // Runs from 0, which is no border, to 4, shown as 400%, in steps of 5%.
          changed |= slider_row(row, *thickness, 0, 4, number).changed();
        });
      }
    });
  });
  return changed;
}

void size_card(gui::Ui& ui, config::Settings& settings) {
  card(ui, [&](gui::Ui& c) {
    // Drawn before the controls, so a change made further down shows in the preview from the next
    // draw on.
    size_preview(c, settings);
    setting_row(c, "ขนาดตัวอักษร", "เทียบกับความสูงของจอ", [&](gui::Ui& row) {
      // The reset button is enabled only when the scale differs from 1, that is, when it has
      // something to undo.
      if (icon_button(row, reset_glyph, "กลับเป็นค่าเริ่มต้น (100%)", settings.lyrics.scale != 1))
        settings.lyrics.scale = 1;
      slider_row(row, settings.lyrics.scale, 0.6, 1.6, percent_slider);
    });
    gui::separator(c);
    note(c,
         "ตั้งสีตัวหนังสือและขอบของเนื้อร้อง แยกกันระหว่างตอนที่ยังไม่ได้ร้อง กับตอนที่ร้องแล้ว (ปาดสี) · "
         "เลือกสีจากรายชื่อ หรือกดช่องสี่เหลี่ยมเล็กเพื่อเปิดแผงสีเลือกสีอื่น");
    c.space(4);
    // A working copy, which may have been derived from the outline. Both boxes edit it, and it
    // reaches the settings only through the test on changed.
    config::LyricBorders borders = borders_in_effect(settings);
    bool changed = false;
    changed |= border_box(c, "เนื้อร้องที่ยังไม่ได้ร้อง", "สีของตัวหนังสือและขอบ ก่อนที่แถบสีปาดมาถึง",
                          settings.lyrics.colors.unsung, borders.normal);
    changed |= border_box(c, "เนื้อร้องที่ร้องแล้ว (ปาดสี)", "สีของตัวหนังสือและขอบ หลังที่แถบสีปาดผ่านไปแล้ว",
                          settings.lyrics.colors.sung, borders.sung);
    c.row([&](gui::Ui& row) {
      const std::string_view wipe_label = tr("สีตัวที่กำลังปาด");
      // At least 150 points, or the label's measured width and 6 more, so that a longer
      // translation is not cut.
      const float width = std::max(150.0f, row.painter().measure(wipe_label, row.style().font).x + 6);
      gui::label(row, wipe_label, {.color = palette().text, .width = width})
          .tooltip(tr("สีของพยางค์ที่กำลังร้องอยู่ตรงขอบของแถบปาดสี"));
      colour_choice(row, "wipe", settings.lyrics.colors.wipe);
    });
    c.space(6);
    // Storing only after a change keeps the setting empty for a user who just looks at the page,
    // so the borders go on following the outline. The first change stores both states together,
    // and from then on the outline no longer decides them.
    if (changed) settings.lyrics.borders = borders;
    // Stores a default set of borders and not an empty optional, so borders_in_effect returns
    // these defaults and does not go back to the outline. It comes after the line above, so it has
    // the last word.
    if (gui::button(c, tr("คืนค่าขอบเริ่มต้น")).clicked()) settings.lyrics.borders = config::LyricBorders{};
  });
}

struct ColourSet {
  std::string_view name;
  config::LyricColors colours;
};

// The four colours of a set are filled in by position, in the order config::LyricColors declares
// them; reordering those fields would change the sets without an error.
constexpr ColourSet colour_sets[] = {
    {"สตูดิโอ", {{0xf2, 0xf4, 0xf7}, {0xff, 0xd2, 0x3f}, {0xff, 0xf2, 0x9a}, {0x0a, 0x0c, 0x10}}},
    {"ส้มทอง", {{0xf4, 0xf4, 0xf4}, {0xff, 0xb0, 0x3b}, {0xff, 0x6a, 0x3d}, {0x15, 0x15, 0x15}}},
    {"ฟ้า", {{0xf4, 0xf4, 0xf4}, {0x4f, 0xc3, 0xf7}, {0x29, 0x79, 0xff}, {0x0b, 0x12, 0x20}}},
    {"ชมพู", {{0xf4, 0xf4, 0xf4}, {0xff, 0x7e, 0xb6}, {0xe0, 0x40, 0xfb}, {0x1a, 0x0b, 0x16}}},
    {"เขียว", {{0xf4, 0xf4, 0xf4}, {0x69, 0xf0, 0xae}, {0x00, 0xc8, 0x53}, {0x08, 0x18, 0x10}}},
    {"แดงขาว", {{0xff, 0xff, 0xff}, {0xff, 0x40, 0x40}, {0xff, 0xd0, 0x40}, {0x00, 0x00, 0x00}}},
    {"น้ำเงินเหลือง", {{0xff, 0xf1, 0x76}, {0x40, 0x80, 0xff}, {0x80, 0xd8, 0xff}, {0x00, 0x00, 0x30}}},
    {"ขาวดำ", {{0xff, 0xff, 0xff}, {0x9e, 0x9e, 0x9e}, {0xff, 0xff, 0x00}, {0x00, 0x00, 0x00}}},
    {"ม่วง", {{0xf4, 0xf4, 0xf4}, {0xb3, 0x88, 0xff}, {0x7c, 0x4d, 0xff}, {0x14, 0x0b, 0x24}}},
    {"แดงทอง", {{0xff, 0xf5, 0xd6}, {0xff, 0xc1, 0x07}, {0xff, 0x52, 0x52}, {0x30, 0x00, 0x00}}},
    {"ฟ้าอ่อน", {{0xff, 0xff, 0xff}, {0x00, 0xe5, 0xff}, {0xff, 0xff, 0x00}, {0x00, 0x1f, 0x3f}}},
};

void colour_set_chip(gui::Ui& row, const ColourSet& set, config::LyricColors& colours) {
  const gui::TextLayout name = row.painter().layout(tr(set.name), 12);
  // The name starts 58 points in, after the three swatches, and the remaining 12 points are the
  // margin at its right.
  const gui::Response response = row.allocate({name.size().x + 70, 30}, gui::Sense::click);
  // All the colours must match, so changing a single one by hand leaves no chip highlighted unless
  // the result equals another set.
  const bool current = set.colours == colours;
  const gui::Painter& painter = row.painter();
  const gui::Rect rect = response.rect;
  painter.fill(rect, 6, current ? on_green.with_alpha(46) : palette().ink);
  painter.outline(rect, 6, {1, current ? on_green : response.hovered() ? palette().dim : palette().line});
  const config::Rgb fills[] = {set.colours.unsung, set.colours.sung, set.colours.wipe};
  for (int at = 0; at < 3; ++at) {
    // The centres lie 20, 33 and 46 points from the left edge. The swatches are 12 wide, so 1
    // point stays free between them.
    const gui::Vec2 centre{rect.left() + 14 + 13 * static_cast<float>(at) + 6, rect.center().y};
    // The larger square in the outline colour lies under the smaller fill, which leaves a rim of 1
    // point and shows the outline without a swatch of its own.
    painter.fill(gui::Rect::centered(centre, {12, 12}), 0, to_color(set.colours.outline));
    painter.fill(gui::Rect::centered(centre, {10, 10}), 0, to_color(fills[at]));
  }
  painter.text({rect.left() + 58, rect.center().y - name.size().y / 2}, name,
               current ? on_green : palette().text);
  // Replaces the whole of the lyric colours, the outline included. Borders already stored in the
  // settings keep their own colours; if none are stored, the derived ones take the new outline.
  if (response.clicked()) colours = set.colours;
}

// Fills two cells of the current grid row, the button and then its label, so it must be called
// inside a row of a grid. The button edits the given colour in place.
void colour_button_cell(gui::Ui& grid, Rgb& rgb, std::string_view label, std::string_view hover = {}) {
  const gui::Response response = gui::color_button(grid, rgb);
  if (!hover.empty()) response.tooltip(tr(hover));
  gui::label(grid, tr(label), {.color = palette().text});
}

void colours_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    note(c, "เลือกชุดสีสำเร็จรูป");
    c.space(4);
    c.wrapping_row([&](gui::Ui& row) {
      for (const ColourSet& set : colour_sets) colour_set_chip(row, set, settings.lyrics.colors);
    });
    c.space(6);
    gui::separator(c);
    c.space(2);
    note(c, "เพลงคู่ / ร้องหลายคน: แต่ละคนใช้สีต่างกัน และท่อนประสานใช้อีกสี");
    c.space(4);
    if (gui::button(c, trf("{}  กำหนดนักร้องในเนื้อร้อง…", singers_glyph),
                    {.tooltip = tr("เปิดหน้าต่างเลือกว่าบรรทัดไหนใครร้อง (คนที่ 1 / 2 / 3 / ท่อนประสาน) ของเพลงที่เปิดอยู่ "
                                   "เนื้อร้องจะเปลี่ยนสีตามนักร้อง")})
            .clicked()) {
      // Only raises the flag for the window that assigns singers; nothing is opened or drawn at
      // this point.
      app.feel.parts = true;
    }
    // Leaves the card's drawing function only, so the card itself is still finished properly.
    // Everything below it is for advanced mode.
    if (!settings.ui.advanced) return;
    c.space(6);
    gui::separator(c);
    c.space(2);
    note(c, "ปรับสีเอง — กดที่ช่องสีเพื่อเลือก");
    c.space(4);
    // This grid and the one for the singers get ids of their own, which keeps their layouts apart
    // within one card.
    c.scope(gui::Id("lyric-colors"), [&](gui::Ui& scoped) {
      scoped.grid({.spacing = gui::Vec2{14, 8}}, [&](gui::Ui& grid) {
        grid.row([&](gui::Ui& row) {
          colour_button_cell(row, settings.lyrics.colors.unsung, "ยังไม่ร้อง");
          colour_button_cell(row, settings.lyrics.colors.sung, "ร้องแล้ว");
        });
        grid.row([&](gui::Ui& row) { colour_button_cell(row, settings.lyrics.colors.wipe, "กำลังปาด"); });
      });
    });
    c.space(6);
    note(c, "สีนักร้อง (สีหลักของคนที่ 1 คือสี \"ร้องแล้ว\" ด้านบน)");
    c.space(4);
    // A reference into the settings, so that the colour buttons and the reset below change the
    // stored values directly.
    config::PartColors& parts = settings.lyrics.part_colors;
    c.scope(gui::Id("part-colors"), [&](gui::Ui& scoped) {
      scoped.grid({.spacing = gui::Vec2{14, 8}}, [&](gui::Ui& grid) {
        grid.row([&](gui::Ui& row) {
          colour_button_cell(row, parts.singer2, "คนที่ 2", "สีของนักร้องคนที่ 2 (เช่น เสียงหญิงในเพลงคู่)");
          colour_button_cell(row, parts.singer3, "คนที่ 3", "สีของนักร้องคนที่ 3");
          colour_button_cell(row, parts.harmony, "ท่อนประสาน", "สีของท่อนประสาน (ร้องพร้อมกันหรือเสียงประสาน)");
        });
      });
    });
    // Enabled only while some singer colour differs from the defaults. The sung colour of the
    // first singer belongs to the lyric colours above and is not touched by this reset.
    if (gui::button(c, trf("{}  สีนักร้องเริ่มต้น", reset_glyph),
                    {.tooltip = tr("คืนสีของคนที่ 2 / 3 และท่อนประสานเป็นค่าเริ่มต้น"),
                     .enabled = parts != config::PartColors{}})
            .clicked()) {
      parts = {};
    }
  });
}

void advanced_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  card(ui, [&](gui::Ui& c) {
    setting_row(c, "เลื่อนเวลาเนื้อร้อง", "ค่าบวก = เนื้อร้องช้าลง (แก้เสียงดีเลย์จากลำโพง / Bluetooth)",
                [&](gui::Ui& row) {
                  // The offset is in milliseconds, from -800 to 800, and 0 is no shift; the button
                  // is disabled when there is nothing to reset.
                  if (icon_button(row, reset_glyph, "กลับเป็น 0", settings.lyrics.offset_ms != 0))
                    settings.lyrics.offset_ms = 0;
                  slider_row(row, settings.lyrics.offset_ms, -800, 800,
                             {.suffix = " ms", .parse = typed_number, .width = 200});
                });
    gui::separator(c);
    setting_row(
        c, "ฟอนต์เนื้อร้อง", "ไฟล์ .ttf / .otf / .ttc · ตัวอักษรที่ไม่มีในฟอนต์จะใช้ Noto Sans Thai", [&](gui::Ui& row) {
          // An empty font setting means the built-in font, so going back to it is clearing the
          // path, not storing another one.
          if (icon_button(row, reset_glyph, "กลับไปใช้ฟอนต์เดิม", settings.lyrics.font.has_value()))
            settings.lyrics.font.reset();
          if (gui::button(row, trf("{}  เลือกไฟล์ฟอนต์…", file_glyph), {.enabled = !app.dialogs.is_open()})
                  .clicked()) {
            // Opens the dialog with the current font as its starting point. The setting is not
            // changed by this line, so the name below stays the same until a choice has been
            // stored.
            open_dialog(app, {.kind = DialogKind::lyric_font, .start = settings.lyrics.font});
          }
        });
    c.space(4);
    // Shows just the file's name; the whole path follows on a line of its own, and only for a
    // chosen file, since the built-in font has none to show.
    const std::string name = settings.lyrics.font ? std::string(path::file_name(*settings.lyrics.font))
                                                  : std::string(tr("Trirong Bold ตัวเรียว (ค่าเริ่มต้น)"));
    c.frame({.padding = {10, 10, 6, 6}, .fill = palette().ink, .fill_width = true}, [&](gui::Ui& panel) {
      gui::label(panel, fmt::format("{}:  {}", tr("ฟอนต์ที่ใช้"), name), {.color = palette().text});
      if (settings.lyrics.font) clipped_text(panel, *settings.lyrics.font);
    });
  });
}

}  // namespace

void lyrics_section(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  small_heading(ui, "รูปแบบ (กด Ctrl L)");
  lyric_layout_picker(ui, settings.lyrics.mode);
  small_heading(ui, "ขนาดและขอบ");
  size_card(ui, settings);
  small_heading(ui, "สี");
  colours_card(ui, app);
  // Outside advanced mode a hint takes the place of the card. The values set there stay in the
  // settings and are merely not shown.
  if (settings.ui.advanced) {
    small_heading(ui, "ขั้นสูง");
    advanced_card(ui, app);
  } else {
    ui.space(8);
    note(ui, "เปิดโหมดขั้นสูง เพื่อปรับสีเอง เลื่อนเวลา และเปลี่ยนฟอนต์");
  }
}

}  // namespace zov::player::ui::settings
