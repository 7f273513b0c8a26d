// `settings`: a frame of the settings page at 1920 × 1080 on each of its sections, and on what a search for
// "sound" finds, built and turned into triangles, beside the same frame with the page shut. The player keeps
// each section within 2 ms, and the background's moving themes within 5 ms. Given a catalogue (the one that
// `zov_bench library` and `scan` make holds 100,000 songs), the page counts and lists that; else 40 songs.
#include "bench.h"
#include "config/settings.h"
#include "full/settings/settings_ids.h"
#include "screen_frame.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_songdb/song_db.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 51;
constexpr gui::Vec2 window_size{1920, 1080};

double frame_ms(TestScreen& player) {
  return screen_frame_ms(player, window_size, runs);
}

constexpr const char* section_names[] = {"general", "library",   "audio",      "lyrics", "background",
                                         "display", "shortcuts", "data_files", "reset"};

Result<Figures> measure_settings(Arguments arguments) {
  // On a plain backdrop, so that what is timed is the page.
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.background = {}; }, .started = false},
      window_size);
  if (arguments.empty()) {
    player.start();
    for (int song = 0; song < 40; ++song) player.write_song(fmt::format("S{}", song));
    player.scan_songs();
  } else {
    auto catalogue = songdb::SongDb::open(arguments[0]);
    if (!catalogue) return fail("{}: {}", arguments[0], catalogue.error().message);
    if (auto saved = catalogue->save(player.folder / "data/songs.dat"); !saved)
      return fail("{}", saved.error().message);
    player.start();
    player.finish_starting();
  }
  player.screen().settle();
  Figures figures{{"shut_frame_ms", frame_ms(player)}};
  open_overlay(player, OverlayPage::settings);
  for (std::uint8_t section = 0; section < std::size(section_names); ++section) {
    player->overlay.open->settings_section = section;
    player.screen().settle();
    figures.emplace_back(fmt::format("{}_frame_ms", section_names[section]), frame_ms(player));
  }
  player->overlay.open->settings_section = 0;
  ui::settings::kept::search.set(player.screen().ctx(), "sound");
  player.screen().settle();
  figures.emplace_back("search_sound_frame_ms", frame_ms(player));
  return figures;
}

const Verb verb("settings", "[DB]", measure_settings);

}  // namespace
}  // namespace zov::bench
