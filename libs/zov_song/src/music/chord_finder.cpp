// Cuts the song into windows of about two beats, scores every chord against each window's notes, and takes
// the path through the scores that pays least for changing chord.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "music/harmony.h"
#include "zov_base/numeric.h"

namespace zov::song::chordfind {

namespace {

constexpr double longest_song = 6 * 60 * 60;  // seconds
constexpr double shortest_note = 0.05;
constexpr int lowest_treble_key = 55;
constexpr float bass_emphasis = 1.8f;
constexpr float faintest_window = 0.15f;
constexpr std::size_t key_context = 12;  // windows on each side

struct Window {
  Chroma<float> all{};
  Chroma<float> bass{};

  float loudness() const { return std::accumulate(all.begin(), all.end(), 0.0f); }
  bool is_audible() const { return loudness() >= faintest_window; }
};

// A state is a chord, numbered by root and then by kind.
using State = std::uint8_t;
// Must stay below 256: the loops count with an 8-bit State, which would wrap around and never
// reach a larger limit.
constexpr std::size_t state_count = octave * kind_count;
using Scores = std::array<float, state_count>;

constexpr Chord chord_of(State state) {
  // The inverse of root * kind_count + kind.
  return {static_cast<ChordKind>(state % kind_count), static_cast<std::uint8_t>(state / kind_count)};
}

double window_seconds(double bpm) {
  // At 120 bpm a window lasts 2 * 60 / 120 = 1 second. From 150 bpm upwards it stays at 0.8, and a
  // tempo of 20 or less counts as unknown and gives 1 second.
  return bpm > 20 ? std::max(2 * 60 / bpm, 0.8) : 1.0;
}

// What the windows that notes fill from end to end gain: each such run adds its note's weight where it begins
// and takes it away after it ends, and the running sum is added to the windows once all notes are in. So a
// note held through a long song costs no more than a short one.
struct FilledRuns {
  // One entry more than there are windows, so that a run reaching the last window has a place for
  // its subtraction.
  explicit FilledRuns(std::size_t windows) : all(windows + 1), bass(windows + 1) {}

  // A weight of 0.5 over windows 1 to 3 adds 0.5 at 1 and takes it away at 4, so the running sum
  // is 0.5 in exactly those three. Bass notes count with emphasis among all notes, but with their
  // plain weight in the bass.
  void add(std::size_t first, std::size_t last, std::size_t pitch_class, float weight, bool is_bass) {
    all[first][pitch_class] += is_bass ? bass_emphasis * weight : weight;
    all[last + 1][pitch_class] -= is_bass ? bass_emphasis * weight : weight;
    if (!is_bass) return;
    bass[first][pitch_class] += weight;
    bass[last + 1][pitch_class] -= weight;
  }

  void add_to(std::span<Window> windows) const {
    Chroma<double> all_sum{};
    Chroma<double> bass_sum{};
    for (std::size_t i = 0; i < windows.size(); ++i) {
      for (std::size_t pitch_class = 0; pitch_class < octave; ++pitch_class) {
        all_sum[pitch_class] += all[i][pitch_class];
        bass_sum[pitch_class] += bass[i][pitch_class];
        windows[i].all[pitch_class] += static_cast<float>(all_sum[pitch_class]);
        windows[i].bass[pitch_class] += static_cast<float>(bass_sum[pitch_class]);
      }
    }
  }

