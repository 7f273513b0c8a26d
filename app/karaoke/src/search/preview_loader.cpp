/*
 * Fetches the first words of a song's lyrics on background jobs and keeps them by the path of its
 * main file. `preview` answers from `done_` or starts a job in `pending_`, and `poll` carries
 * finished texts from one to the other, so nothing arrives unless it is called.
 */
#include "search/preview_loader.h"

#include "app/jobs.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"
#include "zov_ncnparser/lyrics.h"
#include "zov_song/song_doc.h"
#include "zov_songdb/song_kind.h"

namespace zov::player {
namespace {

constexpr std::size_t max_lines = 4;
constexpr std::size_t max_characters = 160;

std::vector<std::string> lyric_lines(const songdb::NcnLocation& files) {
  std::vector<std::string> lines;
  if (const auto lyrics = ncn::read_lyrics_file(files.lyrics)) {
    for (const auto& line : lyrics->lines) lines.push_back(line.text);
  }
  return lines;
}

std::vector<std::string> lyric_lines(const songdb::ZovLocation& file) {
  std::vector<std::string> lines;
  if (songdb::is_audio_song_path(file.path)) return lines;  // too big to read for a few words
  if (const auto doc = song::SongDoc::read_file(file.path)) {
    for (const auto& line : doc->lyrics.lines) lines.push_back(line.text());
  }
  return lines;
}

// Blank lines do not count towards the four. With three lines of 70 characters, two make 142 with
// the gap and the third makes 214, so the loop stops and the text is cut to 160 before the
// ellipsis.
std::string opening_words(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t taken = 0;
  for (const auto& line : lines) {
    if (is_blank(line)) continue;
    if (taken > 0) text += "  ";
    text += join(split_whitespace(line), " ");
    if (++taken == max_lines || utf8::count(text) >= max_characters) break;
  }
  if (utf8::count(text) <= max_characters) return text;
  return std::string(trim_end(utf8::prefix(text, max_characters))) + "…";
}

std::string read_preview(const songdb::Location& location) {
  return opening_words(std::visit([](const auto& files) { return lyric_lines(files); }, location));
}

}  // namespace

std::optional<std::string> PreviewLoader::preview(const songdb::Song& song) {
  const auto& path = songdb::main_path(song.location);
  if (const auto found = done_.find(path); found != done_.end()) return found->second;
  if (pending_.size() < max_loads && !pending_.contains(path)) {
    // The job gets its own copy of the location, as it may outlast the caller's song.
    pending_[path] = start_job("preview", [location = song.location] { return read_preview(location); });
  }
  // With all places for loads taken, no job is started and the song is not noted; a later call has
  // to ask again.
  return std::nullopt;
}

bool PreviewLoader::poll() {
  for (auto& [path, job] : pending_) {
    auto text = take_result(job, [] { return std::string(); });
    if (!text) continue;
    if (done_.size() >= max_remembered) done_.clear();
    // An empty text is remembered too, so a song without lyrics is not read again and again.
    done_[path] = std::move(*text);
  }
  // Erased after the loop, since erasing inside it would invalidate the iterator.
  return std::erase_if(pending_, [](const auto& load) { return !load.second; }) > 0;
}

}  // namespace zov::player
