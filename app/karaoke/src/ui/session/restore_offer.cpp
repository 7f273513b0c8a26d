/*
 * Shows a window with what the last show held and two large buttons, and acts on the one the user
 * clicks. While an offer waits in the app's session, each call describes its song and queue, then
 * lays out the buttons, which report the click as a Choice. Only after the window's body has run
 * does that choice take effect, either restoring the session or dropping the offer.
 */
#include "ui/session/restore_offer.h"

#include "app/app.h"
#include "music/time_text.h"
#include "session/session.h"
#include "ui/kit.h"
#include "ui/root/window_ids.h"

namespace zov::player::ui {
namespace {

constexpr float window_width = 460;

enum class Choice { none, restore, start_fresh };

void describe_show(gui::Ui& ui, const config::Snapshot& show) {
  gui::label(ui, tr(why_offered(show)), {.color = palette().text});
  ui.space(6);
  // A show may have no current song or an empty queue, and each line is left out when it has
  // nothing to tell.
  if (show.song) {
    gui::label(ui, trf("เพลงที่เล่นอยู่: {}  ·  นาทีที่ {}", show.song->title, minutes_seconds(show.pos)),
               {.color = palette().text});
  }
  if (!show.queue.empty()) {
    gui::label(ui, trf("คิวที่เหลือ: {} เพลง", show.queue.size()), {.color = palette().dim});
  }
}

// The green of the choice that brings the show back, readable on either kind of palette.
gui::Color restore_green() {
  return palette().light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228);
}

// A whole-width button with its title above a line that says what it does. The one that brings the
// show back wears the green of a selection; the other is plain.
bool large_choice(gui::Ui& ui, std::string_view title, std::string_view description,
                  std::optional<gui::Color> title_color) {
  // The colour's presence alone picks the look: std::nullopt gives the raised fill, the thin
  // accent border and the ordinary text colour.
  const bool green = title_color.has_value();
  const gui::Frame look{.padding = {12, 12, 8, 9},
                        .fill = green ? on_tint : palette().raised,
                        .stroke = green ? gui::Stroke{1.5f, on_green} : gui::Stroke{1, palette().accent},
                        .radius = 8,
                        .fill_width = true};
  const auto response = ui.frame(look, gui::Sense::click, [&](gui::Ui& inner) {
    gui::label(inner, title, {.font = gui::bold(15), .color = title_color.value_or(palette().text)});
    gui::label(inner, description, {.color = palette().dim, .overflow = gui::Overflow::wrap});
  });
  return response.clicked();
}

Choice choice_buttons(gui::Ui& ui) {
  // A click on the first button returns at once, so the second is not laid out in that frame.
  if (large_choice(ui, tr("กู้คืนค่าเดิม"),
                   tr("ใส่คิวและเพลงกลับมาเหมือนเดิม เพลงที่เล่นค้างไว้จะเล่นต่อจากนาทีเดิม (ถ้าตอนนั้นหยุดอยู่ ก็จะหยุดรอที่เดิม)"),
                   restore_green())) {
    return Choice::restore;
  }
  ui.space(6);
  if (large_choice(ui, tr("เริ่มต้นใหม่"), tr("ทิ้งของเดิม เริ่มต้นการแสดงใหม่ตั้งแต่ต้น"), std::nullopt)) {
    return Choice::start_fresh;
  }
  return Choice::none;
}

}  // namespace

void offer_session_restore(gui::Context& ctx, App& app) {
  // A reference, so that the reset below clears the session's own offer and later calls return
  // early.
  auto& offer = app.session.offer;
  if (!offer) return;
  const gui::Window window{
      .title = tr("กู้คืนการแสดงครั้งก่อน"), .default_size = {window_width, 0}, .resizable = false};
  // The click is carried out of the body and handled after it, because describe_show still reads
  // the offer while the window is being built.
  Choice choice = Choice::none;
  gui::window(ctx, gui::Id(session_offer_id), window, [&](gui::Ui& ui) {
    describe_show(ui, *offer);
    ui.space(10);
    choice = choice_buttons(ui);
  });
  if (choice == Choice::restore) restore_session(app);
  if (choice == Choice::start_fresh) offer.reset();
}

}  // namespace zov::player::ui
