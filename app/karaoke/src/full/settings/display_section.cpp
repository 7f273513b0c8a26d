// The skin that colours the whole program, and the second screen for a TV or a projector.
#include "app/app.h"
#include "app/host.h"
#include "config/settings.h"
#include "full/screen2/screen2_ids.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_model.h"
#include "skin/calendar.h"
#include "skin/skin.h"
#include "skin/theme_install.h"
#include "ui/kit.h"
#include "ui/skin/emblems.h"
#include "ui/skin/palette.h"
#include "zov_gui/color_picker.h"

namespace zov::player::ui::settings {
namespace {

using config::Skin;

// These strings are single code points from the private use area, drawn as ordinary text, so they
// show as icons only in a font that has glyphs at those places.
constexpr std::string_view check_glyph = "\uE06C";
constexpr std::string_view reset_glyph = "\uE2A1";
constexpr std::string_view screen_glyph = "\uE195";

// Both texts are kept as Thai source strings and go through tr only when theme_card draws them, so
// a change of language needs no new table.
struct SkinCard {
  std::string_view line;
  std::string_view hover;
};

// By skin number; the names are those of `skin_name`.
constexpr SkinCard skin_cards[] = {
    {"สีน้ำเงินเข้มดั้งเดิม", "หน้าตาดั้งเดิมของโปรแกรม พื้นน้ำเงินเข้มเหมือนโลโก้ ใช้งานสบายตาบนเวที"},
    {"ดำล้วน คมชัด", "พื้นดำล้วน ตัวหนังสือคมชัด เหมาะกับห้องมืดและจอ LED"},
    {"พื้นขาว สว่าง", "พื้นขาวสว่าง เหมาะกับห้องที่มีแสงมาก"},
    {"เลือกสีเอง", "เลือกสีพื้น สีตัวอักษร และสีเด่นเองได้ตามใจ"},
    {"27 ธ.ค. – 3 ม.ค.", "กระดาษสีโปรยลงมา เมาส์มีดาวทองระยิบ"},
    {"11–16 เม.ย.", "หยดน้ำโปรยลงมา เมาส์เป็นหยดน้ำสาดประกาย"},
    {"20–26 ธ.ค.", "หิมะตกลงมา เมาส์มีเกล็ดหิมะหมุนและประกายสีขาว"},
    {"12–14 ก.พ.", "หัวใจลอยขึ้น เมาส์เป็นหัวใจเต้นตุบๆ"},
    {"วันเพ็ญเดือน 12", "โคมไฟลอยขึ้น เมาส์เป็นกระทงมีเปลวไฟไหว"},
    {"ตามปฏิทินจีน", "ประกายทองโปรยลงมา เมาส์เป็นเหรียญทองพู่แดง"},
    {"24–31 ต.ค.", "ดวงไฟหลอนๆ ลอยขึ้น เมาส์เป็นฟักทอง ประกายเป็นค้างคาวสีม่วง"},
    {"ธีมรถแห่", "โน้ตเพลงสีนีออนลอยขึ้น เมาส์มีโน้ตเพลงและประกายดาวตามติด"},
};

// This is also the yardstick for "colours never touched": selected_skin compares with it to choose
// between classic and custom, and the reset button is enabled only while the colours differ from
// it.
config::CustomTheme default_custom() {
  return {.base = default_base, .text = default_text, .accent = default_accent};
}

// A stored skin always wins. Without one the answer is worked out from the theme mode on each call
// and is not written back; a skin is stored only when a card is clicked.
Skin selected_skin(const config::Settings& settings) {
  if (settings.skins.skin) return *settings.skins.skin;
  switch (settings.skins.theme) {
    case config::ThemeMode::dark: return Skin::modern;
    case config::ThemeMode::light: return Skin::light;
    // This mode leaves the switch instead of returning, because its answer depends on the colours
    // compared below.
    case config::ThemeMode::custom: break;
  }
  // With all three colours at their defaults this gives classic; change just the accent and it
  // gives custom.
  return settings.skins.theme_custom == default_custom() ? Skin::classic : Skin::custom;
}

// A small picture of the skin's colours, with its emblem; under the name, the festivals show three items of
// their scene and the other skins three marks of their colours. True when clicked.
bool theme_card(gui::Ui& ui, std::string_view name, std::string_view line, const Palette& preview,
                bool selected, std::string_view hover, Skin skin) {
  // The space is claimed first, and everything after it is painted at fixed offsets from that
  // rectangle. A new element must fit into 150 by 96, as nothing here makes the card grow.
  const gui::Response response = ui.allocate({150, 96}, gui::Sense::click);
  const gui::Painter& painter = ui.painter();
  const gui::Rect rect = response.rect;
  const gui::Vec2 corner = rect.left_top();
  const double time = ui.ctx().time();
  painter.fill(rect, 0, palette().raised);
  // Only the upper 56 of the 96 units take the previewed colours. The strip of 40 below keeps the
  // program's present palette, so the name and its line stay readable whatever skin is being
  // shown.
  painter.fill(rect.with_bottom(rect.top() + 56), 0, preview.panel);
  painter.fill(gui::Rect::sized(corner + gui::Vec2{8, 8}, {74, 10}), 0, preview.raised);
  painter.fill(gui::Rect::sized(corner + gui::Vec2{8, 26}, {42, 14}), 0, preview.accent);
  painter.disc(corner + gui::Vec2{66, 33}, 6, preview.sung);
  painter.text({rect.right() - 10, rect.top() + 48}, gui::Anchor::right_bottom, "Aa", 16, preview.text);
  // Emblem, scene items and texts go through this clipped painter, so a moving item that reaches
  // past the edge is cut off there and does not paint over the next card.
  const gui::Painter inside = painter.clipped(rect);
  draw_emblem(inside, skin, {rect.right() - 50, rect.top() + 26}, 13, 1, time);
  // The frame comes after the fills, which would otherwise cover its inner half. Being selected is
  // tested before hovering, so the chosen card keeps its green frame under the mouse.
  painter.outline(rect, 0,
                  selected ? gui::Stroke{2, on_green}
                           : gui::Stroke{response.hovered() ? 1.5f : 1.0f,
                                         response.hovered() ? palette().accent : palette().line});
  if (selected) {
    // The centre lies 14 in from the top and right edges and the disc has radius 9, which leaves 5
    // units free between the badge and the card's edge.
    const gui::Vec2 badge = rect.right_top() + gui::Vec2{-14, 14};
    painter.disc(badge, 9, on_green);
    painter.text(badge, gui::Anchor::center, check_glyph, 11, gui::Color::rgb(0, 0, 0));
  }
  // Every card's name at one size, ending in "…" short of the marks; the line under it short of the edge.
  inside.text(corner + gui::Vec2{8, 70}, gui::Anchor::left_center, tr(name), 13.5f,
              selected ? on_green : palette().text, gui::elided(rect.width() - 54));
  // The limit is 150 - 16 = 134 units from a start at 8, so the text ends at 142 at the latest,
  // with the same margin of 8 on both sides.
  inside.text(corner + gui::Vec2{8, 86}, gui::Anchor::left_center, tr(line), 11, palette().dim,
              gui::elided(rect.width() - 16));
  // This rests on the order of the enum: every skin numbered from new_year upwards gets scene
  // items, the parade skin included. A plain skin added after new_year would be drawn as a
  // festival.
  const bool festival = static_cast<std::uint8_t>(skin) >= static_cast<std::uint8_t>(Skin::new_year);
  const gui::Color marks[] = {preview.raised, preview.accent, preview.sung};
  for (std::uint32_t at = 0; at < 3; ++at) {
    // The centres fall at 112, 126 and 140 from the left. A dot of radius 4 therefore begins at
    // 108, just past 8 + 96 = 104, where the name above has to end.
    const gui::Vec2 centre{rect.right() - 38 + 14 * static_cast<float>(at), rect.top() + 70};
    if (festival) {
      draw_scene(inside, skin, centre, 3.6f, 0.95f, time, at);
    } else {
      inside.disc(centre, 4, marks[at]);
    }
  }
  response.tooltip(tr(hover));
  return response.clicked();
}

// The highlight comes from the caller's `selected`, worked out before any card was drawn, so a
// click stores the skin now and the green frame moves when the section is next drawn.
void skin_cards_row(gui::Ui& ui, config::Settings& settings, std::initializer_list<Skin> skins,
                    Skin selected) {
  ui.wrapping_row([&](gui::Ui& row) {
    row.set_spacing({8, 8});
    for (const Skin skin : skins) {
      // One number serves as widget id, as argument to skin_name and as index into skin_cards. The
      // index is not checked, so a new skin needs its entry in the table at the matching place.
      const auto number = static_cast<std::uint8_t>(skin);
      // All cards are built by the same code, so the skin's number gives each its own id scope;
      // without it their clicks and hovers could be mixed up.
      row.scope(number, [&](gui::Ui& scoped) {
        if (theme_card(scoped, skin_name(number), skin_cards[number].line,
                       skin_palette(skin, settings.skins.theme_custom), skin == selected,
                       skin_cards[number].hover, skin)) {
          // Only the skin changes here. The custom colours are kept, so coming back to the custom
          // card finds them as they were.
          settings.skins.skin = skin;
        }
      });
    }
  });
}

// A theme of this kind is not a skin of its own: a click copies its colours into the custom theme
// and selects the custom skin, so later colour edits change that copy and not the stored theme.
void my_theme_cards(gui::Ui& ui, config::Settings& settings, Skin selected) {
  // A row is a line high even with nothing in it: without a theme there is no row to leave empty.
  if (settings.skins.my_themes.empty()) return;
  ui.wrapping_row([&](gui::Ui& row) {
    row.set_spacing({8, 8});
    for (std::size_t at = 0; at < settings.skins.my_themes.size(); ++at) {
      // This is a copy, as the theme is handed over together with the whole settings below and its
      // colours are read again after that call.
      const config::MyTheme theme = settings.skins.my_themes[at];
      row.scope(at, [&](gui::Ui& scoped) {
        // Themes are recognised by their colours, not by name or position: two with equal colours
        // are both marked, and editing one custom colour takes the mark away.
        const bool chosen = selected == Skin::custom && settings.skins.theme_custom == theme.colours;
        if (theme_card(scoped, verbatim(theme.name), "ธีมของคุณ", palette_from_custom(theme.colours), chosen,
                       "ธีมที่สั่งทำของคุณ กดเพื่อใช้", Skin::custom)) {
          skin::load_theme_picture(settings, theme);
          settings.skins.theme_custom = theme.colours;
          settings.skins.skin = Skin::custom;
          // Automatic festival skins are turned off, or on a festival day the program would show
          // that festival's skin in place of the theme just picked.
          settings.skins.festivals = false;
        }
      });
    }
  });
}

// The line depends on the host's local date alone, so it names the festival even while automatic
// switching is off.
void festival_today(gui::Ui& ui, const App& app) {
  const auto festival = skin::seasonal_for_date(skin::local_date(app.host));
  if (!festival) return note(ui, "วันนี้ไม่ตรงกับเทศกาลใด");
  gui::label(ui, trf("วันนี้ตรงกับเทศกาล: {}", tr(skin_name(static_cast<std::uint8_t>(*festival)))),
             {.font = gui::Font(12), .color = palette().dim});
}

// The selection is read once at the top and shared by all three groups, so they agree within one
// pass. With custom colours equal to a stored theme, both the custom card and that theme's card
// are marked.
void look_and_skin_card(gui::Ui& ui, App& app) {
  config::Settings& settings = app.settings;
  const Skin selected = selected_skin(settings);
  card(ui, [&](gui::Ui& c) {
    c.row([&](gui::Ui& title) {
      const gui::Rect emblem = title.take({26, 26});
      // The title shows the skin in effect, which can differ from the marked card when a festival
      // has taken over for the day.
      draw_emblem(title.painter(), effective_skin(settings, app.host), emblem.center(), 10, 1,
                  title.ctx().time());
      gui::label(title, tr("สกินโปรแกรม"), 14, palette().text);
    });
    note(c, "เปลี่ยนหน้าตาทั้งโปรแกรม: สีหน้าต่าง ปุ่ม แถบเลื่อน และของตกแต่งตามเทศกาล");
    c.space(6);
    note(c, "สกินทั่วไป");
    c.space(2);
    skin_cards_row(c, settings, {Skin::classic, Skin::modern, Skin::light, Skin::custom}, selected);
    c.space(6);
    note(c, "สกินเทศกาล");
    c.space(2);
    skin_cards_row(c, settings,
                   {Skin::new_year, Skin::songkran, Skin::christmas, Skin::valentine, Skin::loy_krathong,
                    Skin::chinese_new_year, Skin::halloween, Skin::parade},
                   selected);
    c.space(6);
    note(c, "ธีมที่สั่งทำ");
    c.space(2);
    my_theme_cards(c, settings, selected);
    c.space(6);
    gui::separator(c);
    switch_row(c, "เปลี่ยนสกินตามเทศกาลอัตโนมัติ", "ถึงวันเทศกาล โปรแกรมสลับเป็นสกินนั้นเอง พ้นวันแล้วกลับเป็นสกินที่คุณเลือกไว้",
               settings.skins.festivals);
    festival_today(c, app);
    gui::separator(c);
    switch_row(c, "ใช้พื้นหลังของสกิน", "สกินเทศกาลมีภาพพื้นหลังของตัวเอง ปิดถ้าอยากใช้พื้นหลังที่ตั้งไว้ในหน้า พื้นหลัง",
               settings.skins.bg);
    gui::separator(c);
    switch_row(c, "ของตกแต่งบนจอ",
               "หิมะ ละอองน้ำ หัวใจ โคมลอย ฯลฯ ลอยอยู่หลังเนื้อร้อง พร้อมเมาส์และประกายที่เปลี่ยนตามเทศกาล "
               "และรูปประดับที่มุมหน้าต่าง ปิดได้ถ้าเครื่องช้า",
               settings.skins.fx);
    // The colour editor is the last part of the card, so leaving the lambda here is enough to hide
    // it. A row added further down would vanish along with it for the other skins.
    if (selected != Skin::custom) return;
    gui::separator(c);
    note(c, "เลือกสีเอง — กดที่ช่องสีเพื่อเปลี่ยน ส่วนสีอื่นจะปรับตามให้");
    c.space(4);
    // As a reference, this lets the colour buttons and the reset write straight into the settings,
    // with no separate step to apply.
    config::CustomTheme& custom = settings.skins.theme_custom;
    c.scope(gui::Id("theme-custom"), [&](gui::Ui& scoped) {
      scoped.grid({.spacing = gui::Vec2{14, 8}}, [&](gui::Ui& grid) {
        const std::pair<config::Rgb*, std::string_view> rows[] = {
            {&custom.base, "สีพื้นหลัง"}, {&custom.text, "สีตัวอักษร"}, {&custom.accent, "สีเด่น (ปุ่มที่เปิด แถบเลื่อน)"}};
        for (const auto& [colour, label] : rows) {
          grid.row([&](gui::Ui& row) {
            gui::color_button(row, *colour);
            gui::label(row, tr(label), {.color = palette().text});
          });
        }
      });
    });
    c.space(4);
    // The glyph is passed as an argument, which keeps the icon out of the translated sentence.
    if (gui::button(c, trf("{}  กลับเป็นสีเริ่มต้น", reset_glyph), {.enabled = custom != default_custom()})
            .clicked()) {
      custom = default_custom();
    }
  });
}

// The numbers are rounded to whole units, so a stored width of 1279.6 reads as 1280. The size is
// shown in both cases, as it is kept even when no position is.
std::string position_line(const config::SecondScreen& screen) {
  const auto whole = [](float value) { return fmt::format("{:.0f}", value); };
  if (screen.pos) {
    return trf("ตำแหน่ง {}, {}  ·  ขนาด {} × {}", whole((*screen.pos)[0]), whole((*screen.pos)[1]),
               whole(screen.size[0]), whole(screen.size[1]));
  }
  return trf("ให้ระบบเลือกตำแหน่ง  ·  ขนาด {} × {}", whole(screen.size[0]), whole(screen.size[1]));
}

// The request carries the present setting, on or off alike. While the second screen is closed
// nothing is sent and the choice just stays in the settings.
void ask_second_full_screen(gui::Context& ctx, const config::SecondScreen& screen) {
  if (screen.open) ui::kept::second_fullscreen_request.set(ctx, screen.fullscreen);
}

// Monitors are stored from zero and shown from one, so 0 reads as screen 1; an empty value stands
// for the screen the window is on.
std::string monitor_text(std::optional<std::size_t> monitor) {
  return monitor ? trf("จอที่ {}", *monitor + 1) : std::string(tr("จอที่หน้าต่างอยู่"));
}

void second_screen_card(gui::Ui& ui, config::SecondScreen& screen) {
  gui::Context& ctx = ui.ctx();
  card(ui, [&](gui::Ui& c) {
    card_header(c, screen_glyph, "จอที่สอง (Dual Display)",
                "หน้าต่างแยกที่แสดงเนื้อร้องอย่างเดียว ส่วนหน้าต่างหลักยังใช้ควบคุมได้ตามปกติ");
    c.space(2);
    switch_row(c, "เปิดจอที่สอง", "Ctrl D  ·  หรือคลิกขวาที่เนื้อร้อง", screen.open);
    gui::separator(c);
    // switch_row has already written the new value when it reports a change, so the request sent
    // here carries the new state and not the old one.
    if (switch_row(c, "เต็มจอบนจอที่สอง", "F หรือดับเบิลคลิกบนจอที่สอง  ·  เมาส์จะซ่อนเองเมื่อไม่ขยับ", screen.fullscreen)) {
      ask_second_full_screen(ctx, screen);
    }
    gui::separator(c);
    setting_row(c, "จอที่ใช้เต็มจอ", "ลำดับจอตามที่ระบบเรียง ถ้าไม่มีจอนั้นจะเต็มจอไม่ได้", [&](gui::Ui& row) {
      // The list works on a copy, so a real change can be told from a click on the entry already
      // chosen by comparing with the setting afterwards.
      std::optional<std::size_t> monitor = screen.monitor;
      gui::combo_box(row, "second-monitor", monitor_text(monitor), {.width = 250}, [&](gui::Ui& list) {
        if (gui::selectable(list, monitor_text({}), !monitor).clicked()) monitor.reset();
        // Four screens are always offered, however many are connected. A larger stored number
        // would still show in the closed box but match no entry.
        for (std::size_t at = 0; at < 4; ++at) {
          if (gui::selectable(list, monitor_text(at), monitor == at).clicked()) monitor = at;
        }
      });
      if (monitor != screen.monitor) {
        // The choice is stored before the request goes out, since the request itself says only on
        // or off and not which screen.
        screen.monitor = monitor;
        if (screen.fullscreen) ask_second_full_screen(ctx, screen);
      }
    });
    gui::separator(c);
    // position_line has already translated its text, hence verbatim.
    setting_row(c, "ตำแหน่งที่จำไว้", verbatim(position_line(screen)), [&](gui::Ui& row) {
      // These defaults must stay equal to the values the reset writes below, or the button would
      // remain enabled after being pressed. Both sizes are whole numbers a float holds exactly, so
      // plain comparison is enough.
      const bool stored = screen.pos || screen.size != std::array<float, 2>{1280, 720};
      if (icon_button(row, reset_glyph, "ลืมตำแหน่ง (ใช้ตอนเปิดครั้งถัดไป)", stored)) {
        screen.pos.reset();
        screen.size = {1280, 720};
      }
    });
    c.space(4);
    c.frame({.padding = {12, 12, 10, 10}, .fill = palette().ink, .fill_width = true}, [&](gui::Ui& panel) {
      constexpr std::string_view steps[] = {
          "ต่อทีวีหรือโปรเจกเตอร์แล้วตั้งเป็นจอขยาย (Extend) ในระบบ",
          "เปิดจอที่สอง (Ctrl D) แล้วลากหน้าต่าง \"จอเนื้อร้อง\" ไปที่จอนั้น",
          "กด F หรือดับเบิลคลิกให้เต็มจอ — ครั้งต่อไปจะเปิดที่จอเดิมเอง (หรือเลือก \"จอที่ใช้เต็มจอ\" ไว้เลย)",
      };
      for (std::size_t at = 0; at < std::size(steps); ++at) {
        // The step number is added outside tr, so the translations hold only the sentences and the
        // steps can be reordered without touching them.
        gui::label(panel, fmt::format("{}.  {}", at + 1, tr(steps[at])),
                   {.font = 12.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
      }
    });
  });
}

}  // namespace

void display_section(gui::Ui& ui, App& app) {
  look_and_skin_card(ui, app);
  ui.space(4);
  second_screen_card(ui, app.settings.stage.second_screen);
  // Emblems and festival items are drawn from the clock, so they would stand still without input.
  // Asking for the next frame on each pass keeps them moving while this section is open, at a
  // slower pace than drawing every frame.
  ui.ctx().request_repaint(0.06);
}

}  // namespace zov::player::ui::settings
