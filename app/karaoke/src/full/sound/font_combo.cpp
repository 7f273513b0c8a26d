// The SoundFont drop-down and the preset lists that every page of the sound window uses.
#include <algorithm>

#include "app/app.h"
#include "full/sound/sound_parts.h"
#include "synth/rack.h"
#include "ui/kit.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player::ui {
namespace {

constexpr float list_width = 380;

std::string slot_text(const RackEntry& entry, std::size_t slot) {
  return fmt::format("{}  {}  ·  {}", icon::file_music, slot + 1, display_name(entry));
}

std::string state_text(const RackEntry& entry, std::size_t slot) {
  const std::string_view state = entry.job ? "กำลังโหลด…" : "โหลดไม่ได้";
  return fmt::format("{}  {}  ·  ({})  {}", icon::file_music, slot + 1, tr(state), display_name(entry));
}

}  // namespace

// Null stands both for a slot past the end of the rack and for an entry without a loaded font, so
// a slot kept from an earlier frame may be passed and one null check covers both. The pointer is
// borrowed from the entry: fetch it again in each frame rather than keep it.
const synth::Instrument* loaded_font(const App& app, std::size_t slot) {
  const auto& entries = app.synth.rack.entries;
  return slot < entries.size() ? entries[slot].font.get() : nullptr;
}

std::vector<PresetLabel> font_presets(const synth::Instrument* font, PresetFilter kind) {
  if (!font) return {};
  const bool has_kits = std::ranges::any_of(
      font->presets, [](const synth::Preset& preset) { return preset.bank == synth::drum_bank; });
  auto labels = preset_name_list(font->presets, has_kits ? kind : PresetFilter::all);
  // Only the labels move here. Each label's index still names a place in font->presets, and
  // find_label and the callers of preset_combo look presets up by it.
  std::ranges::sort(labels, {}, &PresetLabel::label);
  return labels;
}

const PresetLabel* find_label(const synth::Instrument& font, const std::vector<PresetLabel>& presets,
                              std::uint16_t bank, std::uint8_t program) {
  const auto found = std::ranges::find_if(presets, [&](const PresetLabel& label) {
    const synth::Preset& preset = font.presets[label.index];
    return preset.bank == bank && preset.program == program;
  });
  return found == presets.end() ? nullptr : &*found;
}

RowWidths fit_row(float room, RowWidths wanted, RowWidths least) {
  // With wanted widths 230, 250 and 230, least widths 150, 160 and 160 and a room of 600, `over`
  // is 110. The caption gives its full 80 and becomes 150, the remaining 30 is halved, and the
  // lists end at 235 and 215.
  float over = wanted.caption + wanted.first_list + wanted.second_list - room;
  // When everything fits, `over` is negative and the clamp gives 0, so nothing grows. The inner
  // max keeps the upper bound from falling below 0, which std::clamp requires.
  const float caption_gives = std::clamp(over, 0.0f, std::max(wanted.caption - least.caption, 0.0f));
  wanted.caption -= caption_gives;
  over -= caption_gives;
  const float lists_give = std::clamp(over / 2, 0.0f, std::max(wanted.first_list - least.first_list, 0.0f));
  wanted.first_list -= lists_give;
  wanted.second_list -= lists_give;
  return wanted;
}

FontChoice font_combo(gui::Ui& ui, const App& app, gui::Id id, std::optional<std::size_t> current,
                      std::string_view none_text, float width) {
  const auto& entries = app.synth.rack.entries;
  std::string shown = "—";
  gui::Color color = palette().text;
  // A slot past the end of the rack matches neither branch and leaves the dash in the normal text
  // colour.
  if (current && *current < entries.size()) {
    shown = slot_text(entries[*current], *current);
    color = slot_color(*current);
  } else if (!current) {
    shown = none_text.empty() ? std::string("—") : std::string(tr(none_text));
    color = palette().dim;
  }
  FontChoice choice;
  const gui::Response combo =
      gui::combo_box(ui, id, shown, {.width = width, .color = color}, [&](gui::Ui& list) {
        list.set_min_width(std::max(list_width, width));
        // A click on the row that is already current is no change: `choice` stays as it was, and
        // callers can act on `changed` without comparing slots.
        if (!none_text.empty() &&
            gui::selectable(list, tr(none_text), !current, {.color = palette().dim}).clicked() && current) {
          choice = {true, std::nullopt};
        }
        for (std::size_t slot = 0; slot < entries.size(); ++slot) {
          const RackEntry& entry = entries[slot];
          const bool usable = entry.font != nullptr;
          // An entry that is neither loading nor failed reads as a loaded one, in its own colour, though it
          // cannot be chosen yet.
          const bool idle = !entry.job && !entry.error;
          const bool reads_loaded = usable || idle;
          const std::string text = reads_loaded ? slot_text(entry, slot) : state_text(entry, slot);
          const gui::Button look{.color = reads_loaded ? slot_color(slot) : palette().dim,
                                 .tooltip = entry.path,
                                 .enabled = usable};
          list.scope(slot, [&](gui::Ui& row) {
            if (gui::selectable(row, text, current == slot, look).clicked() && current != slot)
              choice = {true, slot};
          });
        }
      });
  if (current && *current < entries.size()) combo.tooltip(display_name(entries[*current]));
  return choice;
}

// The outer optional is empty when nothing was clicked; an empty inner one means the none row.
// Unlike font_combo, this also reports a click on the preset already shown, so the caller has to
// compare.
std::optional<std::optional<std::size_t>> preset_combo(gui::Ui& ui, gui::Id id, std::string_view shown,
                                                       const std::vector<PresetLabel>& presets, float width,
                                                       std::string_view none_text) {
  std::optional<std::optional<std::size_t>> picked;
  gui::combo_box(ui, id, shown, {.width = width}, [&](gui::Ui& list) {
    list.set_min_width(width);
    if (!none_text.empty() && gui::selectable(list, tr(none_text), shown == tr(none_text)).clicked()) {
      picked = std::optional<std::size_t>{};
    }
    for (const PresetLabel& preset : presets) {
      // The current row is found by its text, so `shown` must be exactly the preset's label for
      // the row to be marked.
      if (gui::selectable(list, preset.label, preset.label == shown).clicked()) picked = preset.index;
    }
  });
  return picked;
}

}  // namespace zov::player::ui
