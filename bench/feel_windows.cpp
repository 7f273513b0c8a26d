// `feel-windows`: a frame of the singer-parts window over a song of 2,000 lines, and of the sections window
// over a song of 500 sections, built and turned into triangles, beside the same frame with the window shut.
// The player keeps each window within 1 ms. The backdrop is still: the built-in moving one paints a new
// picture every other frame, which would sway the median of either figure by more than a window costs.
#include "flow/feel_windows.h"
#include "bench.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/start_song.h"
#include "screen_frame.h"
#include "support/test_screen.h"
#include "zov_fixtures/songs.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 1501;
constexpr gui::Vec2 window_size{1280, 780};

double frame_ms(TestScreen& player) {
  return screen_frame_ms(player, window_size, runs);
}

struct Timed {
  double open_ms = 0;
  double shut_ms = 0;
};

Result<Timed> time_window(const fixtures::SongSketch& sketch, const song::Sections& sections,
                          bool FeelWindows::*open) {
  TestScreen player({.settings = [](config::Settings& settings) { settings.stage.background = {}; }},
                    window_size);
  auto doc = fixtures::song_doc(sketch);
  doc.sections = sections;
  const auto song = player.write_song(sketch.id);
  player.folder.write("songs/" + sketch.id + ".zov", fixtures::zov_file(doc));
  if (!start_song(player, song)) return fail("the song {} did not start", sketch.id);
  player.wait_for([&] { return player->playing.current.has_value(); });
  player.screen().settle();
  Timed timed;
  timed.shut_ms = frame_ms(player);
  player->feel.*open = true;
  player.screen().settle();
  timed.open_ms = frame_ms(player);
  return timed;
}

Result<Figures> measure_feel_windows(Arguments) {
  fixtures::SongSketch long_song{.id = "L2000"};
  long_song.lines.clear();
  for (int line = 0; line < 2000; ++line)
    long_song.lines.push_back(fmt::format("บรรทัดที่ {} ของเพลง", line + 1));
  const auto parts = ZOV_TRY(time_window(long_song, {}, &FeelWindows::parts));

  song::Sections many{.by = "auto"};
  for (std::uint32_t section = 0; section < 500; ++section) many.list.push_back({section * 240, "verse", 1});
  const auto sections = ZOV_TRY(time_window({.id = "S500"}, many, &FeelWindows::sections));
  return Figures{
      {"parts_2000_lines_frame_ms", parts.open_ms},
      {"parts_shut_frame_ms", parts.shut_ms},
      {"parts_window_ms", parts.open_ms - parts.shut_ms},
      {"sections_500_frame_ms", sections.open_ms},
      {"sections_shut_frame_ms", sections.shut_ms},
      {"sections_window_ms", sections.open_ms - sections.shut_ms},
  };
}

const Verb verb("feel-windows", "", measure_feel_windows);

}  // namespace
}  // namespace zov::bench
