/*
 * Draws the window that sends parts of the music to separate outputs of the sound card, and
 * applies what is chosen there. Each frame, content copies the split map, the mono mask and the
 * open pairs into a Frame, and the rows edit that copy. Card, channel count and sound system are
 * the exception: the rows write them straight into the settings, with a copy taken beforehand. At
 * the end apply asks once whether the sound may be touched, then either stores everything and
 * hands it to the engine or puts the settings back. The presets and the check for routes beyond
 * the open pairs are here too.
 */
#include "full/splitwin/split_window.h"

#include <algorithm>

#include "app/app.h"
#include "app/host.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "full/splitwin/route_table.h"
#include "full/splitwin/split_ids.h"
#include "sound/audio_io.h"
#include "sound/sound_windows.h"
#include "synth/output.h"
#include "ui/kit.h"
#include "zov_synth/device/devices.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player::ui {
namespace splitwin {
namespace {

std::string channels_text(std::size_t channels) {
  return trn("{} ช่อง", static_cast<std::int64_t>(channels));
}

using Cards = std::vector<std::pair<std::string, std::uint16_t>>;

constexpr double meter_frame = 0.05;
constexpr float table_bar = 12;  // the lane of the scroll bar beside the routing table
constexpr gui::Color chosen_fill = gui::Color::premultiplied(17, 77, 41, 92);
constexpr gui::Color chosen_stroke = gui::Color::rgb(46, 213, 115);

struct PresetText {
  std::string_view chip;
  std::string_view description;
};

// Read with the same index as split_presets, so both arrays need the same order and length. The
// channels named in the descriptions repeat the masks there and have to be kept in step by hand.
constexpr std::array<PresetText, 5> preset_texts = {{
    {"รวมทุกอย่างที่ 1/2", "ปิดการแยก เสียงทั้งหมดออกคู่ 1/2 เหมือนปกติ"},
    {"แยกกลอง", "ดนตรีทั้งหมดออก 1/2 กลองออก 3/4 (ต้องการการ์ดเสียงอย่างน้อย 4 ช่อง)"},
    {"แยกกลอง + เบส", "ดนตรีออก 1/2 · กลองออก 3/4 · เบสออก 5/6 (ต้องการอย่างน้อย 6 ช่อง)"},
    {"กลอง + เบส + เมโลดี้นำ", "ดนตรีออก 1/2 · กลอง 3/4 · เบส 5/6 · เมโลดี้นำร้อง 7/8 (ต้องการอย่างน้อย 8 ช่อง)"},
    {"แยกละเอียด 8 คู่",
     "ดนตรีอื่นๆ 1/2 · กลอง 3/4 · เบส 5/6 · กีตาร์ 7/8 · คีย์บอร์ด 9/10 · สาย+เป่า 11/12 · ซินธ์ 13/14 · "
     "เมโลดี้นำร้อง 15/16 (ต้องการ 16 ช่อง)"},
}};

// Both are what the map routes; `on` as well.
bool same_routes(const synth::SplitMap& a, const synth::SplitMap& b) {
  // Decides which preset chip is lit and whether the table was edited by hand. A new kind of route
  // in the map has to be compared here too, or both would miss it.
  return a.on == b.on && a.family_mask == b.family_mask && a.kit_mask == b.kit_mask &&
         a.melody_mask == b.melody_mask;
}

// Per frame: what the controls change, and what follows from it once they are all drawn.
struct Frame {
  // A working copy: settings and engine get it only in apply, and a refused change is dropped with
  // the frame.
  synth::SplitMap map;
  // Stereo pairs open now, held to 1 to 8.
  std::size_t pairs = 1;
  // Filled in by card_rows, so that row has to run before channel_row and preset_row, which read
  // it.
  std::uint16_t card_max = 2;
  // One bit per pair, not per channel: 0x2 makes outputs 3 and 4 mono.
  std::uint32_t mono = 0;
  bool changed = false, restart = false, rescan = false, reset = false, manual = false;
};

// Translates the text and the tooltip itself, so callers pass the source strings. A click on a
// chip that is already selected still returns true; callers that must not act twice test for that
// themselves.
bool choice_chip(gui::Ui& ui, bool selected, std::string_view text, std::string_view tooltip = {},
                 bool enabled = true) {
  const Palette& colors = palette();
  const gui::Color text_color =
      selected ? (colors.light ? gui::Color::rgb(5, 107, 47) : gui::Color::rgb(210, 255, 228)) : colors.text;
  return gui::button(ui, tr(text),
                     {.color = text_color,
                      .fill = selected ? chosen_fill : colors.raised,
                      .stroke = gui::Stroke{1.5f, selected ? chosen_stroke : colors.line},
                      .tooltip = tooltip.empty() ? std::string_view{} : tr(tooltip),
                      .enabled = enabled})
      .clicked();
}

// Asks the sound system for the cards only when nothing is kept yet or `force` is set, not on each
// frame. With no audio host an empty list is kept, which also counts as an answer until the list
// is dropped or searched again.
const Cards& card_list(gui::Context& ctx, const App& app, bool force) {
  auto& kept_cards = kept::cards.at(ctx);
  if (force || !kept_cards) {
    Cards cards;
    if (app.host.audio) {
      for (auto& name : synth::audio::output_device_names(*app.host.audio)) {
        // Has to come before the name is moved into the list on the next line.
        const auto channels = synth::audio::max_output_channels(*app.host.audio, name);
        cards.emplace_back(std::move(name), channels);
      }
    }
    kept_cards = std::move(cards);
  }
  return *kept_cards;
}

// Keeps the answer together with the device it was asked for, so another chosen device makes it
// ask again. No chosen device is a key like any other. Without an audio host it assumes 2
// channels.
std::uint16_t card_maximum(gui::Context& ctx, const App& app) {
  auto& kept_card = kept::card_channels.at(ctx);
  const auto& device = app.settings.outputs.device;
  if (!kept_card || kept_card->first != device) {
    const std::uint16_t channels =
        app.host.audio ? synth::audio::max_output_channels(*app.host.audio, device) : 2;
    kept_card = std::pair(device, channels);
  }
  return kept_card->second;
}

void title_row(gui::Ui& ui, App& app, Frame& frame) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, tr("แยกเสียงมิดี้"), gui::bold(16), palette().text);
    row.row({.from_right = true}, [&](gui::Ui& right) {
      if (gui::button(right, icon::close, {.tooltip = tr("ปิด"), .flat = true}).clicked()) {
        // The rest of this frame is still drawn and applied; split_window stops at this flag from
        // the next frame on.
        app.sound_windows.split = false;
      }
      const bool on = frame.map.on;
      if (choice_chip(right, on, on ? "การแยกเสียง: เปิด" : "การแยกเสียง: ปิด",
                      "เปิดแล้วเสียงแต่ละกลุ่มจะออกตามคู่ช่องที่เลือกในตารางด้านล่าง ปิดแล้วเสียงทั้งหมดออกคู่ 1/2 "
                      "เหมือนเดิม (ค่าในตารางยังอยู่)")) {
        // Only the switch flips and the masks stay, so switching back on restores the same routes.
        frame.map.on = !on;
        frame.changed = true;
      }
    });
  });
}

