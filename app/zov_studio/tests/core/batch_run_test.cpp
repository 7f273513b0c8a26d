/*
 * Converts small song folders on disk and compares what the run reports with what it leaves
 * behind. A test fills the source folder of a Library, hands the job to run(), which gathers the
 * events of run_batch into rows, and then reads the output back. Events may come from several
 * workers at once, so they are collected under a lock and read after run_batch has returned. The
 * last tests check single steps around a run: mirrored folders, the worker count, and turning
 * choices into a job.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <mutex>

#include "core/batch_run.h"
#include "core/start_checks.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_fixtures/midi.h"
#include "zov_fixtures/songs.h"
#include "zov_test/temp_folder.h"

namespace zov::studio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using toolshell::ReportRow;
using toolshell::RowKind;

struct Ran {
  std::vector<ReportRow> rows;  // what the window would list, item rows included
  std::size_t total = 0;
  bool stopped = false;
};

// The link gets no stop token, so nothing stops this run early. Item rows are unwrapped from
// ItemDone and listed with the plain rows in the order they arrive, which between songs may differ
// from run to run.
Ran run(const BatchJob& job) {
  Ran ran;
  std::mutex guard;  // the workers send at once
  const toolshell::RunLink link{.send = [&](toolshell::BatchEvent event) {
    const std::scoped_lock lock(guard);
    if (auto* item = std::get_if<toolshell::ItemDone>(&event)) ran.rows.push_back(item->row);
    if (auto* row = std::get_if<ReportRow>(&event)) ran.rows.push_back(*row);
    if (auto* total = std::get_if<toolshell::Total>(&event)) ran.total = total->count;
    if (auto* done = std::get_if<toolshell::Done>(&event)) ran.stopped = done->stopped;
  }};
  run_batch(job, link);
  return ran;
}

std::vector<RowKind> kinds(const Ran& ran) {
  std::vector<RowKind> found;
  for (const auto& row : ran.rows) found.push_back(row.kind);
  return found;
}

// `folder` must stay ahead of `job`, whose initializer builds its paths from it. The job asks for
// analyses by default; a test resets them to get a plain conversion.
struct Library {
  test::TempFolder folder;
  BatchJob job{.source = folder / "NCN", .dest = folder / "NCN_ZOV", .analyses = AnalysisOptions{}};

  std::string output(std::string_view id) const { return folder / fmt::format("NCN_ZOV/Song/{}.zov", id); }
};

TEST(BatchRun, ConvertsAFolderAndSkipsItTheSecondTime) {
  Library library;
  fixtures::write_ncn_song(library.job.source, {.id = "1001"});
  fixtures::write_ncn_song(library.job.source, {.id = "1002", .lines = {"ฉันรักเธอ"}});

  const auto first = run(library.job);
  EXPECT_EQ(first.total, 2u);
  // Comparing kinds and not texts keeps this independent of which song is finished first.
  EXPECT_THAT(kinds(first),
              ElementsAre(RowKind::information, RowKind::information, RowKind::success, RowKind::success));
  const auto doc = song::SongDoc::read_file(library.output("1001"));
  ASSERT_TRUE(doc) << doc.error().message;
  EXPECT_EQ(doc->meta.title, "สวัสดี");
  EXPECT_FALSE(doc->chords.empty());
  EXPECT_FALSE(doc->sections.empty());
  EXPECT_EQ(doc->mix.strips.at(0).role, "piano");
  EXPECT_TRUE(is_folder(library.folder / "NCN_ZOV/Lyrics"));  // mirrored, though it holds no song

  const auto second = run(library.job);
  EXPECT_THAT(kinds(second), Contains(RowKind::skipped).Times(2));
}

TEST(BatchRun, ConvertsAgainASongWithoutAnalysisAndKeepsItsStems) {
  // Skipping existing songs converts one without analysis again; not skipping converts every one again.
  for (const bool skip_existing : {true, false}) {
    SCOPED_TRACE(skip_existing ? "skipping existing songs" : "converting every song");
    Library library;
    fixtures::write_ncn_song(library.job.source);
    auto plain = library.job;
    plain.analyses.reset();
    run(plain);

    auto doc = *song::SongDoc::read_file(library.output("1001"));
    // The NCN source holds no such layer, so the stem can reach the new file from the old .zov
    // alone.
    doc.stems.push_back({.info = {.name = "guitar", .ch = 2}, .audio = {1, 2, 3}});
    ASSERT_TRUE(song::write_song(doc, library.output("1001")));

    auto again_job = library.job;
    again_job.skip_existing = skip_existing;
    EXPECT_THAT(kinds(run(again_job)), Contains(RowKind::success));
    const auto again = *song::SongDoc::read_file(library.output("1001"));
    EXPECT_FALSE(again.chords.empty());
    EXPECT_EQ(again.stems, doc.stems);
  }
}

TEST(BatchRun, LeavesASongThatIsTooNewForItAlone) {
  Library library;
  fixtures::write_ncn_song(library.job.source);
  // The file demands a program version of 1 << 20. It is compared byte for byte below, since a
  // skipped row alone would not show that it was left untouched.
  const auto newer = fixtures::zov_file(fixtures::song_doc(), {.minimum_program = song::Version{1} << 20});
  const auto path = library.folder.write("NCN_ZOV/Song/1001.zov", newer);

  EXPECT_THAT(kinds(run(library.job)), Contains(RowKind::skipped));
  EXPECT_EQ(*read_file(path), newer);
}

TEST(BatchRun, ConvertsASongOfNothingButLyricsWithItsCheckOn) {
  Library library;
  fixtures::write_ncn_song(library.job.source);
  // Silence: no notes for chords or a mix, and only a program change for the player to play.
  library.folder.write("NCN/Song/1001.mid", fixtures::midi_file({fixtures::MidiTrack().program(0, 0, 0)}));
  const auto ran = run(library.job);
  EXPECT_THAT(kinds(ran), Contains(RowKind::success)) << ran.rows.back().text;
}

// What the player plays converts, however silent; what it refuses fails with the player's reason.
TEST(BatchRun, RefusesASongThatThePlayerWouldNotPlayWithThePlayersReason) {
  // The first 14 bytes are the MIDI header chunk (8 of tag and length, 6 of data), so the cut file
  // has no track. The whole one has a track, but a tempo is a meta event and not a channel event.
  const auto whole = fixtures::midi_file({fixtures::MidiTrack().tempo(0, 500000)});
  // A General MIDI reset: F0, a length of 5, then five bytes with the closing F7 counted in. It is
  // no channel event either, yet the player accepts it.
  const auto reset_alone =
      fixtures::midi_file({fixtures::MidiTrack().event(0, {0xF0, 5, 0x7E, 0x7F, 9, 1, 0xF7})});
  const struct {
    Bytes midi;
    const char* reason;  // none where the player plays the song
  } cases[] = {
      {Bytes(whole.begin(), whole.begin() + 14), "no MTrk chunks"},
      {whole, "file contains no channel events"},
      {reset_alone, nullptr},
  };
  for (const auto& [midi, reason] : cases) {
    Library library;
    fixtures::write_ncn_song(library.job.source);
    library.folder.write("NCN/Song/1001.mid", midi);
    const auto ran = run(library.job);
    if (reason == nullptr) {
      EXPECT_THAT(kinds(ran), Contains(RowKind::success)) << ran.rows.back().text;
      EXPECT_TRUE(exists(library.output("1001")));
    } else {
      EXPECT_THAT(ran.rows, Contains(ReportRow{RowKind::error, fmt::format("ผิดพลาด  1001: {}", reason)}));
      EXPECT_FALSE(exists(library.output("1001")));
    }
  }
}

TEST(BatchRun, TellsOfIncompleteSongsAndOfFoldersWithoutSongs) {
  Library library;
  // Parts are matched by file name across the three folders, so the contents may be nonsense here:
  // A lacks two parts, B lacks its .mid.
  library.folder.write("NCN/Song/A.mid", "x");
  library.folder.write("NCN/Cursor/B.cur", "x");
  library.folder.write("NCN/Lyrics/B.lyr", "x");
  const auto ran = run(library.job);
  EXPECT_THAT(ran.rows,
              Contains(ReportRow{RowKind::incomplete, "ไฟล์ไม่ครบ  A: ขาด เนื้อร้อง (.lyr), เคอร์เซอร์ (.cur)"}));
  EXPECT_THAT(ran.rows, Contains(ReportRow{RowKind::incomplete, "ไฟล์ไม่ครบ  B: ขาด เพลง (.mid)"}));

  library.folder.write("Empty/notes.txt", "x");
  const auto empty = run({.source = library.folder / "Empty", .dest = library.folder / "Out"});
  EXPECT_THAT(empty.rows,
              ElementsAre(ReportRow{RowKind::error,
                                    fmt::format("เปิดโฟลเดอร์ NCN ไม่ได้: {}: no Song/Lyrics/Cursor folders",
                                                library.folder / "Empty")}));
  EXPECT_EQ(empty.total, 0u);
}

TEST(BatchRun, StopsAfterTheSongsItIsOn) {
  Library library;
  for (int i = 0; i < 40; ++i) fixtures::write_ncn_song(library.job.source, {.id = std::to_string(2000 + i)});
  std::stop_source stop;
  std::mutex guard;
  std::size_t finished = 0;
  // Stays empty unless a Done event arrives, so a run that ends without one fails the test.
  std::optional<bool> stopped;
  const toolshell::RunLink link{
      .send =
          [&](toolshell::BatchEvent event) {
            const std::scoped_lock lock(guard);
            // The stop is asked for inside the first item's event, when other workers may be in
            // the middle of a song. Those songs may still finish, hence the bound of one plus the
            // worker limit; 40 songs are enough for a run that ignored the stop to go past it.
            if (std::holds_alternative<toolshell::ItemDone>(event) && ++finished == 1) stop.request_stop();
            if (auto* done = std::get_if<toolshell::Done>(&event)) stopped = done->stopped;
          },
      .stop = stop.get_token()};
  run_batch(library.job, link);
  EXPECT_EQ(stopped, true);
  EXPECT_LE(finished, 1 + most_workers);
}

TEST(BatchRun, MirrorsFoldersButNotTheSystemsOwn) {
  test::TempFolder folder;
  for (const auto* name : {"a/b", "$RECYCLE.BIN/x", "system volume information/y"}) {
    folder.write(fmt::format("in/{}/f", name), "x");
  }
  // Counts a and a/b. The system folders add nothing, and the lower-case name shows that case does
  // not matter.
  EXPECT_EQ(mirror_folders(folder / "in", folder / "out", {}), 2u);
  EXPECT_TRUE(is_folder(folder / "out/a/b"));
  EXPECT_FALSE(exists(folder / "out/$RECYCLE.BIN"));
}

TEST(BatchRun, RunsAtMostEightWorkers) {
  // A processor count of 0 means unknown, as std::thread::hardware_concurrency reports it, and
  // gives two workers.
  for (const auto& [processors, workers] : {std::pair{0u, 2u}, {4u, 4u}, {16u, 8u}}) {
    EXPECT_EQ(worker_count(processors), workers);
  }
}

TEST(StartChecks, RefusesADestinationInsideTheSourceHoweverItIsSpelled) {
  test::TempFolder folder;
  folder.write("NCN/Song/x", "x");
  const auto source = folder / "NCN";
  std::error_code no_links;  // a system may refuse them to a user
  std::filesystem::create_directory_symlink(source, folder / "link", no_links);
  // Other ways to write the source or a folder below it: another case, a detour through .., quotes
  // and blanks around the path. The Out folder does not exist, so the check cannot depend on that.
  std::vector<std::string> spellings = {source, folder / "ncn", folder / "NCN/../NCN/Out",
                                        fmt::format("  \"{}\" ", source)};
  if (!no_links) spellings.push_back(folder / "link/Out");
  for (const auto& dest : spellings) {
    const auto job = prepare_run({.source = source, .dest = dest});
    ASSERT_FALSE(job) << dest;
    EXPECT_EQ(job.error().status, "โฟลเดอร์ปลายทางต้องอยู่นอกโฟลเดอร์ต้นฉบับ");
  }
  // NCNB begins with the text NCN but is a sibling, so a plain comparison of prefixes would
  // wrongly refuse it.
  EXPECT_TRUE(prepare_run({.source = source, .dest = folder / "NCNB"}));
}

TEST(StartChecks, DerivesTheDestinationAndTheAnalyses) {
  test::TempFolder folder;
  folder.write("songs/NCN/x", "x");
  const auto job = prepare_run({.source = fmt::format(" \"{}\" ", folder / "songs/NCN"),
                                .with_chords = false,
                                .with_sections = false});
  ASSERT_TRUE(job);
  EXPECT_EQ(job->dest, folder / "songs/NCN_ZOV");
  EXPECT_EQ(job->analyses, (AnalysisOptions{false, false, true}));

  EXPECT_FALSE(prepare_run({.with_chords = false, .with_sections = false, .with_mix = true}));
  EXPECT_EQ(prepare_run({.source = ""}).error().row, "ไม่พบโฟลเดอร์: ");
  // The root has no folder name to add _ZOV to. Below, a trailing slash does not get into the
  // derived name.
  EXPECT_EQ(default_dest_folder("/"), std::nullopt);
  EXPECT_EQ(default_dest_folder("/songs/NCN/"), path::join("/songs", "NCN_ZOV"));
}

}  // namespace
}  // namespace zov::studio
