/*
 * Pairs the bytes of each built-in song with the file name that it goes by.
 */
#include "library/test_songs.h"

#include "test_song_files.h"

namespace zov::player {

std::span<const TestSong> test_songs() {
  // Static, because the span returned points into this array and must outlive the call.
  static const TestSong songs[] = {
      {"ZOVTEST1 Drum Test.zov", test_song_files::drums()},
      {"ZOVTEST2 Instrument Test.zov", test_song_files::instruments()},
      {"ZOVTEST3 Full Band Test.zov", test_song_files::full_band()},
      {"ZOVTEST4 Rock Test.zov", test_song_files::rock()},
      {"ZOVTEST5 Jazz Test.zov", test_song_files::jazz()},
      {"ZOVTEST6 Blues Test.zov", test_song_files::blues()},
      {"ZOVTEST7 Bossa Nova Test.zov", test_song_files::bossa_nova()},
      {"ZOVTEST8 Disco Test.zov", test_song_files::disco()},
  };
  return songs;
}

}  // namespace zov::player
