// The gallery's pages, and the values that their widgets edit.
#pragma once

#include "zov_gui/gui.h"
#include "zov_gui/texture.h"

namespace zov::gallery {

inline constexpr std::string_view thai_sample = "น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่";
inline constexpr std::string_view lao_sample = "ນ້ຳທີ່ຝັ່ງນີ້";

// One instance lives in the Gallery and is handed to whichever page is shown, so pages that use
// the same field stay in step. The table and controls pages keep their state in the GUI's memory
// instead.
struct Values {
  bool melody = true;
  bool chords = false;
  int part = 0;
  // An index into the rooms of widgets_page.cpp, used there unchecked, so it must stay within 0 to
  // 2.
  int room = 1;
  float volume = 0.7f;
  double cutoff = 1200;
  int key = 2;
  gui::Color color = gui::Color::rgb(255, 176, 59);
  std::string search;
  std::string title = "น้ำที่ฝั่งนี้ ปี่ผู้ใหญ่ ນ້ຳທີ່ຝັ່ງນີ້";
  std::string thai{thai_sample};
  std::string lao{lao_sample};
  std::string note = "คืนนี้เริ่มงานหนึ่งทุ่ม เจ้าภาพขอเพลงลูกทุ่งช่วงแรก แล้วต่อด้วยหมอลำจนถึงเที่ยงคืน\nສະບາຍດີ Good evening";
  // Counts from zero, while the list shows numbers from one: 2 is the row marked 000003.
  std::size_t song = 2;
  bool window_open = false;
  bool busy = false;
  float wipe = 0.42f;
  // Empty until the painter page first draws its shapes, which fills it.
  gui::Texture picture;
};

void widgets_page(gui::Ui& ui, Values& values);
void text_page(gui::Ui& ui, Values& values);
void painter_page(gui::Ui& ui, Values& values);
void table_page(gui::Ui& ui, Values& values);
void controls_page(gui::Ui& ui, Values& values);

// A titled box as wide as its column.
void card(gui::Ui& ui, std::string_view title, gui::Body body);

}  // namespace zov::gallery
