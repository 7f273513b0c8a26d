/*
 * Draws the DJ sound pads and plays, stops or replaces their sounds. One slot number ties
 * everything together: the text in the table, the clip, the engine's sound id and the remembered
 * end time. A click sends a command to the synth and stores when the clip should end, and that
 * stored time, not word from the engine, decides whether the pad looks lit and whether the next
 * click stops or plays.
 */
#include "full/rhythm/dj_pads.h"

#include <array>

#include "app/app.h"
#include "app/dialogs.h"
#include "djfx/djfx.h"
#include "djfx/fx_pads.h"
#include "full/rhythm/practice_ids.h"
#include "media/media_steps.h"
#include "synth/output.h"
#include "synth/send.h"
#include "synth/synth_control.h"
#include "ui/kit.h"
#include "zov_base/numeric.h"

namespace zov::player::ui {
namespace {

struct DjEffect {
  std::string_view name;
  std::string_view hint;
};

// Indexed by slot, so the order must follow the slots of djfx. The texts are translated when
// drawn.
constexpr std::array<DjEffect, djfx::slot_count> dj_effects{{
    {"แตรลม", "เสียงแตรลมสไตล์ดีเจ ปล่อยตอนเพลงมันส์ ๆ หรือเรียกความสนใจ"},
    {"ไซเรน", "เสียงไซเรนวิ่งขึ้นลง ใช้ปลุกฟลอร์หรือเปลี่ยนจังหวะ"},
    {"เลเซอร์", "เสียงเลเซอร์สั้น ๆ ใช้แซมระหว่างเพลง"},
    {"สแครช", "เสียงดีเจถูแผ่นเสียง ใช้ตอนเปลี่ยนเพลง"},
    {"หยุดเทป", "เสียงเครื่องเล่นค่อย ๆ หมดแรงจนเสียงต่ำลงแล้วดับ ใช้ตอนจบเพลงหรือเปลี่ยนเพลง"},
    {"บูม", "เสียงตูมหนัก ๆ ใช้ตอนขึ้นเพลงใหม่หรือเข้าท่อนฮุก"},
    {"ไรเซอร์", "เสียงไต่ขึ้นเรื่อย ๆ แล้วตัดกึก ใช้ก่อนเข้าท่อนฮุกหรือก่อนเปลี่ยนเพลง"},
}};

// The engine's own ids of the pads' sounds, apart from the other one-shot sounds.
constexpr std::int32_t first_sound_id = 800;

// Slot 3 gets id 803. Playing and stopping both go through here, so a stop reaches the sound its
// own pad started.
std::int32_t sound_id(std::size_t slot) {
  return first_sound_id + static_cast<std::int32_t>(slot);
}

// Plain buttons, each of which closes the menu.
void pad_menu(gui::Ui& menu, App& app, std::size_t slot, bool has_own) {
  if (gui::button(menu, tr("ใส่เสียงของฉัน (WAV / MP3 / OGG / FLAC)…"),
                  {.tooltip = tr("เลือกไฟล์เสียงมาแทนเสียงของปุ่มนี้ (ยาวได้ไม่เกิน 60 วินาที)")})
          .clicked()) {
    // With a dialog already open no second one is started, but the menu closes either way.
    if (!app.dialogs.is_open()) {
      open_dialog(app, {.kind = DialogKind::pad_sound, .slot = slot, .start = default_music_folder(app)});
    }
    menu.close_menu();
  }
  if (has_own &&
      gui::button(menu, tr("กลับไปใช้เสียงของโปรแกรม"), {.tooltip = tr("เอาเสียงของคุณออก แล้วใช้เสียงเดิมของปุ่มนี้")})
          .clicked()) {
    // Stops the sound before it is taken off the pad, so the removed file doesn't play on.
    send(app.synth, cmd::StopSample{.id = sound_id(slot)});
    set_fx_pad_sound(app, slot, std::nullopt);
    menu.close_menu();
  }
}

}  // namespace

// Cuts a file name to seven characters and an ellipsis: "airhorn.wav" becomes "airhorn…", while a
// name of exactly seven stays whole. It counts UTF-8 code points, so Thai vowel and tone marks
// above or below a letter count too.
std::string dj_pad_caption(std::string_view file_name) {
  constexpr std::size_t longest = 7;
  std::size_t bytes = 0;
  for (std::size_t chars = 0; bytes < file_name.size(); ++chars) {
    if (chars == longest) return std::string(file_name.substr(0, bytes)) + "…";
    // Steps over one character: the first byte, then any continuation bytes, which have the form
    // 10xxxxxx. Taking at least one byte each time ends the loop even on malformed text.
    do ++bytes;
    while (bytes < file_name.size() && (static_cast<unsigned char>(file_name[bytes]) & 0xC0) == 0x80);
  }
  return std::string(file_name);
}

// The slot must be below djfx::slot_count, as it indexes the table unchecked.
void dj_pad(gui::Ui& ui, App& app, std::size_t slot) {
  gui::Context& ctx = ui.ctx();
  const DjEffect& effect = dj_effects[slot];
  const auto end_id = kept::dj_fx_end.with(slot);
  const double now = ctx.time();
  const bool playing = now < end_id.get(ctx);
  const std::optional<std::string> own = djfx::slot_label(slot);

  const std::string caption = own ? dj_pad_caption(*own) : std::string(tr(effect.name));
  const std::string hint =
      fmt::format("{}\n{}", own ? trf("เสียงของคุณ: {}", *own) : std::string(tr(effect.hint)),
                  tr("คลิก = เล่น · คลิกอีกครั้ง = หยุด · คลิกขวา = ใส่เสียงของคุณเอง"));
  // Two pads may carry files of one name.
  std::optional<gui::Response> shown;
  ui.scope(slot, [&](gui::Ui& scope) {
    shown = chip(scope, caption, playing, {.min_size = {64, 28}, .tooltip = hint});
  });
  const gui::Response& pad = *shown;
  if (pad.clicked()) {
    if (playing) {
      send(app.synth, cmd::StopSample{.id = sound_id(slot)});
      end_id.set(ctx, 0.0);
    } else {
      const auto rate = saturate<std::uint32_t>(app.synth.outputs.rate);
      synth::SharedClip sound = djfx::synth_effect(slot, rate);
      // Must be worked out before the clip is moved into the command. A missing clip lasts 0
      // seconds, so the pad doesn't light up, and the max avoids dividing by a rate of 0. At
      // 48000, a clip of size 96000 lasts 2 seconds.
      const double seconds = static_cast<double>(sound ? sound->size() : 0) / std::max(rate, 1u);
      send(app.synth, cmd::PlaySample{.clip = std::move(sound), .gain = 0.8f, .id = sound_id(slot)});
      end_id.set(ctx, now + seconds);
    }
  }
  pad.context_menu([&](gui::Ui& menu) { pad_menu(menu, app, slot, own.has_value()); });
  // Without this the pad could stay lit after its sound ends, until something else caused a
  // redraw.
  if (playing) ctx.request_repaint(0.05);
}

void dj_pad_row(gui::Ui& ui, App& app) {
  ui.row({.spacing = 4}, [&](gui::Ui& row) {
    for (std::size_t slot = 0; slot < djfx::slot_count; ++slot) dj_pad(row, app, slot);
  });
}

// For a layout that fills from the right: adding the last slot first leaves slot 0 leftmost. The
// test comes before the decrement, so the unsigned counter still reaches 0 and the loop stops
// there.
void dj_pads_from_right(gui::Ui& ui, App& app) {
  for (std::size_t slot = djfx::slot_count; slot-- > 0;) dj_pad(ui, app, slot);
}

}  // namespace zov::player::ui
