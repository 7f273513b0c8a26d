/*
 * Edits the sound layers of a song on disk: opens it, adds and removes layers, saves, and checks
 * the messages returned. The editing tests each start from their own OpenSong, a written .zov with
 * one two-second layer. Edits touch the opened song in memory, and the file changes with
 * save_stem_song.
 */
#include <gmock/gmock.h>

#include "core/stem_edit.h"
#include "zov_base/file.h"
#include "zov_fixtures/instruments.h"
#include "zov_fixtures/songs.h"
#include "zov_test/temp_folder.h"

namespace zov::studio {
namespace {

using testing::StartsWith;

// 16000 samples at 8000 a second.
const Bytes two_seconds = fixtures::wav_file(fixtures::sine_pcm(440, 8000, 16000), {.rate = 8000});

struct OpenSong {
  test::TempFolder folder;
  StemSong song;

  OpenSong() {
    auto doc = fixtures::song_doc();
    doc.stems.push_back({.info = {.name = "old"}, .audio = two_seconds});
    const auto path = folder / "song.zov";
    EXPECT_TRUE(song::write_song(doc, path));
    song = *open_stem_song(path);
  }
};

TEST(StemEdit, OpensASongWithItsLayersProbed) {
  OpenSong open;
  ASSERT_EQ(open.song.probes.size(), 1u);
  EXPECT_NEAR(open.song.probes[0].seconds, 2.0, 0.01);
  EXPECT_EQ(open.song.probes[0].sample_rate, 8000u);
}

TEST(StemEdit, AddsAFileNamedByItsStemUpToEightLayers) {
  OpenSong open;
  const auto take = open.folder.write("take.2.wav", two_seconds);
  EXPECT_EQ(add_stem_file(open.song, take), "เพิ่มแล้ว (0:02) — ตั้งชื่อ/ช่องที่ใช้แทน แล้วกดบันทึก");
  // Only the last extension goes, so the dot within the name stays.
  EXPECT_EQ(open.song.doc.stems.back().info.name, "take.2");
  EXPECT_EQ(open.song.doc.stems.back().audio, two_seconds);

  EXPECT_THAT(add_stem_file(open.song, open.folder / "none.wav"),
              StartsWith("อ่านไฟล์เสียงไม่ได้: " + open.folder / "none.wav" + ": "));
  while (open.song.doc.stems.size() < 8) add_stem_file(open.song, take);
  // Eight layers are in by now, the fixture's own included, so this would be the ninth.
  EXPECT_EQ(add_stem_file(open.song, take), "เพิ่มได้ไม่เกิน 8 ชั้นต่อเพลง");
}

TEST(StemEdit, RefusesWhatIsNoSoundOrTooMuchOfIt) {
  OpenSong open;
  EXPECT_THAT(add_stem_file(open.song, open.folder.write("x.wav", "not audio")),
              StartsWith("ไฟล์เสียงนี้ใช้ไม่ได้: "));

  // Pads the first layer so that the take brings the sum exactly to the limit, which is still
  // allowed; with one byte more, below, the same take is refused.
  open.song.doc.stems[0].audio.resize(most_stem_bytes - two_seconds.size());
  const auto take = open.folder.write("take.wav", two_seconds);
  EXPECT_THAT(add_stem_file(open.song, take), StartsWith("เพิ่มแล้ว"));  // exactly the limit
  open.song.doc.stems.pop_back();
  open.song.doc.stems[0].audio.push_back(0);
  EXPECT_EQ(add_stem_file(open.song, take), "เสียงสดรวมกันใหญ่เกิน 300 MB — ใช้ไฟล์ที่เล็กลง (เช่น mp3)");
}

TEST(StemEdit, SavesTheLayersAndBacksUpTheOldFileOnce) {
  OpenSong open;
  const auto old = *read_file(open.song.path);
  remove_stem(open.song, 0);
  EXPECT_EQ(save_stem_song(open.song, true), "บันทึกแล้ว — เพลงนี้มีเสียงสด 0 ชั้น");
  EXPECT_EQ(*read_file(open.folder / "song.zov.bak"), old);

  // This layer goes straight into the document, and its negative offset must survive the save.
  open.song.doc.stems.push_back({.info = {.name = "new", .ch = 3, .offset_ms = -20}, .audio = two_seconds});
  save_stem_song(open.song, true);
  EXPECT_EQ(*read_file(open.folder / "song.zov.bak"), old);  // the first backup stays
  const auto saved = *song::SongDoc::read_file(open.song.path);
  EXPECT_EQ(saved.stems, open.song.doc.stems);
  EXPECT_EQ(saved.lyrics, fixtures::song_doc().lyrics);
}

TEST(StemEdit, ShowsDurationsInMinutesAndSeconds) {
  // 185 s is 3 times 60 plus 5, with the seconds padded to two digits; a time below zero shows as
  // 0:00.
  EXPECT_EQ(clock_text(185), "3:05");
  EXPECT_EQ(clock_text(-1), "0:00");
}

}  // namespace
}  // namespace zov::studio
