/*
 * Decides which drum hits and clicks fall on each tick of a clock that runs 12 ticks to a beat.
 * The players keep their own place in the bar and read style, tempo, volume and signature afresh
 * from the shared state, so changes are heard while they play. Grooves come from the style table,
 * while percussion is worked out from the signature and the tempo. Both turn a tick into a step
 * and return nothing between steps.
 */
#include "rhythm/players.h"

#include "rhythm/styles.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr double slowest_bpm = 30;
constexpr float accent_click_gain = 1.2f;
constexpr float plain_click_gain = 0.9f;
// The percussion is busier from the first tempo up, and adds claves below the second.
constexpr double fast_bpm = 130;
constexpr double slow_bpm = 90;

struct Hit {
  std::uint8_t note = 0;
  int velocity = 0;  // at full volume
};
using Hits = std::vector<Hit>;

// At 120 BPM a tick lasts 60 / 120 / 12, about 0.042 seconds. The floor of 30 BPM also keeps a
// tempo of 0 from dividing by zero.
double tick_length(std::uint32_t tempo_x100) {
  return 60 / std::max(tempo_x100 / 100.0, slowest_bpm) / ticks_per_beat;
}

// An accented 118 at volume 80 becomes 94. The bounds hold the result between 1 and 127, the range
// of a sounding MIDI velocity.
synth::cmd::DrumHit at_volume(Hit hit, const RhythmState& state) {
  const double velocity = bounded(static_cast<double>(hit.velocity) * state.volume_x100 / 100, 1, 127);
  return {.key = hit.note, .velocity = round_to<std::uint8_t>(velocity)};
}

std::optional<int> step_velocity(char step) {
  switch (step) {
    case 'X': return 118;
    case 'x': return 92;
    case 'o': return 50;
    default: return std::nullopt;
  }
}

bool is_metronome_sounding(const RhythmState& state) {
  return state.metronome_on && !state.metronome_hold;
}

// 6/8, 9/8 and 12/8, whose eighths come in threes.
Hits compound_step(std::size_t eighth) {
  // The first eighth of each three gets the low conga, strongest at the start of the bar: in 6/8
  // that is 105 on eighth 0 and 84 on eighth 3.
  switch (eighth % 3) {
    case 0: return {{drum::maracas, 92}, {drum::low_conga, eighth == 0 ? 105 : 84}};
    case 1: return {{drum::maracas, 56}};
    default: return {{drum::maracas, 56}, {drum::high_conga, 62}};
  }
}

void add_waltz_hits(Hits& hits, std::size_t beat, std::size_t sixteenth) {
  if (sixteenth == 0) hits.push_back(beat == 0 ? Hit{drum::low_conga, 105} : Hit{drum::tambourine, 60});
  if (sixteenth == 2 && beat == 2) hits.push_back({drum::high_conga, 66});
}

// Beats count from 0, so the backbeats are the odd ones: the second and fourth of a 4/4 bar. From
// the fifth beat on no conga plays.
void add_straight_hits(Hits& hits, std::size_t beat, std::size_t sixteenth, double bpm) {
  const bool on_beat = sixteenth == 0;
  const bool off_beat = sixteenth == 2;
  const bool backbeat = beat % 2 == 1;
  if (on_beat && backbeat) hits.push_back({drum::tambourine, 84});
  if (on_beat && beat == 0) hits.push_back({drum::low_conga, 108});
  if ((off_beat && beat == 1) || (on_beat && beat == 2)) hits.push_back({drum::low_conga, 78});
  if ((off_beat && beat == 2) || ((on_beat || off_beat) && beat == 3)) hits.push_back({drum::high_conga, 76});
  if (on_beat && !backbeat && bpm >= fast_bpm) hits.push_back({drum::cowbell, 66});
  if (off_beat && !backbeat && bpm < slow_bpm) hits.push_back({drum::claves, 50});
}

Hits simple_step(std::size_t step, std::size_t beats, double bpm) {
  constexpr std::array maracas_by_sixteenth = {92, 40, 58, 40};
  const auto beat = step / 4;
  const auto sixteenth = step % 4;
  Hits hits;
  // The maracas keep to eighths, and fill in the sixteenths between from 130 BPM up.
  if (sixteenth % 2 == 0 || bpm >= fast_bpm) hits.push_back({drum::maracas, maracas_by_sixteenth[sixteenth]});
  if (beats == 3) {
    add_waltz_hits(hits, beat, sixteenth);
  } else {
    add_straight_hits(hits, beat, sixteenth, bpm);
  }
  return hits;
}

}  // namespace

