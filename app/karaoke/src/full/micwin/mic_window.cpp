/*
 * Draws the floating microphone window while its flag is set, and moves it when the bar at its top
 * is dragged. mic_window handles Escape and the placing, then body draws the bar, the title, the
 * device panel and both strips, and gives back the drag, from which the corner for the next frame
 * is kept. The rows ask mic_stream for the stream themselves, because a click in a row above may
 * have just opened or closed it. Changes in the strips are gathered and stored once per frame,
 * while the latency row stores its own. Closing the window leaves the input running.
 */
#include "full/micwin/mic_window.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "config/settings.h"
#include "full/micwin/mic_controls.h"
#include "full/micwin/mic_ids.h"
#include "full/micwin/mic_strip.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/output.h"
#include "ui/kit.h"
#include "ui/widgets/device_list.h"
#include "ui/widgets/popup.h"
#include "zov_base/numeric.h"
#include "zov_synth/device/audio_stream.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/mic/mic_shared.h"

namespace zov::player::ui {
namespace {

using synth::MicParam;
using synth::voice_strip;

constexpr double meter_frame = 0.033;  // seconds between frames while the input is open
constexpr float drag_bar_height = 26;

struct LatencyMode {
  std::string_view text;
  std::string_view tooltip;
};

// The place in this table is the stored value of the latency parameter, so reordering would change
// the meaning of saved settings. reset_strip bounds the value to 0 to 2 to match.
constexpr std::array<LatencyMode, 3> latency_modes = {{
    {"ต่ำสุด",
     "หน่วงน้อยที่สุด · ใช้กับออดิโออินเตอร์เฟซ + ASIO · ถ้ามีเสียงแตกพร่า โปรแกรมจะเพิ่มระยะปลอดภัยให้เอง "
     "หรือเลือกโหมดถัดไป"},
    {"สมดุล", "หน่วงน้อย และเสียงไม่แตก · ใช้ได้กับการ์ดเสียงส่วนใหญ่"},
    {"ปลอดภัย", "หน่วงมากขึ้นเล็กน้อย แต่เสียงนิ่งที่สุด · ใช้กับการ์ดเสียงในเครื่องหรือเครื่องช้า"},
}};

void title_row(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, trf("{}  ไมค์ และเครื่องดนตรีเสียบสาย", icon::guitar), 16, palette().text);
    row.row({.from_right = true}, [&](gui::Ui& right) {
      // Clears the flag and no more: the rest of this frame is still drawn, and the next call of
      // mic_window returns at once.
      if (close_button(right, tr("ปิดหน้าต่างนี้ (ไมค์ยังทำงานต่อ)")).clicked()) app.sound_windows.mic = false;
    });
  });
}

// Chooses the input device, looks for new ones and opens or closes the input.
void device_row(gui::Ui& ui, App& app) {
  config::MicSettings& stored = app.settings.mic;
  const auto& names = input_devices(app);
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("อุปกรณ์รับเสียง"), 14, palette().text);
    // With no device stored, the system's default is used and named as such.
    const std::string shown = stored.device ? *stored.device : std::string(tr("ค่าเริ่มต้นของระบบ"));
    bool picked = false;
    gui::combo_box(row, "mic-device", shown, {.width = 300},
                   [&](gui::Ui& list) { picked = input_device_list(list, names, stored.device, 480); });
    // A new device is opened right away just when the input is already open. While it is closed,
    // the choice waits for the next opening, so browsing the list doesn't turn a microphone on.
    if (picked && mic_stream(app.synth)) open_mic(app);
    if (gui::button(row, icon::refresh,
                    {.tooltip = tr("ค้นหาอุปกรณ์รับเสียงใหม่ (เสียบการ์ดเสียง / ออดิโออินเตอร์เฟซเพิ่มแล้วกดตรงนี้)")})
            .clicked()) {
      rescan_input_devices(app);
    }
    // Asked after the list, so that the switch shows how reopening went.
    const bool open = mic_stream(app.synth) != nullptr;
    if (micwin::switch_button(row, open, open ? "รับเสียงเข้า: เปิด" : "รับเสียงเข้า: ปิด",
                              "เปิด/ปิดการรับเสียงจากไมค์หรือออดิโออินเตอร์เฟซ · ต้องเปิดก่อน "
                              "จึงจะเปิดแถบไมค์/เครื่องดนตรีแต่ละแถบได้ · ปิดแล้วไมค์ไม่ดัง")) {
      // Both arms of the conditional must be void, hence the cast, which also drops the result of
      // open_mic. The status line drawn next shows the error, if one is set.
      open ? close_mic(app) : (void)open_mic(app);
    }
  });
}

