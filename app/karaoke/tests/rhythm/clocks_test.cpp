/*
 * Steps the rhythm players by hand and compares every sounding tick with a written score, without
 * a clock or audio. A player reads its settings from the shared RhythmState on each tick and keeps
 * its own place between calls, so changes to the state in mid-bar can be tested. A beat is 12
 * ticks. The last test instead lets the app's own clock run and times the clicks that reach the
 * engine's queue.
 */
#include <gmock/gmock.h>

#include "rhythm/players.h"
#include "rhythm/styles.h"
#include "support/test_app.h"
#include "synth/send.h"
#include "zov_base/time.h"

namespace zov::player {
namespace {

using testing::ElementsAre;

// Each tick that sounds, as "tick: note/velocity ...".
template <class Player>
std::vector<std::string> listen(Player& player, RhythmState& state, int ticks) {
  // Silent ticks are left out. Ticks are numbered from the start of this call, not from the
  // player's own place, so a second call begins at 0 again even if the player is in mid-bar.
  std::vector<std::string> heard;
  for (int tick = 0; tick < ticks; ++tick) {
    std::string line;
    for (const auto& sound : player.tick(state)) {
      if (const auto* hit = std::get_if<cmd::DrumHit>(&sound))
        line += fmt::format(" {}/{}", hit->key, hit->velocity);
      if (const auto* click = std::get_if<cmd::Click>(&sound)) {
        line += fmt::format(" {}/{:.1f}", click->accent ? "CLICK" : "click", click->gain);
      }
    }
    if (!line.empty()) heard.push_back(fmt::format("{}:{}", tick, line));
  }
  return heard;
}

TEST(Styles, EveryTrackFillsWholeBeats) {
  // A track whose length differs from its style's steps, or a style that ends within a beat, would
  // drift against the rest when the pattern repeats.
  for (const RhythmStyle& style : rhythm_styles()) {
    EXPECT_EQ(style.steps() % style.per_beat, 0) << style.name;
    for (const auto& track : style.tracks) EXPECT_EQ(track.pattern.size(), style.steps()) << style.name;
  }
}

TEST(Groove, RepeatsItsBarAndStartsOverWithANewStyle) {
  RhythmState state{.style = 12, .volume_x100 = 100};  // the waltz
  GroovePlayer player;
  EXPECT_THAT(listen(player, state, 40),
              ElementsAre("0: 36/118", "12: 38/50 42/92", "24: 38/50 42/92", "36: 36/118"));
  // The 40 ticks above ended 4 ticks into the second bar, yet the new style begins with its first
  // step. Three hits to a beat fall 4 ticks apart, and the doubled volume stops at 127, the
  // highest MIDI velocity.
  state.style = 23;  // triplets
  state.volume_x100 = 200;
  EXPECT_THAT(listen(player, state, 9), ElementsAre("0: 36/127 42/127", "4: 42/100", "8: 42/100"));
  // A style number beyond the table still plays a style. Volume zero gives velocity 1 and not 0,
  // because a MIDI note-on with velocity 0 means note off.
  state.style = 1000;
  state.volume_x100 = 0;
  EXPECT_THAT(listen(player, state, 4), ElementsAre("0: 36/1 42/1", "3: 42/1"));
}

TEST(Groove, TheMetronomeAccentsTheBarAndStartsOverAfterAHold) {
  RhythmState state{.volume_x100 = 200, .metronome_on = true, .beats = 2};
  GroovePlayer player;
  EXPECT_THAT(listen(player, state, 30), ElementsAre("0: CLICK/2.4", "12: click/1.8", "24: CLICK/2.4"));
  state.metronome_hold = true;
  EXPECT_THAT(listen(player, state, 30), ElementsAre());
  // Of 30 ticks in a bar of 24, the last was tick 29, at place 5. The hold leaves that place as it
  // was, and the release starts again from the accent.
  EXPECT_EQ(state.click_pos, 5);
  state.metronome_hold = false;
  EXPECT_THAT(listen(player, state, 1), ElementsAre("0: CLICK/2.4"));
}

TEST(Percussion, FollowsTheTimeSignatureAndTheTempo) {
  // In 6/8 and 3/4 a bar is 36 ticks, so the opening strokes come back at tick 36 in the first
  // case. The tempo chooses the pattern as well as the speed. A signature of 0/0 must not divide
  // by zero: it still plays, with its opening strokes repeated after 12 ticks.
  const struct {
    std::uint32_t num, den, bpm;
    int ticks;
    std::vector<std::string> heard;
  } cases[] = {
      {6,
       8,
       120,
       37,
       {"0: 70/92 64/105", "6: 70/56", "12: 70/56 63/62", "18: 70/92 64/84", "24: 70/56", "30: 70/56 63/62",
        "36: 70/92 64/105"}},
      {3,
       4,
       120,
       36,
       {"0: 70/92 64/105", "6: 70/58", "12: 70/92 54/60", "18: 70/58", "24: 70/92 54/60", "30: 70/58 63/66"}},
      {4,
       4,
       89,
       48,
       {"0: 70/92 64/108", "6: 70/58 75/50", "12: 70/92 54/84", "18: 70/58 64/78", "24: 70/92 64/78",
        "30: 70/58 63/76 75/50", "36: 70/92 54/84 63/76", "42: 70/58 63/76"}},
      {6, 4, 130, 7, {"0: 70/92 64/108 56/66", "3: 70/40", "6: 70/58"}},
      {0, 0, 120, 13, {"0: 70/92 64/108", "6: 70/58", "12: 70/92 64/108"}},
  };
  for (const auto& [num, den, bpm, ticks, heard] : cases) {
    RhythmState state{.volume_x100 = 100, .perc_tempo_x100 = bpm * 100, .perc_num = num, .perc_den = den};
    PercussionPlayer player;
    EXPECT_EQ(listen(player, state, ticks), heard) << num << "/" << den;
  }
}

TEST(Clocks, SendTheirBeatsToTheEngineAndNeverAheadOfTime) {
  TestApp player;
  const auto engine = command_queue(player->synth);
  // Taken before the metronome is switched on, so the measured time can only be too long, never
  // too short.
  const double started = steady_seconds();
  player->rhythm.state.tempo_x100 = 30000;
  player->rhythm.state.metronome_on = true;
  int clicks = 0;
  player.wait_for([&] {
    while (const auto command = engine->try_pop()) clicks += std::holds_alternative<cmd::Click>(*command);
    return clicks >= 3;
  });
  // At 300 beats a minute a beat lasts 0.2 s, and three clicks span at least two beats. There is
  // no upper bound, as a slow machine may be late.
  EXPECT_GE(steady_seconds() - started, 0.4);
}

}  // namespace
}  // namespace zov::player
