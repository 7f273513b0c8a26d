// `setlist`: a frame of the set-list window at 1920 × 1080 over a list of 300 entries, with a search typed,
// built and turned into triangles, beside the same frame with the window shut; and how many searches the
// catalogue ran in those steady frames. The player keeps the window within 2 ms and searches only when the
// text changes.
#include "bench.h"
#include "config/settings.h"
#include "library/library.h"
#include "screen_frame.h"
#include "setlist/set_list_panel.h"
#include "support/test_screen.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 201;
constexpr gui::Vec2 window_size{1920, 1080};
constexpr int entries = 300;

double frame_ms(TestScreen& player) {
  return screen_frame_ms(player, window_size, runs);
}

Result<Figures> measure_setlist(Arguments) {
  // On a plain backdrop, so that what is timed is the window.
  TestScreen player({.settings = [](config::Settings& settings) { settings.stage.background = {}; }},
                    window_size);
  for (int song = 0; song < 20; ++song) player.write_song(fmt::format("S{}", song));
  player.scan_songs();
  const auto& songs = player->library.db().songs();
  if (songs.empty()) return fail("no songs were found");
  config::SetList list{.name = "งานวัด"};
  for (int entry = 0; entry < entries; ++entry)
    list.items.push_back({.song = songs[entry % songs.size()], .key = entry % 5 - 2, .speed = 1});
  player->settings.library.setlists = {list};
  player.screen().settle();
  Figures figures{{"shut_frame_ms", frame_ms(player)}};

  player->setlist.open = true;
  player->setlist.search.text = "S1";
  player.screen().settle();
  const auto searches = player->setlist.search.searches;
  figures.emplace_back("open_300_entries_frame_ms", frame_ms(player));
  figures.emplace_back("steady_frame_searches",
                       static_cast<double>(player->setlist.search.searches - searches));
  return figures;
}

const Verb verb("setlist", "", measure_setlist);

}  // namespace
}  // namespace zov::bench