// An error comes first, even if a stream exists; then the closed input, then the open stream's
// details.
void status_line(gui::Ui& ui, const App& app) {
  const Palette& colors = palette();
  const auto* stream = mic_stream(app.synth);
  std::string text;
  gui::Color status = colors.dim;
  if (const auto& failure = app.synth.outputs.mic_error) {
    text = trf("เปิดไม่ได้ — {}", *failure);
    status = colors.danger;
  } else if (!stream) {
    text = tr("ยังไม่ได้เปิดรับเสียง");
  } else {
    text = fmt::format("{} · {} Hz · {} ch · buffer {}", stream->device, stream->rate, stream->channels,
                       stream->buffer);
    status = micwin::green;
  }
  ui.row([&](gui::Ui& row) {
    const gui::Rect cell = row.allocate({8, 8}).rect;
    row.painter().disc(cell.center(), 4, status);
    // The dot takes all three colours, but the text turns red for an error and is otherwise dim.
    gui::label(row, text, 12, status == colors.danger ? colors.danger : colors.dim);
    (void)gui::label(row, icon::info, 14, colors.dim)
        .tooltip(tr("ร้องผ่านลำโพงแล้วเสียงหอน: ใช้หูฟัง หรือลดความดังไมค์ลง · อยากให้เสียงไมค์ไม่หน่วง: ใช้ ASIO "
                    "กับออดิโออินเตอร์เฟซ (ตั้งค่า › เสียงออก) · เครื่องดนตรี (กีตาร์/คีย์บอร์ด) "
                    "เสียบช่องอื่นของออดิโออินเตอร์เฟซ แล้วเลือกช่องที่แถบเครื่องดนตรี"));
  });
}

// Raw levels per channel of the device, apart from the strips, to find which socket a signal comes
// in on. Nothing is drawn while the input is closed.
void input_meters(gui::Ui& ui, const App& app) {
  const auto* stream = mic_stream(app.synth);
  if (!stream) return;
  const synth::MicShared& mic = *app.synth.live.mic;
  // Held to the number of meters that exist, as the channel indexes input_meters below.
  const std::size_t count = std::clamp<std::size_t>(stream->channels, 1, synth::MicShared::metered_inputs);
  const std::string_view input = tr("อินพุต");
  const std::string_view tooltip =
      tr("ระดับสัญญานที่เข้าช่องนี้ · ถ้าไม่ขยับเลย แปลว่าไม่มีสัญญานเข้าช่องนี้ (ตรวจสาย ปุ่ม Gain/Phantom "
         "ของอินเตอร์เฟซ หรือสวิตช์ INST/LINE)");
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    (void)gui::label(row, tr("สัญญานเข้า"), 12, palette().dim)
        .tooltip(tr("ระดับเสียงที่เข้ามาแต่ละช่องของการ์ดเสียง (แม้แถบจะปิดอยู่) · "
                    "ใช้ดูว่าไมค์หรือเครื่องดนตรีที่เสียบเข้ามาที่ช่องไหน แล้วเลือกช่องนั้นที่แถบ"));
    for (std::size_t channel = 0; channel < count; ++channel) {
      const gui::Response bar = row.allocate({74, 16});
      micwin::paint_level(row.painter(), bar.rect, mic.input_meters[channel].load());
      // Painted after the level, so the name stays readable over a full bar.
      row.painter().text(bar.rect.left_center() + gui::Vec2{4, 0}, gui::Anchor::left_center,
                         fmt::format("{} {}", input, channel + 1), 10.5f, palette().text);
      (void)bar.tooltip(tooltip);
    }
  });
}

// One latency serves the whole input; it is kept with the singing strip's values.
void latency_row(gui::Ui& ui, App& app) {
  synth::MicShared& mic = *app.synth.live.mic;
  // Rounded before the conversion, so that 0.9 gives mode 1 rather than 0. A value above 2 lights
  // no chip.
  const auto mode = saturate<std::size_t>(std::round(mic.param(voice_strip, MicParam::latency)));
  const bool open = mic_stream(app.synth) != nullptr;
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("ความหน่วงไมค์"), 14, palette().text);
    for (std::size_t each = 0; each < latency_modes.size(); ++each) {
      if (!micwin::chip(row, each == mode, tr(latency_modes[each].text), tr(latency_modes[each].tooltip), 70,
                        24)) {
        continue;
      }
      // The value is written before the input is reopened, so the new stream can start with it. A
      // closed input stays closed. The row has no result to report a change with, so it stores the
      // strips itself.
      mic.set_param(voice_strip, MicParam::latency, static_cast<float>(each));
      if (open) open_mic(app);
      store_mic_strips(app);
    }
    if (!open) return;
    // The 25 is shown beside the measured time and not added to it: a wait of 12 ms reads "12 ms
    // +25" while tuning is on.
    const bool tuned = mic.param(voice_strip, MicParam::tune_on) > 0.5f;
    (void)gui::label(row,
                     trf("รอในโปรแกรม ≈ {} ms{}", round_to<int>(mic.latency_ms.load()), tuned ? " +25" : ""),
                     12, palette().dim)
        .tooltip(tr("เวลาที่เสียงไมค์รอในโปรแกรมก่อนออกลำโพง (ยังไม่รวมบัฟเฟอร์ของการ์ดเสียงเข้าและออก) · "
                    "+25 = ออโต้จูนเปิดอยู่"));
  });
}

