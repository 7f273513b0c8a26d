// Playing the decoded song at a chosen speed, from one channel or both, on the default sound output.
#pragma once

#include <atomic>

#include "core/decoded_song.h"
#include "zov_synth/device/audio_backend.h"

namespace zov::painter {

inline constexpr float slowest = 0.25f;
inline constexpr float fastest = 1.5f;

enum class ListenMode : std::uint8_t { both, left, right };

// Shared by the window's thread and the sound device's.
struct PlayerState {
  std::atomic<double> position = 0;  // in the song's frames, fractional
  std::atomic<float> speed = 1;
  std::atomic<bool> playing = false;
  std::atomic<ListenMode> listen = ListenMode::both;

  std::uint32_t position_ms(std::uint32_t sample_rate) const;
  void seek_ms(std::uint32_t sample_rate, std::uint32_t ms);
};

// Fills interleaved frames of floats; the song's rate over the device's makes any song play at its own pitch.
// Never allocates, locks or waits.
void fill_frames(PlayerState& player, const DecodedSong& song, double ratio, std::span<float> out,
                 std::size_t channels);

struct AudioOutput {
  std::unique_ptr<synth::audio::BackendStream> stream;
  std::shared_ptr<PlayerState> player;
  std::shared_ptr<const DecodedSong> song;
  std::uint32_t device_rate = 0;
};

Result<AudioOutput> open_audio_output(synth::audio::AudioBackend& backend,
                                      std::shared_ptr<const DecodedSong> song);

}  // namespace zov::painter
