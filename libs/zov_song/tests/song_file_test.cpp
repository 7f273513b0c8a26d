#include <gmock/gmock.h>

#include <cmath>

#include "zov_base/folder.h"
#include "zov_fixtures/songs.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::song {
namespace {

using namespace std::string_literals;
using test::error_of;
using test::must;
using testing::HasSubstr;
using testing::StartsWith;

const Chunk meta{"META", bytes_of(R"({"title":"first"})")};
const Chunk midi{"MIDI", {}};
const Chunk lyrics{"LYRC", bytes_of(R"({"lines":[]})")};

Bytes container(const std::vector<Chunk>& chunks, std::string_view tail = "", std::uint16_t version = 1) {
  return ByteWriter()
      .text("SFKR")
      .u16_le(version)
      .u16_le(0)
      .bytes(fixtures::chunk_body(chunks))
      .text(tail)
      .take();
}

SongDoc song_with_everything() {
  return {
      .meta = {"รัก", "A \"B\"", "Am", "7", "ncn", 12.5},
      .midi = {'M', 'T'},
      .lyrics = {{{{{100, "ลา"}, {200, "la"}}, 300}}},
      .chords = {{{0, "Am"}, {960, ""}}, "author"},
      .sections = {{{480, "verse", 2}}, "auto"},
      .mix = {.strips =
                  {{3, 24, "Guitar", "guitar", -6, 0.1f, true, 0.25f, 0.5f, {{"Delay", true, {1, 2, 3, 4}}}},
                   {}},
              .melody_ch = 8,
              .key = -2,
              .by = "auto"},
      .stems = {{{"Sax", 4, -20, 1.5f}, {1, 2}}, {{.name = "Choir"}, {3}}},
  };
}

TEST(SongFile, HasThisLayout) {
  const auto details = R"({"title":"A","artist":"B","duration":12.0})"s;
  const SongDoc doc{.meta = {.title = "A", .artist = "B", .duration = 12}, .midi = {'M', 'T'}};
  EXPECT_EQ(text_of(must(song_file_bytes(doc))),
            "ZOVSONG\5"s + std::string(20, '\0') + "\x2A\0\0\0"s + details +
                "\x58\0\0\0\0\0\0\0SFKR\1\0\0\0META\x2A\0\0\0"s + details + "MIDI\2\0\0\0MT"s +
                "LYRC\x0C\0\0\0{\"lines\":[]}"s + std::string(8, '\0'));
}

TEST(SongFile, ItsChunksHoldThisJson) {
  using testing::FieldsAre;
  const auto chunk = [](const char* tag, const std::string& data) {
    return FieldsAre(tag, testing::ResultOf(text_of, data));
  };
  const auto body = song_with_everything().to_chunks();
  EXPECT_THAT(
      must(read_chunks(std::span(body).subspan(8))),
      testing::ElementsAre(
          chunk("META",
                R"({"title":"รัก","artist":"A \"B\"","key":"Am","id":"7","source":"ncn","duration":12.5})"),
          chunk("MIDI", "MT"), chunk("LYRC", R"({"lines":[{"segments":[[100,"ลา"],[200,"la"]],"end":300}]})"),
          chunk("CHRD", R"({"marks":[[0,"Am"],[960,""]],"by":"author"})"),
          chunk("SECT", R"({"list":[{"tick":480,"kind":"verse","n":2}],"by":"auto"})"),
          chunk("MIXP", R"({"strips":[{"ch":3,"program":24,"name":"Guitar","role":"guitar","gain_db":-6.0,)"
                        R"("pan":0.1,"mute":true,"reverb_add":0.25,"chorus_add":0.5,)"
                        R"("fx":[{"kind":"Delay","bypass":true,"values":[1.0,2.0,3.0,4.0]}]},)"
                        R"({"ch":0,"program":null,"name":"","role":"","gain_db":0.0,"pan":null,"mute":false,)"
                        R"("reverb_add":0.0,"chorus_add":0.0,"fx":[]}],)"
                        R"("melody_ch":8,"key":-2,"speed":null,"by":"auto"})"),
          chunk("STEM", "\1\2\0\x33\0\0\0"s + R"({"name":"Sax","ch":4,"offset_ms":-20,"gain_db":1.5})" +
                            "\2\0\0\0\0\0\0\0\1\2\x2C\0\0\0"s +
                            R"({"name":"Choir","offset_ms":0,"gain_db":0.0})" + "\1\0\0\0\0\0\0\0\3"s)));
}

TEST(SongFile, ReadsBackEqualWrittenBareOrInAnOldEnvelope) {
  const test::TempFolder folder;
  const auto doc = song_with_everything();
  const auto written = folder.write("new.zov", "an older song");
  must(write_song(doc, written));
  for (const auto& file : {written, folder.write("bare.zov", doc.to_chunks()),
                           folder.write("old.zov", fixtures::zov_file(doc, {.version = 3}))}) {
    EXPECT_EQ(must(SongDoc::read_file(file)), doc) << file;
    EXPECT_EQ(must(read_song_meta(file)), doc.meta) << file;
  }
}

