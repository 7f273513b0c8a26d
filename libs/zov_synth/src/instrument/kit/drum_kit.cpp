/*
 * Builds a drum kit from a folder, either from its kit.sfz or from WAV files whose names begin
 * with a key number. Both ways lead to a list of regions for each variant, in which the files
 * chosen in the options take over the keys of their pieces. Each list then becomes a preset of the
 * drum bank, with silent keys filled from the fallback if there is one. The instrument under
 * construction also gathers the warnings and the sample bytes as sounds are read, and is moved out
 * at the end, so a loader serves for one load.
 */
#include "zov_synth/instrument/drum_kit.h"

#include <map>

#include "instrument/kit/drum_regions.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_synth/instrument/sfz.h"

namespace zov::synth::drumkit {
namespace {

// Brings recorded drums up to the level of a bank's.
constexpr float kit_gain = 1.875f;

constexpr int lowest_drum_key = 27;
constexpr int highest_drum_key = 87;
constexpr int side_stick_key = 37;
constexpr int acoustic_snare_key = 38;
constexpr int electric_snare_key = 40;

using Sound = wav::WavData;
using PieceSounds = std::map<int, Sound>;                // by key
using FolderSounds = std::map<int, std::vector<Sound>>;  // by key; variant n plays the n-th, or the last
using Variants = std::vector<std::vector<Region>>;

std::string kit_name(std::string_view folder) {
  const auto name = path::file_name(folder);
  return name.empty() ? "drums" : utf8::lossy(name);
}

std::string_view leading_digits(std::string_view text) {
  // For a name of digits alone the search gives npos, and substr then takes the whole text.
  // "38-rim.wav" gives "38".
  return text.substr(0, text.find_first_not_of("0123456789"));
}

// A multimap puts a new entry after those of equal key, so files with the same number stay in the
// order of the folder's listing. That order decides which variant plays which file.
Result<std::multimap<int, std::string>> numbered_files(std::string_view folder) {
  std::multimap<int, std::string> files;
  for (const auto& entry : ZOV_TRY(list_folder(folder))) {
    const auto key = parse_number<int>(leading_digits(path::file_name(entry.path)));
    // The digits carry no sign, so only the upper limit needs a check.
    if (entry.is_file && path::has_extension(entry.path, "wav") && key && *key <= 127) {
      files.emplace(*key, entry.path);
    }
  }
  if (files.empty()) return fail("no numbered WAV files in {}", folder);
  return files;
}

// Kits seldom have three snare files on one key, so the variants share out those of both snare keys, unless
// a file of the snare's own takes their place. Tells whether there were enough for that.
bool share_snares(FolderSounds& sounds, const PieceSounds& pieces) {
  for (int key = acoustic_snare_key; key <= electric_snare_key; ++key) {
    if (pieces.contains(key)) return false;
  }
  // The order is the first file of key 38, the first of key 40, then the last of key 38 if it has
  // several. With a, b, c on 38 and d on 40 the variants play a, d, c; with only a and d, the
  // third variant plays d again.
  std::vector<Sound> snares;
  for (const auto key : {acoustic_snare_key, electric_snare_key}) {
    if (sounds.contains(key)) snares.push_back(sounds[key].front());
  }
  if (sounds.contains(acoustic_snare_key) && sounds[acoustic_snare_key].size() > 1) {
    snares.push_back(sounds[acoustic_snare_key].back());
  }
  if (snares.size() < 2) return false;
  // This also adds snare keys that had no file. None of them can have a piece file: such a file
  // covers all keys of its piece, so key 38 would have had it too and ended the function above.
  for (int key = side_stick_key; key <= electric_snare_key; ++key) {
    if (DrumMap{}.piece_of(key) == DrumMap{}.piece_of(acoustic_snare_key)) sounds[key] = snares;
  }
  return true;
}

class KitLoader {
 public:
  KitLoader(std::string_view folder, const Options& options)
      : options_(options), kit_{.name = kit_name(folder), .path = std::string(folder)} {}

  Result<Instrument> load() && {
    const auto sfz_path = path::join(kit_.path, "kit.sfz");
    // A kit.sfz that is no file, as a named pipe, is refused by its reader, as a damaged one is.
    const bool described = exists(sfz_path) && !is_folder(sfz_path);
    auto variants = ZOV_TRY(described ? variants_from_sfz(sfz_path) : variants_from_numbered_files());
    for (auto& regions : variants) add_preset(std::move(regions));
    return std::move(kit_);
  }

