// The insert kinds as the user sees them: name, description, colour and the instruments they are made for,
// and the lists from which one is picked for a slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/theme.h"
#include "zov_synth/params.h"

namespace zov::player::gear {

// Which instrument a strip carries, as far as the gear and the pickers care. Any later value counts as none.
enum class InsertFamily : std::uint8_t { guitar, bass, drums, none };

// Bit n stands for the family of value n.
using Families = std::uint8_t;
constexpr Families family_bit(InsertFamily family) {
  return family <= InsertFamily::drums ? Families(1u << static_cast<unsigned>(family)) : 0;
}

struct InsertEntry {
  std::string_view label;  // a fixed English caption in every language
  Families families = 0;   // the instruments that the kind is made for; none for every instrument
  std::string_view hint;   // one line on what it does, shown through `tr`
  config::Rgb tint{};      // opaque
};

// In the order of `InsertKind`.
extern const std::array<InsertEntry, synth::insert_kind_count> INSERT_CATALOGUE;

// A number past the last kind has an empty row.
const InsertEntry& insert_entry(synth::InsertKind kind);
std::string_view insert_label(synth::InsertKind kind);
std::string_view insert_hint(synth::InsertKind kind);  // untranslated
config::Rgb insert_tint(synth::InsertKind kind);
Families insert_families(synth::InsertKind kind);

// Whether the kind is one of the pedals or the punch that only some instruments are offered, and is made for
// this one. The amps and the cabinet, which a rig holds, and every other kind are not.
bool insert_kind_in_category(InsertFamily family, synth::InsertKind kind);

// A choice of a picker: a kind, or nothing to empty the slot.
using InsertPick = std::optional<synth::InsertKind>;
inline constexpr std::string_view empty_pick_label = "— ว่าง —";  // shown through `tr`

// "No effect" first, then the kinds in their order, but for the amp heads and the cabinet, which a rig
// holds, and for the pedals that are made for other instruments.
std::vector<InsertPick> flat_insert_picks(InsertFamily family);

// The grouped list: "no effect" alone, the basic kinds, the advanced ones, then those made for the
// instrument under its own heading, which is left out when none is. Headings are shown through `tr`; the
// first group has none. Neither the EQ nor a rig's parts are offered.
struct InsertGroup {
  std::string_view heading;
  std::vector<InsertPick> picks;

  bool operator==(const InsertGroup&) const = default;
};
std::vector<InsertGroup> grouped_insert_picks(InsertFamily family);

}  // namespace zov::player::gear
