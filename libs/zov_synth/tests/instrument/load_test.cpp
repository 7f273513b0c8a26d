/*
 * Checks how load turns a path into an instrument: which reader it picks, what name and kind the
 * result carries, and what a failure says. Fixtures write small files into a temporary folder and
 * load reads them back from disk. The last test loads two real banks and looks up each of the 128
 * programs, none of which may need a substitute.
 */
#include "zov_synth/instrument/load.h"

#include <gmock/gmock.h>

#include "zov_fixtures/instruments.h"
#include "zov_sfpack/sfpack.h"
#include "zov_synth/instrument/preset_lookup.h"
#include "zov_test/packaged_data.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::synth::instrument {
namespace {

using test::error_of;
using test::must;

TEST(LoadInstrument, ChoosesTheReaderByExtension) {
  const test::TempFolder folder;
  const auto font = fixtures::sound_font_file({.name = "Inner"});
  const auto wav = fixtures::wav_file({1, 2});
  // This makes a folder whose own name ends in .sf2. It must be recognised as a folder before its
  // extension counts, and it keeps that whole name.
  folder.write("kit.sf2/36.wav", wav);
  // Extensions match in either case. A pack's own title wins once trimmed, while a blank one gives
  // way to the font's, so " " yields Inner.
  const std::tuple<std::string, const char*, InstrumentKind> cases[] = {
      {folder.write("a.SF2", font), "Inner", InstrumentKind::sound_font},
      {folder.write("b.zovsf", sfpack::write(font, {.name = " Outer"})), "Outer", InstrumentKind::sound_font},
      {folder.write("c.zovsf", sfpack::write(font, {.name = " "})), "Inner", InstrumentKind::sound_font},
      {folder.write("แคน.Wav", wav), "แคน", InstrumentKind::wav},
      {folder.write("e.sfz", "<region> sample=*sine"), "e", InstrumentKind::sfz},
      {folder / "kit.sf2", "kit.sf2", InstrumentKind::sound_font},
  };
  for (const auto& [path, name, kind] : cases) {
    const auto loaded = must(load(path));
    EXPECT_THAT(std::tie(loaded.path, loaded.name, loaded.kind), testing::FieldsAre(path, name, kind));
  }
}

TEST(LoadInstrument, NamesTheFileThatFailed) {
  const test::TempFolder folder;
  // A leading dot starts a name, not an extension, so .sf2 is reported as '.'.
  const std::pair<std::string, std::string> cases[] = {
      {"song.MP3", "unsupported file type '.mp3'"},
      {".sf2", "unsupported file type '.'"},
      {"a.sf3", "parse " + folder / "a.sf3" + ": not a SoundFont 2 file"},
      {"a.wav", "parse " + folder / "a.wav" + ": not a RIFF/WAVE file"},
      {"a.zovsf", folder / "a.zovsf" + ": not a ZOVSF sound bank"},
  };
  for (const auto& [name, message] : cases) EXPECT_EQ(error_of(load(folder.write(name, "junk"))), message);
  for (const auto* name : {"b.sf2", "b.zovsf", "b.sfz", "b.wav"}) {
    EXPECT_THAT(error_of(load(folder / name)), testing::StartsWith("read " + folder / name + ": "));
  }
}

TEST(LoadInstrument, FindsAllOfGeneralMidiInRealBanks) {
  for (const auto* path : {test::real_sf2_bank, test::real_sf3_bank}) {
    const auto bank = must(load(path));
    EXPECT_TRUE(find_drum_preset(bank.presets, 0)) << path;
    for (std::uint8_t program = 0; program < 128; ++program) {
      // The unary plus makes the program print as a number instead of a character.
      EXPECT_FALSE(find_preset(bank, false, 0, 0, program).value().substitute) << path << ' ' << +program;
    }
  }
}

}  // namespace
}  // namespace zov::synth::instrument
