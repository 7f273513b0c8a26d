// Any samples at any rate give notes in order, each of some length and a MIDI note; every
// instruction set finds the same ones.
#include <cstring>

#include "pitch/pitch_track.h"
#include "zov_base/panic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zov::player::pitchtrack;
  if (size < sizeof(float)) return 0;
  float rate = 0;
  std::memcpy(&rate, data, sizeof rate);
  std::vector<float> samples((size - sizeof rate) / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), data + sizeof rate, samples.size() * sizeof(float));
  // The samples repeat to fill a few seconds, so that a short input reaches the analysis too; the last byte
  // sets how much of that the right channel lacks.
  constexpr std::size_t length = 16384;
  std::vector<float> left(length), right(length - data[size - 1] * 16);
  for (std::size_t i = 0; i < length && !samples.empty(); ++i) {
    left[i] = samples[i % samples.size()];
    if (i < right.size()) right[i] = samples[(i * 7 + 3) % samples.size()];
  }

  const auto notes = track(left, right, rate, Kernel::scalar);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    zov::ensure(notes[i].start < notes[i].end && notes[i].note <= 127, "a note is out of shape");
    zov::ensure(i == 0 || notes[i - 1].start < notes[i].start, "the notes are out of order");
  }
  zov::ensure(track(left, right, rate, Kernel::sse2) == notes, "the vector form finds other notes");
  return 0;
}
