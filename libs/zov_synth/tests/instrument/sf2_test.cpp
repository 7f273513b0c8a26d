/*
 * Checks how SoundFont bytes become presets and regions. Helpers sketch a font, a fixture packs it
 * into file bytes, and parse turns those into an Instrument whose regions are compared with values
 * in physical units. The tests go from single generators and modulators, through the merging of
 * global, instrument and preset zones, to sample data and its layout in a shared pool. Others feed
 * damaged or oversized files, and several require check, which runs before packing, to give the
 * same verdict as parse.
 */
#include "zov_synth/instrument/sf2.h"

#include <gmock/gmock.h>

#include "allocation_watch.h"
#include "instrument/sf2/zone.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/results.h"

namespace zov::synth::sf2 {
namespace {

using namespace fixtures;
using test::error_of;
using test::must;
using testing::ElementsAre;
using testing::FieldsAre;

using Settings = std::vector<std::pair<Gen, int>>;

// Packs a range as the file does, low end in the low byte: range(60, 72) is 60 + 72 * 256 = 18492.
// Neither order nor limits are checked, so tests can build reversed or oversized ranges.
constexpr int range(int low, int high) {
  return low | high << 8;
}

// The target goes last, since the format ends a zone at its sample or instrument generator.
// Without a target the zone is a global one if it comes first, and is ignored elsewhere.
FontZone zone(const Settings& settings, std::optional<std::pair<int, int>> target = {}) {
  FontZone generators;
  for (const auto& [gen, amount] : settings) generators.emplace_back(static_cast<int>(gen), amount);
  if (target) generators.push_back(*target);
  return generators;
}

FontZone sample_zone(const Settings& settings, int sample = 0) {
  return zone(settings, {{plays_sample, sample}});
}

Result<Instrument> parse(const FontSketch& font) {
  // The path matters: its stem, File, is the name that a bank with a blank name falls back to.
  return sf2::parse(sound_font_file(font), "banks/File.sf2");
}

std::vector<Region> regions_of(const FontSketch& font) {
  // Looks at the first preset after sorting; at() throws if there is none.
  return must(parse(font)).presets.at(0).regions;
}

// Puts one instrument zone under one preset zone, so the single region shows what the two sets of
// settings come to together.
Region region_with(const Settings& instrument, const Settings& preset = {}) {
  return regions_of({.instruments = {{sample_zone(instrument)}},
                     .presets = {{.zones = {zone(preset, {{plays_instrument, 0}})}}}})
      .at(0);
}

// Generators by their raw numbers here, so that a wrong number in `Gen` shows.
TEST(SoundFont, ResolvesGeneratorsToPhysicalUnits) {
  // Times are powers of two of amount / 1200 seconds, so 1200 gives 2 and -1200 gives 0.5. Some
  // amounts are cut to a limit first: an attack of 9000 counts as 8000, which gives 101.594.
  // Attenuation counts at 0.4 of its amount, so 500 acts as 200 tenths of a decibel, a gain of
  // 0.1. The last row expects resonance 0 because the region has no filter to apply it to.
  const struct {
    int op;
    int amount;
    float Region::*field;
    float value;
  } cases[] = {
      {5, 20000, &Region::mod_lfo_to_pitch, 12000},
      {6, -50, &Region::vib_lfo_to_pitch, -50},
      {7, 70, &Region::mod_env_to_pitch, 70},
      {10, 100, &Region::mod_lfo_to_cutoff, 100},
      {11, 110, &Region::mod_env_to_cutoff, 110},
      {13, -2000, &Region::mod_lfo_to_volume, -960},
      {17, -250, &Region::pan, -0.5f},
      {21, 1200, &Region::mod_lfo_delay, 2},
      {22, 1200, &Region::mod_lfo_freq, 16.352f},
      {23, 1200, &Region::vib_lfo_delay, 2},
      {24, -1200, &Region::vib_lfo_freq, 4.088f},
      {25, 0, &Region::modeg_delay, 1},
      {26, 0, &Region::modeg_attack, 1},
      {27, 0, &Region::modeg_hold, 1},
      {28, 0, &Region::modeg_decay, 1},
      {29, 250, &Region::modeg_sustain, 0.75f},
      {30, 0, &Region::modeg_release, 1},
      {33, -1200, &Region::ampeg_delay, 0.5f},
      {34, 9000, &Region::ampeg_attack, 101.594f},
      {35, 0, &Region::ampeg_hold, 1},
      {36, 0, &Region::ampeg_decay, 1},
      {37, 200, &Region::ampeg_sustain, 0.1f},
      {38, 0, &Region::ampeg_release, 1},
      {39, 2000, &Region::keynum_to_hold, 1200},
      {40, -40, &Region::keynum_to_decay, -40},
      {48, 500, &Region::gain, 0.1f},
      {51, -2, &Region::tune, -200},
      {52, 7, &Region::tune, 7},
      {56, 50, &Region::pitch_keytrack, 50},
      {58, 0, &Region::pitch_keycenter, 0},
      {61, 0, &Region::ampeg_release, 0.005f},
      {9, 100, &Region::resonance, 0},
  };
  for (const auto& [op, amount, field, value] : cases) {
    EXPECT_NEAR(region_with({{static_cast<Gen>(op), amount}}).*field, value, 1e-3) << op;
  }
}

TEST(SoundFont, HasAFilterOnlyWhenItIsClosedOrMoves) {
  EXPECT_EQ(region_with({}).cutoff, std::nullopt);
  // An envelope that moves the cutoff needs a filter even if the cutoff itself was left at its
  // default, 13500 cents or about 19913 Hz.
  EXPECT_NEAR(region_with({{Gen::mod_env_to_cutoff, -100}}).cutoff.value(), 19913, 1);
  const auto closed = region_with({{Gen::cutoff, 6900}, {Gen::resonance, 65}});
  // 6900 cents is key 69, hence 440 Hz, and resonance goes from tenths of a decibel to decibels.
  EXPECT_NEAR(closed.cutoff.value(), 440, 0.1);
  EXPECT_EQ(closed.resonance, 6.5f);
}

// Sources as the file packs them.
constexpr std::uint16_t velocity = 0x0002;
constexpr std::uint16_t key = 0x0003;
constexpr std::uint16_t falling = 0x0100;
constexpr std::uint16_t bipolar = 0x0200;
constexpr std::uint16_t concave = 0x0400;
constexpr std::uint16_t convex = 0x0800;
constexpr std::uint16_t step = 0x0C00;
// The low seven bits are the same as for velocity; bit 0x80 marks a MIDI controller number instead
// of a property of the note.
constexpr std::uint16_t breath_controller = 0x0082;
constexpr std::uint16_t to_cutoff = 8;
constexpr std::uint16_t to_resonance = 9;
constexpr std::uint16_t to_mod_env_cutoff = 11;
constexpr std::uint16_t to_attenuation = 48;

Region modulated_region(std::vector<FontModulator> instrument_global,
                        std::vector<FontModulator> instrument_local,
                        std::vector<FontModulator> preset_global = {},
                        std::vector<FontModulator> preset_local = {}) {
  // Modulator lists pair with zones by position. The empty first zone on each level is there to be
  // the global one, so that its list acts as a default for the zone that follows.
  return regions_of({.instruments = {{zone({}), sample_zone({})}},
                     .instrument_modulators = {{instrument_global, instrument_local}},
                     .presets = {{.zones = {zone({}), zone({}, {{plays_instrument, 0}})},
                                  .modulators = {preset_global, preset_local}}}})
      .at(0);
}

TEST(SoundFont, FollowsWhatAVelocityOrAKeyDoesToTheFilter) {
  // Curves run over 0 to 127, so a linear source reaches its full amount at 127. At velocity 64,
  // falling concave gives -(40 / 96) * log10(64 / 127) = 0.124 of 2400, which is 297.6, and rising
  // convex gives the remaining 0.876, or 2102.4. A step switches between 63 and 64. Rows with a
  // controller as a source or an unsupported transform expect no effect at all.
  const struct {
    FontModulator modulator;
    std::uint8_t velocity, key;
    float amount;
    bool filter = true;
  } cases[] = {
      {{velocity, to_cutoff, 2400}, 127, 60, 2400},
      {{velocity, to_cutoff, 2400}, 0, 60, 0},
      {{velocity | falling, to_cutoff, -2400}, 127, 60, 0},
      {{velocity | falling | concave, to_cutoff, 2400}, 64, 60, 297.6f},
      {{velocity | convex, to_cutoff, 2400}, 64, 60, 2102.4f},
      {{velocity | step, to_cutoff, 2400}, 63, 60, 0},
      {{velocity | step, to_cutoff, 2400}, 64, 60, 2400},
      {{key | bipolar, to_cutoff, 1929}, 100, 0, -1929},
      {{velocity, to_cutoff, 2400, key}, 127, 0, 0},
      {{velocity, to_mod_env_cutoff, 10000}, 127, 60, 10000},
      {{velocity | falling, to_resonance, 120}, 1, 60, 119.1f, false},
      {{breath_controller, to_cutoff, 2400}, 127, 60, 0, false},
      {{velocity, to_cutoff, 2400, breath_controller}, 127, 60, 0, false},
      {{velocity, to_cutoff, 2400, 0, 2}, 127, 60, 0, false},
      {{velocity, to_attenuation, 960}, 127, 60, 0, false},
  };
  // Inside the loop, velocity and key are the played note's values and hide the source constants
  // of the same names.
  for (const auto& [modulator, velocity, key, amount, filter] : cases) {
    const auto region = modulated_region({}, {modulator});
    const auto offsets = note_offsets(region.note_modulations, velocity, key);
    // A row aims at one destination at most, so the sum is that offset alone.
    EXPECT_NEAR(offsets.cutoff + offsets.mod_env_to_cutoff + offsets.resonance, amount, 0.1f)
        << modulator.source << " to " << modulator.destination;
    // Whether a filter exists is settled when the region is built, not per note: a modulator that
    // yields 0 at this velocity still brings one.
    EXPECT_EQ(region.cutoff.has_value(), filter) << "a filter that only modulators close or open";
  }
}

TEST(SoundFont, LetsAZoneReplaceItsGlobalModulatorsAndAPresetAddToThem) {
  const auto region = modulated_region({{velocity, to_cutoff, 1000}, {key, to_cutoff, 700}},
                                       {{velocity, to_cutoff, 2000}, {key, to_cutoff, 0}},
                                       {{velocity, to_cutoff, 300}, {velocity, to_mod_env_cutoff, 500}},
                                       {{velocity, to_cutoff, 100}});
  // In the instrument, 2000 replaces 1000 and 0 replaces 700; in the preset, 100 replaces 300. The
  // two levels then add up to 2000 + 100. Adding everything would give 4100 instead.
  const auto offsets = note_offsets(region.note_modulations, 127, 127);
  EXPECT_THAT(std::tie(offsets.cutoff, offsets.mod_env_to_cutoff), FieldsAre(2100, 500));
}

// The first modulator of the one zone and of the terminal bag, rewritten in the file.
TEST(SoundFont, TakesNoModulatorsFromBagsThatLeadNowhere) {
  // The first pair is intact. A start beyond the list, or an end before the start, yields no
  // modulators, while an end that is too large is cut to what exists, so the last pair still gives
  // 2400.
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {{0, 1}, {0xFFFF, 1}, {1, 0}, {0, 0xFFFF}};
  for (const auto& [first, next] : cases) {
    auto file = sound_font_file({.instrument_modulators = {{{{velocity, to_cutoff, 2400}}}}});
    // Skips the four-letter tag and the four size bytes. A bag is two 16-bit little-endian
    // indexes, generators first, so the modulator index sits at bytes 2 and 3.
    const auto bags = std::ranges::search(file, bytes_of("ibag")).begin() + 8;
    for (const auto& [bag, index] : {std::pair(0, first), std::pair(1, next)}) {
      bags[4 * bag + 2] = static_cast<std::uint8_t>(index);
      bags[4 * bag + 3] = static_cast<std::uint8_t>(index >> 8);
    }
    const auto region = must(sf2::parse(file, "")).presets.at(0).regions.at(0);
    EXPECT_EQ(note_offsets(region.note_modulations, 127, 60).cutoff, first == 0 ? 2400 : 0) << first;
  }
}

TEST(SoundFont, AddsAPresetZoneToItsInstrumentZones) {
  const auto region = region_with({{Gen::key_range, range(0, 64)},
                                   {Gen::coarse_tune, -1},
                                   {Gen::root_key, 50},
                                   {Gen::exclusive_class, 3}},
                                  {{Gen::key_range, range(60, 72)},
                                   {Gen::velocity_range, range(0, 200)},
                                   {Gen::coarse_tune, 2},
                                   {Gen::root_key, 5},
                                   {Gen::exclusive_class, 1},
                                   {Gen::start_offset, 9}});
  // Ranges intersect: 0 to 64 with 60 to 72 leaves 60 to 64. Velocity 0 to 200 is trimmed to 1 to
  // 127.
  EXPECT_THAT(std::tie(region.lokey, region.hikey, region.lovel, region.hivel), FieldsAre(60, 64, 1, 127));
  // Tuning adds up, -1 + 2 semitones = 100 cents. Root key, exclusive class and sample offsets
  // have no effect in a preset zone, so the instrument's values stand. The class sets both group
  // and off_by, which makes such notes cut each other off.
  EXPECT_THAT(std::tie(region.tune, region.pitch_keycenter, region.group, region.off_by, region.offset),
              FieldsAre(100, 50, 3, 3, 0));
}

TEST(SoundFont, LetsOnlyAFirstZoneBeGlobal) {
  const auto regions =
      regions_of({.instruments = {{zone({{Gen::fine_tune, 1}}), sample_zone({}), zone({{Gen::fine_tune, 2}}),
                                   sample_zone({}), sample_zone({{Gen::fine_tune, 3}})}},
                  .presets = {{.zones = {zone({{Gen::fine_tune, 10}}), {{plays_instrument, 0}}}}}});
  const auto tuned = [](float cents) { return testing::Field(&Region::tune, cents); };
  // The first two regions take the instrument's global 1 plus the preset's global 10. The third
  // zone has no sample and is not first, so its 2 is dropped. The last region's own 3 replaces the
  // 1, giving 13.
  EXPECT_THAT(regions, ElementsAre(tuned(11), tuned(11), tuned(13)));
}

TEST(SoundFont, TakesPitchLoopAndSideFromTheSampleHeader) {
  const auto regions = regions_of(
      {.samples = {{.loop_start = 10, .loop_end = 11, .key = 255, .type = 4},
                   {.loop_start = 10, .loop_end = 500, .rate = 0, .key = 70, .correction = -5, .type = 2}},
       .instruments = {
           {sample_zone({{Gen::sample_modes, 1}}),
            sample_zone({{Gen::sample_modes, 3}, {Gen::start_offset, 20}, {Gen::end_offset, -5}}, 1),
            sample_zone({{Gen::pan, 0}}, 1)}}});
  const auto& left = regions.at(0);
  // Key 255 is not a real key and falls back to 60. A loop of a single frame is too short and is
  // switched off, though the zone asks for looping.
  EXPECT_THAT(std::tie(left.pan, left.pitch_keycenter, left.loop_mode), FieldsAre(-1, 60, LoopMode::none));
  const auto& right = regions.at(1);
  // A rate of 0 is raised to 1.
  EXPECT_THAT(std::tie(right.pan, right.pitch_keycenter, right.tune, right.sample_rate),
              FieldsAre(1, 70, -5, 1));
  // The second sample occupies 100 to 200 of the pool. The offsets narrow it to 120 to 195, and
  // both loop points, 110 and 600, are pulled inside that span.
  EXPECT_THAT(std::tie(right.offset, right.loop_start, right.loop_end, right.end, right.loop_mode),
              FieldsAre(120, 120, 195, 195, LoopMode::while_held));
  // A pan set in the zone wins over the side in the header, even when it is 0.
  EXPECT_EQ(regions.at(2).pan, 0);
}

TEST(SoundFont, SortsAndNamesItsPresets) {
  const auto font = must(parse({.name = "  ",
                                .presets = {{.name = "Drums", .bank = 128},
                                            {.name = "\xA2\xD4\xC1 ", .program = 200},
                                            {.name = "Empty", .zones = {}},
                                            {.name = "Twenty letters long."},
                                            {.name = "Flûte"}}}));
  std::vector<std::string> listed;
  for (const auto& p : font.presets) listed.push_back(fmt::format("{}:{} {}", p.bank, p.program, p.name));
  // Order is by bank, then program, and presets that tie keep their file order. Program 200 is cut
  // to 127 and the preset without zones is left out. A name may fill all 20 bytes with no
  // terminator, and bytes that are not UTF-8 are read as Thai.
  EXPECT_THAT(listed, ElementsAre("0:0 Twenty letters long.", "0:0 Flûte", "0:127 ขิม", "128:0 Drums"));
  EXPECT_EQ(font.name, "File");
  // The explicit length of 8 keeps the bytes after the zero, which a plain literal would lose; the
  // name must end at that zero.
  EXPECT_EQ(must(parse({.name = std::string("Own\0junk", 8)})).name, "Own");
}

TEST(SoundFont, SaysWhyNothingCanBePlayed) {
  // Apart from the first two rows, the tables themselves can be read, but each zone drops out: its
  // sample or instrument is unusable or absent, its start lies past the end, or its key range is
  // reversed.
  const std::pair<FontSketch, const char*> cases[] = {
      {{.omitted_table = "ibag"}, "missing ibag chunk"},
      {{.presets = {}}, "SoundFont has no presets"},
      {{.samples = {{.type = 0x8001}}}, "no playable presets"},
      {{.samples = {{.stream = Bytes(50, 1)}}}, "no playable presets"},
      {{.instruments = {{sample_zone({}, 0xFFFF)}}}, "no playable presets"},
      {{.instruments = {{sample_zone({{Gen::start_coarse_offset, 32767}})}}}, "no playable presets"},
      {{.instruments = {{sample_zone({{Gen::key_range, range(90, 80)}})}}}, "no playable presets"},
      {{.presets = {{.zones = {{{plays_instrument, 1}}}}}}, "no playable presets"},
  };
  for (const auto& [font, message] : cases) {
    EXPECT_EQ(error_of(parse(font)), message);
    EXPECT_EQ(error_of(check(sound_font_file(font))), message) << "the check before packing";
  }
  EXPECT_EQ(error_of(sf2::parse(wav_file({0}), "")), "not a SoundFont 2 file");
  EXPECT_EQ(error_of(check(wav_file({0}))), "not a SoundFont 2 file");
}

// Each preset zone reads every zone of its instrument, with their generators and modulators: one zone of
// thousands of modulators under thousands of preset zones is a file of 100 KB that would otherwise read for
// seconds, and for a minute at the most that the file's indexes allow.
TEST(SoundFont, RefusesZonesThatMultiplyPastAnyRealBank) {
  FontSketch font{
      .instrument_modulators = {{std::vector<FontModulator>(4000, {.source = 2, .destination = 8})}}};
  // 2000 zones times 4000 modulators is 8,000,000 reads, which is over the limit; 1990 zones make
  // 7,960,000 and still load.
  font.presets[0].zones.assign(2000, {{plays_instrument, 0}});
  EXPECT_EQ(error_of(parse(font)), "SoundFont has too many zones");
  font.presets[0].zones.resize(1990);
  EXPECT_EQ(must(parse(font)).presets.at(0).regions.size(), 1990u);
}

// 999 preset zones over an instrument of 1,000 zones were a file of 17 KB that made 999,000 regions and half
// a gigabyte. The regions may come to one for each byte of the tables, beside some that any bank may have.
TEST(SoundFont, RefusesMoreRegionsThanTheSizeOfItsTablesAllows) {
  const auto font_of = [](std::size_t preset_zones, std::size_t instrument_zones) {
    FontSketch font{.instruments = {std::vector<FontZone>(instrument_zones, {{plays_sample, 0}})}};
    font.presets[0].zones.assign(preset_zones, {{plays_instrument, 0}});
    return sound_font_file(font);
  };
  // 200 * 200 would make 40,000 regions from a file of under 4,000 bytes.
  const auto many = font_of(200, 200);
  EXPECT_LT(many.size(), 4'000u);
  EXPECT_EQ(error_of(sf2::parse(many, "")), "SoundFont has too many zones");
  EXPECT_EQ(error_of(check(many)), "SoundFont has too many zones");
  // Many presets that share one instrument, as a real bank's may, load.
  EXPECT_EQ(must(sf2::parse(font_of(80, 200), "")).presets.at(0).regions.size(), 16'000u);
}

// Millions of empty chunks, or a list that claims more than the file holds, are refused for what the
// chunk list lacks, at next to no cost beyond the file itself.
TEST(SoundFont, RefusesADamagedChunkListWithoutMemoryForIt) {
  // A chunk with a zero tag and a zero size takes eight bytes, so this mebibyte reads as 131,072
  // empty chunks.
  const Bytes zeros(std::size_t{1} << 20);
  auto claims_too_much = riff_chunk("LIST", bytes_of("sdta"));
  // Bytes 4 to 7 of a chunk are its size, here the largest that 32 bits can state.
  claims_too_much[4] = claims_too_much[5] = claims_too_much[6] = claims_too_much[7] = 0xFF;
  Bytes zero_tables = to_bytes(bytes_of("pdta"));
  zero_tables.insert(zero_tables.end(), zeros.begin(), zeros.end());
  auto whole_then_zero_tables = sound_font_file({});
  const auto later = riff_chunk("LIST", zero_tables);
  // The later table list counts even though a whole one precedes it, so the error is again a
  // missing phdr.
  whole_then_zero_tables.insert(whole_then_zero_tables.end(), later.begin(), later.end());
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"a header and zeros", riff_file("sfbk", {zeros})},
      {"samples that claim four gigabytes", riff_file("sfbk", {claims_too_much, zeros})},
      {"tables of zeros after whole ones", whole_then_zero_tables},
  };
  for (const auto& [what, file] : cases) {
    SCOPED_TRACE(what);
    // The copy and the placeholder error are made before measuring starts, and the copy is moved
    // in, so the figure covers parsing alone. For a mebibyte the limit is about 16 KB.
    Bytes held = file;
    Result<Instrument> parsed = fail("not parsed");
    const auto asked = heap_bytes_during([&] { parsed = sf2::parse(std::move(held), ""); });
    EXPECT_EQ(error_of(parsed), "missing phdr chunk");
    EXPECT_LT(asked, file.size() / 64);
  }
}

TEST(SoundFont, PlaysSixteenBitSamplesFromTheFileItself) {
  // Two low bytes cannot serve three samples, so they are ignored and the samples stay 16-bit.
  auto file = sound_font_file({.samples = {{.values = {1, -2, 3}}}, .low_bytes = {9, 9}});
  // Moving the vector hands over its buffer, so this span still describes the bytes that the font
  // now owns.
  const ByteSpan stored = file;
  const auto font = must(sf2::parse(std::move(file), ""));
  const auto words = font.presets[0].regions[0].sample->int16;
  EXPECT_THAT(std::vector(words.begin(), words.end()), ElementsAre(1, -2, 3));
  EXPECT_EQ(font.sample_bytes, 6u);
  const auto* const place = reinterpret_cast<const std::uint8_t*>(words.data());
  // std::less orders pointers even if they belong to different blocks, where a plain comparison
  // would be unspecified.
  EXPECT_TRUE(std::less{}(stored.data(), place) && std::less{}(place, &stored.back()));
}

TEST(SoundFont, PutsUpWithAListThatIsNotPadded) {
  auto file = sound_font_file({.samples = {{.values = {1, -2, 3}}}});
  const auto odd_chunk = riff_chunk("junk", Bytes(1));
  // Offset 12 is just past the RIFF header and form type. Leaving off the last byte removes the
  // padding that follows an odd-sized chunk, so the next chunk starts at an odd position.
  file.insert(file.begin() + 12, odd_chunk.begin(), odd_chunk.end() - 1);
  EXPECT_EQ(must(sf2::parse(file, "")).presets[0].regions[0].sample->int16[1], -2);
}

TEST(SoundFont, JoinsTheLowBytesOfTwentyFourBitSamples) {
  const auto pool =
      regions_of({.samples = {{.values = {32767, -32768, -1}}}, .low_bytes = {255, 0, 255}})[0].sample;
  EXPECT_THAT(std::vector(pool->float32.begin(), pool->float32.end()),
              ElementsAre(1 - 0x1p-23f, -1, -0x1p-23f));
}

TEST(SoundFont, DecodesCompressedSamplesIntoOnePool) {
  const auto tone = sine_pcm(440, 44100, 5000);
  Pcm stereo;
  // The tone is on the left and silence on the right, so the result shows which channel ends up in
  // the mono pool.
  for (const auto value : tone) stereo.insert(stereo.end(), {value, 0});
  const FontSketch sketch{
      .samples = {{.stream = Bytes(50, 1)},
                  {.values = {7, 8, 9}, .loop_start = 1, .loop_end = 3},
                  {.loop_start = 100, .loop_end = 9000, .stream = vorbis_file(stereo, 44100, 2)}},
      .instruments = {{sample_zone({}, 0), sample_zone({}, 1), sample_zone({}, 2)}}};
  const auto font = must(parse(sketch));
  EXPECT_TRUE(check(sound_font_file(sketch))) << "the check before packing";

  const auto& regions = font.presets.at(0).regions;
  // The first stream cannot be decoded, so its zone is dropped without failing the bank or taking
  // room in the pool.
  ASSERT_EQ(regions.size(), 2u);
  const auto span_of = [](const Region& r) { return std::tie(r.offset, r.loop_start, r.loop_end, r.end); };
  EXPECT_THAT(span_of(regions[0]), FieldsAre(0, 1, 3, 3));
  // The stream follows the three plain frames: 3 + 100 = 103 starts the loop, and the loop end of
  // 9000 is cut to 3 + 5000.
  EXPECT_THAT(span_of(regions[1]), FieldsAre(3, 103, 5003, 5003));
  EXPECT_EQ(font.sample_bytes, 5003u * 2);
  const auto pool = regions[0].sample->int16;
  EXPECT_EQ(pool[2], 9);
  // Vorbis is lossy, hence the margin, and the ends of the tone are left out.
  for (std::size_t i = 1000; i < 4000; ++i) ASSERT_NEAR(pool[3 + i], tone[i], 600) << i;
}

// The check before packing decodes nothing: it lays the samples out by the lengths that their streams state,
// also where a few bytes follow a stream, which the player's decoder passes over.
TEST(SoundFont, ChecksACompressedSampleByTheLengthItsStreamStates) {
  // Offset 4999 leaves one frame to play and 5000 leaves none, so a length that is off by a single
  // frame would change the outcome.
  for (const auto& [offset, bytes_after] : {std::pair(4999, 0), std::pair(5000, 0), std::pair(4999, 46)}) {
    SCOPED_TRACE(testing::Message() << offset << " with " << bytes_after << " bytes after the stream");
    auto stream = vorbis_file(sine_pcm(440, 44100, 5000), 44100);
    stream.resize(stream.size() + bytes_after);
    const FontSketch sketch{.samples = {{.values = {7, 8, 9}}, {.stream = stream}},
                            .instruments = {{sample_zone({{Gen::start_offset, offset}}, 1)}}};
    const auto played = parse(sketch);
    EXPECT_EQ(played.has_value(), offset < 5000);
    const auto checked = check(sound_font_file(sketch));
    // A bank that passes the check must also load, and one that is refused must give the same
    // reason in both places.
    EXPECT_EQ(checked.has_value(), played.has_value());
    if (!played) {
      EXPECT_EQ(error_of(checked), error_of(played));
    }
  }
}

}  // namespace
}  // namespace zov::synth::sf2
