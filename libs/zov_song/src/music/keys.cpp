/*
 * Estimates a key from how much of each pitch class is heard, and tells whether a pitch class
 * belongs to a key. Chord spans are first summed into a chroma, each weighted by its length, with
 * extra weight on roots and on the last chord. That chroma is then correlated with a profile for
 * each of the 24 keys, and the best score wins.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "music/harmony.h"

namespace zov::song::chordfind {

namespace {

// From the tonic upwards.
constexpr Chroma<double> major_profile{6.35, 2.23, 3.48, 2.33, 4.38, 4.09,
                                       2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
constexpr Chroma<double> minor_profile{6.33, 2.68, 3.52, 5.38, 2.60, 3.53,
                                       2.54, 4.75, 3.98, 2.69, 3.34, 3.17};
// Minor has both sevenths, since its dominant chord is so often major.
constexpr Chroma<bool> major_scale{1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
constexpr Chroma<bool> minor_scale{1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1};

template <class T>
T mean_of(const Chroma<T>& chroma) {
  return std::accumulate(chroma.begin(), chroma.end(), T{0}) / octave;
}

// Pearson's correlation of the chroma, seen from the key's tonic, with the key's profile.
template <class T>
T correlation(const Chroma<T>& chroma, Key key) {
  const auto& profile = key.minor ? minor_profile : major_profile;
  const auto chroma_mean = mean_of(chroma);
  const auto profile_mean = mean_of(profile);
  T product = 0;
  T chroma_spread = 0;
  T profile_spread = 0;
  for (std::size_t step = 0; step < octave; ++step) {
    // Step 0 is the tonic: with tonic 9, step 3 reads (9 + 3) % 12 = 0, so C is compared with the
    // minor third's place in the profile.
    const T heard = chroma[(key.tonic + step) % octave] - chroma_mean;
    const auto expected = static_cast<T>(profile[step] - profile_mean);
    product += heard * expected;
    chroma_spread += heard * heard;
    profile_spread += expected * expected;
  }
  // A chroma with the same amount everywhere has no spread, and dividing by it would give no
  // number.
  return chroma_spread > 0 ? product / std::sqrt(chroma_spread * profile_spread) : 0;
}

}  // namespace

template <class T>
Key likeliest_key(const Chroma<T>& chroma) {
  Key best;
  T best_score = std::numeric_limits<T>::lowest();
  for (std::uint8_t tonic = 0; tonic < octave; ++tonic) {
    for (const Key key : {Key{tonic, false}, Key{tonic, true}}) {
      // Strictly greater, so the first key tried keeps a tie; an empty chroma scores 0 everywhere
      // and gives C major.
      if (const T score = correlation(chroma, key); score > best_score) {
        best = key;
        best_score = score;
      }
    }
  }
  return best;
}

// The header only declares the template, so callers elsewhere need this instantiation to link
// against.
template Key likeliest_key(const Chroma<float>&);

bool is_in_key(std::size_t pitch_class, Key key) {
  // The octave is added before the tonic is subtracted so that the unsigned sum cannot drop below
  // zero.
  return (key.minor ? minor_scale : major_scale)[(pitch_class + octave - key.tonic) % octave];
}

std::optional<Key> key_from_chords(std::span<const ChordSpan> spans) {
  constexpr double root_weight = 1.5;
  constexpr double final_root_share = 0.15;  // songs tend to end on their tonic

  Chroma<double> heard{};
  double total = 0;
  for (const auto& span : spans) {
    const double length = std::max(0.0, span.end - span.start);
    for (const auto interval : chord_intervals(span.kind)) {
      // Two seconds of C major add 3 to C and 2 each to E and G.
      heard[(span.root + interval) % octave] += interval == 0 ? root_weight * length : length;
    }
    total += length;
  }
  // This also catches an empty list, for which back() below would be undefined.
  if (total <= 0) return std::nullopt;
  heard[spans.back().root % octave] += final_root_share * total;
  return likeliest_key(heard);
}

}  // namespace zov::song::chordfind
