// A small catalogue to search in, and the queue and the stage as song codes.
#pragma once

#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "library/library.h"
#include "support/test_app.h"
#include "zov_fixtures/songs.h"

namespace zov::player {

// "love" finds A1, A2 and A3, in that order.
inline void stock_shelf(TestApp& player) {
  const fixtures::SongSketch songs[] = {
      {.id = "A1", .title = "Love Me", .artist = "Ann"},
      {.id = "A2", .title = "Love You", .artist = "Bob", .key = "G"},
      {.id = "A3", .title = "Love Us", .artist = "Ann"},
      {.id = "T1", .title = "ลอยกระทง", .artist = "ครูเอื้อ", .lines = {"วันเพ็ญเดือนสิบสอง", "น้ำนองเต็มตลิ่ง"}},
  };
  for (const auto& song : songs) player.write_song(song);
  player.scan_songs();
}

// The first is sung, unless one is already.
inline void book(App& app, std::initializer_list<std::string_view> codes) {
  for (const std::string_view code : codes) queue_song(app, *app.library.song_by_uid(code));
}

inline std::string sung_code(const App& app) {
  return app.playing.current ? app.playing.current->song.id : "";
}

// "A1 A2".
inline std::string queued_codes(const App& app) {
  std::string codes;
  for (const songdb::Song& song : app.queue.songs) codes += (codes.empty() ? "" : " ") + song.id;
  return codes;
}

}  // namespace zov::player