// Gives how far the bar above the title was dragged in this frame.
gui::Vec2 body(gui::Ui& ui, App& app) {
  // Allocated before the title, so it lies along the top edge; the drag is read at the end, once
  // everything is drawn.
  const gui::Response bar = ui.allocate({ui.available_width(), drag_bar_height}, gui::Sense::drag)
                                .tooltip(tr("ลากที่แถบนี้เพื่อย้ายหน้าต่าง · ลากขอบหรือมุมเพื่อย่อ/ขยาย"));
  title_row(ui, app);
  ui.space(4);
  const Palette& colors = palette();
  ui.frame(
      {.padding = 10, .fill = colors.raised, .stroke = {1, colors.line}, .radius = 8, .fill_width = true},
      [&](gui::Ui& panel) {
        // The order matters: the status, the meters and the latency reflect an opening or closing
        // made by a click in the device row in the same frame.
        device_row(panel, app);
        status_line(panel, app);
        input_meters(panel, app);
        latency_row(panel, app);
      });
  ui.space(6);
  bool changed = false;
  gui::scroll_area(ui, "mic-strips", {.horizontal = true, .fill_height = true}, [&](gui::Ui& area) {
    area.row({.align = gui::Align::start, .spacing = 10.0f}, [&](gui::Ui& row) {
      // With |= both strips are drawn whatever the first one reports; stopping at the first change
      // would make the second blink out for a frame.
      changed |= micwin::strip_panel(row, app, synth::voice_strip);
      changed |= micwin::strip_panel(row, app, synth::instrument_strip);
    });
  });
  if (changed) store_mic_strips(app);
  return bar.dragged() ? bar.drag_delta() : gui::Vec2{};
}

// It may hang off the screen's sides and bottom, as far as leaves its bar in reach; at the top it stays below
// what lies over every window (show mode's banner), which would hide the bar.
gui::Vec2 dragged_corner(gui::Rect screen, float top, gui::Vec2 corner, gui::Vec2 by) {
  // On a screen of 1920 by 1080 the corner stays between -200 and 1800 across, and between top and
  // 1040 down. At the window's least width of 360, 160 of it remain in view at the left.
  // std::clamp needs top to be no lower than 40 above the screen's bottom.
  constexpr float past_left = 200;
  constexpr float kept_on_right = 120;
  constexpr float kept_above_bottom = 40;
  const gui::Vec2 moved = corner + by;
  return {std::clamp(moved.x, screen.left() - past_left, screen.right() - kept_on_right),
          std::clamp(moved.y, top, screen.bottom() - kept_above_bottom)};
}

}  // namespace

void mic_window(gui::Context& ctx, App& app) {
  if (!app.sound_windows.mic) return;
  // Escape closes it, unless it closes a list or a menu that is open, or was in the frame before.
  if (!popup_takes_dismissal(ctx) && ctx.input().pressed(gui::Key::escape)) {
    app.sound_windows.mic = false;
    return;
  }
  // About 30 frames a second, so the meters move while the user does nothing; with the input
  // closed there is no need for it.
  if (mic_stream(app.synth)) ctx.request_repaint(meter_frame);
  // First a little left of the screen's middle, near its top, as wide as two strips and their room.
  const gui::Rect screen = ctx.screen();
  const float top = std::max(screen.top(), ctx.window_room().top());
  // On a screen 1920 wide this is 960 - 392 = 568. On one 700 wide it would be -42, so the left
  // margin of 10 takes over.
  const gui::Vec2 first_corner{std::max(screen.center().x - 392, screen.left() + 10),
                               std::max(screen.top() + 50, top)};
  // Null until the first drag. Until then the first corner is worked out anew in each frame and
  // follows a change of the screen's size.
  const gui::Vec2* kept_corner = micwin::kept::corner.find(ctx);
  const gui::Vec2 corner = kept_corner ? *kept_corner : first_corner;
  // Two panels of 372 and the gap of 10 take 754 of the 808. The height is 62% of the screen
  // within 300 to 800: 1080 gives about 670, while 400 would give 248 and becomes 300.
  const gui::Vec2 size{std::min(screen.width() - 20, 808.0f),
                       std::clamp(0.62f * screen.height(), 300.0f, 800.0f)};
  gui::Vec2 dragged;
  // Held where its bar puts it: only the bar moves it.
  gui::window(ctx, "mic-window",
              {.open = nullptr,
               .frame = panel_frame(14, 14),
               .pos = corner,
               .default_size = size,
               .min_size = {360, 240},
               .max_size = {screen.width() - 20, screen.height() - 20},
               .fill_height = true},
              [&](gui::Ui& ui) { dragged = body(ui, app); });
  // Without this a corner would be kept in the very first frame, and the window would stop
  // following the screen.
  if (dragged == gui::Vec2{}) return;
  micwin::kept::corner.set(ctx, dragged_corner(screen, top, corner, dragged));
  // The window is already placed for this frame, so another one is needed to show it at its new
  // corner.
  ctx.request_repaint();
}

}  // namespace zov::player::ui
