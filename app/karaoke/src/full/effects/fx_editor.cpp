/*
 * Shows one slot of the master's effect chain at a time in a draggable window over a dimmed
 * backdrop. Whether it is open and which slot it shows live in the app's mixer window state, which
 * opening, closing and the arrow buttons change. Each frame copies the slot, lets the controls
 * edit the copy, and sends it to the engine once if it differs. Button requests travel back
 * through a small request struct and a flag, and are carried out after the controls have run.
 */
#include "full/effects/fx_editor.h"

#include <fmt/format.h>

#include "app/app.h"
#include "app/host.h"
#include "mix/mixer_window.h"
#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "ui/effects/fx_kind_combo.h"
#include "ui/kit.h"
#include "ui/root/window_ids.h"
#include "ui/widgets/popup.h"
#include "zov_synth/effects/param_specs.h"

namespace zov::player::ui::effects {
namespace {

constexpr gui::Id editor_id = "fx-editor";
constexpr float content_width = 420;
constexpr float frame_padding = 18;
constexpr float header_height = 50;  // of the strip that drags the window, frame included
constexpr gui::Vec2 home_offset{0, -40};
constexpr float least_on_screen = 80;     // of the window's width, when it is dragged aside
constexpr float least_above_bottom = 40;  // of its header, when it is dragged down
constexpr float kind_width = 220;
constexpr float slider_width = 260;

// Fixed, like every switch that is on.
constexpr gui::Color active_fill = gui::Color::rgba(0x11, 0x4D, 0x29, 0x5C);

gui::Frame editor_frame() {
  return {.padding = frame_padding,
          .fill = palette().panel,
          .stroke = {1, palette().line},
          .radius = 12,
          .shadow = {.offset = {0, 4}, .blur = 14, .color = gui::Color::black_alpha(120)}};
}

// Dims all beneath the editor. True when it was clicked.
bool backdrop(gui::Context& ctx) {
  return gui::area(ctx, "fx-editor-backdrop", {.order = gui::Order::foreground},
                   [&](gui::Ui& ui) {
                     ui.painter().fill(ui.take(ctx.screen().size()), gui::Color::black_alpha(110));
                   })
      .clicked();
}

// Wherever it was dragged, the header stays in reach: below the screen's top, 40 points above its bottom,
// and 80 points of the width on the screen.
void keep_reachable(gui::Context& ctx, gui::Rect shown) {
  // Works on the rectangle just shown. On a screen 1000 wide, a window whose right edge was
  // dragged to 50 moves 30 to the right, which leaves 80 points in view. On one 600 high, a top at
  // 580 moves up by 20, to 560.
  const gui::Rect screen = ctx.screen();
  gui::Vec2 shift;
  if (shown.top() < screen.top()) {
    shift.y = screen.top() - shown.top();
  } else if (shown.top() > screen.bottom() - least_above_bottom) {
    shift.y = screen.bottom() - least_above_bottom - shown.top();
  }
  // A window narrower than 80 points has to stay on the screen with its whole width.
  const float keep = std::min(shown.width(), least_on_screen);
  if (shown.right() < screen.left() + keep) {
    shift.x = screen.left() + keep - shown.right();
  } else if (shown.left() > screen.right() - keep) {
    shift.x = screen.right() - keep - shown.left();
  }
  // Without this return the repaint below would be asked for in every frame, even with the window
  // at rest.
  if (shift == gui::Vec2{}) return;
  // The correction joins the kept drag offset, which was already read for this frame, so it shows
  // in the next one.
  kept::popup_offset.with(editor_id).at(ctx) += shift;
  ctx.request_repaint();
}

gui::Response nav_button(gui::Ui& ui, std::string_view glyph, std::string_view tooltip, bool enabled) {
  return gui::button(ui, glyph,
                     {.min_size = close_button_size, .tooltip = tooltip, .enabled = enabled, .flat = true});
}

// The top of the window, frame and all, drags it; the header is drawn over it.
void header_strip(gui::Ui& ui, std::size_t slot, SlotRequest& request) {
  // The content starts inside the frame's padding, so the strip reaches back out by 18 points: 420
  // points of content give a strip 456 wide.
  const gui::Vec2 corner = ui.available_rect().min - gui::Vec2::splat(frame_padding);
  const gui::Rect strip = gui::Rect::sized(corner, {ui.available_width() + 2 * frame_padding, header_height});
  drag_popup_offset(ui.interact(strip, ui.id("fx-drag"), gui::Sense::drag), editor_id);
  // The row gets 50 - 18 = 32 points of height, since the strip also covers the padding above it.
  ui.row({.height = header_height - frame_padding},
         [&](gui::Ui& row) { fx_editor_header(row, slot, request); });
}

std::string param_suffix(std::string_view unit) {
  return unit.empty() ? std::string() : fmt::format(" {}", unit);
}

// Picks the decimals from the range: a minimum of 0.1 gives two, 0 to 1 gives one, and -12 to 12,
// which spans 24, gives none.
int param_decimals(const synth::ParamSpec& spec) {
  if (spec.min > 0 && spec.min < 1) return 2;  // a rate or a time that starts below one
  return spec.max - spec.min <= 20 ? 1 : 0;
}

}  // namespace

void open(App& app, std::size_t slot) {
  // Checked before the number is narrowed to eight bits, where a large slot could otherwise turn
  // into a valid one.
  if (slot >= synth::master_slot_count) return;
  app.mixer_window.fx_editor = true;
  app.mixer_window.fx_slot = static_cast<std::uint8_t>(slot);
  // The host's repaint callback may be unset, and is then skipped.
  if (app.host.repaint) app.host.repaint(0);
}

void close(App& app) {
  app.mixer_window.fx_editor = false;
}

bool take_escape(gui::Context& ctx, App& app) {
  // A focused widget or a popup that wants the dismissal goes first. These tests come before the
  // key is consumed, so in those cases Escape is still there for them.
  if (!app.mixer_window.fx_editor || ctx.focused() || popup_takes_dismissal(ctx)) return false;
  if (!ctx.input().consume(gui::Key::escape)) return false;
  close(app);
  return true;
}

void fx_editor_window(gui::Context& ctx, App& app) {
  const MixerWindow& window = app.mixer_window;
  if (!window.fx_editor || window.fx_slot >= synth::master_slot_count) return;
  // If Escape was already taken earlier in the frame, the editor is closed by now and the check
  // above has returned.
  if (take_escape(ctx, app)) return;
  // Runs before the editor's own area, which has the same foreground order. The click is only
  // noted here and judged once the content has run.
  const bool backdrop_clicked = backdrop(ctx);

  const gui::Vec2 dragged = kept::popup_offset.with(editor_id).get(ctx);
  bool closed = false;
  // The area's own keep_on_screen is off because keep_reachable applies a looser rule, which lets
  // most of the window leave the screen.
  const gui::Response shown = gui::area(ctx, editor_id,
                                        {.order = gui::Order::foreground,
                                         .anchor = gui::Anchor::center,
                                         .offset = home_offset + dragged,
                                         .frame = editor_frame(),
                                         .keep_on_screen = false},
                                        [&](gui::Ui& ui) { editor_column(app, ui, window.fx_slot, closed); });
  keep_reachable(ctx, shown.rect);

  // A click on the backdrop that only ends a text entry or shuts a popup must not close the editor
  // too.
  const bool dismissed = backdrop_clicked && !ctx.focused() && !popup_takes_dismissal(ctx);
  if (closed || dismissed) close(app);
}

void slot_nav_buttons(gui::Ui& ui, std::size_t slot, SlotRequest& request) {
  request.close = close_button(ui, tr("ปิด (Esc)")).clicked();
  // The enabled ranges are the bounds check: the last slot has no next one, and at slot 0 the
  // unsigned `slot - 1` would wrap around.
  if (nav_button(ui, icon::chevron_right, tr("ช่องถัดไป"), slot + 1 < synth::master_slot_count).clicked())
    request.slot = slot + 1;
  if (nav_button(ui, icon::chevron_left, tr("ช่องก่อนหน้า"), slot > 0).clicked()) request.slot = slot - 1;
}

void fx_editor_header(gui::Ui& ui, std::size_t slot, SlotRequest& request) {
  gui::label(ui, trf("{}  เอฟเฟกต์ช่อง {}", icon::sparkles, slot + 1), 16, palette().text);
  ui.row_from_right([&](gui::Ui& right) { slot_nav_buttons(right, slot, request); });
}

void fx_kind_row(gui::Ui& ui, std::size_t slot, synth::InsertSlot& edit) {
  ui.row([&](gui::Ui& row) {
    dim_label(row, tr("เอฟเฟกต์"));
    // An empty slot becomes an empty pick, so "no effect" is one more choice of the combo.
    gear::InsertPick pick = edit ? gear::InsertPick(edit->kind) : std::nullopt;
    const std::string_view shown = edit ? tr(gear::insert_label(edit->kind)) : tr(gear::empty_pick_label);
    // A pick builds a fresh slot from the kind's defaults; values set for the former kind are not
    // carried over. An empty pick clears the slot.
    if (fx_kind_combo(row, slot, shown, kind_width, pick))
      edit = pick ? synth::InsertSlot(synth::InsertParams::of(*pick)) : std::nullopt;
    // Also covers a slot that was emptied just above; the bypass switch below needs an effect to
    // work on.
    if (!edit) return;

    const bool active = !edit->bypass;
    gui::Button look{.tooltip = tr("เปิด / ปิดชั่วคราว (bypass)")};
    if (active) {
      look.fill = active_fill;
    } else {
      look.color = palette().dim;
      look.fill = palette().ink;
    }
    const std::string text = active ? trf("{}  ทำงาน", icon::power) : trf("{}  ปิดอยู่", icon::power);
    if (chip(row, text, active, look).clicked()) edit->bypass = !edit->bypass;
  });
}

void fx_param_sliders(gui::Ui& ui, synth::InsertParams& edit) {
  const auto specs = synth::insert_param_specs(edit.kind);
  ui.grid([&](gui::Ui& grid) {
    // Bounded by both lengths, so a kind with fewer parameters than the value array shows only its
    // own, and no slider reaches past the array.
    for (std::size_t index = 0; index < specs.size() && index < edit.values.size(); ++index) {
      const synth::ParamSpec& spec = specs[index];
      grid.row([&](gui::Ui& row) {
        gui::label(row, spec.name, {.color = palette().text});
        // A logarithmic scale cannot start at zero, so a time from 0 to 500 ms stays linear while
        // 20 to 20000 Hz does not.
        const bool logarithmic = (spec.unit == "Hz" || spec.unit == "ms") && spec.min > 0;
        const std::string suffix = param_suffix(spec.unit);
        slider_row(row, edit.values[index], spec.min, spec.max,
                   {.logarithmic = logarithmic,
                    .decimals = param_decimals(spec),
                    .suffix = suffix,
                    .width = slider_width})
            .tooltip(trf("ค่าเริ่มต้น {} {}", spec.default_value, spec.unit));
      });
    }
  });
}

void fx_slot_buttons(gui::Ui& ui, synth::InsertSlot& edit) {
  ui.row([&](gui::Ui& row) {
    // Only the values go back to their defaults; the kind and the bypass state stay.
    if (gui::button(row, trf("{}  ค่าเริ่มต้น", icon::undo)).clicked() && edit)
      edit->values = synth::InsertParams::of(edit->kind).values;
    if (gui::button(row, trf("{}  เอาออก", icon::trash)).clicked()) edit.reset();
  });
}

bool fx_chain_editor(App& app, gui::Ui& ui, std::size_t slot) {
  auto& inserts = app.synth.mixer.inserts;
  // A slot beyond the chain reports a close request, so the window shuts instead of indexing past
  // the end.
  if (slot >= inserts.size()) return true;
  // Every control changes this copy, which goes to the engine once, at the end: two changes in one frame
  // cannot undo each other.
  synth::InsertSlot edit = inserts[slot];
  SlotRequest request;

  header_strip(ui, slot, request);
  gui::label(ui, tr("ทำงานกับเสียงรวมทั้งหมด ตามลำดับช่อง 1 → 10"), 11, palette().dim);
  ui.space(10);
  // Comes before the test for an effect, so one picked in this frame shows its sliders at once.
  fx_kind_row(ui, slot, edit);
  ui.space(10);
  if (edit) {
    // The slot is part of the id, which keeps the widgets of different slots apart.
    ui.scope(gui::Id("fx-params").with(slot), [&](gui::Ui& group) {
      group.frame({.padding = {14, 10}, .fill = palette().ink, .radius = 8, .fill_width = true},
                  [&](gui::Ui& inside) { fx_param_sliders(inside, *edit); });
    });
    ui.space(10);
    fx_slot_buttons(ui, edit);
  } else {
    gui::label(ui, tr("เลือกเอฟเฟกต์จากรายการด้านบน"), {.color = palette().dim});
  }

  // The edit goes to the slot it was made on before the shown slot changes below. A frame without
  // a change sends nothing.
  if (edit != inserts[slot]) set_master_fx(app.synth, slot, edit);
  if (request.slot) app.mixer_window.fx_slot = static_cast<std::uint8_t>(*request.slot);
  return request.close;
}

void editor_column(App& app, gui::Ui& ui, std::size_t slot, bool& closed) {
  ui.column({.width = content_width}, [&](gui::Ui& column) {
    column.set_width(content_width);
    closed = fx_chain_editor(app, column, slot);
  });
}

}  // namespace zov::player::ui::effects
