// The drum channel: its rack file, a kit of another file for any single piece, and the lock on the main kit.
#include "app/app.h"
#include "full/sound/sound_parts.h"
#include "mix/strip_list.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "ui/kit.h"
#include "ui/menus/menu_item.h"
#include "zov_base/unicode.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player::ui {
namespace {

// Kick, snare and hi-hat first, the toms together, then the cymbals and the rest.
constexpr std::array<std::size_t, synth::drum_piece_count> piece_order = {0,  1,  2, 3,  7,  8, 4,
                                                                          12, 11, 9, 13, 10, 5, 6};

// A dash stands in when the drum channel has no preset name, so callers can put the result
// straight into their text.
std::string playing_name(const App& app) {
  return channel_preset_name(app.synth, drum_channel).value_or("—");
}

// Gives the instrument of the font in effect for the drum channel, or null when there is none.
// Callers must check before they use it.
const synth::Instrument* drum_font(const App& app) {
  const auto font = effective_font(app.synth, drum_channel);
  return font ? loaded_font(app, *font) : nullptr;
}

// The first kit at 128:000, else the first kit, else the file's first sound.
std::optional<PresetRef> default_kit(const synth::Instrument& font, std::size_t slot) {
  // Keeps the first drum kit met while the search goes on for program 0. With kits 128:008 and
  // then 128:000 the second is returned; with 128:008 and 128:016 it is the first.
  const synth::Preset* first_kit = nullptr;
  for (const synth::Preset& preset : font.presets) {
    if (preset.bank != synth::drum_bank) continue;
    if (preset.program == 0) return PresetRef{slot, preset.bank, 0};
    if (!first_kit) first_kit = &preset;
  }
  // A file without a drum kit still gives a sound, its first preset from whatever bank. Only a
  // file with no presets at all leaves the result empty.
  if (!first_kit && !font.presets.empty()) first_kit = &font.presets.front();
  if (!first_kit) return std::nullopt;
  return PresetRef{slot, first_kit->bank, first_kit->program};
}

void drum_font_row(gui::Ui& ui, App& app) {
  ui.row([&](gui::Ui& row) {
    gui::label(row, "SoundFont", 14, palette().dim);
    auto& rack = app.synth.rack;
    const FontChoice chosen = font_combo(row, app, "drum-font", rack.routing[drum_channel], {}, 250);
    if (!chosen.changed || !chosen.slot) return;
    const std::size_t slot = *chosen.slot;
    // The same bounds as for the other channels: slot 0 passes even with an empty rack, and the
    // slot already routed changes nothing. The lock on the kit is left as it is.
    if (slot >= std::max<std::size_t>(rack.entries.size(), 1) || slot == rack.routing[drum_channel]) return;
    rack.routing[drum_channel] = slot;
    apply_rack(app.synth);
  });
}

void piece_caption(gui::Ui& ui, const App& app, std::size_t piece) {
  const auto& choice = app.synth.rack.pieces[piece];
  const Palette& colors = palette();
  ui.column({.width = 170, .spacing = 1.0f}, [&](gui::Ui& column) {
    gui::label(column, drum_piece_name(piece), 14, colors.text);
    std::string line;
    gui::Color color = colors.dim;
    if (choice) {
      const synth::Instrument* font = loaded_font(app, choice->font);
      const auto presets = font_presets(font, PresetFilter::drums);
      // The choice is kept as bank and program, so it has to be looked up among the file's kits.
      // No match, or a file that is not loaded, gives null and the caption shows a dash.
      const PresetLabel* label = font ? find_label(*font, presets, choice->bank, choice->program) : nullptr;
      // The index in a label counts the file's presets, not the filtered list of kits, so it must
      // be used on `font->presets`.
      line = label ? std::string(font->presets[label->index].name) : std::string("—");
      color = colors.sung;
    } else {
      line = trf("ตามชุดหลัก · {}", playing_name(app));
    }
    gui::label(column, line, {.font = 11, .color = color, .overflow = gui::Overflow::elide, .width = 170});
  });
}

// Every change to a single piece goes through here, so that the rack is applied after each one. An
// empty choice puts the piece back on the main kit.
void set_piece(App& app, std::size_t piece, std::optional<PresetRef> choice) {
  app.synth.rack.pieces[piece] = choice;
  apply_rack(app.synth);
}

void piece_row(gui::Ui& ui, App& app, std::size_t piece) {
  // A copy and not a reference: the font list below may replace the stored choice through
  // `set_piece`, and the rest of this row goes on with the value it began with. The new choice
  // shows when the row is next built.
  const auto choice = app.synth.rack.pieces[piece];
  const Palette& colors = palette();
  const gui::Color badge_color = choice ? slot_color(choice->font) : colors.dim;
  const gui::Rect badge = ui.allocate({30, 30}).rect;
  ui.painter().fill(badge, badge_color.faded(0.18f));
  ui.painter().text(badge.center(), gui::Anchor::center, icon::drum, 14, badge_color);
  piece_caption(ui, app, piece);

  // Without a choice of its own the piece passes no slot, and the list shows the text for
  // following the main kit.
  const std::optional<std::size_t> slot = choice ? std::optional(choice->font) : std::nullopt;
  const FontChoice chosen = font_combo(ui, app, gui::Id("piece-font").with(piece), slot, "ตามชุดหลัก", 250);
  if (chosen.changed) {
    // Null in two cases: the entry for the main kit was picked, or the file has no loaded
    // instrument. Both leave the piece on the main kit, and `chosen.slot` is only read below when
    // the instrument exists.
    const synth::Instrument* font = chosen.slot ? loaded_font(app, *chosen.slot) : nullptr;
    set_piece(app, piece, font ? default_kit(*font, *chosen.slot) : std::nullopt);
  }
  // A piece on the main kit has no file to list kits from, so its row ends here. A piece that was
  // just given a file gets its kit list when the row is next built.
  if (!choice) return;
  // A file that is still loading, or failed, offers no kit yet: its list stays empty.
  const synth::Instrument* font = loaded_font(app, choice->font);
  ui.row({.from_right = true}, [&](gui::Ui& right) {
    const auto presets = font_presets(font, PresetFilter::drums);
    const PresetLabel* shown = font ? find_label(*font, presets, choice->bank, choice->program) : nullptr;
    const auto picked =
        preset_combo(right, gui::Id("piece-kit").with(piece), shown ? shown->label : "—", presets, 220);
    // Both levels of the answer must hold a value: a kit was chosen in this frame, and it is a
    // real preset. The font is tested because the next line reads its presets.
    if (font && picked && *picked) {
      const synth::Preset& preset = font->presets[**picked];
      // Stored by bank and program, not by index, which is the form that `default_kit` gives and
      // `find_label` looks for.
      set_piece(app, piece, PresetRef{choice->font, preset.bank, preset.program});
    }
  });
}

void piece_menu(gui::Ui& menu, App& app, std::size_t piece) {
  auto& pieces = app.synth.rack.pieces;
  menu_heading(menu, std::string(drum_piece_name(piece)));
  if (menu_item(menu, icon::undo, "กลับไปใช้ชุดหลัก", {.enabled = pieces[piece].has_value()})) {
    set_piece(app, piece, std::nullopt);
  }
  // Counted after the first item has been handled, so if that just cleared the only separate
  // piece, this item is already disabled.
  const bool any = std::ranges::any_of(pieces, [](const auto& choice) { return choice.has_value(); });
  if (menu_item(menu, icon::rotate_ccw, "ทุกชิ้นใช้ชุดหลัก", {.enabled = any})) {
    for (std::size_t each = 0; each < pieces.size(); ++each) set_piece(app, each, std::nullopt);
  }
}

// True when clicked.
bool kit_choice_row(gui::Ui& ui, std::string_view text, std::string_view code, bool selected,
                    bool locked_row) {
  // Draws the row by hand on an allocated area, so the whole width takes the click. The background
  // is chosen in order: selected first, then hovered, then plain.
  const Palette& colors = palette();
  const gui::Response row = ui.allocate({ui.available_width(), 40}, gui::Sense::click);
  const gui::Rect rect = row.rect;
  const gui::Painter& painter = ui.painter();
  const gui::Color fill = selected ? colors.sung.faded(0.16f) : row.hovered() ? colors.raised : colors.ink;
  painter.box(rect, 0, fill, selected ? gui::Stroke{1, colors.sung.faded(0.7f)} : gui::Stroke{});
  const float y = rect.center().y;
  if (selected) {
    // The row that means no lock gets a check mark, while a kit gets a padlock, because being
    // selected means something different for each.
    painter.text({rect.left() + 18, y}, gui::Anchor::center, locked_row ? icon::lock : icon::check, 14,
                 colors.sung);
  }
  painter.text({rect.left() + 40, y}, gui::Anchor::left_center, text, 14,
               selected ? colors.sung : colors.text);
  if (!code.empty()) painter.text({rect.right() - 14, y}, gui::Anchor::right_center, code, 11, colors.dim);
  return row.clicked();
}

void lock_list(gui::Ui& ui, App& app) {
  auto& rack = app.synth.rack;
  const synth::Instrument* font = drum_font(app);
  const auto kits = font_presets(font, PresetFilter::drums);
  // Null when there is no lock, when the drum file is not loaded, and when that file lacks the
  // locked kit. In all three cases the first row is the one shown as selected.
  const PresetLabel* locked = font && rack.drum_lock
                                  ? find_label(*font, kits, rack.drum_lock->first, rack.drum_lock->second)
                                  : nullptr;
  // A press is only noted while the rows are drawn, and the lock changes after the loop, so all
  // the rows are judged by the same lock. Clicked without a pick means that the lock is to be
  // removed.
  bool clicked = false;
  std::optional<std::size_t> picked;
  // A lock on a kit that this file lacks shows as no lock; a click here clears it too.
  if (kit_choice_row(ui, tr("ไม่ล็อก — ใช้ชุดที่เพลงเลือก"), {}, !locked, false) && rack.drum_lock) clicked = true;
  for (const PresetLabel& kit : kits) {
    ui.scope(kit.index, [&](gui::Ui& row) {
      const std::string_view label = kit.label;
      // The first seven bytes of the label are taken as its code and the rest, trimmed, as the
      // name: "128:000 Standard" splits into "128:000" and "Standard". A shorter label becomes all
      // code, and the name stays empty.
      const std::string_view code = label.substr(0, std::min<std::size_t>(7, label.size()));
      const std::string_view name = trim(label.substr(code.size()));
      const bool selected = locked && locked->index == kit.index;
      // A click on the kit that is already locked is ignored, so the pin is not pushed again.
      if (kit_choice_row(row, name, code, selected, true) && !selected) {
        clicked = true;
        picked = kit.index;
      }
    });
  }
  if (!clicked) return;
  // The old lock goes first in both cases, for the removal and for a new kit. If the picked index
  // did not fit the file, the drums would be left without a lock.
  rack.drum_lock.reset();
  if (picked && font && *picked < font->presets.size()) {
    const synth::Preset& preset = font->presets[*picked];
    // Bank and program still mean something when the drums move to another file, where an index
    // into this one would not. That is why changing the file can leave the lock standing.
    rack.drum_lock.emplace(preset.bank, preset.program);
  }
  // Comes last, so that the lock it sends on is the new one, and is reached only after a click
  // that changes something.
  push_pin(app.synth, drum_channel);
}

}  // namespace

