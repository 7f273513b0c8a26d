// The sixteen channels of the song: which rack file plays each, and a pinned sound in place of the song's.
#include "app/app.h"
#include "full/sound/sound_parts.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth/transport.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "zov_synth/instrument/instrument.h"
#include "zov_synth/midi/smf.h"

namespace zov::player::ui {
namespace {

// A row's caption and lists at their own widths where they fit; on the narrowest window the caption gives way
// first, down to 130 points, and then both lists alike, down to 150.
RowWidths row_widths(float available) {
  // Room for the 34-point badge, 80 points for the pin label and four gaps of 12, 162 in all. The
  // three preferred widths add up to 665, so a row needs 827 points before they all fit.
  constexpr float badge_pin_label_and_gaps = 34 + 80 + 4 * 12;
  return fit_row(available - badge_pin_label_and_gaps, {210, 225, 230}, {130, 150, 150});
}

bool is_used(const App& app, std::size_t channel) {
  const auto& song = app.synth.transport.song;
  // One bit for each channel. A mask of 0 comes from having no song, or a song with no channel
  // marked, and then all sixteen count as used, so the page is not dimmed throughout.
  const std::uint16_t mask = song ? song->note_channels : 0;
  // The shift binds tighter than the `&`. A mask of 0x0201 marks channels 0 and 9, which the page
  // shows as 1 and 10.
  return mask == 0 || (mask >> channel & 1) != 0;
}

// The rack entry that serves the channel now, else the one that it is routed to.
std::size_t serving_slot(const App& app, std::size_t channel) {
  // The channel's slot counts layers, not rack entries, so it is checked against the layers and
  // then turned into an entry through `font`. The result may differ from the routing, which is
  // only what was asked for.
  if (const auto slot = channel_slot(app.synth, channel); slot && *slot < app.synth.rack.layers.size()) {
    return app.synth.rack.layers[*slot].font;
  }
  return app.synth.rack.routing[channel];
}

// The drums count as pinned while a lock holds a kit that their file has.
bool is_pinned(const App& app, std::size_t channel) {
  return channel_choice(app.synth, channel).has_value();
}

std::string channel_title(std::size_t channel) {
  return channel == drum_channel ? std::string(tr("แชนแนล 10 · กลอง")) : trf("แชนแนล {}", channel + 1);
}

void route(App& app, std::size_t channel, std::size_t slot) {
  auto& rack = app.synth.rack;
  // Slot 0 is accepted even with an empty rack, because the limit is never below 1. Choosing the
  // file already routed stops here, which keeps the pin and spares applying the rack again.
  if (slot >= std::max<std::size_t>(rack.entries.size(), 1) || slot == rack.routing[channel]) return;
  // The routing and the pin are both changed before `apply_rack`, so that it works from the final
  // state. The pin has to go because it is an index into the old file's presets and would name
  // some other sound in the new one.
  rack.routing[channel] = slot;
  rack.pins[channel].reset();  // the drums keep their lock, which names a kit and not a file's preset
  apply_rack(app.synth);
}

void badge(gui::Ui& ui, const App& app, std::size_t channel, bool used) {
  const gui::Rect rect = ui.allocate({34, 34}).rect;
  // Coloured by the file that serves the channel now, whereas the list in the same row shows the
  // routed one. The two can differ.
  const gui::Color color = slot_color(serving_slot(app, channel));
  ui.painter().fill(rect, color.faded(used ? 0.2f : 0.08f));
  const std::string text = channel == drum_channel ? std::string(icon::drum) : std::to_string(channel + 1);
  ui.painter().text(rect.center(), gui::Anchor::center, text, 14, used ? color : palette().dim);
}

void caption(gui::Ui& ui, const App& app, std::size_t channel, bool used, float width) {
  const Palette& colors = palette();
  ui.column({.width = width, .spacing = 2.0f}, [&](gui::Ui& column) {
    gui::label(column, channel_title(channel), 11, colors.dim);
    const auto name = channel_preset_name(app.synth, channel);
    // A used channel without a preset name shows a dash, and only an unused one says so in words.
    // A name wins over both, even on a channel without notes.
    const std::string text = name ? *name : used ? std::string("—") : std::string(tr("ไม่ได้ใช้ในเพลงนี้"));
    const gui::Color color = is_pinned(app, channel) ? colors.sung : used ? colors.text : colors.dim;
    gui::label(column, text, {.color = color, .overflow = gui::Overflow::elide, .width = width});
  });
}

void pin_column(gui::Ui& ui, App& app, SoundPanelState& state, std::size_t channel, float width) {
  // Laid out from the right, so the list is added first and its label second, which puts the label
  // to the left of the list.
  ui.row({.from_right = true}, [&](gui::Ui& row) {
    // The drums have no preset list here. Their button only turns to the drums page, where the kit
    // is locked by bank and program.
    if (channel == drum_channel) {
      const std::string text =
          app.synth.rack.drum_lock ? trf("{}  ล็อกอยู่", icon::lock) : std::string(tr("ชุดกลอง…"));
      if (gui::button(row, text).clicked()) state.page = SoundPage::drums;
      return;
    }
    const auto font = effective_font(app.synth, channel);
    const synth::Instrument* instrument = font ? loaded_font(app, *font) : nullptr;
    const auto presets = font_presets(instrument, PresetFilter::melodic);
    const auto pin = app.synth.rack.pins[channel];
    // `SIZE_MAX` stands for having no pin. No preset has that index, so the search runs to the end
    // and the list shows that the sound follows the song.
    const auto pinned = std::ranges::find(presets, pin.value_or(SIZE_MAX), &PresetLabel::index);
    const std::string shown = pin && pinned != presets.end() ? pinned->label : std::string(tr("ตามเพลง"));
    const auto picked = preset_combo(row, gui::Id("pin").with(channel), shown, presets, width, "ตามเพลง");
    gui::label(row, tr("ปักเสียง"), 11, palette().dim);
    // The answer has two levels: the outer one is empty when nothing was chosen this frame, the
    // inner one when the row for following the song was chosen. Merging them would clear the pin
    // in each frame without a choice.
    if (!picked) return;
    // Choosing the sound that is already pinned does nothing, and neither does choosing to follow
    // the song when there is no pin.
    if (*picked && pin != *picked) pick_preset(app.synth, channel, *picked);
    if (!*picked && pin) pick_preset(app.synth, channel, std::nullopt);
  });
}

void channel_menu(gui::Ui& menu, App& app, SoundPanelState& state, std::size_t channel) {
  auto& rack = app.synth.rack;
  menu_heading(menu, channel_title(channel));
  for (std::size_t slot = 0; slot < rack.entries.size(); ++slot) {
    const bool routed = rack.routing[channel] == slot;
    const std::string label = fmt::format("SoundFont {}  ·  {}", slot + 1, display_name(rack.entries[slot]));
    // The checked entry can still be pressed; `route` sees that the slot is unchanged and returns.
    if (menu_item(menu, routed ? icon::check : icon::file_music, label)) route(app, channel, slot);
  }
  gui::separator(menu);
  if (channel == drum_channel) {
    if (menu_item(menu, icon::drum, "ชุดกลอง…")) state.page = SoundPage::drums;
  } else if (menu_item(menu, icon::undo, "เลิกปักเสียง (ตามเพลง)",
                       {.enabled = rack.pins[channel].has_value()})) {
    rack.pins[channel].reset();
    // The rack is applied only when instruments are loaded, but the cleared pin is pushed in
    // either case. The pin must be reset before both calls.
    if (!rack.instruments.empty()) apply_rack(app.synth);
    push_pin(app.synth, channel);
  }
  // Read after the entries above have been handled, so it names the file that the channel is
  // routed to now.
  const std::size_t routed = rack.routing[channel];
  if (menu_item(menu, icon::sliders, trf("ใช้ SoundFont {} กับทุกแชนแนล", routed + 1),
                {.enabled = rack.entries.size() >= 2})) {
    route_all_channels(app.synth, routed);
  }
}

void channel_row(gui::Ui& ui, App& app, SoundPanelState& state, std::size_t channel) {
  const bool used = is_used(app, channel);
  const Palette& colors = palette();
  const gui::Color fill = used ? colors.raised : mix_color(colors.ink, colors.raised, 0.4f);
  const gui::Response row = ui.frame(
      {.padding = {12, 12, 8, 8}, .fill = fill, .fill_width = true}, gui::Sense::click, [&](gui::Ui& frame) {
        frame.row([&](gui::Ui& inside) {
          inside.set_spacing({12, 6});
          const RowWidths widths = row_widths(inside.available_width());
          badge(inside, app, channel, used);
          caption(inside, app, channel, used, widths.caption);
          const FontChoice chosen = font_combo(inside, app, gui::Id("ch-font").with(channel),
                                               app.synth.rack.routing[channel], {}, widths.first_list);
          // This comes before the pin column, which reads the rack afresh. After a change of file,
          // the column already finds the old pin gone in the same frame.
          if (chosen.changed && chosen.slot) route(app, channel, *chosen.slot);
          pin_column(inside, app, state, channel, widths.second_list);
        });
      });
  // The menu hangs on the whole frame of the row, so a right click on the badge or the caption
  // opens it too.
  row.context_menu([&](gui::Ui& menu) { channel_menu(menu, app, state, channel); });
}

}  // namespace

void channels_page(gui::Ui& ui, App& app, SoundPanelState& state) {
  page_header(ui, "แชนแนล", "เลือก SoundFont ให้แต่ละแชนแนล และปักเสียงแทนที่เพลงเลือก (ปักไว้เฉพาะเพลงนี้)");
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    // The sixteen rows are built by the same code, so the channel number gives each its own scope
    // for the widgets inside.
    ui.scope(channel, [&](gui::Ui& scoped) { channel_row(scoped, app, state, channel); });
  }
}

}  // namespace zov::player::ui
