// One sounding region of one note. It is rendered a sub-block at a time, in passes that each do one thing:
// envelope, modulation, resampling, filter, mix.
#pragma once

#include "mixer/block.h"
#include "voice/amp_envelope.h"
#include "voice/modulator.h"
#include "voice/playhead.h"
#include "voice/voice_filter.h"

namespace zov::synth {

// A note as it reaches a region, with all that its slot and channel add to it.
struct Note {
  std::uint8_t channel = 0;
  std::uint8_t key = 0;           // as received
  std::uint8_t sounding_key = 0;  // after transposition
  std::uint8_t velocity = 0;
  std::uint8_t strip = 0;
  bool drum = false;
  float cents = 0;
  float pan = 0;
  float forced_decay = 0;  // seconds; above 0 it replaces the region's hold, decay and sustain
};

// A region's filter as one note plays it, after its velocity and key have had their say.
struct NoteTone {
  float cutoff = 0;         // Hz; 0 is no filter
  float resonance = 0;      // dB
  float env_to_cutoff = 0;  // cents at the top of the modulation envelope
};

// What a channel does to its voices during one sub-block.
struct ChannelDrive {
  double bend_ratio = 1;
  float gain = 1;
  float mod_wheel = 0;
};

// What one voice's sub-block has come to between the steps of its rendering.
struct VoiceTake {
  SubBlockBuffer signal;
  alignas(64) std::array<float, max_sub_block_frames> levels{};
  ControlPlan spans{};
  std::size_t frames = 0;  // of sound; none when the voice has nothing to add
  std::span<const ControlSpan> planned;
  StereoSpan read;
  ChannelDrive last;
};

// Working memory that the voices of a slot use in turn: the read, and two takes, so that two voices can be
// between their steps at once.
struct VoiceScratch {
  ReadWindow window;
  std::array<Place, max_sub_block_frames> places{};
  std::array<VoiceTake, 2> takes;
};

class Voice {
 public:
  Voice() = default;
  // The region must outlive the voice.
  Voice(const Region& region, const Note& note, std::uint64_t serial, float rate);

  bool active() const { return active_; }
  bool released() const { return released_; }
  bool sustained() const { return sustained_; }
  const Note& note() const { return note_; }
  // The group whose new notes cut this voice off.
  std::uint32_t off_by() const { return region_->off_by; }
  std::uint64_t serial() const { return serial_; }
  float level() const { return envelope_.level(); }

  // The key went up. A one-shot pays no heed, and the pedal puts the release off.
  void key_up(bool pedal_down);
  void release();
  void release_quickly();
  void stop() { active_ = false; }

  // Adds the voice to `out`, which holds 1 to `max_sub_block_frames` frames.
  void render(StereoSpan out, const ChannelDrive& drive, bool cheap_interp, VoiceScratch& scratch);

  // The same in three steps, so that two voices can be filtered side by side: `begin` reads the sample for
  // `frames` frames into a take, `filter` or `filter_side_by_side` filters it there, and `mix` adds it to
  // `out`. Each voice needs a take of its own until it is mixed.
  void begin(std::size_t frames, const ChannelDrive& drive, bool cheap_interp, VoiceScratch& scratch,
             VoiceTake& take);
  // Whether `begin` left a mono sound for the filter, which is what two voices can share a pass of.
  bool pairs(const VoiceTake& take) const {
    return take.frames > 0 && tone_.cutoff > 0 && !playhead_.stereo();
  }
  void filter(VoiceTake& take);
  static void filter_side_by_side(Voice& a, VoiceTake& take_a, Voice& b, VoiceTake& take_b);
  void mix(StereoSpan out, const ChannelDrive& drive, VoiceTake& take);

 private:
  class FilterWalk;

  StereoSpan read(std::span<const ControlSpan> spans, Ramp<double> step, const Kernel& kernel,
                  VoiceScratch& scratch, VoiceTake& take);
  FilterWalk walk(std::size_t side, const VoiceTake& take);

  bool active_ = false;
  bool released_ = false;
  bool sustained_ = false;
  bool one_shot_ = false;
  Note note_;
  const Region* region_ = nullptr;
  std::uint64_t serial_ = 0;
  float rate_ = 0;
  NoteTone tone_;
  double step_ = 0;  // sample frames per output frame, before bend and modulation
  Frame gain_;
  std::optional<ChannelDrive> last_drive_;
  AmpEnvelope envelope_;
  Modulator modulator_;
  Playhead playhead_;
  VoiceFilter filter_;
};

}  // namespace zov::synth
