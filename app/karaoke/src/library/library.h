// The player's song catalogue: its file, its search, and the scans and checks that run on workers.
// Once it is open, no operation waits for a thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "zov_base/channel.h"
#include "zov_songdb/check.h"
#include "zov_songdb/lyric_search.h"

namespace zov::player {

struct ScanReport {
  std::vector<std::string> messages;  // what could not be read
  std::optional<songdb::Source> added;
  std::size_t songs = 0;  // in the catalogue now
  std::size_t duplicates = 0;
};

// How a write of the catalogue file ended.
struct WriteOutcome {
  enum class What { play_counts, catalogue };
  What what = What::catalogue;
  Result<> result;
};

struct CheckApplied {
  std::size_t removed = 0;
  std::size_t failed_deletions = 0;
};

class Library {
 public:
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  // Waits for the write under way, for a while, then writes what is still owed: the last chance to keep it.
  ~Library();

  // Starts reading the file on a worker, so that a later `open` has less to wait for. Changes nothing.
  void read_ahead(const std::string& data_folder);
  // Whether that reading was begun and `open` has not taken it yet.
  bool is_reading() const { return static_cast<bool>(reading_) || read_.has_value(); }
  // Whether `open` would find the file read and not wait. Once per frame while start-up waits for it.
  bool has_read();
  // What start-up leaves until the file has been read, so that the first frame need not wait for it.
  struct AfterReading {
    std::optional<std::string> folder;  // to scan
    std::optional<std::string> song;    // to start
  };
  std::optional<AfterReading> after_reading;
  // After a failure the catalogue is empty. A damaged file has then been moved aside, and an empty one is
  // owed in its place; one that is only locked, or will not move, stays as it is and is never written to in
  // this run.
  Result<> open(const std::optional<std::string>& data_folder);
  // After a damaged file was moved aside: the library folders that it still named, for the user to add again.
  std::optional<std::vector<std::string>> folders_to_add_again;
  const songdb::SongDb& db() const { return db_; }
  bool has_file() const { return path_.has_value(); }
  // Writes the catalogue if it has changed, and the play counts that are still owed.
  void flush();
  // Counts the play, and writes the counts at once. One that cannot be written, as when another program
  // holds the file or the disk is full, stays owed until the next play or flush.
  void record_play(std::string_view uid, std::int64_t unix_time);
  // Once per frame: how a write ended, in the frame in which it did.
  std::optional<WriteOutcome> poll_write();
  bool is_writing() const { return static_cast<bool>(writing_); }
  // In any letter case; null when there is none.
  const songdb::Song* song_by_uid(std::string_view code) const { return db_.song_by_uid(code); }

  // Fills `hits` for `query`. The library does so itself whenever the songs change.
  void search();
  // Null when the row is past the end.
  const songdb::Song* hit(std::size_t row) const;
  bool is_indexing_lyrics() const { return lyric_search_.is_building(); }

  // Scans all sources, with one more folder if one is given.
  Result<> start_scan(std::optional<std::string> folder, bool dedupe);
  Result<> start_check();
  bool is_scanning() const { return static_cast<bool>(scan_); }
  bool is_checking() const { return static_cast<bool>(check_); }
  bool is_busy() const {
    return after_reading || is_scanning() || is_checking() || is_indexing_lyrics() || is_writing();
  }
  const songdb::ScanProgress& progress() const { return *progress_; }

  // Each once per frame; they answer in the frame in which the job has ended.
  std::optional<ScanReport> poll();
  std::optional<Result<std::size_t>> poll_check();  // the number of damaged songs
  // Takes the songs of `pending_check` out of the catalogue, and deletes their files or ignores them.
  CheckApplied apply_check(bool delete_files);
  // Takes the folder and its songs out of the catalogue, which is then owed to the file; no file is deleted.
  void remove_source(std::size_t index);

  std::string query;
  bool in_lyrics = false;  // the query is a piece of the lyrics
  songdb::SearchHits hits;

  songdb::PathSet ignored;                           // songs that scans leave out
  std::optional<songdb::CheckResult> pending_check;  // waits for the user's decision
  bool confirm_delete = false;
  std::optional<std::size_t> last_duplicates;

  // Both wait until no scan runs.
  struct WaitingScan {
    std::optional<std::string> new_folder;
  };
  std::optional<WaitingScan> test_songs_scan;
  std::optional<std::string> pending_song;  // a code from the command line
  std::optional<songdb::Song> found_song;   // that code's song, for the flow to start

 private:
  struct ScanOutcome {
    songdb::ScanResult result;
    std::optional<songdb::Source> added;
  };

  static Result<ScanOutcome> scan(std::vector<songdb::Source> sources,
                                  const std::optional<std::string>& folder, songdb::ScanProgress& progress,
                                  const songdb::ScanOptions& options);
  Result<> load(const std::string& data_folder);
  ScanReport merge(ScanOutcome outcome);
  // Starts the next owed write, unless one is under way.
  void write_owed();
  // After a write that failed.
  void owe(WriteOutcome::What what);

  // The file is written on a worker, one write at a time, so that waiting for another program's lock on it
  // never holds up a frame.
  Receiver<Result<>> writing_;
  WriteOutcome::What writing_what_ = WriteOutcome::What::catalogue;

  songdb::SongDb db_;
  std::optional<std::string> path_;
  bool dirty_ = false;        // the whole catalogue is owed to the file
  bool counts_owed_ = false;  // play counts are
  Receiver<songdb::DbResult<songdb::SongDb>> reading_;
  std::optional<songdb::DbResult<songdb::SongDb>> read_;  // taken from `reading_` ahead of `open`
  songdb::LyricSearch lyric_search_;

  std::shared_ptr<songdb::ScanProgress> progress_ = std::make_shared<songdb::ScanProgress>();
  Receiver<Result<ScanOutcome>> scan_;
  Receiver<Result<songdb::CheckResult>> check_;
  bool last_dedupe_ = false;
};

}  // namespace zov::player