void drums_page(gui::Ui& ui, App& app) {
  const Palette& colors = palette();
  page_header(ui, "ชุดกลอง (แชนแนล 10)",
              "เลือก SoundFont ของกลอง และล็อกชุดกลองไว้ทุกเพลง — เพลงจะเปลี่ยนชุดกลองเองไม่ได้");
  // Drawn before the line with the playing kit, so that line reads the name after any change of
  // file made here.
  drum_font_row(ui, app);
  gui::label(ui, trf("กำลังเล่น: {}", playing_name(app)), 14, colors.text);

  ui.space(10);
  gui::label(ui, tr("แยกเสียงกลองแต่ละชิ้น"), 15, colors.text);
  gui::label(ui, tr("ให้กระเดื่อง สแนร์ ไฮแฮต ฯลฯ ใช้ชุดกลองจาก SoundFont อื่นได้ทีละชิ้น ชิ้นที่ไม่ได้แยกจะใช้ชุดหลัก"),
             {.font = 12, .color = colors.dim, .overflow = gui::Overflow::wrap});
  // `piece_order` sets only the order on the page. The values in it are the piece numbers, and
  // they index `pieces` directly.
  for (const std::size_t piece : piece_order) {
    const bool own = app.synth.rack.pieces[piece].has_value();
    const gui::Color fill = own ? colors.raised : mix_color(colors.ink, colors.raised, 0.5f);
    // The scope uses the piece's number and not its place on the page, so reordering the list does
    // not move widget state from one piece to another.
    ui.scope(piece, [&](gui::Ui& scoped) {
      const gui::Response row = scoped.frame({.padding = {12, 12, 7, 7}, .fill = fill, .fill_width = true},
                                             gui::Sense::click, [&](gui::Ui& frame) {
                                               frame.row([&](gui::Ui& inside) {
                                                 inside.set_spacing({12, 6});
                                                 piece_row(inside, app, piece);
                                               });
                                             });
      row.context_menu([&](gui::Ui& menu) { piece_menu(menu, app, piece); });
    });
  }

  ui.space(10);
  gui::label(ui, tr("ล็อกชุดกลองหลัก"), 15, colors.text);
  gui::label(ui, tr("ชุดที่ชิ้นกลองซึ่งไม่ได้แยกเสียงไว้ใช้เล่น"), 12, colors.dim);
  // Placed after the pieces because it governs only those without a kit of their own; a piece with
  // a separate choice keeps it whatever is locked here.
  lock_list(ui, app);
}

}  // namespace zov::player::ui
