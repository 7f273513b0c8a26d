/*
 * Runs the first-start tour from two pieces of state: the kept step number and the `tour_done`
 * setting. `window` builds a `Card` from the current step, has `tour_window` draw it, and passes
 * the pressed button's action to `move_by`; `handle_keys` reaches the same `move_by` and `finish`
 * from the keyboard. Placement runs one way, from the screen to `target_of` and from the target to
 * `card_rect`. Once `tour_done` is set, both entry points return at once.
 */
#include "full/tour/tour.h"

#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/tour/tour_ids.h"
#include "ui/kit.h"

namespace zov::player::ui::tour {
namespace {

using gui::Vec2;

constexpr int last_step = step_count - 1;
constexpr float card_height = 200;
constexpr float margin = 16;
constexpr float card_gap = 32;  // between the menu's picture and the card
constexpr gui::Color dimmed = gui::Color::black_alpha(178);

// Leaves 16 on each side in a narrow window: 368 on a screen 400 wide, and 480 from 512 upwards.
float card_width(gui::Rect screen) {
  return std::min(screen.width() - 32, 480.0f);
}

// The cap keeps a kept number past the end from indexing outside `steps`. The lower end needs no
// check here, as `move_by` stores no negative step.
int current_step(gui::Context& ctx) {
  return std::min(kept::tour_step.get(ctx), last_step);
}

// The step goes back to 0 so that a tour started again in this context opens on its first card.
void finish(App& app, gui::Context& ctx) {
  kept::tour_step.set(ctx, 0);
  app.settings.ui.tour_done = true;
}

// A `delta` of 0 is the request to end, not a move of nothing. Going on from the last step also
// ends the tour, while going back from the first does nothing.
void move_by(App& app, gui::Context& ctx, int delta) {
  if (delta == 0) return finish(app, ctx);
  const int next = current_step(ctx) + delta;
  if (next < 0) return;
  if (next > last_step) return finish(app, ctx);
  kept::tour_step.set(ctx, next);
}

// Four strips leave the target clear. The side strips span only the target's height, so no strip
// overlaps another; an overlap would be darkened twice, as the colour is translucent.
void dim_around(const gui::Painter& painter, gui::Rect screen, std::optional<gui::Rect> target) {
  if (!target) return painter.fill(screen, dimmed);
  const gui::Rect t = *target;
  painter.fill({screen.min, {screen.right(), t.top()}}, dimmed);
  painter.fill({{screen.left(), t.bottom()}, screen.max}, dimmed);
  painter.fill({{screen.left(), t.top()}, {t.left(), t.bottom()}}, dimmed);
  painter.fill({{t.right(), t.top()}, {screen.right(), t.bottom()}}, dimmed);
}

void paint_card_text(const gui::Painter& painter, gui::Rect card, const Card& request) {
  painter.text({card.right() - 16, card.top() + 22}, gui::Anchor::right_center,
               fmt::format("{} / {}", request.index + 1, step_count), 13, palette().dim);
  // The title is clipped 70 short of the right edge so that a long translation does not run into
  // the step counter.
  painter.clipped({card.min, {card.right() - 70, card.top() + 50}})
      .text(card.min + Vec2{18, 12}, gui::Anchor::left_top, tr(request.step.title), 20, palette().accent);
  const gui::TextLayout body = painter.layout(tr(request.step.body), 16, {.max_width = card.width() - 36});
  // The text starts at 50 and the buttons at 154, which leaves 104 for the wrapped body. A longer
  // text in `steps`, or a longer translation, would reach the buttons.
  painter.text(card.min + Vec2{18, 50}, body, palette().text);
}

}  // namespace

// Thai in this table is data: each text is translated where it is drawn.
const std::array<Step, step_count> steps{{
    {Focus::center,
     {},
     "ยินดีต้อนรับสู่ ZOVELTA KARAOKE",
     "ใช้เวลาไม่ถึง 1 นาที เราจะพาดูปุ่มสำคัญของโปรแกรม กด \"ถัดไป\" เพื่อดูต่อ หรือกด \"ข้าม\" ได้ทุกเมื่อ"},
    {Focus::menu, "เพิ่มคลังเพลง…", "1. เพิ่มเพลงเข้าโปรแกรม",
     "คลิกขวาตรงไหนก็ได้บนจอ แล้วเลือก \"เพิ่มคลังเพลง…\" จากนั้นเลือกโฟลเดอร์เพลง NCN หรือ .zov "
     "โปรแกรมจะสแกนเพลงเข้าคลังให้เอง"},
    {Focus::search,
     {},
     "2. ค้นหาเพลง",
     "พิมพ์ชื่อเพลง ศิลปิน หรือรหัสเพลงได้ทันที ไม่ต้องคลิกช่องไหน ช่องค้นหาจะขึ้นตรงนี้ กด Enter เพื่อจองคิว "
     "กด Tab เพื่อค้นจากเนื้อร้อง"},
    {Focus::transport, {}, "3. เล่น หยุด ข้ามเพลง", "ปุ่มเล่น/พัก หยุด เพลงถัดไป และความดัง อยู่ตรงนี้ ปุ่มที่เปิดอยู่จะเป็นสีเขียว"},
    {Focus::tools,
     {},
     "4. ปุ่มเครื่องมือ",
     "คิวเพลง มิกเซอร์ บันทึกเสียง ตั้งค่า และอื่นๆ อยู่ตรงนี้ ชี้เมาส์ค้างไว้บนปุ่มไหนก็ได้ จะมีคำอธิบายขึ้นมา"},
    {Focus::menu,
     {},
     "5. เมนูคลิกขวา",
     "คลิกขวาบนจอเพื่อเปิดเมนูรวมคำสั่ง เช่น ซ่อนแถบด้านล่าง เปลี่ยนภาษา การแสดงคอร์ด และเสียงของโปรแกรม"},
    {Focus::center, {}, "พร้อมแล้ว!", "ขอให้ร้องเพลงให้สนุกนะครับ ดูการแนะนำนี้อีกครั้งได้ที่ คลิกขวา > \"แนะนำการใช้งาน\""},
}};

// Positions are worked out from the screen alone, not asked from the controls, so the bar's
// rectangles here have to be changed together with the bar's layout.
std::optional<gui::Rect> target_of(Focus focus, gui::Rect screen) {
  const float x0 = screen.left();
  const float y0 = screen.top();
  const float x1 = screen.right();
  const float y1 = screen.bottom();
  const Vec2 c = screen.center();
  switch (focus) {
    case Focus::center: return std::nullopt;
    case Focus::menu: {
      // Far enough left that the card beside it keeps clear of it in a small window.
      constexpr Vec2 picture{280, 226};
      const float card_left = x1 - margin - card_width(screen);
      // On a screen 1280 wide the picture starts at 640 - 320 = 320. At 900 the card begins at 900
      // - 16 - 480 = 404, so the picture moves to 404 - 32 - 280 = 92 instead. It never starts
      // closer than 16 to the left edge.
      return gui::Rect::sized(
          {std::max(x0 + 16, std::min(c.x - 320, card_left - card_gap - picture.x)), c.y - 150}, picture);
    }
    case Focus::search:
      return gui::Rect::sized({x0 + 12, y0 + 40}, {std::min(screen.width() / 2, 620.0f), 170});
    case Focus::transport: return gui::Rect{{x0 + 4, y1 - 74}, {x0 + 330, y1 - 2}};
    case Focus::tools:
      return gui::Rect{{x1 - std::min(0.45f * screen.width(), 820.0f), y1 - 74}, {x1 - 4, y1 - 2}};
  }
  return std::nullopt;
}

// A target that reaches into the bottom bar is tested first, and the card goes above it; otherwise
// the menu's picture gets the card beside it and other targets get it below. On a screen 720 high
// the transport frame starts at 646, so the card starts at 422 and ends at 622, 24 above it.
gui::Rect card_rect(const Card& card) {
  const gui::Rect screen = card.screen;
  const float width = card_width(screen);
  Vec2 at{screen.center().x - width / 2, screen.center().y - 100};
  if (const auto& t = card.target) {
    if (t->bottom() > screen.bottom() - card.bar_height - 8) {
      at = {t->center().x - width / 2, t->top() - 224};
    } else if (card.step.focus == Focus::menu) {
      at = {t->right() + card_gap, t->center().y - 100};
    } else {
      at = {t->left(), t->bottom() + 20};
    }
  }
  // The inner `std::max` keeps the upper limit from falling below the lower one in a tiny window,
  // where `std::clamp` would be undefined. The 216 in the next statement is the card's height plus
  // the margin.
  at.x = std::clamp(at.x, screen.left() + margin,
                    std::max(screen.right() - width - margin, screen.left() + margin));
  at.y = std::clamp(at.y, screen.top() + margin, std::max(screen.bottom() - 216, screen.top() + margin));
  return gui::Rect::sized(at, {width, card_height});
}

Action tour_window(gui::Ui& ui, const Card& card) {
  gui::Context& ctx = ui.ctx();
  const gui::Painter& painter = ui.painter();
  // Claims the whole screen for clicks and drops the response, so a click beside the buttons does
  // not move the tour.
  ui.allocate_rect(card.screen, gui::Sense::click);
  dim_around(painter, card.screen, card.target);
  if (card.target) {
    // The sine is brought to 0 to 1 first, so the frame breathes between 2 and 6 outside the
    // target.
    const float pad = (0.5f * std::sin(4 * static_cast<float>(ctx.time())) + 0.5f) * 4 + 2;
    painter.outline(card.target->shrink(-pad), 8, {3, palette().accent}, gui::StrokeSide::outside);
    // Without this the pulse and the swaying arrow would stand still until some input caused a
    // frame.
    ctx.request_repaint();
    if (card.step.focus == Focus::menu) menu_page(painter, *card.target, card.step.marked_entry, ctx.time());
    if (card.step.focus == Focus::search) typing_page(painter, *card.target);
  }

  const gui::Rect box = card_rect(card);
  painter.fill(box, 12, palette().ink);
  painter.outline(box, 12, {2, palette().accent});
  paint_card_text(painter, box, card);

  Action action;
  const float top = box.top() + 154;
  const float bottom = box.top() + 186;
  // The last card has no skip button, and its main button still gives +1, which `move_by` turns
  // into the end of the tour.
  const bool last = card.index == last_step;
  if (!last && key_row(ui, {{box.left() + 16, top}, {box.left() + 112, bottom}}, "ข้าม",
                       "ข้ามการแนะนำ (Esc) ดูใหม่ได้ที่ คลิกขวา > แนะนำการใช้งาน", false)) {
    action = 0;
  }
  if (key_row(ui, {{box.right() - 146, top}, {box.right() - 16, bottom}}, last ? "เริ่มใช้งาน" : "ถัดไป",
              "ไปขั้นถัดไป (Enter)", true)) {
    action = 1;
  }
  if (card.index > 0 && key_row(ui, {{box.right() - 264, top}, {box.right() - 154, bottom}}, "ย้อนกลับ",
                                "กลับไปขั้นก่อนหน้า (←)", false)) {
    action = -1;
  }
  return action;
}

void window(gui::Context& ctx, App& app) {
  if (app.settings.ui.tour_done) return;
  const int index = current_step(ctx);
  const gui::Rect screen = ctx.screen();
  const Card card{.screen = screen,
                  .target = target_of(steps[index].focus, screen),
                  .step = steps[index],
                  .index = index};
  Action action;
  gui::area(ctx, "welcome-tour", {.order = gui::Order::top, .pos = screen.min},
            [&](gui::Ui& ui) { action = tour_window(ui, card); });
  // Tests whether a button was pressed, not its value: the skip button's 0 is an action too. It is
  // applied after drawing, so the card stays on one step for the whole frame.
  if (action) move_by(app, ctx, *action);
}

// At most one action is taken per frame, with Escape ahead of the others. Enter and the right
// arrow both go forward, and the left arrow goes back.
bool handle_keys(App& app, gui::Context& ctx) {
  if (app.settings.ui.tour_done) return false;
  gui::Input& input = ctx.input();
  if (input.consume(gui::Key::escape)) {
    finish(app, ctx);
  } else if (input.consume(gui::Key::enter) || input.consume(gui::Key::right)) {
    move_by(app, ctx, 1);
  } else if (input.consume(gui::Key::left)) {
    move_by(app, ctx, -1);
  }
  // Keys that came in the frame that ended it, as the first letters of a search typed at once, are the
  // player's.
  return !app.settings.ui.tour_done;
}

}  // namespace zov::player::ui::tour
