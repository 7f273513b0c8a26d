// The video player's window, whose video area the page covers, and the places of the page: the window,
// the whole main window, or the second screen.
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/host.h"
#include "app/screen_actions.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "full/media/media_windows.h"
#include "full/media/player_parts.h"
#include "media/media.h"
#include "media/media_steps.h"
#include "ui/kit.h"
#include "ui/skin/palette.h"
#include "zov_gui/text_field.h"

namespace zov::player::ui {
namespace {

using namespace media;

// 430 * 9 / 16 = 241.875 points: the 16:9 height at full width, and the upper bound of the clamp
// in window_body.
constexpr float video_height = content_width * 9 / 16;
// On a screen too low for the whole window the playlist scrolls, and the video gives up height for at least
// this much of it: its header, the folder row, the status line and a few rows.
constexpr float least_playlist = 130;
// What stands between the video and the playlist: the display line, the seek bar, the volume and transport
// rows, with the space between them.
constexpr float controls_height = 5 + 62 + 6 + 14 + 6 + 28 + 4 + 28 + 8;
// The lower bound of that clamp. It wins over least_playlist, so on a very low screen the playlist
// shrinks further and the video stays at 96.
constexpr float shortest_video = 96;

// Turns a rectangle in points into the whole pixels that place_video takes. lround rounds halves
// away from zero: at zoom 1.25 a left edge of 10 gives 12.5 and becomes 13, and a width of 430
// gives 537.5 and becomes 538.
platform::ViewBounds pixels(gui::Rect rect, float zoom) {
  return {.x = static_cast<std::int32_t>(std::lround(rect.left() * zoom)),
          .y = static_cast<std::int32_t>(std::lround(rect.top() * zoom)),
          .width = static_cast<std::int32_t>(std::lround(rect.width() * zoom)),
          .height = static_cast<std::int32_t>(std::lround(rect.height() * zoom))};
}

// Paints the black box that the page later covers and records where it is. place_web_views reads
// player.area to put the page there, so this must run before it in a frame for the page to follow
// a moved window.
void video_area(gui::Ui& ui, VideoPlayer& player, float height) {
  const gui::Rect box = ui.take({content_width, height});
  ui.painter().fill(box, 2, gui::black);
  std::string_view text;
  // The first case that fits gives the text. With the page open in this window none does, text
  // stays empty and nothing is painted over the black.
  if (!player.playing) {
    text = "เลือกวิดีโอจากรายการด้านล่าง";
  } else if (player.host == VideoHost::window && !player.view) {
    text = "กำลังเปิดวิดีโอ…";
  } else if (player.host == VideoHost::second_screen) {
    text = "กำลังแสดงเต็มจอที่จอที่ 2 — หน้านี้ใช้ควบคุม";
  }
  if (!text.empty())
    ui.painter().text(box.center(), gui::Anchor::center, tr(text), gui::Font(14), palette().dim);
  // The area exists just while a video plays in this window. Dropping it otherwise keeps
  // place_web_views from placing the page over a box that shows a message instead.
  if (player.host == VideoHost::window && player.playing) {
    player.area = pixels(box, ui.ctx().zoom());
  } else {
    player.area.reset();
  }
}

// Takes its 62 points in one piece and paints at offsets inside them. The same 62 is a term of
// controls_height, so both must change together.
void display_line(gui::Ui& ui, const VideoPlayer& player) {
  const gui::Rect box = ui.take({content_width, 62});
  const gui::Painter& painter = ui.painter();
  // During a drag the clock shows the position under the knob, not the playing time, so the target
  // can be read before letting go.
  painter.text(box.min + gui::Vec2{12, 4}, gui::Anchor::left_top,
               clock_text(player.seek_drag.value_or(player.time)), gui::Font(30, gui::Family::monospace),
               colour::green);
  const std::string_view state = !player.playing ? "■ STOP" : player.paused ? "❚❚ PAUSE" : "▶ PLAY";
  painter.text({box.right() - 12, box.top() + 6}, gui::Anchor::right_top, state, gui::Font(13),
               colour::green);
  // A duration of 0 means that the length is not known yet, and the total is left out.
  if (player.duration > 0) {
    painter.text({box.right() - 12, box.top() + 24}, gui::Anchor::right_top,
                 fmt::format("/ {}", clock_text(player.duration)), gui::Font(13), colour::green_dim);
  }
  // `current` is an index into files, so it is checked against the size before use. Without a
  // valid one the line says that no video is chosen.
  const std::string title = player.current && *player.current < player.files.size()
                                ? player.files[*player.current].name
                                : std::string(tr("ยังไม่ได้เลือกวิดีโอ"));
  running_text(painter, {{box.left() + 12, box.bottom() - 22}, {box.right() - 12, box.bottom() - 4}}, title,
               gui::Font(14), colour::green, ui.time());
}

// Seeks in two steps: while the bar is dragged the target is kept in seek_drag, and the page gets
// one command when the pointer is let go, not one per frame.
void seek_bar(gui::Ui& ui, VideoPlayer& player) {
  // Also guards the division below: with a duration of 0 the bar stands at 0 and is disabled.
  const bool known = player.duration > 0 && player.playing;
  const BarMove move =
      bar_slider(ui, content_width, known ? static_cast<float>(player.time / player.duration) : 0, known);
  // The bar gives a share of the length: 0.25 of a 240 second video is 60 seconds.
  if (known && move.value) player.seek_drag = *move.value * player.duration;
  // Tests the pointer, not the bar, so a drag also ends if the bar became disabled meanwhile. The
  // exchange empties seek_drag, which makes the command go out once. Setting time here moves the
  // clock and the bar at once, without waiting for the page.
  if (player.seek_drag && !ui.input().pointer.any_down()) {
    player.time = std::max(*std::exchange(player.seek_drag, std::nullopt), 0.0);
    page_command(player, "seek", player.time);
  }
}

// A new volume goes to three places: the player for the bar, the page for the sound and the
// settings to be kept.
void volume_row(gui::Ui& ui, App& app, VideoPlayer& player) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    gui::label(row, icon::volume, gui::Font(15), colour::gold);
    if (const auto v = bar_slider(row, 180, player.volume, true).value) {
      player.volume = std::clamp(*v, 0.0f, 1.0f);
      page_command(player, "vol", player.volume);
      app.settings.video.volume = *v;
    }
    // Lights the second screen's button and also turns off the full screen button, whose hover
    // text then tells why.
    const bool second = app.settings.stage.second_screen.open;
    if (player_button(
            row, fmt::format("{} 2", icon::tv), second,
            "จอที่ 2 — เปิดแล้ววิดีโอจะเต็มจอที่จอที่ 2 เอง และหน้านี้ใช้ควบคุม · กดอีกครั้งเพื่อปิดจอที่ 2 (วิดีโอกลับมาแสดงในหน้านี้)",
            56)) {
      toggle_second_screen(app);
    }
    // player_button shows the caption as it stands, so it is translated here, while the hover text
    // is passed on untranslated.
    const std::string caption = fmt::format("{} {}", icon::maximize, tr("เต็มจอ"));
    const std::string_view hover = second
                                       ? "ตอนนี้เปิดจอที่ 2 อยู่ วิดีโอจึงเต็มจอที่จอที่ 2 อยู่แล้ว · ปิดจอที่ 2 ก่อนถ้าจะให้เต็มจอหลัก"
                                       : "ขยายวิดีโอเต็มหน้าจอหลัก · กด Esc หรือดับเบิลคลิกที่ภาพเพื่อกลับมาหน้านี้";
    // The light follows `host`, where the video is shown now; the click just flips the wish in
    // `full`.
    if (player_button(row, caption, player.host == VideoHost::full_screen, hover, 100,
                      !second && player.playing))
      player.full = !player.full;
  });
}

