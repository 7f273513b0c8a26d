#include "lite/lite_edition.h"

#include <fmt/format.h>

#include "app/host.h"
#include "command/command.h"
#include "lite/lite_ids.h"
#include "lite/lite_layout.h"
#include "lite/widgets.h"
#include "zov_base/file.h"
#include "zov_base/text.h"

namespace zov::player::lite {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

}  // namespace

// Lite has neither the on-screen button that ends show mode, nor the About page, nor a settings page: its
// notices send the user to what it has.
const EditionTexts& LiteEdition::texts() const {
  static const EditionTexts texts{
      .show_lock_on = "โหมดแสดงเปิดแล้ว: ปุ่มอันตรายถูกล็อก ปลดล็อกด้วย Ctrl Shift P หรือเมนูคลิกขวา",
      .locked = "โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกด้วย Ctrl Shift P หรือเมนูคลิกขวา",
      .release_found = "มีเวอร์ชันใหม่ {} — ดูที่ปุ่ม \"ช่วยเหลือ\"",
      .patch_found = "มีแพตช์ใหม่ {} — ดูที่ปุ่ม \"ช่วยเหลือ\"",
      .release_ready = "ดาวน์โหลดเวอร์ชัน {} เสร็จแล้ว — กด \"ติดตั้งรุ่นใหม่\" ในหน้า \"ช่วยเหลือ\" เมื่อพร้อม",
      .patch_ready = "ดาวน์โหลดแพตช์ {} เสร็จแล้ว — กด \"ติดตั้งรุ่นใหม่\" ในหน้า \"ช่วยเหลือ\" เมื่อพร้อม",
      .newer_version_needed =
          "เพลง {} ต้องใช้โปรแกรมเวอร์ชัน {} ขึ้นไป (เครื่องนี้ {}) กำลังตรวจหาเวอร์ชันใหม่ให้ — ดูที่ปุ่ม "
          "\"ช่วยเหลือ\" หรือโหลดที่ {}",
      .no_library = "ยังไม่มีคลังเพลง — เพิ่มโฟลเดอร์ NCN หรือ .zov ได้ที่เมนูคลิกขวา \"เพิ่มคลังเพลง…\"",
      .add_libraries_again =
          "เพิ่มโฟลเดอร์คลังเพลงของคุณอีกครั้งได้ที่เมนูคลิกขวา \"เพิ่มคลังเพลง…\" — "
          "อ่านรายชื่อโฟลเดอร์จากไฟล์เดิมไม่ได้",
      .add_these_libraries_again = "เพิ่มโฟลเดอร์คลังเพลงเหล่านี้อีกครั้งได้ที่เมนูคลิกขวา \"เพิ่มคลังเพลง…\": {}",
      .steadier_sound = "เสียงสะดุด: ปรับ \"ความนิ่งของเสียง\" เป็น \"นิ่ง\" ให้แล้ว (เครื่องทำงานเบาลง)",
      .low_spec_on = "เสียงยังสะดุด: เปิด \"โหมดเครื่องสเปคต่ำ\" ให้แล้ว (พักเอฟเฟกต์ที่กินแรงเครื่อง)",
      .steadiest_sound = "เสียงยังสะดุด: ปรับ \"ความนิ่งของเสียง\" เป็น \"นิ่งมาก\" ให้แล้ว",
      .no_pictures_to_skip = "ข้ามรูปได้เมื่อพื้นหลังเป็นโฟลเดอร์รูป",
      .theme_installed = "ติดตั้งธีม \"{}\" สำเร็จ และใช้งานทันทีแล้ว",
  };
  return texts;
}

// Always OpenGL: the driver's own name of the renderer, when it gives one, follows.
std::string LiteEdition::renderer_label(Renderer, std::string_view adapter) const {
  const auto name = trimmed(adapter);
  if (name.empty()) return std::string(opengl_renderer_name);
  return fmt::format("{} · {}", opengl_renderer_name, name);
}

std::string_view LiteEdition::reported_screen(const Host& host) const {
  return host.renderer;
}

// Lite never restarts itself; a marker that the full player left would only mislead the next start.
bool LiteEdition::retry_after_window_failure(std::string_view) {
  if (const auto marker = host_.folders.data_file("gpu_starting")) remove_file(*marker);
  return false;
}

// Each file picked in the dialog becomes the sound set in turn, as a set picked on the help page does. Show
// mode refuses them once, as it refuses the one click that opened the dialog.
void LiteEdition::use_sound_files(App& app, const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  if (const auto pass = show_pass(app, Command::sound_panel)) {
    for (const auto& path : paths) set_sound_set(app, path, *pass);
  }
}

bool LiteEdition::open_stand_in(App&, gui::Context& ctx) {
  lite_page_open(ctx, LitePage::help);
  return true;
}

bool LiteEdition::shows_stage(gui::Context& ctx) const {
  return lite_page_open(ctx) == LitePage::stage;
}

void LiteEdition::layout(App& app, gui::Ui& root) {
  lite_bar_ui(app, root);
}

}  // namespace zov::player::lite
