/*
 * Draws the controls that the strip and bus detail windows have in common. The level and pan rows
 * write straight into the caller's floats, and the EQ row flips the flag in the caller's record,
 * so the caller compares and sends the result. Opening the EQ window is only reported back as a
 * click, since the row does not know whose window to open.
 */
#include "full/stripdetail/detail_rows.h"

#include <algorithm>
#include <cmath>

#include "full/stripdetail/insert_section.h"
#include "full/stripeq/eq_editor.h"
#include "sound/slider_text.h"
#include "ui/kit.h"

namespace zov::player::ui::stripdetail {
namespace {

constexpr float slider_width = 240;
constexpr float bottom_db = -60;
constexpr float top_db = 12;
// The pan slider works in double while the stored pan is float; a change smaller than this is
// taken as no movement and leaves the stored offset alone.
constexpr double least_pan_move = 0.000001;

gui::Response reset_button(gui::Ui& ui, std::string_view hover, bool enabled) {
  return gui::button(ui, icon::undo, {.tooltip = tr(hover), .enabled = enabled, .small = true});
}

}  // namespace

void strip_sound_rows(gui::Ui& ui, float& gain_db, float& pan, float song_pan) {
  ui.row([&](gui::Ui& row) {
    style::text_label(row, "ความดัง");
    double level = gain_db;
    if (slider_row(row, level, bottom_db, top_db,
                   {.format = [](double db) { return slider_format_db_or_off(static_cast<float>(db)); },
                    .parse = [](std::string_view text) -> std::optional<double> {
                      return slider_parse(SliderUnit::plain, text);
                    },
                    .width = slider_width})
            .changed() &&
        std::isfinite(level)) {
      // Typed text can lie outside the slider, so the level is held to its ends: 20 dB is stored
      // as 12. A value that is not finite never gets here and the old level stays.
      gain_db = static_cast<float>(std::clamp(level, double(bottom_db), double(top_db)));
    }
    if (reset_button(row, "กลับเป็น 0 dB", gain_db != 0).clicked()) gain_db = 0;
  });
  ui.row([&](gui::Ui& row) {
    style::text_label(row, "แพน (ซ้าย–ขวา)");
    // The slider shows where the sound ends up, song pan plus offset, while only the offset is
    // stored. With a song pan of 0.25, dragging to -0.5 stores -0.75. An offset that is not finite
    // counts as none here.
    const float shown = std::clamp(std::isfinite(pan) ? song_pan + pan : song_pan, -1.0f, 1.0f);
    double moved = shown;
    if (slider_row(row, moved, -1, 1,
                   {.format = [](double value) { return slider_format_pan64(static_cast<float>(value)); },
                    .parse = [](std::string_view text) -> std::optional<double> {
                      return slider_parse(SliderUnit::pan64, text);
                    },
                    .width = slider_width})
            .changed() &&
        std::isfinite(moved) && std::abs(moved - shown) > least_pan_move) {
      pan = std::clamp(static_cast<float>(std::clamp(moved, -1.0, 1.0)) - song_pan, -1.0f, 1.0f);
    }
    if (reset_button(row, "กลับไปตามเพลง", pan != 0).clicked()) pan = 0;
  });
}

bool eq_switch_row(gui::Ui& ui, synth::StripParams& eq, std::string_view chip_hover,
                   std::string_view button_hover) {
  bool open = false;
  ui.row([&](gui::Ui& row) {
    if (toggle_chip(row, !eq.eq_off, "EQ เปิด", "EQ ปิด", chip_hover)) eq.eq_off = !eq.eq_off;
    const std::string_view text =
        stripeq::eq_is_flat(eq) ? tr("ปรับอีควอไลเซอร์…") : tr("ปรับอีควอไลเซอร์… (มีการปรับ)");
    open = gui::button(row, fmt::format("{}  {}", icon::sliders, text),
                       {.color = palette().text,
                        .fill = palette().ink,
                        .stroke = gui::Stroke{1.5f, palette().accent},
                        .min_size = {240, 26},
                        .tooltip = tr(button_hover)})
               .clicked();
  });
  return open;
}

float scroll_height(const gui::Context& ctx, float margin) {
  // The floor keeps a small screen usable: 300 points less a margin of 144 would leave 156, so 200
  // is returned.
  return std::max(ctx.screen().height() - margin, 200.0f);
}

gui::Response detail_button(gui::Ui& ui, std::string_view glyph, std::string_view text,
                            std::string_view hover, bool enabled) {
  return gui::button(ui, fmt::format("{}  {}", glyph, tr(text)),
                     {.color = palette().text,
                      .fill = palette().raised,
                      .stroke = gui::Stroke{1.5f, palette().accent},
                      .tooltip = tr(hover),
                      .enabled = enabled});
}

}  // namespace zov::player::ui::stripdetail