void transport_row(gui::Ui& ui, App& app, VideoPlayer& player) {
  ui.row({.spacing = 6}, [&](gui::Ui& row) {
    if (player_button(row, icon::chevron_left, false, "วิดีโอก่อนหน้า (กดหลังผ่านไป 3 วินาที = เริ่มวิดีโอนี้ใหม่)", 44))
      previous(player);
    // One button serves both ways: it offers pause while a video runs, and play when it is paused
    // or stopped.
    const bool running = player.playing && !player.paused;
    if (player_button(row, running ? icon::pause : icon::play, running, running ? "พัก" : "เล่น", 54))
      play_pause(player);
    if (player_button(row, icon::stop, false, "หยุดวิดีโอ", 44)) stop(player);
    if (player_button(row, icon::skip_forward, false, "วิดีโอถัดไป", 44)) next(player, false);
    row.space(10);
    // order_buttons changes the player's two fields through references. They are copied to the
    // settings when it reports a change.
    if (order_buttons(row, player.shuffle, player.repeat, "สุ่มวิดีโอ",
                      {"เล่นซ้ำ: ปิด", "เล่นซ้ำ: ทั้งรายการ", "เล่นซ้ำ: วิดีโอเดียว"})) {
      app.settings.video.shuffle = player.shuffle;
      app.settings.video.repeat = player.repeat;
    }
  });
}