void sound_system_row(gui::Ui& ui, App& app, Frame& frame) {
  config::Settings& settings = app.settings;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, tr("ระบบเสียง"), 14, palette().dim);
    // The system in use is named as it is: on Windows its own, elsewhere the server that plays.
    const std::string& host = app.synth.outputs.output_host;
    const std::string system = host.empty() || host == "WASAPI" ? std::string("Windows (WASAPI)") : host;
    // The chosen card and channel count go with the old system, so the other one starts from its
    // own defaults. The test on the setting keeps a click on the lit chip from restarting the
    // audio.
    if (choice_chip(row, !settings.outputs.asio, system, "ระบบเสียงปกติของ Windows ใช้ได้กับทุกการ์ดเสียง") &&
        settings.outputs.asio) {
      settings.outputs.asio = false;
      settings.outputs.device.reset();
      settings.outputs.channels.reset();
      frame.restart = true;
    }
    (void)choice_chip(row, settings.outputs.asio, "ASIO",
                      "โปรแกรมรุ่นนี้สร้างมาโดยไม่มี ASIO · ถ้าต้องการ ต้องสร้างโปรแกรมใหม่พร้อมตัวเลือก ASIO "
                      "ตามที่คู่มือบอก",
                      false);
  });
  if (settings.outputs.asio) {
    gui::label(ui,
               tr("ASIO: การ์ดที่เลือกจะถูกโปรแกรมนี้ใช้เจ้าเดียว โปรแกรมอื่นจะไม่มีเสียงจากการ์ดใบนั้น "
                  "ส่วนเมโทรนอมที่ส่งไปอุปกรณ์อื่นจะใช้ระบบเสียงของ Windows"),
               {.font = 12, .color = palette().dim, .overflow = gui::Overflow::wrap});
  }
}