 private:
  Result<Variants> variants_from_sfz(std::string_view path) {
    const auto described = ZOV_TRY(sfz::load(path));
    std::vector<Region> kit_regions;
    // The variants are made here, so the presets that the file describes are merged into one list.
    for (const auto& preset : described.presets)
      std::ranges::copy(preset.regions, std::back_inserter(kit_regions));
    if (kit_regions.empty()) return fail("kit.sfz in {} has no playable regions", kit_.path);
    // These two assignments overwrite what is there, so they must come before read_piece_files,
    // which adds its own warnings and bytes.
    kit_.warnings = described.warnings;
    kit_.sample_bytes = described.sample_bytes;
    const auto pieces = read_piece_files();
    // The single list starts out empty, so the preset gets the chosen files and, from the kit
    // itself, nothing.
    if (options_.pieces_only) return with_pieces(Variants(1), pieces);

    Variants variants(variant_count);
    for (std::size_t variant = 0; variant < variant_count; ++variant) {
      // Taken by value, as each variant changes its own copy.
      for (auto region : kit_regions) {
        // Only a region on a single key gives way to a piece file. One that spans several keys
        // stays, since dropping it would silence its other keys.
        if (region.lokey == region.hikey && pieces.contains(region.lokey)) continue;
        // Added to the tuning that the file itself asks for, and judged by the region's lowest
        // key.
        region.tune += variant_tuning(region.lokey, variant);
        choke_hi_hat(region);
        variants[variant].push_back(std::move(region));
      }
    }
    return with_pieces(std::move(variants), pieces);
  }

  Result<Variants> variants_from_numbered_files() {
    FolderSounds sounds;
    for (const auto& [key, path] : ZOV_TRY(numbered_files(kit_.path))) {
      // The key's list is made only after a file was read, so no list is ever empty. The calls of
      // front() and the size() - 1 below depend on that.
      if (auto sound = read_sound(path)) sounds[key].push_back(std::move(*sound));
    }
    const auto pieces = read_piece_files();
    if (options_.pieces_only) return with_pieces(Variants(1), pieces);
    if (sounds.empty() && pieces.empty()) return fail("none of the WAV files could be read");

    // Comes before the sharing of snares and the loop over variants, so that neither sees sounds
    // that a piece file replaces.
    std::erase_if(sounds, [&](const auto& entry) { return pieces.contains(entry.first); });
    const bool snares_differ = share_snares(sounds, pieces);
    Variants variants(variant_count);
    for (std::size_t variant = 0; variant < variant_count; ++variant) {
      for (const auto& [key, choices] : sounds) {
        // With two files on a key, variants 0, 1 and 2 play files 0, 1 and 1.
        auto region = drum_region(choices[std::min(variant, choices.size() - 1)], key);
        const bool varies_already = snares_differ && DrumMap{}.piece_of(key) == DrumPiece::snare;
        // Snares that already differ by recording keep their pitch; the others are told apart by
        // tuning.
        if (!varies_already) region.tune = variant_tuning(key, variant);
        variants[variant].push_back(std::move(region));
      }
    }
    variants = with_pieces(std::move(variants), pieces);
    // The piece regions were appended at the end. Each key has one region by now, so the sort
    // meets no ties.
    for (auto& regions : variants) std::ranges::sort(regions, {}, &Region::lokey);
    return variants;
  }

  // A chosen file sounds the same in all variants, as no variant tuning is applied to it.
  static Variants with_pieces(Variants variants, const PieceSounds& pieces) {
    for (auto& regions : variants) {
      for (const auto& [key, sound] : pieces) regions.push_back(piece_region(sound, key));
    }
    return variants;
  }

  PieceSounds read_piece_files() {
    PieceSounds sounds;
    for (std::size_t piece = 0; piece < drum_piece_count; ++piece) {
      const auto& path = options_.piece_files[piece];
      // A piece without a file, or with one that can't be read, gets no entry, so the kit's own
      // sounds stay on its keys.
      const auto sound = path ? read_sound(*path) : std::nullopt;
      if (!sound) continue;
      for (int key = lowest_drum_key; key <= highest_drum_key; ++key) {
        if (index_of(DrumMap{}.piece_of(key)) == piece) sounds[key] = *sound;
      }
    }
    return sounds;
  }

  // A failure becomes a warning and an empty result, so one bad file doesn't cost the whole kit.
  std::optional<Sound> read_sound(std::string_view path) {
    auto sound = wav::read_file(path);
    if (!sound) {
      kit_.warnings.push_back(fmt::format("{}: {}", path, sound.error().message));
      return std::nullopt;
    }
    kit_.sample_bytes += sound->sample->size_in_bytes();
    return std::move(*sound);
  }

  void add_preset(std::vector<Region> regions) {
    if (options_.fallback) fill_silent_keys(regions, *options_.fallback);
    for (auto& region : regions) region.gain *= kit_gain;
    // The count so far serves as the program number: three variants become programs 0, 1 and 2,
    // named with (1), (2) and (3).
    const auto program = static_cast<std::uint8_t>(kit_.presets.size());
    kit_.presets.push_back(
        {.name = options_.pieces_only ? kit_.name : fmt::format("{} ({})", kit_.name, program + 1),
         .regions = std::move(regions),
         .bank = drum_bank,
         .program = program});
  }

  // Held by reference, so the options must outlive the loader.
  const Options& options_;
  Instrument kit_;
};

}  // namespace

Result<Instrument> load(std::string_view folder, const Options& options) {
  return KitLoader(folder, options).load();
}

}  // namespace zov::synth::drumkit
