/*
 * Checks the analysis made from lyrics, channels and notes, mostly on songs built in memory.
 * Section tests state their times in seconds, which the helpers turn into ticks at one fixed
 * tempo, so the thresholds can be read off directly. The later tests apply the analysis to a
 * fixture song and convert times across a tempo change.
 */
#include <gmock/gmock.h>

#include "core/analysis.h"
#include "zov_fixtures/songs.h"

namespace zov::studio {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr std::uint32_t second = 960;  // ticks at 120 beats a minute and 480 a quarter

song::SongAnalysis analysis_of(double song_seconds) {
  song::SongAnalysis analysis;
  analysis.midi.ticks_per_quarter = 480;
  analysis.midi.length = static_cast<std::uint32_t>(song_seconds * second);
  return analysis;
}

std::vector<std::string> kinds(const song::Sections& sections) {
  std::vector<std::string> found;
  for (const auto& section : sections.list) found.push_back(fmt::format("{}{}", section.kind, section.n));
  return found;
}

LineInfo line(std::string text, double from, double to) {
  return {std::move(text), static_cast<std::uint32_t>(from * second),
          static_cast<std::uint32_t>(to * second)};
}

// Singing starts at 5 s, hence the intro, and the 11 s from 9 to 20 make the solo. Two blocks sing
// the same words once case and punctuation are ignored, which makes them choruses, and as
// neighbours they come out as one entry. The last line ends at 33 of 40 s and leaves an outro.
TEST(Sections, FindsIntroVersesChorusesSoloAndOutro) {
  const std::vector<LineInfo> lines = {
      line("one line", 5, 7),      line("two, line", 8, 9),    // a verse that opens 5 s in
      line("Love you", 20, 22),    line("Love me", 22.5, 24),  // 11 s later: a solo before it
      line("love YOU!", 26.5, 28), line("love me", 28, 29),    // 2.5 s after: a block of its own
      line("three", 32, 33),
  };
  const auto sections = sections_from_lyrics(analysis_of(40), lines);
  EXPECT_THAT(kinds(sections), ElementsAre("intro0", "verse1", "solo0", "chorus0", "verse2", "outro0"));
  EXPECT_EQ(sections.by, "auto");
}

TEST(Sections, NeedsFiveSecondsForAnIntro) {
  // The limit itself counts: 5.0 s is 4800 ticks and makes an intro, 4.9 s falls below it.
  for (const auto& [start, intro] : {std::pair{4.9, false}, {5.0, true}}) {
    const auto sections = sections_from_lyrics(analysis_of(10), std::vector{line("a", start, 9)});
    EXPECT_EQ(sections.list.front().kind == "intro", intro) << start;
  }
}

// A line of blanks counts as no lyrics, and `by` stays empty when nothing was made.
TEST(Sections, AreNoneWithoutLyrics) {
  const auto sections = sections_from_lyrics(analysis_of(10), std::vector{line("  ", 1, 2)});
  EXPECT_TRUE(sections.list.empty());
  EXPECT_EQ(sections.by, "");
}

TEST(Mix, GivesEachPlayingChannelItsRole) {
  auto analysis = analysis_of(10);
  // Channels count from 0, so 9 is the General MIDI drum channel, whatever its program. Channel 11
  // plays without a program and falls to "other".
  analysis.channels[2] = {.note_count = 4, .program = 33};
  analysis.channels[8] = {.name = "Vocal", .note_count = 1, .program = 0};
  analysis.channels[9] = {.note_count = 1, .program = 0};
  analysis.channels[11] = {.note_count = 1};
  const auto mix = mix_from_analysis(analysis);
  EXPECT_THAT(mix.strips,
              ElementsAre(Field(&song::StripMix::role, "bass"), Field(&song::StripMix::role, "melody"),
                          Field(&song::StripMix::role, "drums"), Field(&song::StripMix::role, "other")));
  EXPECT_EQ(mix.strips[1].name, "Vocal");
  EXPECT_EQ(mix.strips[3].program, std::nullopt);
  EXPECT_EQ(mix.melody_ch, 8);
  EXPECT_TRUE(mix_from_analysis(analysis_of(1)).by.empty());
}

TEST(Analysis, KeepsWhatItsAuthorMadeAndLeavesWhatIsNotChosen) {
  auto doc = fixtures::song_doc();
  // The next test gets C from this same fixture, so an Am that survives was not computed anew.
  doc.chords = {.marks = {{0, "Am"}}, .by = "author"};
  apply_analysis(doc, {.chords = true, .sections = false, .mix = true});
  EXPECT_EQ(doc.chords.marks.front().name, "Am");
  EXPECT_TRUE(doc.sections.list.empty());
  EXPECT_FALSE(doc.mix.strips.empty());
}

TEST(Analysis, NamesTheChordsOfTheSongAndClosesTheLast) {
  auto doc = fixtures::song_doc();
  apply_analysis(doc, {});
  ASSERT_FALSE(doc.chords.marks.empty());
  EXPECT_EQ(doc.chords.marks.front().name, "C");
  EXPECT_EQ(doc.chords.marks.back().name, "");
  EXPECT_EQ(doc.chords.by, "auto");
}

TEST(Ticks, TurnIntoSecondsAndBackOnTheTempoMap) {
  // At 500000 microseconds a quarter, 960 ticks last 1 s; the next 960 at 250000 last 0.5 s, so
  // tick 1920 falls at 1.5 s.
  ncn::NcnMidi midi{.ticks_per_quarter = 480, .tempos = {{0, 500000}, {960, 250000}}};
  EXPECT_DOUBLE_EQ(tick_seconds(midi, 960), 1.0);
  EXPECT_DOUBLE_EQ(tick_seconds(midi, 1920), 1.5);
  for (const std::uint32_t tick : {0u, 480u, 960u, 1440u, 5000u})
    EXPECT_EQ(seconds_tick(midi, tick_seconds(midi, tick)), tick);
  EXPECT_EQ(seconds_tick(midi, -1), 0u);
}

}  // namespace
}  // namespace zov::studio
