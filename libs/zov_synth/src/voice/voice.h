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

// Working memory that the voices of a slot use in turn.
struct VoiceScratch {
  ReadWindow window;
  SubBlockBuffer signal;
  alignas(64) std::array<float, max_sub_block_frames> levels{};
  std::array<Place, max_sub_block_frames> places{};
  ControlPlan spans{};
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

 private:
  StereoSpan read(std::span<const ControlSpan> spans, Ramp<double> step, const Kernel& kernel,
                  VoiceScratch& scratch);
  void filter(std::span<const ControlSpan> spans, StereoSpan signal);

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