void card_rows(gui::Ui& ui, App& app, Frame& frame) {
  config::Settings& settings = app.settings;
  gui::Context& ctx = ui.ctx();
  frame.card_max = card_maximum(ctx, app);
  // The chosen card comes first, then the one the engine reports as opened, then a dash.
  std::string in_use = settings.outputs.device.value_or("");
  if (in_use.empty()) in_use = app.synth.outputs.output_device;
  if (in_use.empty()) in_use = "-";
  gui::label(ui, trf("กำลังใช้การ์ดเสียง: {}", in_use), 14, palette().text);

  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, tr("เลือกการ์ดเสียง"), 14, palette().dim);
    for (const auto& [name, channels] : card_list(ctx, app, false)) {
      // With no card chosen this is false for each name, so no chip is lit even though a card is
      // playing.
      const bool chosen = settings.outputs.device == name;
      row.scope(name, [&](gui::Ui& scoped) {
        if (choice_chip(scoped, chosen, fmt::format("{} ({})", name, channels_text(channels)),
                        "คลิกเพื่อให้เสียงทั้งหมดของโปรแกรมออกการ์ดใบนี้ (เสียงจะสะดุดชั่วครู่)") &&
            !chosen) {
          settings.outputs.device = name;
          frame.restart = true;
        }
      });
    }
    if (choice_chip(row, false, "ค้นหาใหม่", "เสียบการ์ดเสียงใหม่แล้ว กดเพื่อให้โปรแกรมหารายชื่ออีกครั้ง")) {
      frame.rescan = true;
    }
  });
  // The list was already drawn above, so the new one appears in the next frame. The kept maximum
  // goes too, since a card plugged in anew may offer another number of channels.
  if (frame.rescan) {
    card_list(ctx, app, true);
    kept::card_channels.remove(ctx);
  }
}

void channel_row(gui::Ui& ui, App& app, Frame& frame) {
  auto& requested = app.settings.outputs.channels;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, tr("จำนวนช่องที่ขอจากการ์ดเสียง"), 14, palette().dim);
    if (choice_chip(row, !requested, "อัตโนมัติ", "ใช้ค่าปกติของการ์ดเสียง (มักเป็น 2 ช่อง ถ้าไม่ได้ตั้งค่าเพิ่มใน Windows)") &&
        requested) {
      requested.reset();
      frame.restart = true;
    }
    // Offers even counts from 4 up to what the card can do: 8 gives 4, 6 and 8, while a card with
    // 2 channels leaves just the automatic chip.
    for (std::uint16_t count = 4; count <= 16 && count <= frame.card_max; count += 2) {
      if (choice_chip(row, requested == count, std::to_string(count)) && requested != count) {
        requested = count;
        frame.restart = true;
      }
    }
  });
  // Shows what the stream really opened with, which can be fewer channels than were asked for.
  gui::label(ui,
             trf("เปิดอยู่ {} = {} · การ์ดเสียงนี้รองรับสูงสุด {}", channels_text(app.synth.outputs.stream_channels),
                 trn("{} คู่", static_cast<std::int64_t>(frame.pairs)), channels_text(frame.card_max)),
             12, palette().dim);
  if (frame.card_max < 3) {
    gui::label(ui,
               tr("การ์ดเสียงนี้แจ้งว่ามีแค่ 2 ช่อง ถ้าเป็นการ์ดหลายช่อง ให้ตั้งค่าใน Windows (เสียง > คุณสมบัติ > "
                  "ขั้นสูง / การกำหนดค่าลำโพง) แล้วเปิดหน้านี้ใหม่"),
               {.font = 14, .color = palette().danger, .overflow = gui::Overflow::wrap});
  }
}

