// The rack: the sound files that the synthesizer has loaded, at most eight.
#include "app/app.h"
#include "app/dialogs.h"
#include "full/sound/sound_ids.h"
#include "full/sound/sound_parts.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "zov_base/path.h"
#include "zov_base/text.h"

namespace zov::player::ui {
namespace {

// What the rows ask for, done once they are all drawn.
struct RackRequests {
  // Removal waits because the rows hold references into the rack's entries while they are drawn,
  // and changing the list in the middle of the loop could leave those dangling.
  std::optional<std::size_t> remove;
  std::optional<std::size_t> use_everywhere;
  std::optional<std::string> copy;
};

// Gives the header of a zovsf file, and nothing for other extensions, which are never opened here.
// It is called for each row in every frame, so what was read is kept under the file's path.
std::optional<sfpack::SoundBankInfo> bank_meta(gui::Context& ctx, const std::string& path) {
  if (!path::has_extension(path, "zovsf")) return std::nullopt;
  auto& kept = kept::bank_meta.with(path).at(ctx);
  if (!kept) {
    const auto info = sfpack::read_info(path);
    // The conditional is itself an optional, so assigning it fills the outer one even when the
    // header could not be read. A failure is thus remembered as an empty inner value. Assigning a
    // bare nullopt would clear the outer one instead: the file would be read again in every frame,
    // and the dereference below would have no value.
    kept = info ? std::optional(*info) : std::nullopt;
  }
  return *kept;
}

std::string bank_line(const sfpack::SoundBankInfo& info) {
  std::string line;
  if (!info.author.empty()) line = info.author;
  // After an author the version gets a separator and a "v", as in "A  ·  v1.2"; alone it stands as
  // it is, "1.2".
  if (!info.version.empty()) line += line.empty() ? info.version : fmt::format("  ·  v{}", info.version);
  return fmt::format("ZOVSF  ·  {}", line);
}

std::string bank_tooltip(const sfpack::SoundBankInfo& info) {
  std::string text;
  for (const std::string* part : {&info.name, &info.author, &info.copyright, &info.version, &info.note}) {
    if (part->empty()) continue;
    // The line break goes in front of a part, and only when text is already there, so empty fields
    // leave no blank lines.
    if (!text.empty()) text += '\n';
    text += *part;
  }
  return text;
}

// Whether some channel plays another entry.
bool routed_elsewhere(const App& app, std::size_t slot) {
  // False once all channels are routed to this slot, when using it everywhere would change
  // nothing.
  return std::ranges::any_of(app.synth.rack.routing, [&](std::size_t routed) { return routed != slot; });
}

void slot_badge(gui::Ui& ui, std::size_t slot) {
  const gui::Rect rect = ui.allocate({34, 34}).rect;
  const gui::Color color = slot_color(slot);
  ui.painter().box(rect, 0, color.faded(0.18f), {1, color.faded(0.7f)});
  ui.painter().text(rect.center(), gui::Anchor::center, std::to_string(slot + 1), 17, color);
}

void entry_text(gui::Ui& ui, const RackEntry& entry) {
  const Palette& colors = palette();
  // Leaves 190 points on the right for the buttons and the spinner, but never goes under 120: 500
  // points give 310, while 250 give 120 and not 60.
  const float width = std::max(ui.available_width() - 190, 120.0f);
  ui.column({.width = width, .spacing = 3.0f}, [&](gui::Ui& column) {
    const std::string name = display_name(entry);
    (void)gui::label(column, name,
                     {.font = 15, .color = colors.text, .overflow = gui::Overflow::elide, .width = width})
        .tooltip(name);
    if (const auto info = bank_meta(column.ctx(), entry.path)) {
      (void)gui::label(column, bank_line(*info), 11.5f, colors.dim).tooltip(bank_tooltip(*info));
    }
    // Loading is tested first, so an error is not shown while a job is running. An entry that has
    // its font shows no error either.
    if (entry.job) {
      gui::label(column, tr("กำลังโหลด…"), 12, colors.dim);
    } else if (!entry.font && entry.error) {
      (void)gui::label(column, tr("โหลดไม่ได้"), 12, colors.danger).tooltip(*entry.error);
    }
  });
}

void entry_buttons(gui::Ui& ui, const App& app, const RackEntry& entry, std::size_t slot,
                   RackRequests& asked) {
  // Laid out from the right, so the close button, added first, keeps its place at the edge whether
  // or not the other parts appear.
  ui.row({.from_right = true, .spacing = 6.0f}, [&](gui::Ui& row) {
    if (gui::button(row, icon::close, {.tooltip = tr("เอาออกจาก rack (ไม่ลบไฟล์)")}).clicked())
      asked.remove = slot;
    // The tests stand before the button call, so the button is not drawn at all when they fail;
    // the menu shows the same command disabled instead.
    if (entry.font && routed_elsewhere(app, slot) && gui::button(row, tr("ใช้กับทุกแชนแนล")).clicked()) {
      asked.use_everywhere = slot;
    }
    if (entry.job) gui::spinner(row);
  });
}

// Writes into the same requests as the buttons, so both ways are carried out in one place, at the
// end of rack_page.
void entry_menu(gui::Ui& menu, const App& app, const RackEntry& entry, std::size_t slot,
                RackRequests& asked) {
  menu_heading(menu, fmt::format("SoundFont {}  ·  {}", slot + 1, display_name(entry)));
  if (menu_item(menu, icon::sliders, "ใช้กับทุกแชนแนล",
                {.enabled = entry.font && routed_elsewhere(app, slot)})) {
    asked.use_everywhere = slot;
  }
  if (menu_item(menu, icon::copy, "คัดลอกที่อยู่ไฟล์")) asked.copy = entry.path;
  gui::separator(menu);
  if (menu_item(menu, icon::close, "เอาออกจาก rack")) asked.remove = slot;
}

void add_button(gui::Ui& ui, App& app) {
  // While a file dialog is open the button is disabled and its text says so, which keeps a second
  // one from being asked for here.
  const bool busy = app.dialogs.is_open();
  const std::string text = busy ? trf("{}   กำลังเลือกไฟล์ในหน้าต่างของระบบ…", icon::folder_open)
                                : trf("{}   เพิ่ม SoundFont / SFZ…", icon::folder_plus);
  const auto& entries = app.synth.rack.entries;
  const bool enabled = entries.size() < max_rack_entries && !busy;
  if (gui::button(ui, text,
                  {.font = 14,
                   .min_size = {ui.available_width(), 44},
                   .tooltip = tr("เปิดหน้าต่างเลือกไฟล์ของระบบ เลือกได้หลายไฟล์"),
                   .enabled = enabled})
          .clicked()) {
    DialogRequest request{.kind = DialogKind::sound_files};
    // Starts from the path of the last entry in the rack; with an empty rack no start is given.
    if (!entries.empty()) request.start = entries.back().path;
    open_dialog(app, std::move(request));
  }
}

}  // namespace

void rack_page(gui::Ui& ui, App& app) {
  page_header(ui, "SoundFont");
  RackRequests asked;
  const auto& entries = app.synth.rack.entries;
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    const RackEntry& entry = entries[slot];
    const gui::Response row =
        ui.frame({.padding = {14, 14, 12, 12}, .fill = palette().raised, .fill_width = true},
                 gui::Sense::click, [&](gui::Ui& frame) {
                   frame.row([&](gui::Ui& inside) {
                     inside.set_spacing({12, 6});
                     slot_badge(inside, slot);
                     entry_text(inside, entry);
                     entry_buttons(inside, app, entry, slot, asked);
                   });
                 });
    row.context_menu([&](gui::Ui& menu) { entry_menu(menu, app, entry, slot, asked); });
  }
  if (asked.copy) ui.ctx().copy_text(*asked.copy);
  // Routing comes before removal because both requests name slots as they were drawn, and taking
  // an entry out can shift the slots after it.
  if (asked.use_everywhere) route_all_channels(app.synth, *asked.use_everywhere);
  if (asked.remove) remove_soundfont(app.synth, *asked.remove);

  ui.space(4);
  add_button(ui, app);
  // `entries` is a reference, so this test and the add button see the rack as it is after the
  // requests above.
  if (entries.size() > max_rack_entries - 1) {
    gui::label(ui, trf("ใส่ได้สูงสุด {} ไฟล์", max_rack_entries), 12, palette().dim);
  }
}

}  // namespace zov::player::ui
