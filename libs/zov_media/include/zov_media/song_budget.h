// How much a song's recorded audio may decode to: its stems, or the one file of a painted song, all together.
// The bound is counted before the memory is taken, so that no file holds more than it allows even for a
// moment.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace zov::media {

// A song's files together, each held as the float samples that it decodes to. One of them may be a long
// silence, twenty minutes of one channel at 48 kHz, as a part that plays only at the end; the others pay for
// what they hold with bytes, as real sound does, of which every encoder writes a few frames a byte. So eight
// silent stems of twenty minutes in 1.8 MB, 460 million samples, are refused after 115 million, while a real
// recording at 96 or 192 kHz plays to its end: its bytes pay for its rate.
inline constexpr std::size_t song_samples_of_any_song = 1200 * 48000;
inline constexpr std::size_t song_samples_per_byte = 32;

// Shared by the workers that decode one song's files side by side.
class SongBudget {
 public:
  explicit SongBudget(std::size_t most_samples) : most_(most_samples) {}
  // `file_bytes`: the sizes of all the song's audio files, added.
  static SongBudget of_files(std::size_t file_bytes);

  // Takes room for `samples` more. False when that would pass the bound: nothing is then taken.
  bool take(std::size_t samples);
  // Takes room for `most` samples, or for all that is left when that is less but still `least`. Gives what
  // it took: 0 when not even `least` is left.
  std::size_t take_between(std::size_t least, std::size_t most);
  std::size_t most() const { return most_; }

 private:
  std::size_t most_;
  std::atomic<std::size_t> taken_{0};
};

// Makes room in `samples` for `more`, as a vector grows, taking the room from the budget before the memory.
// False, with nothing changed, when the budget has none.
bool grow_within(SongBudget& budget, std::vector<float>& samples, std::size_t more);

// Why a song whose files decode to more than its budget is refused.
std::string past_song_budget(const SongBudget& budget);

}  // namespace zov::media
