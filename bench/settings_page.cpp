// `settings`: a frame of the settings page at 1920 × 1080 on each of its sections, and on what a search for
// "sound" finds, built and turned into triangles, beside the same frame with the page shut. The player keeps
// each section within 2 ms, and the background's moving themes within 5 ms. Given a catalogue (the one that
// `zov_bench library` and `scan` make holds 100,000 songs), the page lists its songs dealt out over 50
// folders; else 40 songs in one. The audio section lists 20 devices each way, and the background section is
// timed again with the 60 pictures of its gallery unfolded.
#include "assets/discovery.h"
#include "bench.h"
#include "config/settings.h"
#include "full/settings/settings_ids.h"
#include "full/settings/settings_model.h"
#include "library/library.h"
#include "screen_frame.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_platform/folders.h"
#include "zov_songdb/song_db.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 51;
constexpr gui::Vec2 window_size{1920, 1080};

double frame_ms(TestScreen& player) {
  return screen_frame_ms(player, window_size, runs);
}

constexpr std::size_t folders = 50;
constexpr int device_count = 20;
constexpr std::size_t gallery_size = 60;

// The catalogue's songs dealt out over `folders` folders, a card each on the library section.
songdb::SongDb in_folders(const songdb::SongDb& catalogue) {
  std::vector<songdb::Source> sources;
  const std::string base = catalogue.sources().empty() ? "/songs" : catalogue.sources().front().path;
  for (std::size_t folder = 0; folder < folders; ++folder)
    sources.push_back({fmt::format("{}/part {:02}", base, folder + 1), songdb::SourceKind::ncn});
  std::vector<songdb::Song> songs = catalogue.songs();
  for (std::size_t at = 0; at < songs.size(); ++at) songs[at].source = at % folders;
  return {std::move(sources), std::move(songs), catalogue.stats()};
}

// What the audio section and the gallery would have listed on a machine with many devices and pictures. False
// when the program's own gallery is missing.
bool fill_lists(TestScreen& player) {
  gui::Context& ctx = player.screen().ctx();
  ui::settings::DeviceNames devices{.listed = true};
  for (int device = 1; device <= device_count; ++device)
    devices.names.push_back(fmt::format("Speakers {} (USB Audio Interface {})", device, device));
  ui::settings::kept::output_devices.set(ctx, devices);
  ui::settings::kept::input_devices.set(ctx, devices);
  // The test player's own folders are empty: the pictures are those beside this program.
  const auto shipped = ui::settings::gallery_of(
      ui::settings::read_gallery(find_asset_dir({.program = platform::program_folder()}, "background"), {})
          .pictures);
  if (shipped->pictures.empty()) return false;
  auto gallery = std::make_shared<ui::settings::Gallery>();
  for (std::size_t at = 0; at < gallery_size; ++at) {
    ui::settings::Gallery::Picture picture = shipped->pictures[at % shipped->pictures.size()];
    picture.path = fmt::format("{}-{}.jpg", picture.path, at);
    gallery->pictures.push_back(std::move(picture));
  }
  ui::settings::kept::gallery.set(ctx, {.started = true, .gallery = std::move(gallery)});
  return true;
}

constexpr const char* section_names[] = {"general", "library",   "audio",      "lyrics", "background",
                                         "display", "shortcuts", "data_files", "reset"};

Result<Figures> measure_settings(Arguments arguments) {
  // On a plain backdrop, so that what is timed is the page.
  TestScreen player(
      {.settings = [](config::Settings& settings) { settings.stage.background = {}; }, .started = false},
      window_size);
  if (arguments.empty()) {
    player.start();
    for (int song = 0; song < 40; ++song) player.write_song(fmt::format("S{}", song));
    player.scan_songs();
  } else {
    auto catalogue = songdb::SongDb::open(arguments[0]);
    if (!catalogue) return fail("{}: {}", arguments[0], catalogue.error().message);
    if (auto saved = in_folders(*catalogue).save(player.folder / "data/songs.dat"); !saved)
      return fail("{}", saved.error().message);
    player.start();
    player.finish_starting();
    if (player->library.db().sources().size() != folders)
      return fail("the catalogue opened with {} folders", player->library.db().sources().size());
  }
  player.screen().settle();
  Figures figures{{"shut_frame_ms", frame_ms(player)}};
  if (!fill_lists(player)) return fail("the program's gallery of backgrounds is missing");
  open_overlay(player, OverlayPage::settings);
  for (std::uint8_t section = 0; section < std::size(section_names); ++section) {
    player->overlay.open->settings_section = section;
    player.screen().settle();
    figures.emplace_back(fmt::format("{}_frame_ms", section_names[section]), frame_ms(player));
  }
  // The gallery unfolded pushes the moving themes below the window.
  player->overlay.open->settings_section = static_cast<std::uint8_t>(ui::settings::Section::background);
  ui::settings::kept::gallery_open.set(player.screen().ctx(), true);
  player.screen().settle();
  figures.emplace_back("background_gallery_frame_ms", frame_ms(player));
  ui::settings::kept::gallery_open.set(player.screen().ctx(), false);
  player->overlay.open->settings_section = 0;
  ui::settings::kept::search.set(player.screen().ctx(), "sound");
  player.screen().settle();
  figures.emplace_back("search_sound_frame_ms", frame_ms(player));
  return figures;
}

const Verb verb("settings", "[DB]", measure_settings);

}  // namespace
}  // namespace zov::bench