bool GroovePlayer::is_active(const RhythmState& state) {
  return state.style != 0 || is_metronome_sounding(state);
}

double GroovePlayer::tick_seconds(const RhythmState& state) {
  return tick_length(state.tempo_x100);
}

TickSounds GroovePlayer::tick(RhythmState& state) {
  TickSounds sounds;
  play_style(state, sounds);
  play_metronome(state, sounds);
  return sounds;
}

void GroovePlayer::play_style(const RhythmState& state, TickSounds& sounds) {
  const std::size_t chosen = state.style;
  // A change of style starts the new one at the top of its bar.
  if (std::exchange(style_, chosen) != chosen) style_tick_ = 0;
  if (style_ == 0) return;

  const auto styles = rhythm_styles();
  // A number past the end of the list plays the last style. The 0 that would break the subtraction
  // has already returned.
  const RhythmStyle& style = styles[std::min(style_, styles.size()) - 1];
  const auto ticks_per_step = ticks_per_beat / style.per_beat;
  // The pattern's length sets the loop: 16 steps at 4 a beat make 16 * 3 = 48 ticks, and 12 steps
  // at 3 a beat make 12 * 4 = 48. `per_beat` must divide 12 for steps to keep time.
  const auto tick = std::exchange(style_tick_, (style_tick_ + 1) % (style.steps() * ticks_per_step));
  if (tick % ticks_per_step != 0) return;
  for (const RhythmTrack& track : style.tracks) {
    if (const auto velocity = step_velocity(track.pattern[tick / ticks_per_step])) {
      sounds.emplace_back(at_volume({track.note, *velocity}, state));
    }
  }
}

void GroovePlayer::play_metronome(RhythmState& state, TickSounds& sounds) {
  const std::size_t beats = is_metronome_sounding(state) ? std::max<std::size_t>(state.beats, 1) : 0;
  // Silence counts as 0 beats, so a metronome that comes back starts with the accent, as does one
  // whose bar length changes.
  if (std::exchange(click_beats_, beats) != beats) click_tick_ = 0;
  if (beats == 0) return;

  if (click_tick_ % ticks_per_beat == 0) {
    const bool accent = click_tick_ == 0;
    const float volume = static_cast<float>(state.volume_x100) / 100;
    sounds.emplace_back(synth::cmd::Click{volume * (accent ? accent_click_gain : plain_click_gain), accent});
  }
  // Publishes the tick just played, from 0 to 47 in a bar of four beats.
  state.click_pos = std::exchange(click_tick_, (click_tick_ + 1) % (beats * ticks_per_beat));
}

bool PercussionPlayer::is_active(const RhythmState& state) {
  return state.perc_on && !state.perc_hold;
}

double PercussionPlayer::tick_seconds(const RhythmState& state) {
  return tick_length(state.perc_tempo_x100);
}

// Does not look at `perc_on` or `perc_hold`: that test is `is_active`. A 6/8 bar has 6 steps of 6
// ticks, a 4/4 bar 16 steps of 3.
TickSounds PercussionPlayer::tick(const RhythmState& state) {
  const std::size_t count = std::max<std::size_t>(state.perc_num, 1);
  const bool compound = count >= 6 && count % 3 == 0 && state.perc_den >= 8;
  const std::size_t ticks_per_step = ticks_per_beat / (compound ? 2 : 4);  // eighths or sixteenths
  const std::size_t steps = compound ? count : 4 * count;
  const auto tick = std::exchange(tick_, (tick_ + 1) % (steps * ticks_per_step));
  if (tick % ticks_per_step != 0) return {};

  // The place in the bar is kept when the signature changes, so it can lie past the end of a
  // shorter bar. Tick 45 of 4/4 is step 15, which wraps to step 3 in 3/4.
  const auto step = tick / ticks_per_step % steps;
  TickSounds sounds;
  for (const Hit hit :
       compound ? compound_step(step) : simple_step(step, count, state.perc_tempo_x100 / 100.0)) {
    sounds.emplace_back(at_volume(hit, state));
  }
  return sounds;
}

}  // namespace zov::player
