#include "app/edition.h"

#include <fmt/format.h>

#include "app/host.h"

namespace zov::player {

const EditionTexts& full_player_texts() {
  static const EditionTexts texts{
      .show_lock_on = "โหมดแสดงเปิดแล้ว: ปุ่มอันตรายถูกล็อก ปลดล็อกโดยกดปุ่มบนจอค้างไว้",
      .locked = "โหมดแสดงเปิดอยู่ — ปุ่มนี้ถูกล็อกไว้ ปลดล็อกโดยกดปุ่มบนจอค้างไว้",
      .release_found = "มีเวอร์ชันใหม่ {} — ดูรายละเอียดที่เมนู \"เกี่ยวกับ\"",
      .patch_found = "มีแพตช์ใหม่ {} — ดูรายละเอียดที่เมนู \"เกี่ยวกับ\"",
      .release_ready = "ดาวน์โหลดเวอร์ชัน {} เสร็จแล้ว — กด \"ติดตั้งเลย\" ในหน้า \"เกี่ยวกับ\" เมื่อพร้อม",
      .patch_ready = "ดาวน์โหลดแพตช์ {} เสร็จแล้ว — กด \"ติดตั้งเลย\" ในหน้า \"เกี่ยวกับ\" เมื่อพร้อม",
  };
  return texts;
}

std::string Edition::renderer_label(Renderer renderer, std::string_view adapter) const {
  constexpr std::string_view kinds[] = {"SDL · DirectX 12", "Vulkan", opengl_renderer_name};
  return fmt::format("{} · {}", kinds[static_cast<int>(renderer)], adapter);
}

std::string_view Edition::reported_screen(const Host& host) const {
  return host.adapter;
}

}  // namespace zov::player