void preset_row(gui::Ui& ui, App& app, Frame& frame) {
  auto& requested = app.settings.outputs.channels;
  ui.row({.wrap = true}, [&](gui::Ui& row) {
    gui::label(row, tr("ชุดสำเร็จรูป"), 14, palette().dim);
    bool any_preset = false;
    // A preset is recognised by comparing routes, not remembered, so one set earlier lights up
    // again after a restart of the program. The manual flag overrides this and keeps the chip dark
    // even when the routes match.
    for (std::size_t preset = 0; preset < split_presets.size(); ++preset) {
      const bool matches = same_routes(frame.map, preset_map(preset));
      any_preset |= matches;
      const std::string tooltip =
          fmt::format("{}  ·  {}", tr(preset_texts[preset].chip), tr(preset_texts[preset].description));
      row.scope(preset,
                [&](gui::Ui& scoped) {
                  if (!choice_chip(scoped, !frame.manual && matches, preset_texts[preset].chip)) return;
                  frame.map = preset_map(preset);
                  frame.changed = true;
                  frame.manual = false;
                  // Fewer pairs open than the preset needs is tried again, also when the card opened with
                  // fewer channels than were asked of it.
                  const SplitPreset& chosen = split_presets[preset];
                  // The third preset needs 6 channels. With one pair open on a card of 8, it asks
                  // for 6 and restarts; a request of 8 already made is kept. On a card of 4
                  // nothing restarts, but the routes are set all the same and content shows its
                  // warning.
                  if (frame.pairs < chosen.channels / 2u && frame.card_max >= chosen.channels) {
                    if (!requested || *requested < chosen.channels) requested = chosen.channels;
                    frame.restart = true;
                  }
                })
          .tooltip(tooltip);
    }
    // Leaves the masks as they are and only makes sure that the split is on. If it was on already,
    // no sound changes and just the chip does.
    if (choice_chip(row, frame.manual || !any_preset, "เลือกเอง",
                    "ตั้งเองทีละแถวในตารางด้านล่าง ค่าที่ตั้งไว้ตอนนี้ยังอยู่ และการแยกเสียงจะถูกเปิดให้") &&
        !frame.manual) {
      frame.manual = true;
      if (!frame.map.on) {
        frame.map.on = true;
        frame.changed = true;
      }
    }
    // Clears routes, mono and the requested channel count, but leaves the chosen card and sound
    // system. Audio restarts only if a channel count had been asked for.
    if (choice_chip(row, false, "รีเซ็ต",
                    "ล้างทุกอย่างในหน้านี้กลับเป็นค่าเริ่มต้น: ปิดการแยก เสียงทั้งหมดออกคู่ 1/2 เป็นสเตอริโอ "
                    "และใช้จำนวนช่องปกติของการ์ดเสียง")) {
      frame.map = synth::SplitMap{};
      frame.changed = true;
      frame.manual = false;
      frame.reset = true;
      frame.mono = 0;
      if (requested) {
        requested.reset();
        frame.restart = true;
      }
    }
  });
}

void mono_pair_cell(gui::Ui& ui, std::size_t pair, bool enabled, const synth::EngineLive& live,
                    std::uint32_t& mono) {
  const Palette& colors = palette();
  // As wide as a pair column of the routing table, over which it stands.
  ui.column({.width = 74, .height = 54, .spacing = 2.0f}, [&](gui::Ui& cell) {
    gui::label(cell, fmt::format("{}/{}", 2 * pair + 1, 2 * pair + 2), 12,
               enabled ? colors.text : colors.dim);
    const gui::Rect meter = cell.allocate({64, 10}).rect;
    if (enabled) {
      const auto level = live.bus_peaks[pair].load();
      const float sides[] = {level.left, level.right};
      for (std::size_t side = 0; side < 2; ++side) {
        // The root lifts quiet levels into view: a peak of 0.25 fills half of the bar. The colour
        // limits apply after the root, so yellow starts at a peak of about 0.49 and red at about
        // 0.85. Negative values are cut to 0 before the root is taken.
        const float amount = std::min(1.0f, std::sqrt(std::max(sides[side], 0.0f)));
        const gui::Color color = amount > 0.92f  ? gui::Color::rgb(229, 57, 53)
                                 : amount > 0.7f ? gui::Color::rgb(245, 197, 24)
                                                 : gui::Color::rgb(46, 213, 115);
        const float top = meter.top() + static_cast<float>(side) * 5;
        cell.painter().fill(gui::Rect::sized({meter.left(), top}, {64 * amount, 4.5f}), color);
      }
    }
    const bool on = (mono >> pair & 1) != 0;
    if (choice_chip(cell, on, "โมโน", "ส่งคู่นี้เป็นโมโน ซ้ายและขวาเป็นเสียงเดียวกัน เหมาะกับส่งเข้าช่องโมโนของมิกเซอร์",
                    enabled)) {
      mono ^= 1u << pair;
    }
  });
}

