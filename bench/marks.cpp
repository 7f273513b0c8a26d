// A song whose first lyric line is one letter under MARKS tone marks, as a hostile file may hold: the time
// from its start to its first frames on the karaoke screen, beside the same song with a written line, and
// with a line of as many letters. With SONG.zov, the marked song is also written there, to be played.
#include "bench.h"
#include "config/settings.h"
#include "flow/start_song.h"
#include "support/test_screen.h"
#include "zov_base/file.h"
#include "zov_base/time.h"
#include "zov_fixtures/songs.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr gui::Vec2 full_hd{1920, 1080};
constexpr int frames = 10;

double first_frames_seconds(const std::string& line, const std::string& title = "M1") {
  TestScreen player({.settings = [](config::Settings& settings) { settings.ui.tour_done = true; }}, full_hd);
  player.screen().settle();
  const fixtures::SongSketch sketch{.id = "M1", .title = title, .lines = {line, "น้ำตาที่ไหลรินยังไม่เคยจาง"}};
  const auto path = player.folder.write("songs/M1.zov", fixtures::zov_file(fixtures::song_doc(sketch)));
  const double start = steady_seconds();
  start_song(player, {.uid = "M1", .id = "M1", .title = title, .location = songdb::ZovLocation{path}});
  for (int i = 0; i < frames; ++i) player.screen().step(1.0 / 60);
  return steady_seconds() - start;
}

Result<Figures> measure_marks(Arguments arguments) {
  const auto marks = static_cast<std::size_t>(std::stoul(arguments[0]));
  std::string line = "ก";
  for (std::size_t i = 0; i < marks; ++i) line += "\u0E48";
  const double written = first_frames_seconds("ฉันยังคิดถึงเธอทุกค่ำคืนที่ผ่านไป");
  const double marked = first_frames_seconds(line);
  if (arguments.size() > 1) {
    const fixtures::SongSketch sketch{.id = "M1", .title = "M1", .lines = {line, "น้ำตาที่ไหลรินยังไม่เคยจาง"}};
    ZOV_TRY(write_file(arguments[1], fixtures::zov_file(fixtures::song_doc(sketch))));
  }
  std::string letters;
  for (std::size_t i = 0; i < marks; ++i) letters += i % 7 == 6 ? " " : "ก";
  const double long_line = first_frames_seconds(letters);
  const double long_title = first_frames_seconds("ฉันยังคิดถึงเธอ", letters);
  return Figures{{"written_line_s", written},
                 {"marked_line_s", marked},
                 {"letters_line_s", long_line},
                 {"letters_title_s", long_title},
                 {"marked_to_written", marked / written}};
}

const Verb verb("marks", "MARKS [SONG.zov]", measure_marks);

}  // namespace
}  // namespace zov::bench
