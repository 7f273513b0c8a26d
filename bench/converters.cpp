// `convert` and `pack`: the two converters' runs, without their windows. `ncn-songs` writes NCN songs of an
// ordinary length for `convert` to work on.
#include <mutex>

#include "bench.h"
#include "core/batch_run.h"
#include "core/pack_job.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"

namespace zov::bench {
namespace {

constexpr std::size_t default_songs = 1000;
constexpr int lines_per_song = 60;  // two minutes of song

Result<Figures> write_ncn_songs(Arguments arguments) {
  // The default always holds a value, so `songs` is empty only when a second argument was given
  // and did not parse. That is why the message may read `arguments[1]`.
  const auto songs = arguments.size() > 1 ? parse_number<std::size_t>(arguments[1]) : default_songs;
  if (!songs) return fail("not a number of songs: {}", arguments[1]);
  fixtures::SongSketch sketch{.lines = {}};
  for (int line = 0; line < lines_per_song; ++line) {
    // Every fourth line, 15 of the 60, is Thai alone; the others end in Latin words.
    sketch.lines.push_back(line % 4 == 3 ? "รักเธอเสมอไม่เปลี่ยนแปลง" : "ฉันยังคิดถึงเธอทุกวัน love you");
  }
  for (std::size_t i = 0; i < *songs; ++i) {
    // Starting at 100000 keeps the ids at six digits for up to 900,000 songs. The sketch is
    // reused, and nothing but its id changes.
    sketch.id = std::to_string(100000 + i);
    fixtures::write_ncn_song(arguments[0], sketch);
  }
  return Figures{{"songs", *songs}};
}

Result<Figures> convert(Arguments arguments) {
  const studio::BatchJob job{
      .source = arguments[0], .dest = arguments[1], .analyses = studio::AnalysisOptions{}};
  // Guards the counters and `problem`, so that `send` may be called from several threads. They are
  // read without it once `run_batch` has returned, so no event may come after that.
  std::mutex guard;
  std::size_t converted = 0;
  std::size_t skipped = 0;
  std::size_t failed = 0;
  std::optional<std::string> problem;
  const toolshell::RunLink link{.send = [&](toolshell::BatchEvent event) {
    const std::scoped_lock lock(guard);
    if (const auto* item = std::get_if<toolshell::ItemDone>(&event)) {
      const auto kind = item->row.kind;
      // The conditional picks the counter itself, not a copy, and `++` raises that one. A kind
      // that is neither success nor skipped counts as failed.
      ++(kind == toolshell::RowKind::success   ? converted
         : kind == toolshell::RowKind::skipped ? skipped
                                               : failed);
    }
    // An error row sent by itself, not as an item's, makes the whole verb fail; of several, the
    // last is told. An item that failed only raises `failed`.
    if (const auto* row = std::get_if<toolshell::ReportRow>(&event);
        row && row->kind == toolshell::RowKind::error) {
      problem = row->text;
    }
  }};
  const double start = steady_seconds();
  studio::run_batch(job, link);
  const double wall = steady_seconds() - start;
  if (problem) return fail(*problem);
  return Figures{{"converted", converted},
                 {"skipped", skipped},
                 {"failed", failed},
                 {"wall_s", wall},
                 {"songs_per_s", static_cast<double>(converted) / wall},
                 {"cpu_s", cpu_seconds()}};
}

Result<Figures> pack(Arguments arguments) {
  const auto& source = arguments[0];
  const auto& target = arguments[1];
  // Asked first, so that a source that cannot be read ends the verb before a folder is made.
  const auto size = ZOV_TRY(file_info(source)).size;
  // The folder lies beside the target, which lets the finished bank be moved by a rename instead
  // of a copy.
  const std::string folder = target + ".bench";
  ZOV_TRY(create_folders(folder));
  const packer::SfJob job{.info = {.author = "ZOVELTA"}, .dest = folder, .skip_existing = false};

  double start = steady_seconds();
  packer::Written written;
  const auto row = packer::convert_soundfont(job, source, written);
  const double wall = steady_seconds() - start;
  if (row.kind != toolshell::RowKind::success) return fail(row.text);
  // Must come before the folder is removed, since the bank is still inside it.
  ZOV_TRY(rename_file(packer::bank_path(job, source), target));
  remove_folder(folder);

  // The peer: the same bytes read and written whole, with nothing made of them.
  start = steady_seconds();
  ZOV_TRY(replace_file(target + ".copy", ZOV_TRY(read_file(source))));
  const double copy = steady_seconds() - start;
  remove_file(target + ".copy");
  return Figures{{"bytes", static_cast<std::size_t>(size)},
                 {"wall_s", wall},
                 {"copy_s", copy},
                 {"ratio_to_copy", wall / copy}};
}

// The brackets mark SONGS as optional, so the function has to look at the number of arguments.
const Verb songs_verb("ncn-songs", "FOLDER [SONGS]", write_ncn_songs);
const Verb convert_verb("convert", "NCN_FOLDER OUT_FOLDER", convert);
const Verb pack_verb("pack", "SOUNDFONT OUT.zovsf", pack);

}  // namespace
}  // namespace zov::bench
