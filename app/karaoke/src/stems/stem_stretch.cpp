/*
 * Re-renders recorded stems for another speed or key and hands the result to the engine.
 * `follow_stem_rate` notes each new rate in `app.stems`, waits until it has rested, starts a
 * worker job and takes the result over on a later frame. Every stretch starts from `kept`, the
 * recording itself, so losses do not add up over several changes.
 */
#include "stems/stem_stretch.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/host.h"
#include "app/jobs.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"
#include "synth/transport.h"
#include "zov_stemsong/stretch.h"

namespace zov::player {
namespace {

namespace stretch = stemsong::stretch;

constexpr std::size_t max_stretchers = 4;
constexpr double settle_time = 0.5;  // seconds, so that dragging a slider starts one stretch
constexpr double waiting_frame_interval = 0.1;

std::span<const float> right_or_left(const synth::Stem& stem) {
  return stem.right.empty() ? stem.left : stem.right;
}

// Finds one plan from the sum of the stems, so that they are all stretched alike. Gives nothing
// for a single stem, or when sample rates or offsets differ, because sample n is then not the same
// moment in each; such stems are stretched one by one.
std::optional<stretch::StretchPlan> shared_plan(const synth::StemSet& stems, float ratio) {
  const auto in_step = [&](const synth::Stem& stem) {
    return stem.rate == stems.front().rate && std::abs(stem.offset - stems.front().offset) <= 1e-6;
  };
  if (stems.size() < 2 || !std::ranges::all_of(stems, in_step)) return std::nullopt;

  std::vector<float> mix;
  for (const auto& stem : stems) {
    const auto right = right_or_left(stem);
    // Grows to the longest stem and never shrinks; new samples start at zero.
    mix.resize(std::max(mix.size(), stem.left.size()));
    for (std::size_t n = 0; n < std::min(stem.left.size(), right.size()); ++n)
      mix[n] += stem.left[n] + right[n];
  }
  return stretch::plan(mix, ratio);
}

// A mono stem is rendered with its left side in both places, and the right result is dropped so
// that it stays mono.
synth::Stem stretched(const synth::Stem& stem, const std::optional<stretch::StretchPlan>& plan, float ratio) {
  auto audio = plan ? stretch::render(*plan, stem.left, right_or_left(stem))
                    : stretch::time_stretch(stem.left, right_or_left(stem), ratio);
  return {.left = std::move(audio.left),
          .right = stem.right.empty() ? std::vector<float>() : std::move(audio.right),
          .offset = stem.offset,
          .rate = stem.rate,
          .replaces_channel = stem.replaces_channel};
}

bool matches(double a, double b) {
  return std::abs(a - b) < 0.0005;
}

bool matches(StemRate a, StemRate b) {
  return a.key == b.key && matches(a.speed, b.speed);
}

double pitch_of(StemRate rate) {
  return std::exp2(rate.key / 12.0);
}

bool is_prepared_for(const SynthControl& synth, StemRate rate) {
  return matches(synth.stems.tempo, rate.speed) && matches(synth.stems.pitch, pitch_of(rate));
}

void take_over(App& app, SharedStems audio, StemRate rate) {
  set_stem_rate(app.synth, rate.speed, pitch_of(rate));
  reload_stems(app, std::move(audio));
}

// The engine raises the pitch by playing faster, so the stretch takes that much of the speed back.
void start_stretch(Stems& stems) {
  // At speed 1 and key 12 the pitch is 2 and the ratio 0.5: the audio gets twice as long, and
  // playing it twice as fast restores its length an octave higher.
  const auto ratio = static_cast<float>(stems.wanted.speed / pitch_of(stems.wanted));
  stems.stretch_job = start_job("stem-stretch", [kept = stems.kept, ratio] {
    return std::make_shared<const synth::StemSet>(stretch_stems(*kept, ratio));
  });
}

void prepare_wanted_rate(App& app) {
  auto& stems = app.stems;
  // A null result changes nothing in the engine.
  if (auto audio = take_result(stems.stretch_job, [] { return nullptr; })) {
    if (*audio) take_over(app, std::move(*audio), stems.wanted);
    return;
  }
  if (stems.stretch_job || app.now - stems.wanted_since < settle_time) return;
  // At normal speed and key the recording itself will do.
  if (matches(stems.wanted, StemRate{})) {
    take_over(app, stems.kept, {});
  } else {
    start_stretch(stems);
  }
}

}  // namespace

synth::StemSet stretch_stems(const synth::StemSet& stems, float ratio) {
  const auto plan = shared_plan(stems, ratio);
  synth::StemSet result(stems.size());
  // `result` has its full size beforehand and each index is written by one call, so no lock is
  // needed.
  parallel_for(stems.size(), std::min(processor_count(), max_stretchers),
               [&](std::size_t i) { result[i] = stretched(stems[i], plan, ratio); });
  return result;
}

void reload_stems(App& app, synth::SharedStems stems) {
  const auto strips = app.synth.stems.strips;
  load_song(app.synth, std::move(stems), app.synth.stems.levels);
  for (std::size_t i = 0; i < strips.size(); ++i) set_stem_fx(app.synth, i, strips[i]);
}

void follow_stem_rate(App& app) {
  auto& stems = app.stems;
  // In another key, a MIDI song's own parts play in place of its stems.
  if (!stems.kept || (stems.song_stems_on && app.synth.transport.key != 0)) return;

  const StemRate rate{.speed = app.synth.transport.speed, .key = app.synth.transport.key};
  if (!matches(rate, stems.wanted)) {
    stems.wanted = rate;
    stems.wanted_since = app.now;
    // A finished job is taken over under the rate in `wanted`, so one that was started for the old
    // rate must go.
    stems.stretch_job = {};
  }
  if (is_prepared_for(app.synth, rate)) return;
  prepare_wanted_rate(app);
  app.host.repaint(waiting_frame_interval);
}

}  // namespace zov::player