void video_folders(gui::Ui& ui, App& app, VideoPlayer& player) {
  const FolderRow texts{
      .add = "เพิ่มโฟลเดอร์วิดีโอ",
      .add_hover = "เลือกโฟลเดอร์ในเครื่องที่มีไฟล์วิดีโอ (รวมโฟลเดอร์ย่อย) — หน้าต่างเลือกจะค้างอยู่จนกว่าจะเลือกหรือกดปิด",
      .add_width = 160,
      .clear_hover = "ล้างรายการวิดีโอและโฟลเดอร์ทั้งหมด (ไม่ลบไฟล์ในเครื่อง)",
      .search_hint = "ค้นหาวิดีโอ…"};
  // The search field edits player.search in place, so the actions carry no text of their own.
  switch (folder_row(ui, texts, app.dialogs.is_open(), static_cast<bool>(player.scan), player.search)) {
    case FolderAction::add:
      return open_dialog(app, {.kind = DialogKind::video_folder, .start = default_video_folder(app)});
    case FolderAction::rescan: return spawn_video_scan(player, app.settings.video.folders);
    // Both lists must go: a rescan reads the folders from the settings, and leaving them there
    // would bring the videos back.
    case FolderAction::clear: app.settings.video.folders.clear(); return clear_videos(player);
    case FolderAction::search: return refilter(player);
    case FolderAction::none: return;
  }
}

void playlist_section(gui::Ui& ui, App& app, VideoPlayer& player) {
  section_header(ui, "PLAYLIST", colour::video_strip);
  ui.space(5);
  video_folders(ui, app, player);
  ui.space(4);
  // A running scan comes first, then the counts, then the call to add a folder. With 12 files of
  // which 3 pass the search, the counts read 12 and 3.
  const std::string status =
      player.scan ? std::string(tr("กำลังค้นหาไฟล์วิดีโอ…"))
      : !app.settings.video.folders.empty()
          ? trf("{} (แสดง {})", trn("{} วิดีโอ", static_cast<std::int64_t>(player.files.size())),
                player.visible.size())
          : std::string(tr("ยังไม่ได้เลือกโฟลเดอร์ — กด \"เพิ่มโฟลเดอร์วิดีโอ\""));
  gui::label(ui, status, gui::Font(12), colour::gold);
  if (player.error)
    gui::label(ui, *player.error,
               {.font = gui::Font(12), .color = palette().danger, .overflow = gui::Overflow::wrap});
  if (const auto picked = playlist(ui, "video-list", player.files, player.visible, player.current, 154))
    start_file(player, *picked);
}