TEST(SongFile, BothReadersNameTheDamage) {
  const struct {
    Bytes file;
    const char* whole;
    const char* details;
  } cases[] = {
      {{'S', 'F', 'K', 'R', 1}, "missing SFKR header", "missing SFKR header"},
      {fixtures::envelope("{}", bytes_of("RIFF....")), "missing SFKR header", "(no error)"},
      {fixtures::envelope("{", container({meta, midi, lyrics})), "(no error)",
       "META: EOF while parsing an object"},
      {container({meta, midi, lyrics}, "", 0), "(no error)", "(no error)"},
      {container({}, "", 2), ".zov version 2 is newer than this program (1)", "version 2 is newer"},
      {container({midi}, "META\0"s), "truncated chunk header", "no META chunk"},
      {container({}, "META\3\0\0\0{}"s), "truncated chunk", "truncated chunk"},
      {container({lyrics}), "not a valid .zov file: no META chunk", "no META chunk"},
      {container({meta}), "no MIDI chunk", "(no error)"},
      {container({midi, meta}), "no LYRC chunk", "(no error)"},
      {container({{"META", bytes_of("{} x")}}), "META: trailing characters", "META: trailing characters"},
      {container({meta, midi, {"LYRC", bytes_of("{}")}, lyrics}), "LYRC: missing field `lines`",
       "(no error)"},
  };
  const test::TempFolder folder;
  for (const auto& [file, whole, details] : cases) {
    EXPECT_THAT(error_of(SongDoc::from_bytes(file)), HasSubstr(whole));
    EXPECT_THAT(error_of(read_song_meta(folder.write("a.zov", file))), HasSubstr(details)) << whole;
  }
  EXPECT_THAT(error_of(SongDoc::read_file(folder / "b.zov")), StartsWith(folder / "b.zov: "));
  EXPECT_THAT(error_of(read_song_meta(folder / "b.zov")), StartsWith(folder / "b.zov: "));
}

TEST(SongFile, LaterChunksWinAndDamagedExtrasAreDropped) {
  const auto doc = must(SongDoc::parse_chunks(container({
      lyrics,
      meta,
      {"XTRA", bytes_of("?")},
      midi,
      {"META", bytes_of(R"(["second"])")},
      {"CHRD", bytes_of(R"({"marks":[[0,"C"]]})")},
      {"CHRD", bytes_of(R"({"marks":[[0]]})")},
      {"SECT", bytes_of(R"({"list":[{"kind":"verse"}]})")},
      {"MIXP", bytes_of(R"({"strips":[{"ch":256}]})")},
  })));
  EXPECT_EQ(doc, SongDoc{.meta = {.title = "second"}});
}

TEST(SongFile, KeepsTheStemsBeforeTheDamageAndAtMostEight) {
  const auto stems_in = [](ByteSpan list) {
    return must(SongDoc::parse_chunks(container({meta, midi, lyrics, {"STEM", list}}))).stems.size();
  };
  const TrackRecord good{bytes_of("{}"), bytes_of("audio")};
  EXPECT_EQ(stems_in(write_track_list(std::vector(10, good))), max_stems);
  EXPECT_EQ(stems_in(write_track_list(std::vector{good, {bytes_of("{"), {}}, good})), 1u);
  auto list = write_track_list(std::vector(3, good));
  list.pop_back();
  EXPECT_EQ(stems_in(list), 2u);
  list.front() = 2;
  EXPECT_EQ(stems_in(list), 0u);
}

TEST(SongFile, NumbersThatAreNotFiniteDoNotCostTheSong) {
  auto doc = song_with_everything();
  doc.meta.duration = NAN;
  doc.mix.strips[0].fx[0].values[0] = doc.stems[0].info.gain_db = INFINITY;
  const auto read = must(SongDoc::from_bytes(must(song_file_bytes(doc))));
  doc.meta.duration = doc.mix.strips[0].fx[0].values[0] = doc.stems[0].info.gain_db = 0;
  EXPECT_EQ(read, doc);
}

TEST(SongFile, AFailedWriteLeavesTheOldFile) {
  const test::TempFolder folder;
  const auto file = folder.write("a.zov", "old");
  const SongDoc verbose{.meta = {.title = std::string(300'000, 'x')}};
  EXPECT_THAT(error_of(write_song(verbose, file)), HasSubstr("the header is too big"));
  must(create_folders(folder / "a.zov.tmp"));
  EXPECT_THAT(error_of(write_song({}, file)), StartsWith(file + ": "));
  EXPECT_EQ(folder.read("a.zov"), "old");
}

TEST(SongFile, TheSelfCheckNoticesLossButNotAnEmptyPart) {
  const auto check = [](const SongDoc& doc) {
    return error_of(check_written_song(must(song_file_bytes(doc)), doc));
  };
  EXPECT_EQ(check(song_with_everything()), "(no error)");
  EXPECT_EQ(check({.chords = {{{0, ""}}, "auto"}, .sections = {.by = "auto"}, .mix = {.by = "auto"}}),
            "(no error)");
  EXPECT_EQ(check({.mix = {.melody_ch = 3}}), "(no error)");
  EXPECT_THAT(check({.stems = std::vector<Stem>(max_stems + 1)}),
              StartsWith("self check failed: the written song"));
  EXPECT_EQ(error_of(check_written_song({}, {})),
            "self check failed: not a valid .zov file: missing SFKR header");
}

}  // namespace
}  // namespace zov::song
