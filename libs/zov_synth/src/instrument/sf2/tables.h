// The chunks and tables of a SoundFont file, as stored. Nothing here checks that an index leads anywhere.
#pragma once

#include <string>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::synth::sf2 {

struct PresetHeader {
  std::string name;
  std::uint16_t program = 0;
  std::uint16_t bank = 0;
  std::uint16_t first_bag = 0;
};

struct Generator {
  std::uint16_t op = 0;
  std::uint16_t amount = 0;
};

// Adds `amount` x the source's curve x the amount source's curve to a generator, through the transform.
// The sources and the transform are packed as the SoundFont standard packs them.
struct Modulator {
  std::uint16_t source = 0;
  std::uint16_t destination = 0;
  int amount = 0;
  std::uint16_t amount_source = 0;
  std::uint16_t transform = 0;

  // Two that differ only in their amounts are the same modulator: one may replace or add to the other.
  bool same_as(const Modulator& other) const {
    return source == other.source && destination == other.destination &&
           amount_source == other.amount_source && transform == other.transform;
  }
};

// A bag is one zone: its generators run up to the next bag's first, and its modulators likewise.
struct ZoneTable {
  std::vector<std::uint16_t> first_generator_of_bag;
  std::vector<std::uint16_t> first_modulator_of_bag;
  std::vector<Generator> generators;
  std::vector<Modulator> modulators;  // none when the file has no table of them
};

struct SampleHeader {
  std::uint64_t start = 0;  // frames; for a compressed sample, start and end are bytes of its stream
  std::uint64_t end = 0;
  std::uint64_t loop_start = 0;
  std::uint64_t loop_end = 0;
  std::uint32_t rate = 0;
  std::uint8_t key = 0;
  std::int8_t correction = 0;  // cents
  std::uint16_t type = 0;

  bool is_right() const { return type & 0x02; }
  bool is_left() const { return type & 0x04; }
  bool is_rom() const { return type & 0x8000; }
  bool is_compressed() const { return (type & 0x10) && !is_rom(); }
};

// The last preset and the last instrument only close the bags of the one before.
struct Tables {
  std::string name;
  ByteSpan words;      // into the file
  ByteSpan low_bytes;  // of 24-bit samples
  std::vector<PresetHeader> presets;
  ZoneTable preset_zones;
  std::vector<std::uint16_t> first_bag_of_instrument;
  ZoneTable instrument_zones;
  std::vector<SampleHeader> samples;
  std::size_t table_bytes = 0;  // of the chunks that all these tables were read from
};

Result<Tables> read_tables(ByteSpan file);

}  // namespace zov::synth::sf2