// The header, the video and its controls stay in view, and so does the hint at the foot; on a low screen the
// playlist between them scrolls.
void window_body(gui::Ui& ui, App& app, bool& open) {
  VideoPlayer& player = app.media.video;
  ui.set_width(content_width);
  // No vertical spacing: the gaps are exactly the space() calls below. controls_height adds up
  // those same gaps and would be wrong with any spacing between the items.
  ui.set_spacing({6, 0});
  const std::string_view hint = tr("ดับเบิลคลิกที่ชื่อเพื่อเล่น · รองรับ MP4 (H.264), M4V, MOV, WebM, MKV");
  // The 2 is the space before the hint at the foot. The hint is measured, since its translation
  // may have another height.
  const float footer = 2 + ui.painter().layout(hint, gui::Font(11)).height();
  if (section_header(ui, "ZOV VIDEO PLAYER", colour::video_strip, "ปิด (หยุดวิดีโอด้วย)")) open = false;
  ui.space(5);
  // What is left for the video once the controls (161), the foot and the least playlist are set
  // aside. With a foot of 16, 600 points leave 293, capped to 241.875; 450 leave 143, used as it
  // is; 380 leave 73, raised to 96.
  const float spare = ui.available_height() - controls_height - footer - least_playlist;
  video_area(ui, player, std::clamp(spare, shortest_video, video_height));
  ui.space(5);
  display_line(ui, player);
  ui.space(6);
  seek_bar(ui, player);
  ui.space(6);
  volume_row(ui, app, player);
  ui.space(4);
  transport_row(ui, app, player);
  ui.space(8);
  // Measured after the controls are drawn, so the playlist gets what really remains above the
  // foot; never below 0.
  gui::scroll_area(ui, "video-middle", {.max_height = std::max(ui.available_height() - footer, 0.0f)},
                   [&](gui::Ui& middle) {
                     middle.set_spacing({6, 0});
                     playlist_section(middle, app, player);
                   });
  ui.space(2);
  gui::label(ui, hint, gui::Font(11), palette().dim);
}

}  // namespace

void video_window(gui::Context& ctx, App& app) {
  VideoPlayer& player = app.media.video;
  // However the window came to be closed, playback ends here and the area is dropped, so no page
  // stays behind.
  if (!player.open) {
    if (player.playing) stop(player);
    player.area.reset();
    return;
  }
  // In full screen the window is not drawn at all; place_web_views then gives the page the whole
  // screen.
  if (player.host == VideoHost::full_screen) return;
  const gui::Rect screen = ctx.screen();
  bool open = true;
  gui::window(
      ctx, "vplayer-window",
      player_window(ctx, colour::video_window, {screen.right() - 490, screen.top() + 40}, content_width),
      [&](gui::Ui& ui) { window_body(ui, app, open); });
  // Acted on after the window is drawn: video_area may have set the area in this same frame, so
  // resetting it earlier would be undone.
  if (!open) {
    player.open = false;
    stop(player);
    player.area.reset();
  }
}

void take_video_keys(gui::Context& ctx, App& app) {
  VideoPlayer& player = app.media.video;
  // The host is tested first, so outside full screen Escape is not consumed and stays for others.
  if (player.host == VideoHost::full_screen && ctx.input().consume(gui::Key::escape)) {
    player.full = false;
    ctx.request_repaint();
  }
}

// Covers the two places inside the main window. For the second screen neither branch applies, and
// second_screen_video places the page under that window instead.
void place_web_views(gui::Context& ctx, App& app) {
  VideoPlayer& player = app.media.video;
  const std::uintptr_t parent = app.host.native_window;
  if (player.host == VideoHost::window && player.area) {
    place_video(app, *player.area, parent);
  } else if (player.host == VideoHost::full_screen) {
    place_video(app, pixels(ctx.screen(), ctx.zoom()), parent);
  }
}

void second_screen_video(gui::Ui& ui, App& app) {
  VideoPlayer& player = app.media.video;
  const gui::Rect area = ui.max_rect();
  ui.painter().fill(area, gui::black);
  // The exchange clears the request, so it is answered once and not on every frame.
  if (std::exchange(player.screen2_fs_request, false)) {
    config::SecondScreen& screen = app.settings.stage.second_screen;
    // Entering full screen with a chosen monitor names that monitor. Otherwise the state is simply
    // flipped: on without a monitor, or off when it is already full.
    if (!screen.fullscreen && screen.monitor) {
      ui.ctx().send(gui::command::Fullscreen{.on = true, .monitor = static_cast<int>(*screen.monitor)});
    } else {
      ui.ctx().send(gui::command::Fullscreen{.on = !screen.fullscreen});
    }
  }
  if (player.second_window == 0) return;  // not open yet: the next frame tries again
  // Uses this window's own zoom, which may differ from the main window's.
  place_video(app, pixels(area, ui.ctx().zoom()), player.second_window);
}

}  // namespace zov::player::ui
