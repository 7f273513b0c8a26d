#include "ui/session/restore_offer.h"

#include "app/app.h"
#include "music/time_text.h"
#include "session/session.h"
#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float window_width = 460;
constexpr gui::Vec2 choice_size{150, 38};

enum class Choice { none, restore, start_fresh };

void describe_show(gui::Ui& ui, const config::Snapshot& show) {
  gui::label(ui, tr("ครั้งก่อนโปรแกรมปิดไม่เรียบร้อย (เช่น ไฟดับ หรือโปรแกรมล่ม)"), {.color = palette().text});
  ui.space(6);
  if (show.song) {
    gui::label(ui, trf("เพลงที่เล่นอยู่: {}  ·  นาทีที่ {}", show.song->title, minutes_seconds(show.pos)),
               {.color = palette().text});
  }
  if (!show.queue.empty()) {
    gui::label(ui, trf("คิวที่เหลือ: {} เพลง", show.queue.size()), {.color = palette().dim});
  }
}

Choice choice_row(gui::Ui& ui) {
  const gui::Button restore{
      .min_size = choice_size,
      .tooltip = tr("ใส่คิวและเพลงกลับมาเหมือนเดิม เพลงที่เล่นค้างไว้จะเล่นต่อจากนาทีเดิม (ถ้าตอนนั้นหยุดอยู่ ก็จะหยุดรอที่เดิม)")};
  const gui::Button start_fresh{.stroke = gui::Stroke{1, palette().accent},
                                .min_size = choice_size,
                                .tooltip = tr("ทิ้งของเดิม เริ่มต้นการแสดงใหม่ตั้งแต่ต้น")};
  Choice choice = Choice::none;
  ui.row([&](gui::Ui& row) {
    if (chip(row, tr("กู้คืนค่าเดิม"), true, restore).clicked()) choice = Choice::restore;
    if (chip(row, tr("เริ่มต้นใหม่"), false, start_fresh).clicked()) choice = Choice::start_fresh;
  });
  return choice;
}

}  // namespace

void offer_session_restore(gui::Context& ctx, App& app) {
  auto& offer = app.session.offer;
  if (!offer) return;
  const gui::Window window{
      .title = tr("กู้คืนการแสดงครั้งก่อน"), .default_size = {window_width, 0}, .resizable = false};
  Choice choice = Choice::none;
  gui::window(ctx, "session-offer", window, [&](gui::Ui& ui) {
    describe_show(ui, *offer);
    ui.space(10);
    choice = choice_row(ui);
  });
  if (choice == Choice::restore) restore_session(app);
  if (choice == Choice::start_fresh) offer.reset();
}

}  // namespace zov::player::ui
