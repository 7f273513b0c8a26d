#include "instrument/sf2/tables.h"

#include <algorithm>

#include "midi/thai_bytes.h"
#include "zov_base/byte_reader.h"
#include "zov_base/riff.h"
#include "zov_base/unicode.h"

namespace zov::synth::sf2 {
namespace {

using Chunks = std::vector<riff::Chunk>;

constexpr std::size_t name_size = 20;

std::string decode_name(std::string_view field) {
  const auto bytes = field.substr(0, field.find('\0'));
  return std::string(trim(utf8::is_valid(bytes) ? std::string(bytes) : decode_thai_bytes(bytes)));
}

Result<PresetHeader> read_preset(ByteReader& in) {
  PresetHeader preset;
  preset.name = decode_name(ZOV_TRY(in.text(name_size)));
  preset.program = ZOV_TRY(in.u16_le());
  preset.bank = ZOV_TRY(in.u16_le());
  preset.first_bag = ZOV_TRY(in.u16_le());
  return preset;
}

Result<std::uint16_t> read_instrument(ByteReader& in) {
  ZOV_TRY(in.skip(name_size));
  return in.u16_le();
}

struct Bag {
  std::uint16_t first_generator = 0;
  std::uint16_t first_modulator = 0;
};

Result<Bag> read_bag(ByteReader& in) {
  const auto first_generator = ZOV_TRY(in.u16_le());
  return Bag{.first_generator = first_generator, .first_modulator = ZOV_TRY(in.u16_le())};
}

Result<Generator> read_generator(ByteReader& in) {
  const auto op = ZOV_TRY(in.u16_le());
  return Generator{.op = op, .amount = ZOV_TRY(in.u16_le())};
}

Result<Modulator> read_modulator(ByteReader& in) {
  Modulator modulator;
  modulator.source = ZOV_TRY(in.u16_le());
  modulator.destination = ZOV_TRY(in.u16_le());
  modulator.amount = static_cast<std::int16_t>(ZOV_TRY(in.u16_le()));
  modulator.amount_source = ZOV_TRY(in.u16_le());
  modulator.transform = ZOV_TRY(in.u16_le());
  return modulator;
}

Result<SampleHeader> read_sample(ByteReader& in) {
  SampleHeader sample;
  ZOV_TRY(in.skip(name_size));
  for (auto* position : {&sample.start, &sample.end, &sample.loop_start, &sample.loop_end}) {
    *position = ZOV_TRY(in.u32_le());
  }
  sample.rate = ZOV_TRY(in.u32_le());
  sample.key = ZOV_TRY(in.u8());
  sample.correction = ZOV_TRY(in.i8());
  ZOV_TRY(in.u16_le());  // the other side of a stereo pair
  sample.type = ZOV_TRY(in.u16_le());
  return sample;
}

template <class Record>
Result<std::vector<Record>> read_records(ByteSpan chunk, std::size_t record_size,
                                         Result<Record> (*read_record)(ByteReader&)) {
  std::vector<Record> records;
  records.reserve(chunk.size() / record_size);
  for (ByteReader table(chunk); table.remaining() >= record_size;) {
    ByteReader record(table.bytes_up_to(record_size));
    records.push_back(ZOV_TRY(read_record(record)));
  }
  return records;
}

template <class Record>
Result<std::vector<Record>> read_table(const Chunks& chunks, std::string_view id, std::size_t record_size,
                                       Result<Record> (*read_record)(ByteReader&)) {
  const auto chunk = std::ranges::find(chunks, id, &riff::Chunk::id);
  if (chunk == chunks.end()) return fail("missing {} chunk", id);
  return read_records(chunk->data, record_size, read_record);
}

// Modulators only refine a sound, so a file without them still plays.
Result<std::vector<Modulator>> read_modulators(const Chunks& chunks, std::string_view id) {
  const auto chunk = std::ranges::find(chunks, id, &riff::Chunk::id);
  if (chunk == chunks.end()) return std::vector<Modulator>{};
  return read_records(chunk->data, 10, read_modulator);
}

Result<ZoneTable> read_zone_table(const Chunks& chunks, std::string_view bag_id,
                                  std::string_view generator_id, std::string_view modulator_id) {
  ZoneTable zones;
  for (const auto bag : ZOV_TRY(read_table(chunks, bag_id, 4, read_bag))) {
    zones.first_generator_of_bag.push_back(bag.first_generator);
    zones.first_modulator_of_bag.push_back(bag.first_modulator);
  }
  zones.generators = ZOV_TRY(read_table(chunks, generator_id, 4, read_generator));
  zones.modulators = ZOV_TRY(read_modulators(chunks, modulator_id));
  return zones;
}

// Fills in the name and the sample data, and returns the chunks that hold the tables.
Chunks read_lists(ByteSpan file, Tables& tables) {
  Chunks table_chunks;
  for (const auto& list : riff::file_chunks(file)) {
    ByteReader in(list.data);
    const auto type = in.tag();
    if (list.id != "LIST" || !type) continue;
    const auto chunks = riff::chunks(in.rest());
    if (*type == "pdta") table_chunks = chunks;
    for (const auto& [id, data] : chunks) {
      if (*type == "INFO" && id == "INAM") tables.name = decode_name(text_of(data));
      if (*type == "sdta" && id == "smpl") tables.words = data;
      if (*type == "sdta" && id == "sm24") tables.low_bytes = data;
    }
  }
  return table_chunks;
}

}  // namespace

Result<Tables> read_tables(ByteSpan file) {
  if (!riff::has_form(file, "sfbk")) return fail("not a SoundFont 2 file");
  Tables tables;
  const auto chunks = read_lists(file, tables);
  tables.presets = ZOV_TRY(read_table(chunks, "phdr", 38, read_preset));
  tables.preset_zones = ZOV_TRY(read_zone_table(chunks, "pbag", "pgen", "pmod"));
  tables.first_bag_of_instrument = ZOV_TRY(read_table(chunks, "inst", 22, read_instrument));
  tables.instrument_zones = ZOV_TRY(read_zone_table(chunks, "ibag", "igen", "imod"));
  tables.samples = ZOV_TRY(read_table(chunks, "shdr", 46, read_sample));
  if (tables.presets.size() < 2 || tables.first_bag_of_instrument.size() < 2 || tables.samples.empty()) {
    return fail("SoundFont has no presets");
  }
  return tables;
}

}  // namespace zov::synth::sf2
