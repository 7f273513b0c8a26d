/*
 * Checks that songs of several formats load into one common document, and that songs made of
 * recordings get a silent MIDI for their length and stems whose names carry a tag. The files go
 * into temporary folders, while the audio songs are built in memory. The tags the conversion
 * writes have the form that the strict parsers read, so a change to one side needs the other.
 */
#include "zov_songdb/load.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_fixtures/songs.h"
#include "zov_song/silent_midi.h"
#include "zov_songdb/audio_song.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::songdb {
namespace {

using namespace fixtures;
using song::ChannelLayout;
using test::error_of;
using test::must;

TEST(Load, OpensEveryKindOfSongOrNamesTheOneThatFailed) {
  const test::TempFolder folder;
  const auto ncn = write_ncn_song(folder.path());
  // The .zov row expects the source that its own document holds, the others a name for their
  // format.
  const std::pair<Location, std::optional<std::string>> cases[] = {
      {NcnLocation{*ncn.midi, *ncn.lyrics, *ncn.cursor}, "ncn"},
      {ZovLocation{folder.write("a.zov", zov_file(song_doc()))}, song_doc().meta.source},
      {ZovLocation{folder.write("a.zovM", zovm_file(painted_song()))}, "zovm"},
      {ZovLocation{folder.write("a.zovS", zovs_file(stem_song()))}, "zovS"},
  };
  for (const auto& [location, source] : cases) {
    SCOPED_TRACE(main_path(location));
    const Song song{.id = "1001", .location = location};
    const auto doc = must(load(song));
    EXPECT_EQ(doc.meta.title, "สวัสดี");
    EXPECT_EQ(doc.meta.source, source);
    EXPECT_FALSE(doc.midi.empty());
    EXPECT_EQ(doc.lyrics.lines.size(), 2u);
    EXPECT_EQ(lyrics_text(song), "สวัสดีครับhelloworld");

    must(remove_file(main_path(location)));
    // From the second round on these lyrics are already gone, so remove_file has to count a
    // missing file as done.
    must(remove_file(*ncn.lyrics));
    EXPECT_THAT(error_of(load(song)), testing::StartsWith("1001: "));
    EXPECT_EQ(lyrics_text(song), "");
  }
}

TEST(AudioSong, LastsForTheRecordingOrUntilASecondAfterTheLastWord) {
  // The length is the later of the recording's end and one second after the last time in the
  // lyrics, a segment's start included: 7000 outweighs both line ends and gives 8000. A negative
  // duration counts for nothing, and huge values stop at UINT32_MAX instead of wrapping.
  const struct {
    double duration;
    std::vector<song::Line> lines;
    std::uint32_t length_ms;
  } cases[] = {
      {180.5, {{.end = 200'000}}, 201'000},
      {180.5, {{.end = 1000}}, 180'500},
      {0, {{.segments = {{7000, "late"}}, .end = 10}, {.end = 20}}, 8000},
      {-5, {}, 1000},
      {1e30, {{.end = UINT32_MAX}}, UINT32_MAX},
  };
  for (const auto& [duration, lines, length_ms] : cases) {
    const auto doc = painted_song_to_doc({.meta = {.duration = duration}, .lyrics = {lines}});
    EXPECT_EQ(doc.midi, song::silent_midi(length_ms)) << length_ms;
  }
}

TEST(AudioSong, TheAudioBecomesStemsWithTaggedNames) {
  const auto painted =
      painted_song_to_doc({.meta = {.channels = ChannelLayout::vocal_only, .swap_lr = true}, .audio = {1}});
  EXPECT_EQ(painted.stems, (std::vector<song::Stem>{{{.name = "zovm:vocal_only:swap"}, {1}}}));

  const std::vector<stemsong::Track> tracks{
      {{.role = "bass", .name = "Bass: DI", .gain_db = 20, .pan = 1.7f, .offset_ms = -30}, {2}},
      {{.role = "lead", .pan = -0.25f, .on = false}, {3}},
  };
  // Gain 20 is cut to 12 and pan 1.7 to 1.00, and a track that is off becomes a stem at -80 dB.
  const std::vector<song::Stem> stems{
      {{.name = "zovS:bass:1.00:Bass: DI", .offset_ms = -30, .gain_db = 12}, {2}},
      {{.name = "zovS:lead:-0.25:", .gain_db = -80}, {3}},
  };
  EXPECT_EQ(stem_song_to_doc({.tracks = tracks}).stems, stems);
}

TEST(AudioSong, TagsAreReadStrictly) {
  EXPECT_EQ(audio_song_tag_parse("zovm:stereo:swap"), (AudioSongTag{ChannelLayout::stereo, true}));
  EXPECT_EQ(audio_song_tag_parse("zovm:mix:swapped"), (AudioSongTag{ChannelLayout::mix, false}));
  // The name is all that follows the third colon, further colons included.
  EXPECT_EQ(stem_song_tag_parse("zovS:vocal:0.5:Lead: take 2"), (StemSongTag{"vocal", 0.5f, "Lead: take 2"}));
  EXPECT_EQ(stem_song_tag_parse("zovS::-3:"), (StemSongTag{"", -1, ""}));
  for (const auto* text :
       {"", "zovm:stereo", "ZOVM:mix:swap", "zovm:mono:swap", "zovS:vocal:left:x", "zovS:vocal:0.5"}) {
    EXPECT_FALSE(audio_song_tag_parse(text) || stem_song_tag_parse(text)) << text;
  }
}

}  // namespace
}  // namespace zov::songdb