  std::vector<Chroma<double>> all;
  std::vector<Chroma<double>> bass;
};

// With windows of 1 second, a note at full velocity from 0.5 to 3.25 gives 0.5 to window 0 and
// 0.25 to window 3 directly, and leaves 1.0 for each of windows 1 and 2 to the filled runs.
void add_note(std::span<Window> windows, FilledRuns& filled, double window_length, const ChordNote& note) {
  const double start = std::max(0.0, note.start);
  const double end = std::max(start + shortest_note, note.end);
  const auto first = saturate<std::size_t>(start / window_length);
  const auto last = std::min(saturate<std::size_t>(end / window_length), windows.size() - 1);
  const auto pitch_class = note.key % octave;
  const bool is_bass = note.key < lowest_treble_key;
  const auto add = [&](std::size_t i) {
    const double overlap = std::min(end, (i + 1) * window_length) - std::max(start, i * window_length);
    // A note that ends exactly on a window border has that next window as its last, with no
    // overlap in it.
    if (overlap <= 0) return;
    const float weight = note.velocity / 127.0f * static_cast<float>(overlap);
    windows[i].all[pitch_class] += is_bass ? bass_emphasis * weight : weight;
    if (is_bass) windows[i].bass[pitch_class] += weight;
  };
  // The last window is capped to the song but the first is not, so this is where a note beyond the
  // final window drops out.
  if (first > last) return;
  add(first);
  // Without this return, a note inside one window would be counted twice.
  if (last == first) return;
  add(last);
  if (last > first + 1) {
    filled.add(first + 1, last - 1, pitch_class, note.velocity / 127.0f * static_cast<float>(window_length),
               is_bass);
  }
}

Key key_around(std::span<const Window> windows, std::size_t index) {
  Chroma<float> context{};
  const auto end = std::min(index + key_context + 1, windows.size());
  // Index 3 has only three windows before it, so the context runs from 0 to 15. Taking the smaller
  // number first keeps the unsigned subtraction from wrapping.
  for (auto i = index - std::min(index, key_context); i < end; ++i) {
    std::ranges::transform(context, windows[i].all, context.begin(), std::plus{});
  }
  return likeliest_key(context);
}

// Scores the share of the window's sound that the chord explains. With loudness 1.0, 0.9 explained
// and 0.5 of the root in the bass, it starts from 0.9 - 0.8 * 0.1 + 0.6 * 0.5 = 1.12, before the
// deductions. The division needs a loudness above zero, which score_window ensures by leaving out
// faint windows.
float fit(Chord chord, const Window& window, float loudness, Key key) {
  constexpr float clear_share = 0.05f;
  constexpr float foreign_note_cost = 0.8f;
  constexpr float root_in_bass_reward = 0.6f;
  constexpr float missing_tones_cost = 0.4f;
  constexpr float missing_root_cost = 0.5f;
  constexpr float out_of_key_cost = 0.12f;

  const auto is_clear = [&](std::size_t tone) { return window.all[tone] > clear_share * loudness; };
  float explained = 0;
  int clear_tones = 0;
  int tones_out_of_key = 0;
  for (const auto interval : chord_intervals(chord.kind)) {
    const auto tone = (chord.root + interval) % octave;
    explained += window.all[tone];
    clear_tones += is_clear(tone);
    tones_out_of_key += !is_in_key(tone, key);
  }

  const auto& traits = traits_of(chord.kind);
  const float foreign = loudness - explained;
  float score =
      (explained - foreign_note_cost * foreign + root_in_bass_reward * window.bass[chord.root]) / loudness;
  if (clear_tones < traits.tones_required) score -= missing_tones_cost;
  if (!is_clear(chord.root)) score -= missing_root_cost;
  return score - traits.penalty - out_of_key_cost * static_cast<float>(tones_out_of_key);
}

Scores score_window(std::span<const Window> windows, std::size_t index) {
  Scores scores{};
  const auto& window = windows[index];
  // A faint window scores 0 for every chord, so it favours none and the path tends to keep the
  // chord it had.
  if (!window.is_audible()) return scores;
  const auto key = key_around(windows, index);
  const float loudness = window.loudness();
  for (State state = 0; state < state_count; ++state)
    scores[state] = fit(chord_of(state), window, loudness, key);
  return scores;
}

struct Step {
  State from;
  float value;
};

// The best way into a state from the window before. Staying is free and wins a tie.
Step best_step_to(State to, const Scores& before) {
  constexpr float kind_change_cost = 0.2f;
  constexpr float root_change_cost = 0.3f;
  Step best{to, before[to]};
  for (State from = 0; from < state_count; ++from) {
    const bool same_root = chord_of(from).root == chord_of(to).root;
    const float value = before[from] - (same_root ? kind_change_cost : root_change_cost);
    // If staying is worth 2.0, a chord on another root worth 2.5 wins with 2.5 - 0.3 = 2.2, while
    // one worth 2.2 loses with 1.9.
    if (value > best.value) best = {from, value};
  }
  return best;
}

// Viterbi's algorithm: one state for each window.
std::vector<State> best_path(std::span<const Window> windows) {
  std::vector<std::array<State, state_count>> came_from(windows.size());
  auto values = score_window(windows, 0);
  for (std::size_t i = 1; i < windows.size(); ++i) {
    // Kept apart from values until the loop is done, because every state's best step must see the
    // totals of the window before.
    auto next = score_window(windows, i);
    for (State state = 0; state < state_count; ++state) {
      const auto step = best_step_to(state, values);
      came_from[i][state] = step.from;
      next[state] += step.value;
    }
    values = next;
  }

  // Searching from the back picks the highest-numbered state among equal totals.
  const auto last_of_the_best = std::max_element(values.rbegin(), values.rend());
  std::vector<State> path(windows.size());
  path.back() = static_cast<State>(values.rend() - last_of_the_best - 1);
  // The path is recovered from its end: each window's state names the one it came from. Window 0
  // has no predecessor, so its came_from entry is not read.
  for (auto i = path.size() - 1; i > 0; --i) path[i - 1] = came_from[i][path[i]];
  return path;
}

}  // namespace

std::vector<ChordSpan> find_chords(std::span<const ChordNote> notes, double bpm, double duration) {
  // With windows of at least 0.8 seconds, this limit keeps their number to 27000 at most.
  if (duration > longest_song) return {};
  const double length = window_seconds(bpm);
  // At 120 bpm, 10.5 seconds take 11 windows, and the last span is cut back to 10.5 below. Even an
  // empty song gets one window, which best_path relies on.
  std::vector<Window> windows(std::max<std::size_t>(saturate<std::size_t>(std::ceil(duration / length)), 1));
  FilledRuns filled(windows.size());
  for (const auto& note : notes) add_note(windows, filled, length, note);
  // Runs once, after the last note and before any scoring; until then the windows lack the middle
  // parts of long notes.
  filled.add_to(windows);

  const auto path = best_path(windows);
  const double song_end = std::max(length, duration);
  std::vector<ChordSpan> spans;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // Silence is skipped only before the first chord. Later on, a silent window extends the span
    // its path state belongs to.
    if (spans.empty() && !windows[i].is_audible()) continue;
    // A span exists only from the second window on, so path[i - 1] is in range whenever it is
    // read.
    if (spans.empty() || path[i] != path[i - 1]) {
      const auto chord = chord_of(path[i]);
      spans.push_back({.start = i * length, .kind = chord.kind, .root = chord.root});
    }
    spans.back().end = std::min((i + 1) * length, song_end);
  }
  return spans;
}

}  // namespace zov::song::chordfind