// The empty space in front is as wide as the table's labels and there is no spacing between cells;
// both are needed for the cells to line up with the columns below.
void mono_row(gui::Ui& ui, App& app, Frame& frame, float label_width) {
  const synth::EngineLive& live = app.synth.live;
  ui.row({.align = gui::Align::start, .spacing = 0.0f}, [&](gui::Ui& row) {
    row.space(label_width);
    for (std::size_t pair = 0; pair < 8; ++pair) {
      row.scope(pair,
                [&](gui::Ui& cell) { mono_pair_cell(cell, pair, pair < frame.pairs, live, frame.mono); });
    }
  });
}

// Every control above only marks what it changes, so that show mode can refuse it all in one place: each
// would break the sound for a moment, move it to another card or send a part of it elsewhere.
void apply(gui::Context& ctx, App& app, const Frame& frame, const config::OutputSettings& before) {
  config::Settings& settings = app.settings;
  const synth::EngineLive& live = app.synth.live;
  // Measured against the engine's mask, from which the frame also took its start value, so only a
  // click makes a difference.
  const bool mono_changed = frame.mono != live.mono_mask.load();
  const bool moves_sound = frame.changed || frame.restart || mono_changed || settings.outputs != before;
  const auto pass = moves_sound ? show_pass(app, LockedButton::sound_output) : std::nullopt;
  if (moves_sound && !pass) {
    // Takes back what the rows wrote in place: card, channel count and sound system. The routes,
    // the mono mask and the manual flag need no undoing, as they exist only in the frame so far.
    settings.outputs = before;
    return;
  }
  // Choosing to set the routes by hand, and nothing else, only changes which chip is lit.
  if (frame.manual != kept::manual.get(ctx)) kept::manual.set(ctx, frame.manual);
  // No pass at this point means that nothing touched the sound, as a refusal has already returned
  // above.
  if (!pass) return;
  if (mono_changed) {
    set_mono_pairs(app.synth, frame.mono, *pass);
    settings.outputs.mono = frame.mono;
  }
  if (frame.changed) {
    settings.outputs.split = frame.map;
    set_out_split(app.synth, frame.map, *pass);
  }
  // Comes after the two blocks above, so the settings already hold the new routes and mono mask
  // when they are handed over again after the restart. The kept card data is dropped, because it
  // may describe the system or card used before.
  if (frame.restart) {
    restart_audio(app, *pass);
    kept::cards.remove(ctx);
    kept::card_channels.remove(ctx);
    set_out_split(app.synth, settings.outputs.split, *pass);
    set_mono_pairs(app.synth, settings.outputs.mono, *pass);
  }
}

void content(gui::Ui& ui, App& app) {
  gui::Context& ctx = ui.ctx();
  const config::Settings& settings = app.settings;
  // Has to be copied before the first row is drawn, as the rows change settings.outputs directly
  // and apply needs the old state both to compare and to restore.
  const config::OutputSettings before = settings.outputs;
  const synth::EngineLive& live = app.synth.live;
  Frame frame{.map = settings.outputs.split,
              .pairs = std::clamp<std::size_t>(live.output_pairs.load(), 1, 8),
              .mono = live.mono_mask.load(),
              .manual = kept::manual.get(ctx)};

  title_row(ui, app, frame);
  ui.space(4);
  gui::label(ui, tr("ส่งเสียงแต่ละส่วน (กลอง เบส กีตาร์ ...) ออกคนละช่องของการ์ดเสียง เพื่อเอาไปมิกซ์ที่มิกเซอร์ภายนอก"),
             {.font = 14, .color = palette().dim, .overflow = gui::Overflow::wrap});
  ui.space(6);
  sound_system_row(ui, app, frame);
  ui.space(4);
  card_rows(ui, app, frame);
  ui.space(4);
  channel_row(ui, app, frame);
  ui.space(6);
  preset_row(ui, app, frame);
  ui.space(8);
  // The table's scroll bar stands beside it; the mono cells stand over the table's pair columns.
  const float label_width = label_room(ui.available_width() - table_bar);
  mono_row(ui, app, frame, label_width);
  gui::separator(ui);

  // Taken after the title and preset rows, so that only edits in the table count as manual. Taken
  // earlier, choosing a preset would light the manual chip as well.
  const synth::SplitMap routed = frame.map;
  const RowStatus status = row_status(app);
  gui::scroll_area(ui, "split-table", {.max_height = 300}, [&](gui::Ui& table) {
    route_table(table, status, frame.pairs, frame.map, frame.changed, label_width);
  });
  // The preset row is already drawn, so the manual chip lights up in the next frame. It stays lit
  // even if the ticks come to equal a preset, until a preset or the reset is clicked.
  if (!same_routes(routed, frame.map)) frame.manual = true;

  ui.space(4);
  gui::collapsing(ui, tr("สรุป: เสียงไหนออกช่องไหน"), {.name = "split-summary", .open_at_first = true},
                  [&](gui::Ui& body) { summary(body, frame.map, frame.pairs); });
  // Checked after the table, so the warning answers a click in the same frame. With the split off
  // the routes have no effect and there is nothing to warn of.
  if (frame.map.on && sends_past(frame.map, frame.pairs)) {
    ui.space(4);
    gui::label(ui, tr("มีบางกลุ่มถูกส่งไปคู่ที่การ์ดเสียงตอนนี้ไม่มี เสียงกลุ่มนั้นจึงออกรวมที่คู่ 1/2 แทน"),
               {.font = 14, .color = palette().danger, .overflow = gui::Overflow::wrap});
  }
  apply(ctx, app, frame, before);
}

}  // namespace

