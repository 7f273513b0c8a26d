#include "zov_song/timeline.h"

#include <gmock/gmock.h>

#include "zov_ncnparser/midi.h"
#include "zov_song/song_doc.h"

namespace zov::song {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using enum SingerPart;

TEST(Timeline, HasOneTempoSegmentForEachTickWithAChange) {
  const ncn::NcnMidi midi{.ticks_per_quarter = 480, .tempos = {{0, 600'000}, {1920, 1}, {1920, 400'000}}};
  const auto map = timeline::from_song({}, midi).tempo;
  const auto near = [](double value) { return testing::DoubleNear(value, 1e-9); };
  EXPECT_THAT(map.segments, ElementsAre(FieldsAre(0, 0, near(0.6)), FieldsAre(near(2.4), 4, near(0.4))));
  EXPECT_THAT(map.tempo_at(-1), FieldsAre(near(100), near(0.6)));
  EXPECT_THAT(map.tempo_at(3), FieldsAre(near(150), near(0.4)));
  EXPECT_THAT(map.beat_at(2.8), near(5));

  EXPECT_THAT(TempoMap{}.tempo_at(3), FieldsAre(120, 0.5));
  EXPECT_EQ(TempoMap{}.beat_at(3), 6);
  const ncn::NcnMidi smpte{.timing = ncn::Smpte{25, 40}, .ticks_per_quarter = 96};
  EXPECT_THAT(timeline::from_song({}, smpte).tempo.tempo_at(0).beat_s, DoubleEq(0.096));
}

TEST(Timeline, AWordLastsUntilTheNextButNotThroughAPause) {
  const SongDoc doc{.lyrics = {{
                        {{{0, " "}}, 10},
                        {{{960, "ญ:"}, {960, "a"}, {1440, "b"}, {9600, "c"}}, 10'080},
                        {{}, 10'080},
                        {{{12'000, "late"}}, 0},
                    }}};
  const auto lines =
      timeline::from_song(doc, {.ticks_per_quarter = 480, .tempos = {{11'520, 1'000'000}}}).lines;
  EXPECT_THAT(
      lines,
      ElementsAre(
          FieldsAre("ญ:abc",
                    ElementsAre(StageWord{"ญ:a", 1, 1.5}, StageWord{"b", 1.5, 4}, StageWord{"c", 10, 10.5}),
                    1, 10.5, 0.5, singer2, singer2),
          FieldsAre("late", ElementsAre(StageWord{"late", 13, 13}), 13, 13, 1, singer1, singer1)));
}

TEST(Timeline, ReadsWhoSingsALine) {
  const std::pair<SingerPart, std::vector<const char*>> cases[] = {
      {singer1,
       {"", "รักเธอ", "(ช)", "4: a", "2. ญ) รัก", "ร.ต. สมชาย", "ญาติ", "()", "(ญ: no closing", "ช1.ช2.", "...",
        "[female       ] too long", "female      : too far"}},
      {singer2,
       {"(ญ) รัก", " ญ: รัก", "ญ.รัก", "2.ญ) รัก", "…ญ2： รัก", "[FEMALE] a", "【หญิง】", "[female      ]",
        "female     : a", "ญ.ร.ต."}},
      {singer3, {"3: a", "<3>"}},
      {together, {"ช.ญ. ร้อง", "ร) ร้อง", "<bg>", "(ร้องพร้อมกัน)", " （oh） ", "ท่อนประสาน: a"}},
  };
  for (const auto& [part, lines] : cases) {
    for (const auto* line : lines) EXPECT_EQ(timeline::part_of_line(line), part) << line;
  }
}

}  // namespace
}  // namespace zov::song
