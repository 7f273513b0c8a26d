/*
 * Converts the songs of one NCN folder on several threads and reports each as a row. run_batch
 * lists the source, mirrors its folders if asked, then lets workers draw song numbers from one
 * shared atomic counter. convert_one takes a song from the completeness check through conversion,
 * analysis and serialization to the written file. The workers share the job, the index and the
 * song list without changing them, so all three must be complete before the first worker starts.
 * Done is sent last, after the workers have been joined or when the source folder could not be
 * used.
 */
#include "core/batch_run.h"

#include <algorithm>
#include <thread>

#include "core/convert_song.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_song/version.h"
#include "zov_synth/midi/smf.h"

namespace zov::studio {
namespace {

using toolshell::ReportRow;
using toolshell::RowKind;

// Stands in for a processor count of 0, which means that the count is not known.
constexpr std::size_t fallback_workers = 2;

// Meant for an incomplete entry: one with only its MIDI file gives the lyrics and cursor labels
// joined by a comma, while a complete one would give the bare prefix.
std::string missing_files(const ncn::NcnEntry& entry) {
  std::vector<std::string_view> missing;
  if (!entry.midi) missing.push_back("เพลง (.mid)");
  if (!entry.lyrics) missing.push_back("เนื้อร้อง (.lyr)");
  if (!entry.cursor) missing.push_back("เคอร์เซอร์ (.cur)");
  return fmt::format("ขาด {}", join(missing, ", "));
}

ReportRow song_error(const ncn::NcnEntry& entry, std::string_view reason) {
  return {RowKind::error, fmt::format("ผิดพลาด  {}: {}", entry.name, reason)};
}

// Either sign is enough: the error's own kind, or a required version that can be read out of its
// message.
bool is_refused_as_too_new(const song::SongFileError& error) {
  return error.kind == song::SongFileError::Kind::version ||
         song::required_version_in_message(error.message).has_value();
}

// What an existing output tells the run: whether it is skipped, and otherwise the recorded stems that its
// new conversion carries over, whether or not the run skips existing songs.
struct Existing {
  bool skip = false;
  std::vector<song::Stem> stems;
};

// The cheapest test comes first: when skipping without analyses, the file's existence settles it
// and nothing is read. With analyses wanted, the old song is opened, and one that has none yet is
// converted again. An output that cannot be read gives no stems, and is skipped only if skipping
// is on and it was refused as too new.
Existing look_at_existing(const BatchJob& job, const std::string& output) {
  if (!exists(output)) return {};
  if (job.skip_existing && !job.analyses) return {.skip = true};
  auto old = song::SongDoc::read_file(output);
  if (!old) return {.skip = job.skip_existing && is_refused_as_too_new(old.error())};
  if (job.skip_existing && has_analysis(*old)) return {.skip = true};
  return {.stems = std::move(old->stems)};
}

// Marks with an empty name are not counted as chords: marks named C, nothing and G count as 2.
std::string details(const song::SongDoc& doc) {
  const auto chords =
      std::ranges::count_if(doc.chords.marks, [](const auto& mark) { return !mark.name.empty(); });
  return fmt::format("คอร์ด {} · ท่อน {} · ชิ้นดนตรี {}", chords, doc.sections.list.size(), doc.mix.strips.size());
}

void send_row(const toolshell::RunLink& link, ReportRow row) {
  link.send(toolshell::ItemDone{std::move(row)});
}

// Each fetch_add hands out a different number, so no two workers convert the same song. With 3
// songs and 2 workers, numbers 0 to 2 are converted, and 3 and 4 send the workers home. A stop is
// looked at only between songs, so a song already begun is finished and reported.
void convert_worker(const BatchJob& job, const ncn::NcnIndex& index,
                    std::span<const ncn::NcnEntry* const> songs, std::atomic<std::size_t>& next,
                    const toolshell::RunLink& link) {
  const bool few_songs = songs.size() < many_songs;
  while (!link.stop.stop_requested()) {
    const std::size_t number = next.fetch_add(1);
    if (number >= songs.size()) return;
    link.send(toolshell::Activity{songs[number]->name});
    send_row(link, convert_one(job, index, *songs[number], few_songs));
  }
}

// The stop is read here once more, so a stop requested during the last song still marks the run as
// stopped.
void end_run(const toolshell::RunLink& link) {
  link.send(toolshell::Done{.stopped = link.stop.stop_requested()});
  link.repaint();
}

// Sends its own Done, so a caller must return at once and not go on to end_run.
void folder_error(const toolshell::RunLink& link, std::string_view reason) {
  link.send(ReportRow{RowKind::error, fmt::format("เปิดโฟลเดอร์ NCN ไม่ได้: {}", reason)});
  link.send(toolshell::Done{});
  link.repaint();
}

// Matches Windows's system folders, such as $RECYCLE.BIN, in any letter case for the second name.
bool is_left_alone(std::string_view name) {
  return name.starts_with('$') || ascii_lower(name) == "system volume information";
}

// Depth first, with a parent created before its children. A folder that cannot be listed ends only
// its own branch, and one that cannot be created is not counted, though its children are still
// tried.
void mirror_below(std::string_view folder, std::string_view source, std::string_view dest,
                  const std::stop_token& stop, std::size_t& count) {
  const auto entries = list_folder(folder);
  if (!entries) return;
  for (const auto& entry : *entries) {
    if (stop.stop_requested()) return;
    // Links are not followed, so a link to a parent folder cannot make the recursion endless. The
    // skip also leaves out everything below the folder.
    if (!entry.is_folder || entry.is_link || is_left_alone(path::file_name(entry.path))) continue;
    if (const auto relative = path::relative_to(entry.path, source)) {
      if (create_folders(path::join(dest, *relative))) ++count;
    }
    mirror_below(entry.path, source, dest, stop, count);
  }
}

}  // namespace

// For example 0 gives 2, 4 gives 4 and 16 gives 8.
std::size_t worker_count(std::size_t processors) {
  return processors == 0 ? fallback_workers : std::min(processors, most_workers);
}

// The entry must have a MIDI path, which is dereferenced here. A MIDI file in source/A/B goes to
// dest/A/B; one whose folder is not below the source goes straight into the destination.
std::string output_path(const BatchJob& job, const ncn::NcnEntry& entry) {
  const auto folder = path::relative_to(path::parent(*entry.midi), job.source).value_or("");
  return path::join(job.dest, folder, fmt::format("{}.{}", entry.name, "zov"));
}

ReportRow convert_one(const BatchJob& job, const ncn::NcnIndex& index, const ncn::NcnEntry& entry,
                      bool few_songs) {
  // This must come first, because output_path needs the MIDI path.
  if (!entry.is_complete()) {
    return {RowKind::incomplete, fmt::format("ไฟล์ไม่ครบ  {}: {}", entry.name, missing_files(entry))};
  }
  const std::string output = output_path(job, entry);
  auto existing = look_at_existing(job, output);
  if (existing.skip) {
    // In a large run the text stays empty and the row carries only its kind.
    return {RowKind::skipped, few_songs ? fmt::format("ข้าม (มีแล้ว)  {}", entry.name) : ""};
  }

  auto doc = convert_ncn_song(index, entry.name);
  if (!doc) return song_error(entry, doc.error().message);
  // The song keeps its MIDI file byte for byte, so the player's engine reads it here as it will read it from
  // the song: one that the player would not play fails now, for the player's reason.
  if (const auto played = synth::smf::parse(doc->midi, entry.name); !played) {
    return song_error(entry, played.error().message);
  }
  if (job.analyses) apply_analysis(*doc, *job.analyses);
  // The stems were read before the old file is overwritten at the same path, which is what lets
  // recordings survive a new conversion.
  doc->stems = std::move(existing.stems);
  const auto summary = details(*doc);

  const auto bytes = song::song_file_bytes(*doc);
  if (!bytes) return song_error(entry, bytes.error().message);
  // The check works on the bytes in memory, so a mismatch is found while the old output is still
  // untouched.
  if (job.verify) {
    if (auto checked = song::check_written_song(*bytes, *doc); !checked) {
      return song_error(entry, checked.error().message);
    }
  }
  if (auto written = toolshell::write_result(output, *bytes); !written)
    return song_error(entry, written.error().message);
  return {RowKind::success, few_songs ? fmt::format("สำเร็จ  {}  ({})", entry.name, summary) : ""};
}

std::size_t mirror_folders(std::string_view source, std::string_view dest, const std::stop_token& stop) {
  std::size_t count = 0;
  mirror_below(source, source, dest, stop, count);
  return count;
}

void run_batch(const BatchJob& job, const toolshell::RunLink& link) {
  link.send(toolshell::Activity{"กำลังอ่านรายชื่อเพลงในโฟลเดอร์…"});
  // The listing itself is not used; it is made for its error, so that an unreadable folder is told
  // apart from one without songs.
  if (auto listed = list_folder(job.source); !listed) {
    return folder_error(link, fmt::format("{}: {}", job.source, listed.error().message));
  }
  ncn::NcnIndex index;
  index.add_folder(job.source);
  if (index.entries().empty()) {
    return folder_error(link, fmt::format("{}: no Song/Lyrics/Cursor folders", job.source));
  }

  if (job.mirror_dirs) {
    link.send(toolshell::Activity{"กำลังสร้างโฟลเดอร์ย่อยให้เหมือนต้นฉบับ…"});
    create_folders(job.dest);
    const std::size_t made = mirror_folders(job.source, job.dest, link.stop);
    link.send(ReportRow{RowKind::information, fmt::format("สร้างโฟลเดอร์ย่อยตามต้นฉบับ {} โฟลเดอร์", made)});
  }

  // The pointers lead into the index, which must not change from here until the workers are done.
  std::vector<const ncn::NcnEntry*> songs;
  for (const auto& [key, entry] : index.entries()) songs.push_back(&entry);
  link.send(toolshell::Total{songs.size()});
  link.send(ReportRow{RowKind::information, fmt::format("พบเพลง {} เพลง · เริ่มแปลง", songs.size())});

  std::atomic<std::size_t> next = 0;
  {
    // Leaving this block joins the threads, so end_run cannot overtake a song's row and the
    // references captured below stay valid. The workers watch link.stop, not the stop source of
    // their own jthread.
    std::vector<std::jthread> workers;
    const std::size_t count = worker_count(processor_count());
    // The run's own thread is one of the workers; one that cannot be started only leaves fewer.
    for (std::size_t i = 1; i < count; ++i) {
      auto worker = start_thread("convert", [&] { convert_worker(job, index, songs, next, link); });
      if (worker) workers.push_back(std::move(*worker));
    }
    convert_worker(job, index, songs, next, link);
  }
  end_run(link);
}

}  // namespace zov::studio