// Each row holds seven channel masks and then the number of channels the preset needs. 0x0003 is
// pair 1/2, 0x000C is 3/4 and 0x0300, bits 8 and 9, is 9/10. The first row has to stay the one
// without a split, since preset_map leaves the split off for index 0.
const std::array<SplitPreset, 5> split_presets = {{
    {0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 2},
    {0x0003, 0x0003, 0x0003, 0x0003, 0x0003, 0x000C, 0x0003, 4},
    {0x0003, 0x0003, 0x0030, 0x0003, 0x0003, 0x000C, 0x0003, 6},
    {0x0003, 0x0003, 0x0030, 0x0003, 0x0003, 0x000C, 0x00C0, 8},
    {0x0300, 0x00C0, 0x0030, 0x0C00, 0x3000, 0x000C, 0xC000, 16},
}};

// An index past the end gives the last preset. The limits follow the family order of the routing
// table: 0 to 2 take the keys mask, 3 to 5 guitars, 6 bass, 7 to 11 orchestra and the rest synths.
// Every kit entry gets the same mask, so the whole-kit row shows it as one.
synth::SplitMap preset_map(std::size_t preset) {
  const SplitPreset& masks = split_presets[std::min(preset, split_presets.size() - 1)];
  synth::SplitMap map;
  map.on = preset != 0;
  for (std::size_t family = 0; family < map.family_mask.size(); ++family) {
    map.family_mask[family] = family <= 2    ? masks.keys
                              : family <= 5  ? masks.guitars
                              : family == 6  ? masks.bass
                              : family <= 11 ? masks.orchestra
                                             : masks.synths;
  }
  map.kit_mask.fill(masks.kit);
  map.melody_mask = masks.melody;
  return map;
}

// Shifts out the bits of the open pairs; whatever is left has no output. Mask 0x00C0 is past 3
// open pairs, as 0x00C0 >> 6 is 3, but not past 4. Eight pairs cover all 16 bits, so nothing can
// be past them.
bool sends_past(const synth::SplitMap& map, std::size_t pairs) {
  const auto past = [&](std::uint16_t mask) { return pairs < 8 && (mask >> (2 * pairs)) != 0; };
  return std::ranges::any_of(map.family_mask, past) || std::ranges::any_of(map.kit_mask, past) ||
         past(map.melody_mask);
}

}  // namespace splitwin

// Draws nothing and asks for no repaint while the window is closed.
void split_window(gui::Context& ctx, App& app) {
  if (!app.sound_windows.split) return;
  // Keeps frames coming without any input, so that the meters and the sounding dots follow the
  // music.
  ctx.request_repaint(splitwin::meter_frame);
  const gui::Rect screen = ctx.screen();
  gui::window(ctx, "split-window",
              {.frame = panel_frame(14, 14),
               .default_pos = screen.min + gui::Vec2{60, 50},
               .default_size = {940, 760},
               .scroll = true},
              [&](gui::Ui& ui) { splitwin::content(ui, app); });
}

}  // namespace zov::player::ui
