// A sound of any rack file for a General MIDI instrument, on every channel that plays it but a pinned one.
#include <map>

#include "app/app.h"
#include "full/sound/sound_parts.h"
#include "music/general_midi.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "ui/kit.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player::ui {
namespace {

using Overrides = std::map<std::uint8_t, PresetRef>;

// A change asked for in this frame: none removes the override.
struct Edit {
  // Zero-based, 0 to 127, as in the keys of the override map; only the caption adds one.
  std::uint8_t program = 0;
  std::optional<PresetRef> choice;
};

// Premultiplied: 17, 77 and 41 are already scaled by the alpha of 92, so none of them may exceed
// it.
constexpr gui::Color chosen_fill = gui::Color::premultiplied(17, 77, 41, 92);

// The font's own sound for the program, else its first melodic sound.
std::optional<PresetRef> default_preset(const synth::Instrument& font, std::size_t slot,
                                        std::uint8_t program) {
  // Holds the lowest pair of bank and program seen so far, for a font without an exact match in
  // bank 0. For program 30 in a font with only 0:5 and 8:30, the result is 0:5, because the pair
  // compares the bank first.
  const synth::Preset* best = nullptr;
  for (const synth::Preset& preset : font.presets) {
    if (preset.bank == 0 && preset.program == program) return PresetRef{slot, 0, program};
    if (preset.bank == synth::drum_bank) continue;
    if (!best || std::pair(preset.bank, preset.program) < std::pair(best->bank, best->program))
      best = &preset;
  }
  // Reached with no candidate when the font is empty or holds drum kits alone. The caller's edit
  // then carries no choice, which removes the override.
  if (!best) return std::nullopt;
  return PresetRef{slot, best->bank, best->program};
}

void family_chips(gui::Ui& ui, const Overrides& overrides, SoundPanelState& state) {
  const Palette& colors = palette();
  ui.row({.wrap = true, .spacing = 6.0f}, [&](gui::Ui& row) {
    row.set_spacing({6, 6});
    for (std::uint8_t family = 0; family < general_midi_families.size(); ++family) {
      // Each family is eight programs in a row: family 3 covers 24 to 31, and its chip counts the
      // overrides whose keys lie in that range.
      const auto first = static_cast<std::uint8_t>(family * 8);
      const auto count = std::ranges::count_if(
          overrides, [&](const auto& entry) { return entry.first >= first && entry.first < first + 8; });
      const std::string_view name = general_midi_families[family];
      const std::string text = count > 0 ? fmt::format("{}  {}", name, count) : std::string(name);
      const bool selected = state.family == family;
      const gui::Color text_color =
          selected    ? (colors.light ? gui::Color::hex(0x056B2F) : gui::Color::hex(0xD2FFE4))
          : count > 0 ? colors.sung
                      : colors.text;
      if (gui::button(row, text,
                      {.font = 12.5f, .color = text_color, .fill = selected ? chosen_fill : colors.ink})
              .clicked()) {
        // Takes effect in this same frame for the rows, since the page asks listed_programs for
        // them after the chips are drawn.
        state.family = family;
      }
    }
  });
}

// A row's caption and lists at their own widths where they fit; on the narrowest window the caption gives way
// first, down to 150 points, and then both lists alike, down to 160.
RowWidths row_widths(float available) {
  // Two gaps between three parts, each 12 points as instrument_row sets its spacing; change them
  // together. The full widths add up to 710, so they fit from 734 points upwards.
  constexpr float gaps = 2 * 12;
  return fit_row(available - gaps, {230, 250, 230}, {150, 160, 160});
}

void caption(gui::Ui& ui, std::uint8_t program, bool changed, float width) {
  ui.column({.width = width, .spacing = 2.0f}, [&](gui::Ui& column) {
    gui::label(column, fmt::format("{:03}  ·  {}", program + 1, general_midi_family(program)), 11,
               palette().dim);
    gui::label(column, general_midi_name(program),
               {.font = 14,
                .color = changed ? palette().sung : palette().text,
                .overflow = gui::Overflow::elide,
                .width = width});
  });
}

// Draws one program and writes what the user asks for into `edit`; the rack itself is not touched
// here. `edit` keeps its value when nothing was chosen in this row.
void instrument_row(gui::Ui& ui, const App& app, const Overrides& overrides, std::uint8_t program,
                    std::optional<Edit>& edit) {
  const auto found = overrides.find(program);
  const std::optional<PresetRef> current =
      found == overrides.end() ? std::nullopt : std::optional(found->second);
  const Palette& colors = palette();
  const gui::Color fill = current ? colors.raised : mix_color(colors.ink, colors.raised, 0.6f);
  ui.frame({.padding = {12, 12, 8, 8}, .fill = fill, .fill_width = true}, [&](gui::Ui& frame) {
    frame.row([&](gui::Ui& row) {
      row.set_spacing({12, 6});
      const RowWidths widths = row_widths(row.available_width());
      caption(row, program, current.has_value(), widths.caption);
      const std::optional<std::size_t> slot = current ? std::optional(current->font) : std::nullopt;
      const FontChoice chosen =
          font_combo(row, app, gui::Id("gm-font").with(program), slot, "ตามแชนแนล", widths.first_list);
      if (chosen.changed) {
        const synth::Instrument* font = chosen.slot ? loaded_font(app, *chosen.slot) : nullptr;
        // Choosing a file stores a complete override at once, with a preset picked by
        // default_preset. The none row leaves `slot` empty, so `font` is null and the edit asks
        // for removal.
        edit = Edit{program, font ? default_preset(*font, *chosen.slot, program) : std::nullopt};
      }
      // Without an override there is no file to list presets from. The widths were fitted for both
      // lists all the same, so the first list does not change size when the second appears.
      if (!current) return;
      // A font that is not loaded lists nothing, and its override shows no preset.
      const synth::Instrument* font = loaded_font(app, current->font);
      row.row({.from_right = true}, [&](gui::Ui& right) {
        const auto presets = font_presets(font, PresetFilter::melodic);
        const PresetLabel* shown =
            font ? find_label(*font, presets, current->bank, current->program) : nullptr;
        const auto picked = preset_combo(right, gui::Id("gm-preset").with(program),
                                         shown ? shown->label : "—", presets, widths.second_list);
        // The order matters: each test guards the dereference after it. Picking the preset already
        // shown is dropped here, because preset_combo reports that click too.
        if (!font || !picked || !*picked || (shown && shown->index == **picked)) return;
        const synth::Preset& preset = font->presets[**picked];
        edit = Edit{program, PresetRef{current->font, preset.bank, preset.program}};
      });
    });
  });
}

// A query searches all 128 programs whatever family is selected. Without one the selected family
// alone is listed, so family 2 gives 16 to 23; a family out of range gives an empty list.
std::vector<std::uint8_t> listed_programs(const SoundPanelState& state, std::string_view query) {
  std::vector<std::uint8_t> programs;
  if (!query.empty()) {
    for (int program = 0; program < 128; ++program) {
      if (gm_program_matches(query, static_cast<std::uint8_t>(program))) {
        programs.push_back(static_cast<std::uint8_t>(program));
      }
    }
  } else if (state.family < general_midi_families.size()) {
    for (int offset = 0; offset < 8; ++offset)
      programs.push_back(static_cast<std::uint8_t>(state.family * 8 + offset));
  }
  return programs;
}

}  // namespace

