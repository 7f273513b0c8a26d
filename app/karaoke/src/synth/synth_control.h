// The player's handle on the engine, with a mirror of every value that it has sent. UI thread only.
// The mirrors are records of their own, one for each concern, declared with their operations in the headers
// beside this one: include only those that you touch. Read them freely; change them through those
// operations, which tell the engine too.
#pragma once

#include <array>
#include <memory>

#include "zov_synth/instrument/drum_map.h"

namespace zov::synth {
struct EngineLive;
}

namespace zov::player {

struct EngineHost;
struct Host;
struct Mixer;
struct Outputs;
struct Rack;
struct StemMixer;
struct Transport;

inline constexpr std::size_t channel_count = 16;
inline constexpr std::size_t melody_channel = 8;
inline constexpr std::size_t drum_channel = 9;
inline constexpr std::size_t mixer_group_count = 6;
inline constexpr std::size_t stem_strip_count = 16;

template <class T>
using PerChannel = std::array<T, channel_count>;
template <class T>
using PerPiece = std::array<T, synth::drum_piece_count>;

struct SynthControl {
 private:
  struct Records;
  std::unique_ptr<Records> records_;

 public:
  // Opens nothing: commands wait in the queue until `start_output`.
  explicit SynthControl(const Host& host);
  ~SynthControl();
  SynthControl(const SynthControl&) = delete;
  SynthControl& operator=(const SynthControl&) = delete;

  const std::unique_ptr<EngineHost> engine;  // engine_host.h; private to this folder
  synth::EngineLive& live;

  Transport& transport;  // transport.h: the song, its key and speed
  Mixer& mixer;          // mixer.h: strips, groups and the master section
  StemMixer& stems;      // stem_mixer.h: the song's audio stems and their strips
  Rack& rack;            // rack.h and presets.h: the instruments and which channel plays which
  Outputs& outputs;      // output.h: the sound devices
};

}  // namespace zov::player
