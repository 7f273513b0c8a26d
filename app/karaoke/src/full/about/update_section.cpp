/*
 * Draws the update controls of the About page and turns clicks into settings changes or calls into
 * the update code. What the card shows follows app.updates.status: about_update_section words the
 * states that carry no manifest itself and passes the others to found_update, which adds the notes
 * and the button or progress that fits. The switch in the header and the one in the version's menu
 * edit the same auto_update setting, so they agree.
 */
#include "full/about/update_section.h"

#include "app/app.h"
#include "app/host.h"
#include "config/settings.h"
#include "ui/kit.h"
#include "update/download.h"
#include "update/install.h"
#include "update/updates.h"
#include "zov_base/file.h"
#include "zov_base/overloaded.h"

namespace zov::player::ui {
namespace {

using namespace update::status;

constexpr std::string_view icon_update = "\uE145";
constexpr double mebibyte = 1024.0 * 1024.0;

// Takes a tooltip that is already translated. The "on" look also serves the install button, which
// is no switch, to make it stand out in green.
gui::Button switch_look(bool on, std::string_view tooltip) {
  return {.font = 12,
          .color = on ? on_text() : palette().text,
          .fill = on ? on_tint : palette().raised,
          .stroke = gui::Stroke{1.5f, on ? on_green : palette().line},
          .radius = 3,
          .tooltip = tooltip};
}

// `on` refers to the setting itself, so a click flips it in place. The three texts come in
// untranslated and are translated here.
void switch_button(gui::Ui& ui, bool& on, std::string_view on_label, std::string_view off_label,
                   std::string_view tooltip) {
  if (gui::button(ui, tr(on ? on_label : off_label), switch_look(on, tr(tooltip))).clicked()) on = !on;
}

// What has come of the download so far: the target file grows as it arrives.
std::string download_progress(const App& app, const update::ReleaseManifest& manifest) {
  std::uint64_t arrived = 0;
  const auto& folder = app.host.folders.update;
  // The live status is asked, not the copy being drawn: once it has left Downloading, the file is
  // not looked at and the count stays 0.
  if (folder && std::holds_alternative<Downloading>(app.updates.status)) {
    // When file_info gives no value, an empty FileInfo stands in and its size is shown.
    arrived = file_info(update::installer_path(manifest, *folder)).value_or(FileInfo{}).size;
  }
  auto text = fmt::format("{} {:.1f} MB", tr("กำลังดาวน์โหลด…"), arrived / mebibyte);
  // A manifest size of 0 counts as unknown and leaves the total out. With 5,242,880 bytes of
  // 52,428,800 arrived, the text ends in "5.0 MB / 50.0 MB".
  if (manifest.size != 0) text += fmt::format(" / {:.1f} MB", manifest.size / mebibyte);
  return text;
}

void found_update(gui::Ui& ui, App& app, const update::ReleaseManifest& manifest,
                  const update::UpdateStatus& shown) {
  // Only the wording depends on this; patches and full versions go through the same download and
  // install calls.
  const bool patch = manifest.patch != 0;
  gui::label(ui, trf(patch ? "มีแพตช์ใหม่: {}" : "มีเวอร์ชันใหม่: {}", manifest.version),
             {.color = palette().sung, .overflow = gui::Overflow::wrap});
  for (const auto& note : manifest.notes) {
    gui::label(ui, fmt::format("• {}", note),
               {.font = 12, .color = palette().text, .overflow = gui::Overflow::wrap});
  }
  std::visit(
      Overloaded{
          [&](const Available&) {
            const auto hover = patch ? "ดาวน์โหลดแพตช์ไว้ก่อน ยังไม่ติดตั้ง" : "ดาวน์โหลดตัวติดตั้งเวอร์ชันใหม่ไว้ก่อน ยังไม่ติดตั้ง";
            if (gui::button(ui, tr("ดาวน์โหลดเลย"), {.tooltip = tr(hover)}).clicked())
              update::start_download(app, manifest);
          },
          [&](const Downloading&) { dim_label(ui, download_progress(app, manifest)); },
          [&](const Ready&) {
            const auto hover = patch ? "ปิดโปรแกรม เปลี่ยนเฉพาะไฟล์ที่แก้ไข (ใช้เวลาไม่กี่วินาที) แล้วเปิดโปรแกรมใหม่เอง "
                                       "ทำไม่ได้ตอนกำลังเล่นเพลงหรืออยู่ในโหมดแสดง"
                                     : "ปิดโปรแกรมและเปิดตัวติดตั้งเวอร์ชันใหม่ (ทำไม่ได้ตอนกำลังเล่นเพลงหรืออยู่ในโหมดแสดง)";
            // The order matters: install_update runs only on a click, and the main window is told
            // to close only when it returns true. Otherwise the program stays open.
            if (gui::button(ui, tr("ติดตั้งเลย"), switch_look(true, tr(hover))).clicked() &&
                update::install_update(app)) {
              ui.ctx().send(gui::OsWindow::main, gui::command::Close{});
            }
          },
          [](const auto&) {},
      },
      shown);
}

}  // namespace

void version_line_menu_content(gui::Ui& menu, App& app) {
  // The switch works on a local copy, and the setting is written only in a frame that reports a
  // change.
  bool on = app.settings.network.auto_update;
  if (labelled_switch(menu, tr("อัปเดตอัตโนมัติ"), on)
          .tooltip(tr("ตรวจหาเวอร์ชันใหม่ตอนเริ่มโปรแกรมและดาวน์โหลดไว้ให้เอง ไม่ติดตั้งเอง"))
          .changed()) {
    app.settings.network.auto_update = on;
  }
  if (gui::button(menu, tr("ตรวจหาเวอร์ชันใหม่ตอนนี้"), {.tooltip = tr("ถามเซิร์ฟเวอร์อัปเดตทันทีว่ามีเวอร์ชันใหม่ไหม")})
          .clicked()) {
    update::start_check(app, true);
    menu.close_menu();
  }
}

void version_line(gui::Ui& row, App& app) {
  gui::label(row, trf("ZOV_KARAOKE · เวอร์ชัน {}", update::version_line(app)),
             {.color = palette().dim, .sense = gui::Sense::click})
      .tooltip(tr("คลิกขวา: ตั้งค่าอัปเดตอัตโนมัติ"))
      .context_menu([&](gui::Ui& menu) { version_line_menu_content(menu, app); });
  switch_button(row, app.settings.network.auto_update, "อัปเดตอัตโนมัติ: เปิด", "อัปเดตอัตโนมัติ: ปิด",
                "อัปเดตอัตโนมัติ: เมื่อเปิด โปรแกรมจะตรวจหาเวอร์ชันใหม่ตอนเริ่มทำงานและดาวน์โหลดไว้ให้เอง "
                "แต่จะไม่ติดตั้งเองเด็ดขาด คุณกดติดตั้งเมื่อพร้อม (คลิกเพื่อเปิด/ปิด · คลิกขวาที่เลขเวอร์ชัน: เมนูเพิ่มเติม)");
  switch_button(
      row, app.settings.network.error_report, "ส่งรายงานปัญหา: เปิด", "ส่งรายงานปัญหา: ปิด",
      "ส่งรายงานปัญหา: เมื่อเปิด ถ้าโปรแกรมขัดข้องหรือมีข้อผิดพลาด โปรแกรมจะส่งข้อมูลปัญหาไปที่เซิร์ฟเวอร์ให้ทีมงานแก้ไขเอง "
      "ข้อมูลที่ส่งมีแค่เวอร์ชันโปรแกรม ระบบปฏิบัติการ ข้อความข้อผิดพลาด เวลา และเลขเครื่อง "
      "ไม่ส่งเพลง เนื้อร้อง หรือไฟล์ของคุณ (คลิกเพื่อเปิด/ปิด)");
}

void about_update_section(gui::Ui& ui, App& app) {
  section_row(ui, icon_update, tr("อัปเดตโปรแกรม"));
  gui::label(ui, trf("เวอร์ชันที่ใช้อยู่: {}", update::version_line(app)), {.color = palette().text});
  // A copy, because the buttons below call update code that may replace the status while it is
  // being visited. The manifest passed to found_update is a reference into this copy and must
  // outlive the visit.
  const update::UpdateStatus shown = app.updates.status;
  // The exact overloads win over the generic one, which takes every remaining state and needs a
  // `manifest` member in it. A new state without one must get its own line here, or this does not
  // compile.
  std::visit(Overloaded{
                 [&](const Idle&) { dim_label(ui, tr("ยังไม่ได้ตรวจหาเวอร์ชันใหม่")); },
                 [&](const Checking&) { dim_label(ui, tr("กำลังตรวจหาเวอร์ชันใหม่…")); },
                 [&](const UpToDate&) { gui::label(ui, tr("เป็นเวอร์ชันล่าสุดแล้ว"), {.color = palette().sung}); },
                 [&](const Failed& failed) {
                   gui::label(ui, tr(failed.text),
                              {.color = palette().danger, .overflow = gui::Overflow::wrap});
                 },
                 [&](const auto& found) { found_update(ui, app, found.manifest, shown); },
             },
             shown);
  // Stands outside the visit, so the button is there in every state, also after a failure.
  if (gui::button(ui, tr("ตรวจหาเวอร์ชันใหม่ตอนนี้"), {.tooltip = tr("ถามเซิร์ฟเวอร์อัปเดตทันทีว่ามีเวอร์ชันใหม่ไหม")})
          .clicked()) {
    update::start_check(app, true);
  }
}

}  // namespace zov::player::ui
