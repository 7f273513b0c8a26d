/*
 * Tests the packing core on real files in temporary folders, without a window or a thread. Most
 * tests call convert_soundfont directly and look at the row it returns and at what lies on disk
 * afterwards. The clash of two names goes through prepare_job and run_job, since the run's own set
 * of written banks is what finds it. The last two tests cover the folder walk and the refusals
 * that come before a run.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/pack_job.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_fixtures/instruments.h"
#include "zov_test/temp_folder.h"

namespace zov::packer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using toolshell::ReportRow;
using toolshell::RowKind;

// The fixture's default SoundFont, which passes the player's check. The tests read or copy it and
// leave it unchanged.
const Bytes font = fixtures::sound_font_file({});

// The temporary folder's own path is cut off, so that expected lists can be written as plain
// names. A path outside the folder has no relative form and must not be passed.
std::vector<std::string> names_below(const test::TempFolder& folder, const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const auto& path : paths) names.push_back(*path::relative_to(path, folder.path()));
  return names;
}

// The source lies one folder below the root, so the test also shows that Pianos is made again
// below the destination.
TEST(PackJob, WritesABankThatReadsBackAsItsSoundFont) {
  test::TempFolder folder;
  const auto source = folder.write("In/Pianos/Grand Piano.sf2", font);
  const SfJob job{.root = folder / "In", .info = {.author = "Maker", .note = "ใช้ฟรี"}, .dest = folder / "Out"};
  Written written;
  const auto row = convert_soundfont(job, source, written);
  EXPECT_EQ(row.kind, RowKind::success) << row.text;
  EXPECT_THAT(row.text, StartsWith("สำเร็จ  Grand Piano.sf2  →  Grand Piano.zovsf  ("));

  auto bank = sfpack::open(*read_file(folder / "Out/Pianos/Grand Piano.zovsf"));
  ASSERT_TRUE(bank);
  EXPECT_EQ(bank->payload, font);
  // The job gave no name, so "Grand Piano" can only have come from the file.
  EXPECT_EQ(bank->info, (sfpack::SoundBankInfo{.name = "Grand Piano", .author = "Maker", .note = "ใช้ฟรี"}));
}

TEST(PackJob, SortsOutWhatIsNoSoundFontOrIsThereAlready) {
  test::TempFolder folder;
  // Still has RIFF and sfbk in their places but is one byte short of the 13 required, so the
  // length alone decides.
  Bytes twelve(font.begin(), font.begin() + 12);
  // Long enough and still RIFF, but with another form type at byte 8.
  Bytes wave = font;
  std::ranges::copy(std::string_view("WAVE"), reinterpret_cast<char*>(&wave[8]));
  const auto shorter = folder.write("short.sf2", twelve);
  const auto wav = folder.write("wave.sf2", wave);
  // Its one byte is no SoundFont, yet the row expected below is skipped and not incomplete: the
  // bank is looked for before the source is read.
  const auto there = folder.write("there.sf2", "x");
  folder.write("there.zovsf", "old");

  const SfJob job{.skip_existing = true};
  Written written;
  EXPECT_EQ(convert_soundfont(job, shorter, written).kind, RowKind::incomplete);
  EXPECT_EQ(convert_soundfont(job, wav, written).kind, RowKind::incomplete);
  EXPECT_EQ(convert_soundfont(job, there, written), (ReportRow{RowKind::skipped, "ข้าม (มีแล้ว)  there.sf2"}));
}

// A bank that the player would refuse is no success: its row gives the player's reason, and nothing is
// written.
TEST(PackJob, RefusesWhatThePlayerCannotPlayWithThePlayersReason) {
  // Each source has the RIFF and sfbk marks and more than 12 bytes, so it gets past is_riff_bank
  // and is refused by the synth's check. The first is cut to 100 bytes; the last has a preset that
  // points to an instrument 7 which the font lacks.
  const struct {
    const char* name;
    Bytes source;
    const char* reason;
  } cases[] = {
      {"cut.sf2", Bytes(font.begin(), font.begin() + 100), "missing phdr chunk"},
      {"zeros.sf2", fixtures::riff_file("sfbk", {Bytes(4096)}), "missing phdr chunk"},
      {"no samples.sf2", fixtures::sound_font_file({.omitted_table = "shdr"}), "missing shdr chunk"},
      {"no presets.sf2", fixtures::sound_font_file({.presets = {}}), "SoundFont has no presets"},
      {"empty samples.sf2", fixtures::sound_font_file({.samples = {{.values = {}}}}), "no playable presets"},
      {"lost instrument.sf2",
       fixtures::sound_font_file({.presets = {{.zones = {{{fixtures::plays_instrument, 7}}}}}}),
       "no playable presets"},
  };
  test::TempFolder folder;
  for (const auto& [name, source, reason] : cases) {
    const auto path = folder.write(name, source);
    Written written;
    EXPECT_EQ(convert_soundfont({}, path, written),
              (ReportRow{RowKind::error, fmt::format("ผิดพลาด  {}: {}", name, reason)}));
    // An empty job has no destination, so the bank would lie beside its source.
    EXPECT_FALSE(exists(bank_path({}, path)));
  }
}

TEST(PackJob, RefusesATextThatWouldNotReadBack) {
  test::TempFolder folder;
  const auto source = folder.write("a.sf2", font);
  Written written;
  // The SoundFont itself is good, so the note of 4001 letters is what fails. The comparison is
  // made on the image in memory, which is why no file may appear.
  const auto row = convert_soundfont({.info = {.note = std::string(4001, 'n')}}, source, written);
  EXPECT_EQ(row.kind, RowKind::error);
  EXPECT_THAT(row.text, HasSubstr("self check failed: "));
  EXPECT_FALSE(exists(folder / "a.zovsf"));
}

TEST(PackJob, ReplacesNoFolderAndLeavesNoDraft) {
  test::TempFolder folder;
  const auto source = folder.write("a.sf2", font);
  // Makes a folder where the bank should go.
  folder.write("a.zovsf/inside", "x");
  Written written;
  // skip_existing is off so that the conversion gets as far as writing and fails there. The
  // draft's name is the bank's with .tmp added, and it must be gone after the failure.
  EXPECT_EQ(convert_soundfont({.skip_existing = false}, source, written).kind, RowKind::error);
  EXPECT_FALSE(exists(folder / "a.zovsf.tmp"));
}

// Where names are not case-sensitive, "Piano.zovsf" and "piano.zovsf" are one file.
TEST(PackJob, GivesTwoSoundFontsOfOneNameAnErrorRatherThanOneBank) {
  // The last two pairs differ in case as well as extension, so they clash only under the Windows
  // rule. The pair with Ä shows that this holds beyond ASCII letters.
  const bool any_case = path::system_rule() == path::Rule::windows;
  const struct {
    std::string_view first, second;
    bool one_name;
  } cases[] = {{"a.sf2", "a.sf3", true}, {"Piano.sf2", "piano.sf3", any_case}, {"Ä.sf2", "ä.sf3", any_case}};
  for (const auto& [first, second, one_name] : cases) {
    test::TempFolder folder;
    folder.write(first, font);
    folder.write(second, font);
    std::vector<ReportRow> rows;
    // Runs on the test's own thread and keeps the finished rows; the other events are dropped.
    const toolshell::RunLink link{.send = [&](toolshell::BatchEvent event) {
      if (auto* item = std::get_if<toolshell::ItemDone>(&event)) rows.push_back(item->row);
    }};
    // skip_existing is off, so a second row that is no success must come from the clash.
    run_job(*prepare_job({.source = folder.path(), .skip_existing = false}), link);
    // Stops here if a row is missing, as the lines below index both.
    ASSERT_EQ(rows.size(), 2u) << first;
    EXPECT_EQ(rows[0].kind, RowKind::success) << first;
    // Sources go in path order, so the first of a pair gets the bank and the second gets the
    // error.
    EXPECT_EQ(rows[1].kind, one_name ? RowKind::error : RowKind::success) << first;
  }
}

TEST(CollectSoundFonts, GoesInPathOrderAndEntersNoFolderTwice) {
  test::TempFolder folder;
  // Besides the four fonts there is a file of another kind, and ".sf2", which is all name and no
  // extension; neither may be listed.
  for (const auto* name : {"b.sf2", "A.SF3", "a.sf2", "Sub/x.sf2", "c.wav", ".sf2"}) folder.write(name, "x");
  std::error_code no_links;  // a system may refuse them to a user, and then there is no loop to test
  // Sub/loop leads back to the top folder. Followed without a check, it would list the same files
  // again and again.
  std::filesystem::create_directory_symlink(folder.path(), folder / "Sub/loop", no_links);
  // Capitals sort before small letters here, so Sub comes between A.SF3 and a.sf2, and its file
  // takes that place.
  EXPECT_THAT(names_below(folder, collect_soundfonts(folder.path(), true)),
              ElementsAre("A.SF3", path::join("Sub", "x.sf2"), "a.sf2", "b.sf2"));
  EXPECT_THAT(names_below(folder, collect_soundfonts(folder.path(), false)),
              ElementsAre("A.SF3", "a.sf2", "b.sf2"));
}

TEST(PrepareJob, RefusesWhatItCannotConvert) {
  test::TempFolder folder;
  // The one font lies in a subfolder, so the search without recursion below finds nothing, though
  // the folder exists.
  folder.write("Only/Sub/x.sf2", "x");
  folder.write("piano.wav", "x");
  folder.write("piano.SF2", "x");
  EXPECT_EQ(prepare_job({.source = ""}).error().status, "ไม่พบไฟล์หรือโฟลเดอร์ต้นฉบับ");
  EXPECT_EQ(prepare_job({.source = folder / "piano.wav"}).error().status, "ไฟล์นี้ไม่ใช่ .sf2 / .sf3");
  EXPECT_EQ(prepare_job({.source = folder / "Only", .recurse = false}).error().status,
            "ไม่พบไฟล์ .sf2 / .sf3 ในโฟลเดอร์นี้");

  // A path with quotes and blanks around it, as when pasted, is cleaned before it is looked up.
  // The capital extension is accepted too.
  const auto single = prepare_job({.source = fmt::format(" \"{}\" ", folder / "piano.SF2")});
  ASSERT_TRUE(single);
  EXPECT_EQ(single->root, folder.path());
  EXPECT_EQ(single->dest, std::nullopt);
}

}  // namespace
}  // namespace zov::packer
