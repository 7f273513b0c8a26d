// Learns how loud songs without stems are, and steers the level of stems towards the same.
#pragma once

namespace zov::synth {

class LoudnessMatch {
 public:
  // A mean square; 0 until one is known.
  float midi_loudness() const { return midi_loudness_; }
  float stem_level() const { return stem_level_; }

  // Taken only while nothing is known.
  void seed(float midi_loudness);

  // One block of music. Silence teaches nothing.
  void hear_midi(float mean_square, float seconds);
  void hear_stems(float mean_square, float seconds);

 private:
  float midi_loudness_ = 0;
  float stem_loudness_ = 0;  // as it would be at a stem level of 1
  float fast_left_ = 0;      // seconds of quick tracking after the first measurement
  float stem_level_ = 1;
};

}  // namespace zov::synth
