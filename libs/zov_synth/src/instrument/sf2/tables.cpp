/*
 * Turns the raw chunks of a SoundFont file into vectors of plain records. read_tables gets the
 * chunks from sfpack, then read_records runs a small reader function over each table; presets and
 * instruments share read_zone_table for their bags. A failed read travels up through ZOV_TRY and
 * ends the whole load, so a caller gets either complete tables or an error.
 */
#include "instrument/sf2/tables.h"

#include <algorithm>

#include "midi/thai_bytes.h"
#include "zov_base/byte_reader.h"
#include "zov_base/unicode.h"
#include "zov_sfpack/sound_font.h"

namespace zov::synth::sf2 {
namespace {

constexpr std::size_t name_size = 20;

// Cuts the field at its first zero byte; without one, find gives npos and substr takes the whole
// field, so a name may fill all 20 bytes. Bytes that are not valid UTF-8 are read as Thai.
std::string decode_name(std::string_view field) {
  const auto bytes = field.substr(0, field.find('\0'));
  return std::string(trim(utf8::is_valid(bytes) ? std::string(bytes) : decode_thai_bytes(bytes)));
}

// Leaves the rest of the record unread, which does not shift the next preset because read_records
// gives every record its own reader.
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

// The amount stays as raw bits because its meaning depends on the op: a signed number, an index or
// two packed bytes. Zone sorts that out.
Result<Generator> read_generator(ByteReader& in) {
  const auto op = ZOV_TRY(in.u16_le());
  return Generator{.op = op, .amount = ZOV_TRY(in.u16_le())};
}

Result<Modulator> read_modulator(ByteReader& in) {
  Modulator modulator;
  modulator.source = ZOV_TRY(in.u16_le());
  modulator.destination = ZOV_TRY(in.u16_le());
  // The cast gives the bits their sign before they widen to int: 0xFFFF becomes -1 and not 65535.
  modulator.amount = static_cast<std::int16_t>(ZOV_TRY(in.u16_le()));
  modulator.amount_source = ZOV_TRY(in.u16_le());
  modulator.transform = ZOV_TRY(in.u16_le());
  return modulator;
}

Result<SampleHeader> read_sample(ByteReader& in) {
  SampleHeader sample;
  ZOV_TRY(in.skip(name_size));
  // The list follows the order of the fields in the file, so it must not be rearranged.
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

// Bytes at the end that do not fill a record are ignored: a chunk of 10 bytes with records of 4
// gives two. The size must not be 0, as it divides the chunk.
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

// Modulators only refine a sound, so a file without them still plays.
Result<ZoneTable> read_zone_table(ByteSpan bags, ByteSpan generators, std::optional<ByteSpan> modulators) {
  ZoneTable zones;
  for (const auto bag : ZOV_TRY(read_records(bags, 4, read_bag))) {
    zones.first_generator_of_bag.push_back(bag.first_generator);
    zones.first_modulator_of_bag.push_back(bag.first_modulator);
  }
  zones.generators = ZOV_TRY(read_records(generators, 4, read_generator));
  // Without this table the bags still carry their modulator indexes, which records_of in zone.cpp
  // then cuts down to nothing.
  if (modulators) zones.modulators = ZOV_TRY(read_records(*modulators, 10, read_modulator));
  return zones;
}

}  // namespace

// The chunk list is checked first, so that a damaged file is refused before any table is read.
Result<Tables> read_tables(ByteSpan file) {
  const auto chunks = ZOV_TRY(sfpack::read_chunk_list(file));
  // The words and low bytes are spans and not copies, so the file's bytes must outlive the result.
  Tables tables{
      .name = decode_name(text_of(chunks.name)), .words = chunks.words, .low_bytes = chunks.low_bytes};
  tables.presets = ZOV_TRY(read_records(chunks.presets, sfpack::preset_record, read_preset));
  tables.preset_zones =
      ZOV_TRY(read_zone_table(chunks.preset_bags, chunks.preset_generators, chunks.preset_modulators));
  tables.first_bag_of_instrument =
      ZOV_TRY(read_records(chunks.instruments, sfpack::instrument_record, read_instrument));
  tables.instrument_zones = ZOV_TRY(
      read_zone_table(chunks.instrument_bags, chunks.instrument_generators, chunks.instrument_modulators));
  tables.samples = ZOV_TRY(read_records(chunks.samples, sfpack::sample_record, read_sample));
  // Counts chunk sizes as stored, including trailing bytes that made no record; an absent
  // modulator chunk counts 0.
  for (const auto table :
       {chunks.presets, chunks.preset_bags, chunks.preset_generators,
        chunks.preset_modulators.value_or(ByteSpan{}), chunks.instruments, chunks.instrument_bags,
        chunks.instrument_generators, chunks.instrument_modulators.value_or(ByteSpan{}), chunks.samples}) {
    tables.table_bytes += table.size();
  }
  return tables;
}

}  // namespace zov::synth::sf2
