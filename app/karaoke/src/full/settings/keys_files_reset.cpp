// The shortcut keys, where the data files lie, and the reset to the defaults after two confirmations.
#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "assets/discovery.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "full/settings/sections.h"
#include "full/settings/settings_controls.h"
#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "library/library.h"
#include "ui/kit.h"

namespace zov::player::ui::settings {
namespace {

// Draws three settings pages out of plain data: shortcut groups, data file paths and a reset that
// takes three presses. shortcuts_section and data_files_section read the app again at each draw
// and keep nothing themselves. reset_section carries a step number from one draw to the next in
// kept::reset_step; reset_steps draws the buttons of that step and moves it on, and the last press
// leads to reset_now, which rewrites the settings file and then asks the program to close.
// show_pass is asked at each forward press, so a refusal can stop the reset at every stage.
constexpr std::string_view settings_glyph = "\uE154";
constexpr std::string_view songs_glyph = "\uE0AD";
constexpr std::string_view copy_glyph = "\uE09E";
constexpr std::string_view reset_glyph = "\uE2A1";

// The left and right arrows as the icon font draws them; the others as they are written.
std::string cap_text(std::string_view word) {
  constexpr std::pair<std::string_view, std::string_view> arrows[] = {{"←", "\uE06E"}, {"→", "\uE06F"}};
  std::string text(word);
  for (const auto& [arrow, glyph] : arrows) {
    // The search goes on from the place just replaced. It ends because neither glyph contains the
    // arrow it stands for; one that did would be found again without end.
    for (std::size_t at = 0; (at = text.find(arrow, at)) != text.npos;) text.replace(at, arrow.size(), glyph);
  }
  return text;
}

// A key: its box, and the top of the key drawn inside it, a little raised.
void key_cap(gui::Ui& row, std::string_view word) {
  const std::string text = cap_text(tr(word));
  const gui::TextLayout layout = row.painter().layout(text, 12);
  // The text gets 7 points on either side, and a short one still gets a cap 26 wide: text 30 wide
  // makes a cap of 44, text 8 wide would make 22 and so gets 26.
  const gui::Vec2 size{std::max(layout.size().x + 14, 26.0f), 24};
  const gui::Rect rect = row.take(size);
  const gui::Painter& painter = row.painter();
  painter.box(rect, 6, palette().ink, {1, palette().line});
  // The inner top is inset 3 points at the sides and 1.5 above but 3 below, so in a cap 24 high it
  // is 19.5 high. The deeper gap below is what makes the key look raised.
  const gui::Rect top = gui::Rect::between(rect.left_top() + gui::Vec2{3, 1.5f},
                                           rect.right_bottom() - gui::Vec2{3, 1.5f + 1.5f});
  painter.outline(top, 6, {1, palette().line});
  painter.text(rect.center(), gui::Anchor::center, layout, palette().text);
}

void shortcut_card(gui::Ui& ui, const ShortcutGroup& group, bool advanced) {
  card(ui, [&](gui::Ui& c) {
    gui::label(c, tr(group.title), 13, palette().text);
    c.space(2);
    // The id is made from the untranslated title, so it differs between groups with different
    // titles and stays the same when the language changes.
    c.scope(gui::Id("keys").with(group.title), [&](gui::Ui& scoped) {
      scoped.grid({.spacing = gui::Vec2{18, 8}, .min_column_width = 130}, [&](gui::Ui& grid) {
        for (const ShortcutRow& row : group.rows) {
          // The test comes before the grid row is opened, so a hidden shortcut leaves no empty
          // line.
          if (row.advanced && !advanced) continue;
          grid.row([&](gui::Ui& line) {
            line.row({.spacing = 4}, [&](gui::Ui& caps) {
              for (const std::string_view word : key_caps(row.keys)) key_cap(caps, word);
            });
            gui::label(line, tr(row.meaning), {.color = palette().dim});
          });
        }
      });
    });
  });
}

// What one card shows. An empty path means that the data is not kept on disk: the card then says
// so and its copy button is disabled.
struct DataFile {
  std::string_view icon;
  std::string_view title;
  std::string_view description;
  std::optional<std::string> path;
};

void data_file_card(gui::Ui& ui, const DataFile& file) {
  card(ui, [&](gui::Ui& c) {
    card_header(c, file.icon, file.title, file.description);
    c.space(4);
    c.row([&](gui::Ui& row) {
      const std::string shown = file.path ? *file.path : std::string(tr("— (ไม่ได้บันทึกลงดิสก์)"));
      // The button is enabled only when there is a path. The dereference after the click relies on
      // that, so the two must stay together.
      if (gui::button(row, with_icon(copy_glyph, tr("คัดลอก")),
                      {.tooltip = tr("คัดลอกที่อยู่ไฟล์"), .enabled = file.path.has_value()})
              .clicked()) {
        row.ctx().copy_text(*file.path);
      }
      row.frame({.padding = {10, 10, 6, 6}, .fill = palette().ink, .fill_width = true},
                [&](gui::Ui& framed) { clipped_text(framed, shown); });
    });
  });
}

// Writes the defaults over the settings file, keeping the old one beside it, and closes the program. A file
// that cannot be written leaves everything as it was. Show mode, which would refuse the close, refuses the
// reset before it: the player never runs on past a reset.
void reset_now(gui::Context& ctx, App& app, ShowPass /*pass*/) {
  // The defaults depend on the computer: reset is given its processor count and the background
  // folder found among the assets.
  const config::Machine machine{.processors = app.host.processors,
                                .background_folder = find_asset_dir(app.host.folders, "background")};
  if (const auto written = app.settings_file.reset(machine); !written) {
    return report_error(app.toasts, trf("บันทึกการตั้งค่าไม่ได้: {}", written.error().message));
  }
  ctx.send(gui::command::Close{});
}

// The short size serves the first button and both cancels, the long one the two confirmations with
// their longer texts.
constexpr gui::Vec2 short_button{160, 40};
constexpr gui::Vec2 long_button{300, 40};

// Draws one of three stages and changes step for the next draw: 0 is the opening button, 1 the
// first confirmation, and any other value the last one. The switch has already been entered when
// step changes, so the buttons of the new stage do not appear until the following draw.
void reset_steps(gui::Ui& ui, App& app, std::uint8_t& step) {
  ui.wrapping_row([&](gui::Ui& row) {
    row.set_spacing({10, 8});
    switch (step) {
      case 0:
        // The button stands before show_pass in the condition, so it is drawn every time but the
        // pass is asked for only on a press. A refusal leaves step at 0.
        if (big_button(row, tr("รีเซ็ตโปรแกรม…"), Tone::danger, true, "เริ่มขั้นตอนคืนค่าเริ่มต้น (ต้องกดยืนยัน 2 ครั้ง)",
                       short_button) &&
            show_pass(app, LockedButton::reset_settings)) {
          step = 1;
        }
        return;
      case 1:
        gui::label(row, tr("ยืนยันครั้งที่ 1 จาก 2: ต้องการคืนการตั้งค่าทั้งหมดใช่หรือไม่"), {.color = palette().danger});
        if (big_button(row, tr("ใช่ ไปต่อ (1/2)"), Tone::danger_fill, true, "ยังไม่รีเซ็ต ต้องกดยืนยันอีกครั้ง",
                       long_button) &&
            show_pass(app, LockedButton::reset_settings))
          step = 2;
        if (big_button(row, tr("ยกเลิก"), Tone::plain, true, "ไม่รีเซ็ต กลับไปเหมือนเดิม", short_button)) step = 0;
        return;
      default:
        gui::label(row, tr("ยืนยันครั้งสุดท้าย 2 จาก 2: กดแล้วรีเซ็ตทันทีและโปรแกรมจะปิด"), {.color = palette().danger});
        if (big_button(row, tr("ยืนยัน รีเซ็ตเดี๋ยวนี้ (2/2)"), Tone::danger_fill, true,
                       "คืนค่าเริ่มต้นทั้งหมดและปิดโปรแกรม กู้คืนไม่ได้", long_button)) {
          // The step goes back to 0 before the pass is asked for. If the pass is refused or the
          // file cannot be written, the program runs on and the user starts again from the first
          // button, not from an armed last one.
          step = 0;
          // reset_now takes the pass as a parameter, so it cannot be called without one in hand.
          if (const auto pass = show_pass(app, LockedButton::reset_settings))
            reset_now(row.ctx(), app, *pass);
        }
        if (big_button(row, tr("ยกเลิก"), Tone::plain, true, "ไม่รีเซ็ต กลับไปเหมือนเดิม", short_button)) step = 0;
        return;
    }
  });
}

}  // namespace

void shortcuts_section(gui::Ui& ui, App& app) {
  for (const ShortcutGroup& group : shortcut_groups()) shortcut_card(ui, group, app.settings.ui.advanced);
}

void data_files_section(gui::Ui& ui, App& app) {
  // The titles are views of literals and the paths are owned strings, so the array may be rebuilt
  // at each draw. The song path is given only while the library reports a file; otherwise the card
  // shows it as not saved.
  const DataFile files[] = {
      {settings_glyph, "การตั้งค่า (config.json)", "JSON อ่านง่าย แก้เองได้ขณะปิดโปรแกรม ค่าที่หายไปจะใช้ค่าเริ่มต้น",
       app.settings_file.path()},
      {songs_glyph, "ฐานข้อมูลเพลง (songs.dat)", "SQLite: โฟลเดอร์เพลง รายชื่อเพลง และประวัติการร้อง",
       app.library.has_file() ? app.host.folders.data_file("songs.dat") : std::nullopt},
  };
  for (const DataFile& file : files) data_file_card(ui, file);
}

void reset_section(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  const std::uint8_t read = kept::reset_step.get(ctx);
  // reset_steps works on this local copy through a reference. The value read is kept beside it to
  // tell whether a button moved the step.
  std::uint8_t step = read;
  card(ui, [&](gui::Ui& c) {
    card_header(c, reset_glyph, "คืนค่าเริ่มต้น",
                "การตั้งค่า เสียง มิกเซอร์ เอฟเฟกต์ ปุ่มลัด หน้าตา และตำแหน่งหน้าต่างจะกลับเป็นแบบตอนติดตั้งใหม่ "
                "ใช้เมื่ออยากเริ่มใหม่หมด · รายชื่อเพลงและไฟล์เพลงในเครื่องไม่ถูกลบ · โปรแกรมจะปิดเอง แล้วเปิดใหม่ได้เลย");
    c.space(8);
    reset_steps(c, app, step);
  });
  if (step != read) kept::reset_step.set(ctx, step);
}

}  // namespace zov::player::ui::settings
