/*
 * Holds what an edition gets unless it overrides it: the full player's texts, the label of the
 * renderer and the screen named in error reports. The texts stay in Thai here and are translated
 * where they are shown, so a changed text needs its translations to follow. The braces in a
 * pattern must keep matching the values that its user fills in.
 */
#include "app/edition.h"

#include <fmt/format.h>

#include "app/host.h"

namespace zov::player {

// Built on the first call and kept until the program ends. The views point at literals, so callers
// may hold on to them.
const EditionTexts& full_player_texts() {
  static const EditionTexts texts{
      .show_lock_on = "โหมดแสดงเปิดแล้ว: ปุ่มอันตรายถูกล็อก ปลดล็อกโดยกดปุ่มบนจอค้างไว้",
      .locked = "โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้",
      .release_found = "มีเวอร์ชันใหม่ {} — ดูรายละเอียดที่เมนู \"เกี่ยวกับ\"",
      .patch_found = "มีแพตช์ใหม่ {} — ดูรายละเอียดที่เมนู \"เกี่ยวกับ\"",
      .release_ready = "ดาวน์โหลดเวอร์ชัน {} เสร็จแล้ว — กด \"ติดตั้งเลย\" ในหน้า \"เกี่ยวกับ\" เมื่อพร้อม",
      .patch_ready = "ดาวน์โหลดแพตช์ {} เสร็จแล้ว — กด \"ติดตั้งเลย\" ในหน้า \"เกี่ยวกับ\" เมื่อพร้อม",
      .newer_version_needed =
          "เพลง {} ต้องใช้โปรแกรมเวอร์ชัน {} ขึ้นไป (เครื่องนี้ {}) กำลังตรวจหาเวอร์ชันใหม่ให้ — กด "
          "\"ดาวน์โหลดเลย\" ในหน้าเกี่ยวกับ หรือโหลดที่ {}",
      .no_library = "ยังไม่มีคลังเพลง — เพิ่มโฟลเดอร์ NCN หรือ .zov ได้ที่ ตั้งค่า (Ctrl+,)",
      .add_libraries_again = "เพิ่มโฟลเดอร์คลังเพลงของคุณอีกครั้งได้ที่ ตั้งค่า (Ctrl+,) — อ่านรายชื่อโฟลเดอร์จากไฟล์เดิมไม่ได้",
      .add_these_libraries_again = "เพิ่มโฟลเดอร์คลังเพลงเหล่านี้อีกครั้งได้ที่ ตั้งค่า (Ctrl+,): {}",
      .steadier_sound =
          "เสียงสะดุด: ปรับ \"ความนิ่งของเสียง\" เป็น \"นิ่ง\" ให้แล้ว (เครื่องทำงานเบาลง) · เปลี่ยนกลับได้ที่ ตั้งค่า",
      .low_spec_on = "เสียงยังสะดุด: เปิด \"โหมดเครื่องสเปคต่ำ\" ให้แล้ว (พักเอฟเฟกต์ที่กินแรงเครื่อง) · ปิดได้ที่ ตั้งค่า",
      .steadiest_sound = "เสียงยังสะดุด: ปรับ \"ความนิ่งของเสียง\" เป็น \"นิ่งมาก\" ให้แล้ว · เปลี่ยนกลับได้ที่ ตั้งค่า",
      .no_pictures_to_skip = "ข้ามรูปได้เมื่อพื้นหลังเป็นโฟลเดอร์รูป — ตั้งได้ที่ ตั้งค่า › พื้นหลัง",
      .theme_installed =
          "ติดตั้งธีม \"{}\" สำเร็จ และใช้งานทันทีแล้ว — เลือกกลับมาใช้ภายหลังได้ที่ ตั้งค่า › จอแสดงผล › ธีมที่สั่งทำ",
  };
  return texts;
}

// The names are indexed by the enumerator's value and must keep the order of Renderer: vulkan is 1
// and gives "Vulkan · " and the adapter. An empty adapter leaves the separator at the end.
std::string Edition::renderer_label(Renderer renderer, std::string_view adapter) const {
  constexpr std::string_view kinds[] = {"SDL · DirectX 12", "Vulkan", opengl_renderer_name};
  return fmt::format("{} · {}", kinds[static_cast<int>(renderer)], adapter);
}

// A view into the host's own string, valid only while that string is unchanged.
std::string_view Edition::reported_screen(const Host& host) const {
  return host.adapter;
}

}  // namespace zov::player
