// Plays a song's recorded stems by the song clock, each through a strip of its own.
#pragma once

#include <array>

#include "mixer/stem_strip.h"
#include "resample/windowed_read.h"
#include "zov_synth/engine/clips.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/engine/garbage.h"

namespace zov::synth {

class StemPlayer {
 public:
  // One sub-block as the stems see it.
  struct Cue {
    double position = 0;  // song time of the first frame
    double seconds_per_frame = 0;
    bool any_solo = false;
    float level = 1;
    StereoSpan out;
    StereoSpan reverb_send;
  };

  StemPlayer(EngineLive& live, float rate) : live_(live), rate_(rate) {}

  // Every strip starts afresh.
  void load(SharedStems stems, ReleaseQueue& garbage);
  void set_on(bool on) { on_ = on; }
  void set_only(bool only) { only_ = only; }
  void set_tempo(double ratio);
  void set_pitch(double ratio);
  void set_bus_eq(const EqCurve& curve);
  // Null for an index beyond the last strip.
  StemStrip* find(std::size_t stem) { return stem < strips_.size() ? &strips_[stem] : nullptr; }

  bool loaded() const { return stems_ != nullptr; }
  bool engaged() const { return on_ && loaded(); }
  // The stems are the whole song.
  bool only() const { return only_; }
  bool any_solo() const;
  bool any_heard() const;
  // The MIDI channels whose place the stems take.
  ChannelSet replaced_channels() const;

  void render(const Cue& cue);
  // In place of `render` while no stem plays.
  void let_meters_fall();

 private:
  std::span<const Stem> stems() const;
  void read(const Stem& stem, const Cue& cue, StereoSpan out);

  EngineLive& live_;
  float rate_;
  SharedStems stems_;
  bool on_ = false;
  bool only_ = false;
  double tempo_ = 1;
  double pitch_ = 1;
  std::array<StemStrip, max_stems> strips_;
  stemeq::Stages bus_eq_;

  ReadWindow window_;
  std::array<Place, max_sub_block_frames> places_{};
  SubBlockBuffer signal_;
  SubBlockBuffer sum_;
};

}  // namespace zov::synth
