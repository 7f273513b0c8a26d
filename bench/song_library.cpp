// `library`: writes an NCN library of real Thai words for the catalogue's verbs to work on. The same count
// always gives the same library. Only the lyrics files have content; the catalogue reads no other.
#include <random>

#include "bench.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/numeric.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/windows874.h"
#include "zov_test/packaged_data.h"

namespace zov::bench {
namespace {

constexpr std::size_t default_songs = 100'000;
constexpr std::size_t first_code = 100'000;
constexpr std::size_t artist_count = 5000;
constexpr int lines_per_song = 32;
constexpr int words_per_line = 4;

// Writes in Windows-874, as lyrics files are.
class Lyricist {
 public:
  explicit Lyricist(std::string_view word_list) {
    // The first line is the number of words.
    for (const auto word : split_lines(word_list.substr(word_list.find('\n') + 1))) {
      words_.emplace_back(text_of(windows874::encode(word)));
    }
    while (artists_.size() < artist_count) artists_.push_back(phrase(2, " "));
  }

  std::string lyrics_file() {
    std::vector<std::string> lines{phrase(1 + random_() % 4, ""), any_of(artists_), "C", ""};
    for (int i = 0; i < lines_per_song; ++i) lines.push_back(phrase(words_per_line, ""));
    return join(lines, "\r\n");
  }

 private:
  const std::string& any_of(const std::vector<std::string>& texts) { return texts[random_() % texts.size()]; }

  std::string phrase(std::size_t length, std::string_view gap) {
    std::vector<std::string_view> chosen;
    while (chosen.size() < length) chosen.push_back(any_of(words_));
    return join(chosen, gap);
  }

  std::mt19937 random_;
  std::vector<std::string> words_;
  std::vector<std::string> artists_;
};

Result<Figures> write_library(Arguments arguments) {
  const auto& root = arguments[0];
  const auto songs = arguments.size() > 1 ? parse_number<std::size_t>(arguments[1]) : default_songs;
  if (!songs) return fail("not a number of songs: {}", arguments[1]);
  Lyricist lyricist(ZOV_TRY(read_text_file(test::thai_word_list)));
  for (const auto* folder : {"Song", "Lyrics", "Cursor"}) ZOV_TRY(create_folders(path::join(root, folder)));

  for (std::size_t i = 0; i < *songs; ++i) {
    const auto code = std::to_string(first_code + i);
    ZOV_TRY(write_file(path::join(root, "Song", code + ".mid"), {}));
    ZOV_TRY(write_file(path::join(root, "Lyrics", code + ".lyr"), bytes_of(lyricist.lyrics_file())));
    ZOV_TRY(write_file(path::join(root, "Cursor", code + ".cur"), {}));
  }
  return Figures{{"songs", *songs}};
}

const Verb library("library", "FOLDER [SONGS]", write_library);

}  // namespace
}  // namespace zov::bench
