// `scroll`: the overlay's song list scrolled by the wheel, a frame a notch, over the hits of a catalogue of
// 100,000 songs beside the same over a catalogue of ten of them. The query "1" is in every code of the
// library that `zov_bench library` makes, so that every song is a hit. Run it where that library's folder
// lies.
#include "bench.h"
#include "library/library.h"
#include "search/overlay.h"
#include "support/test_screen.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_gui/draw_list.h"
#include "zov_songdb/scan.h"
#include "zov_songdb/song_db.h"
#include "zov_test/temp_folder.h"

namespace zov::bench {
namespace {

using namespace player;

constexpr int runs = 201;
constexpr gui::Vec2 window_size{1280, 780};  // the window of a first start
constexpr std::string_view every_code = "1";
constexpr std::size_t short_list = 10;

template <class T>
Result<T> plain(songdb::DbResult<T> result) {
  return std::move(result).map_error([](const songdb::SongDbError& error) { return Error{error.message}; });
}

struct Scrolling {
  double to_and_fro_ms = 0;  // a notch down and a notch up in turn, over rows already seen
  double onward_ms = 0;      // a notch down each frame, which brings new rows to lay out
  std::size_t hits = 0;
  bool moved = false;  // whether the list showed other rows at the end
};

// A frame in which the wheel turned, built and turned into triangles, as a window's renderer receives it.
double wheel_frame_ms(gui::Harness& screen, const std::function<float()>& notches) {
  return median_ms(runs, [&] {
    screen.next_input().events.push_back(gui::WheelEvent{{0, notches()}});
    screen.step();
    gui::tessellate(screen.output().main.layers, screen.ctx().fonts(), window_size, 1);
  });
}

Result<Scrolling> scroll_list(const songdb::SongDb& catalogue) {
  TestScreen player({.started = false}, window_size);
  ZOV_TRY(plain(catalogue.save(player.folder / "data/songs.dat")));
  player.start();
  player.finish_starting();
  auto& screen = player.screen();
  open_overlay(player, OverlayPage::songs);
  screen.type(every_code);
  const std::size_t hits = player->library.hits.size();
  if (hits != catalogue.songs().size()) {
    return fail("\"{}\" found {} songs of {}", every_code, hits, catalogue.songs().size());
  }

  screen.hover(window_size / 2);
  float turn = 1;
  const double to_and_fro = wheel_frame_ms(screen, [&] { return turn = -turn; });
  screen.settle();
  const auto texts_before = screen.texts();
  const double onward = wheel_frame_ms(screen, [] { return -1.0f; });
  screen.settle();
  return Scrolling{.to_and_fro_ms = to_and_fro,
                   .onward_ms = onward,
                   .hits = hits,
                   .moved = screen.texts() != texts_before};
}

// The first songs of an NCN catalogue, copied into a library folder of their own and scanned from there: the
// player scans its sources again at start, so the short list must not share the long one's folder.
Result<songdb::SongDb> first_songs(const songdb::SongDb& catalogue, const std::string& folder) {
  songdb::SongDb few;
  few.add_source(folder, songdb::SourceKind::ncn);
  for (std::size_t i = 0; i < short_list && i < catalogue.songs().size(); ++i) {
    const auto* files = std::get_if<songdb::NcnLocation>(&catalogue.songs()[i].location);
    if (!files) return fail("{}: only a catalogue of NCN songs can be cut short", catalogue.songs()[i].id);
    for (const auto* file : {&files->midi, &files->lyrics, &files->cursor}) {
      const auto kind_folder = path::join(folder, path::file_name(path::parent(*file)));
      ZOV_TRY(create_folders(kind_folder));
      ZOV_TRY(copy_file(*file, path::join(kind_folder, path::file_name(*file))));
    }
  }
  songdb::ScanProgress progress;
  few.merge_scan(songdb::scan_sources(few.sources(), progress));
  return few;
}

Result<Figures> measure_scroll(Arguments arguments) {
  const auto catalogue = ZOV_TRY(plain(songdb::SongDb::open(arguments[0])));
  const test::TempFolder scratch;
  const auto ten = ZOV_TRY(first_songs(catalogue, scratch / "ten"));
  if (ten.songs().size() != short_list)
    return fail("{} songs were copied, not {}", ten.songs().size(), short_list);

  const auto many = ZOV_TRY(scroll_list(catalogue));
  if (!many.moved) return fail("the wheel did not move the list of {} hits", many.hits);
  const auto few = ZOV_TRY(scroll_list(ten));
  return Figures{
      {"hits", many.hits},
      {"to_and_fro_frame_ms", many.to_and_fro_ms},
      {"ten_hits_to_and_fro_frame_ms", few.to_and_fro_ms},
      {"to_and_fro_to_ten_hits", many.to_and_fro_ms / few.to_and_fro_ms},
      {"onward_frame_ms", many.onward_ms},
  };
}

const Verb verb("scroll", "DB", measure_scroll);

}  // namespace
}  // namespace zov::bench
