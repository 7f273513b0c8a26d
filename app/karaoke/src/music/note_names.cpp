#include "music/note_names.h"

#include <array>

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::player {
namespace {

constexpr int octave = 12;
constexpr std::array pitch_from_a{9, 11, 0, 2, 4, 5, 7};
constexpr std::array major_keys{"C", "Db", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
constexpr std::array minor_keys{"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};

// Takes one sharp or flat off the front, and gives its semitones; 0 when there is none.
int take_accidental(std::string_view& text) {
  constexpr std::pair<std::string_view, int> accidentals[] = {{"#", 1}, {"♯", 1}, {"b", -1}, {"♭", -1}};
  for (const auto& [sign, semitones] : accidentals) {
    if (!text.starts_with(sign)) continue;
    text.remove_prefix(sign.size());
    return semitones;
  }
  return 0;
}

}  // namespace

std::optional<std::string> transpose_name(std::string_view name, int semitones) {
  name = trim(name);
  const char letter = name.empty() ? '\0' : ascii_upper(name.front());
  if (letter < 'A' || letter > 'G') return std::nullopt;

  auto suffix = name.substr(1);
  int pitch = pitch_from_a[letter - 'A'] + semitones % octave;
  while (const int step = take_accidental(suffix)) pitch += step;
  const bool minor = suffix.starts_with("m") && !suffix.starts_with("maj");
  return (minor ? minor_keys : major_keys)[wrap(pitch, octave)] + std::string(suffix);
}

std::string fmt_signed(int number) {
  return (number > 0 ? "+" : "") + std::to_string(number);
}

}  // namespace zov::player