void instruments_page(gui::Ui& ui, App& app, SoundPanelState& state) {
  page_header(ui, "เครื่องดนตรี",
              "เลือกเสียงให้เครื่องดนตรี GM แต่ละชิ้นจาก SoundFont ไหนก็ได้ ใช้กับทุกแชนแนลที่เล่นชิ้นนั้น "
              "(ยกเว้นแชนแนลที่ปักเสียง)");
  const auto& entries = app.synth.rack.entries;
  // At least one file must be loaded before there is anything to choose from. Leaving here changes
  // no stored override.
  if (std::ranges::none_of(entries, [](const RackEntry& entry) { return entry.font != nullptr; })) {
    gui::label(ui, tr("เพิ่ม SoundFont ก่อน"), 14, palette().dim);
    return;
  }
  gui::text_field(ui, state.search,
                  {.id = "gm-search",
                   .hint = trf("{}  ค้นหาเครื่องดนตรี เช่น guitar, sax, 28", icon::search),
                   .width = gui::infinity,
                   .padding = gui::Margin{10, 10, 7, 7}});
  // Trimmed before the test for emptiness, so a field with only spaces still shows the family
  // chips.
  const std::string query = to_lower(trim(state.search));
  // A copy, so the chips and all the rows of this frame read the same overrides.
  const Overrides overrides = app.synth.rack.instruments;
  if (query.empty()) family_chips(ui, overrides, state);
  const auto programs = listed_programs(state, query);
  ui.space(4);
  if (programs.empty()) gui::label(ui, tr("ไม่พบเครื่องดนตรี"), 14, palette().dim);

  // Room for one change in each frame: if two rows asked for one, the later row would win.
  std::optional<Edit> edit;
  for (const std::uint8_t program : programs) {
    ui.scope(std::size_t{program}, [&](gui::Ui& row) { instrument_row(row, app, overrides, program, edit); });
  }
  if (!edit) return;
  auto& stored = app.synth.rack.instruments;
  const auto program = static_cast<std::uint8_t>(edit->program % 128);
  // The slot is checked again before it is stored. A choice whose slot is outside the rack is
  // treated like no choice and removes the override.
  if (edit->choice && edit->choice->font < entries.size()) {
    stored[program] = *edit->choice;
  } else {
    stored.erase(program);
  }
  // Reached only after an edit, once the map holds its new state, so frames without a change do
  // not apply the rack again.
  apply_rack(app.synth);
}

}  // namespace zov::player::ui
