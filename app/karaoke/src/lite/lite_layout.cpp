#include "lite/lite_layout.h"

#include <algorithm>
#include <array>

#include "app/app.h"
#include "app/shell.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "lite/lite_page.h"
#include "lite/queue_page.h"
#include "lite/search_page.h"
#include "lite/widgets.h"
#include "search/search_box.h"
#include "session/session.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "ui/background/backdrop.h"
#include "ui/root/toast_stack.h"
#include "ui/stage/stage.h"
#include "ui/style/surfaces.h"
#include "update/updates.h"
#include "zov_gui/containers.h"
#include "zov_gui/icons.h"
#include "zov_gui/widgets.h"
#include "zov_i18n/tr.h"

namespace zov::player::lite {
namespace {

constexpr float bar_height = 96;
constexpr gui::Margin bar_padding{12, 12, 10, 10};
constexpr gui::Color bar_fill = gui::Color::black_alpha(190);
constexpr gui::Color page_fill = gui::Color::black_alpha(215);
constexpr float page_margin = 18;
constexpr gui::Vec2 close_corner{50, 8};  // from the screen's top-right corner
constexpr float close_height = 40;
constexpr float help_page_inset = close_corner.x + 4;  // of the help page's right edge
constexpr float help_bar_lane = 12;                    // the GUI's scroll bar, left of the close button
constexpr float help_margin = 8;                       // inside the help page, so no line starts on its edge
constexpr float toast_margin = 16;                     // from the screen's right edge
constexpr float window_gap = 8;                        // between two windows that stand one above the other
constexpr float bar_gap = 10;
constexpr float key_label_size = 20;
constexpr float separator_width = 5;  // the GUI's own, which does not shrink
constexpr float volume_step = 0.07f;
constexpr float smallest_scale = 0.3f;
// Text drawn at a smaller size is not quite in proportion, so the row is made to fit a little less.
constexpr float fit_reserve = 0.97f;

constexpr std::string_view search_label = "ค้นหาเพลง";
constexpr std::string_view lyrics_label = "ดูเนื้อเพลง";
constexpr std::string_view play_label = "เล่น";
constexpr std::string_view pause_label = "พัก";
constexpr std::string_view next_label = "เพลงถัดไป";
constexpr std::string_view stop_label = "หยุด";
constexpr std::string_view key_down_label = "คีย์ −";
constexpr std::string_view key_up_label = "คีย์ +";
constexpr std::string_view volume_down_label = "เสียง −";
constexpr std::string_view volume_up_label = "เสียง +";
constexpr std::string_view help_label = "ช่วยเหลือ";
constexpr std::string_view news_label = "มีของใหม่";
constexpr std::string_view full_screen_label = "เต็มจอ";
constexpr std::string_view window_label = "ย่อจอ";

bool is_ready_to_install(const App& app) {
  return std::holds_alternative<update::status::Ready>(app.updates.status);
}

std::string queue_label(std::size_t waiting) {
  return waiting == 0 ? std::string(tr("คิว")) : trf("คิว ({})", waiting);
}

std::string key_text(int key) {
  return key == 0 ? std::string(tr("คีย์เดิม")) : fmt::format("{:+}", key);
}

// Opens the page, or goes back to the stage from it.
void toggle(LitePage& page, LitePage own) {
  page = page == own ? LitePage::stage : own;
}

// The row is measured with the longer of each button's two labels, so that it keeps its size as they change.
float fit_bar(const gui::Ui& row, const App& app) {
  const gui::Painter& painter = row.painter();
  const auto width = [&](std::string_view thai) {
    return painter.measure(tr(thai), gui::bold(look::big_label_size)).x;
  };
  const auto wider = [&](std::string_view one, std::string_view other) {
    return std::max(width(one), width(other));
  };
  const std::array labels = {
      wider(search_label, lyrics_label),
      wider(play_label, pause_label),
      width(next_label),
      width(stop_label),
      width(key_down_label),
      width(key_up_label),
      width(volume_down_label),
      width(volume_up_label),
      std::max(painter.measure(queue_label(app.queue.songs.size()), gui::bold(look::big_label_size)).x,
               painter.measure(trf("คิว ({})", 8), gui::bold(look::big_label_size)).x),
      wider(help_label, news_label),
      wider(full_screen_label, window_label),
  };
  const float key_label = std::max(painter.measure(tr("คีย์เดิม"), gui::Font(key_label_size)).x,
                                   painter.measure("+12", gui::Font(key_label_size)).x);
  // Thirteen items on the left, the group on the right, and the two buttons within it.
  return bar_scale({.labels = labels,
                    .key_label = key_label,
                    .gaps = 14,
                    .separators = 3,
                    .padding = row.style().button_padding.x},
                   row.available_width());
}

void lite_bar_buttons(gui::Ui& row, LitePage& page, bool playing, bool active, App& app, float scale) {
  SynthControl& synth = app.synth;
  const auto big = [&](std::string_view label, std::string_view hover, bool selected = false,
                       bool enabled = true) {
    return lite_big_button(row, label, hover, selected, enabled, scale);
  };
  const bool searching = page == LitePage::search;
  if (big(searching ? lyrics_label : search_label, "ค้นหาเพลงที่อยากร้อง แล้วกดเลือก", searching))
    toggle(page, LitePage::search);
  if (big(playing ? pause_label : play_label, "เล่นหรือพักเพลง", playing, active))
    run_command(app, Command::play_pause);
  if (big(next_label, "ข้ามไปร้องเพลงถัดไปในคิว", false, !app.queue.songs.empty()))
    run_command(app, Command::next);
  if (big(stop_label, "หยุดและกลับไปต้นเพลง", false, active)) run_command(app, Command::stop);
  gui::separator(row);

  if (big(key_down_label, "ลดคีย์ให้เสียงต่ำลง 1 ขั้น (ร้องไม่ถึงเสียงสูง)")) run_command(app, Command::key_down);
  gui::label(row, key_text(synth.transport.key), gui::Font(key_label_size * scale), look::text());
  if (big(key_up_label, "เพิ่มคีย์ให้เสียงสูงขึ้น 1 ขั้น")) run_command(app, Command::key_up);
  gui::separator(row);

  if (big(volume_down_label, "ลดเสียงเพลง")) set_master_volume(synth, synth.mixer.volume - volume_step);
  if (big(volume_up_label, "เพิ่มเสียงเพลง")) set_master_volume(synth, synth.mixer.volume + volume_step);
  gui::separator(row);

  const bool queue_open = page == LitePage::queue;
  if (lite_big_button(row, queue_label(app.queue.songs.size()), "ดูและจัดคิวเพลงที่รอร้อง", queue_open, true,
                      scale))
    toggle(page, LitePage::queue);

  row.row_from_right([&](gui::Ui& right) {
    const bool news = is_ready_to_install(app);
    if (lite_big_button(right, news ? news_label : help_label, "วิธีใช้ อัปเดตโปรแกรม เปลี่ยนภาษา และเลือกเสียงดนตรี",
                        page == LitePage::help || news, true, scale)) {
      toggle(page, LitePage::help);
    }
    const bool full = app.shell.fullscreen;
    if (lite_big_button(right, full ? window_label : full_screen_label, "สลับระหว่างเต็มจอกับหน้าต่าง (F11)", full,
                        true, scale)) {
      run_command(app, Command::full_screen);
    }
  });
}

void lite_bottom_area(gui::Ui& bar, LitePage& page, App& app) {
  const PlayState state = app.synth.transport.play_state;
  const bool playing = state == PlayState::playing;
  const bool active = playing || state == PlayState::paused;
  const float scale = fit_bar(bar, app);
  bar.row({.height = bar.available_height(), .spacing = bar_gap * scale},
          [&](gui::Ui& row) { lite_bar_buttons(row, page, playing, active, app, scale); });
}

// A page over the stage's background, darkened so that its text reads on any picture.
void framed_page(gui::Ui& centre, gui::Body body) {
  const gui::Rect room = centre.available_rect();
  centre.painter().fill(room, page_fill);
  centre.place(room.shrink(page_margin), body);
}

void act_on_queue(App& app, LitePage& page, const QueueClicks& clicks) {
  if (clicks.remove) remove_queued(app.queue, *clicks.remove);
  if (!clicks.sing_now || *clicks.sing_now >= app.queue.songs.size()) return;
  const auto pass = show_pass(app, LockedButton::sing_now);
  if (!pass) return;
  play_queued(app, *clicks.sing_now, *pass);
  page = LitePage::stage;
}

void lite_central_area(gui::Ui& centre, LitePage& page, App& app) {
  switch (page) {
    case LitePage::stage: return ui::karaoke_screen(centre, app);
    case LitePage::search:
      return framed_page(centre, [&](gui::Ui& inner) {
        std::optional<songdb::Song> picked = lite_search_page(inner, app);
        if (!picked) return;
        queue_song(app, std::move(*picked));
        clear_search(app);
        page = LitePage::stage;
      });
    case LitePage::queue:
      return framed_page(centre,
                         [&](gui::Ui& inner) { act_on_queue(app, page, lite_queue_page(inner, app.queue)); });
    case LitePage::help: {
      // The whole central area, unframed. The close button sits over its top-right corner: the scroll bar
      // keeps to its left.
      gui::Rect room = centre.available_rect();
      room.max.x = std::min(room.max.x, centre.ctx().screen().right() - help_page_inset);
      centre.place(room, [&](gui::Ui& beside) {
        gui::scroll_area(beside, "lite-help", {.fill_height = true}, [&](gui::Ui& scrolled) {
          // A little room, so that no line begins on the window's very edge.
          scrolled.frame({.padding = {help_margin, help_margin}}, [&](gui::Ui& inside) {
            inside.set_min_width(inside.available_width());
            lite_page_ui(inside, app, page);
          });
        });
      });
      return;
    }
  }
}

void lite_close_confirm(gui::Ui& ui) {
  gui::label(ui, tr("ปิดโปรแกรมหรือไม่?"), gui::bold(24), look::text());
  ui.space(10);
  ui.row([&](gui::Ui& row) {
    if (lite_big_button(row, "ปิดโปรแกรม", "ปิดโปรแกรมตอนนี้", false, true))
      row.ctx().send(gui::OsWindow::main, gui::command::Close{});
    if (lite_big_button(row, "ไม่ปิด", "กลับไปร้องต่อ", false, true)) kept::close_ask.set(row.ctx(), false);
  });
}

void close_button(gui::Context& ctx, const App& app) {
  const bool asked = kept::close_ask.get(ctx);
  const gui::Vec2 corner{ctx.screen().right() - close_corner.x, close_corner.y};
  gui::area(ctx, "lite-close", {.order = gui::Order::foreground, .pos = corner}, [&](gui::Ui& area) {
    const gui::Button button{.font = gui::Font(14),
                             .color = look::text(),
                             .fill = look::raised(),
                             .stroke = gui::Stroke{look::border_width, look::line()},
                             .min_size = {32, close_height},
                             .tooltip = tr("ปิดโปรแกรม (จะถามอีกครั้งก่อนปิด)")};
    if (gui::button(area, icon::close, button).clicked()) kept::close_ask.set(ctx, true);
  });
  if (!asked) return;
  // The offer of the last show stands in the middle too: while it waits, the question stands at the top and
  // the offer below it, above the bar.
  const bool offered = app.session.offer.has_value();
  const gui::Area place{.order = gui::Order::foreground,
                        .anchor = offered ? gui::Anchor::center_top : gui::Anchor::center,
                        .offset = offered ? gui::Vec2{0, close_corner.y} : gui::Vec2{},
                        .frame = ui::panel_frame()};
  const gui::Response question = gui::area(ctx, "lite-close-window", place, lite_close_confirm);
  if (offered) {
    const gui::Rect screen = ctx.screen();
    ctx.set_window_room({{screen.left(), question.rect.bottom() + window_gap},
                         {screen.right(), screen.bottom() - bar_height - window_gap}});
  }
}

}  // namespace

float bar_scale(const BarRow& row, float room) {
  const auto needed = [&](float scale) {
    float total = row.key_label * scale + row.gaps * bar_gap * scale + row.separators * separator_width;
    for (const float label : row.labels)
      total += std::max(label * scale + 2 * row.padding, look::big_min_size.x * scale);
    return total;
  };
  if (needed(1) <= room) return 1;
  const float target = room * fit_reserve;
  float low = smallest_scale;
  float high = 1;
  for (int step = 0; step < 24; ++step) {
    const float middle = (low + high) / 2;
    (needed(middle) <= target ? low : high) = middle;
  }
  return low;
}

void lite_bar_ui(App& app, gui::Ui& root) {
  gui::Context& ctx = root.ctx();
  ui::paint_backdrop(ctx, root.painter(), root.max_rect(), app);

  // The stage's menu may open a page while the frame is drawn: only a change of this frame's own is stored.
  const LitePage opened = lite_page_open(ctx);
  LitePage page = opened;
  root.bottom_panel(bar_height, {.padding = bar_padding, .fill = bar_fill},
                    [&](gui::Ui& bar) { lite_bottom_area(bar, page, app); });
  root.central_panel([&](gui::Ui& centre) { lite_central_area(centre, page, app); });
  if (page != opened) lite_page_open(ctx, page);

  close_button(ctx, app);
  // The help page's scroll bar stays in reach beside the toasts, and the close button above them.
  ui::toast_stack(
      ctx, app,
      {.right_margin = page == LitePage::help ? help_page_inset + help_bar_lane + toast_margin : toast_margin,
       .top_clear = close_corner.y + close_height});
}

}  // namespace zov::player::lite
