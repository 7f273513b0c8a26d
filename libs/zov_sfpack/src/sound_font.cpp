#include "zov_sfpack/sound_font.h"

#include <algorithm>
#include <array>

#include "zov_base/riff.h"

namespace zov::sfpack {
namespace {

// The tables that every SoundFont has, in the order in which a missing one is named, then the optional ones.
constexpr std::array<std::string_view, 9> table_ids{"phdr", "pbag", "pgen", "inst", "ibag",
                                                    "igen", "shdr", "pmod", "imod"};
constexpr std::size_t required_tables = 7;
constexpr std::size_t list_type_size = 4;

using Tables = std::array<std::optional<ByteSpan>, table_ids.size()>;

Tables first_tables(ByteSpan list) {
  Tables found;
  for (const auto& [id, data] : riff::chunks(list)) {
    const auto index = static_cast<std::size_t>(std::ranges::find(table_ids, id) - table_ids.begin());
    if (index < found.size() && !found[index]) found[index] = data;
  }
  return found;
}

}  // namespace

Result<SoundFontChunks> read_chunk_list(ByteSpan file) {
  if (!riff::has_form(file, "sfbk")) return fail("not a SoundFont 2 file");
  SoundFontChunks found;
  ByteSpan table_list;
  // A later list, or a later chunk of a kind, replaces an earlier one.
  for (const auto& list : riff::file_chunks(file)) {
    if (list.id != "LIST" || list.data.size() < list_type_size) continue;
    const auto type = text_of(list.data.first(list_type_size));
    const auto contents = list.data.subspan(list_type_size);
    if (type == "pdta") table_list = contents;
    if (type != "INFO" && type != "sdta") continue;
    for (const auto& [id, data] : riff::chunks(contents)) {
      if (type == "INFO" && id == "INAM") found.name = data;
      if (type == "sdta" && id == "smpl") found.words = data;
      if (type == "sdta" && id == "sm24") found.low_bytes = data;
    }
  }
  const auto tables = first_tables(table_list);
  for (std::size_t i = 0; i < required_tables; ++i) {
    if (!tables[i]) return fail("missing {} chunk", table_ids[i]);
  }
  found.presets = *tables[0];
  found.preset_bags = *tables[1];
  found.preset_generators = *tables[2];
  found.instruments = *tables[3];
  found.instrument_bags = *tables[4];
  found.instrument_generators = *tables[5];
  found.samples = *tables[6];
  found.preset_modulators = tables[7];
  found.instrument_modulators = tables[8];
  // The last preset and the last instrument only close the ones before them.
  if (found.presets.size() / preset_record < 2 || found.instruments.size() / instrument_record < 2 ||
      found.samples.size() < sample_record) {
    return fail("SoundFont has no presets");
  }
  return found;
}

}  // namespace zov::sfpack
