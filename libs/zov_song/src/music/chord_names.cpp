/*
 * Turns chord names as people type them into a kind and a root, and turns a kind and a root back
 * into a label. Parsing works from left to right on one shrinking view: the root letter is looked
 * up, an accidental is taken off, and what remains is classified as the quality. Both directions
 * bring the root into one octave and share one table of names, so a flat such as "Bb" comes back
 * as "A#".
 */
#include <algorithm>

#include "music/harmony.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::song::chordfind {

namespace {

constexpr Chroma<std::string_view> root_names{"C",  "C#", "D",  "D#", "E",  "F",
                                              "F#", "G",  "G#", "A",  "A#", "B"};

using Prefixes = std::initializer_list<std::string_view>;

bool starts_with_any(std::string_view text, Prefixes prefixes) {
  return std::ranges::any_of(prefixes, [&](auto prefix) { return text.starts_with(prefix); });
}

// Takes every repetition of each prefix off, one prefix after the other.
std::string_view without(std::string_view text, Prefixes prefixes) {
  for (const auto prefix : prefixes) {
    while (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  }
  return text;
}

// Ninths, elevenths and thirteenths all contain the seventh.
bool names_a_seventh(std::string_view extension) {
  return starts_with_any(extension, {"7", "9", "11", "13"});
}

ChordKind kind_of(std::string_view quality) {
  const auto lower = to_lower(quality);
  // A capital "M" alone means major, but "Min" begins with one too, so the lowered text has to
  // rule that out.
  if (lower.starts_with("maj") || (quality.starts_with('M') && !lower.starts_with("min"))) {
    return names_a_seventh(without(lower, {"maj", "m"})) ? ChordKind::major7 : ChordKind::major;
  }
  // This has to come before the test for "m", which "m7b5" would also pass and end up as minor7.
  if (starts_with_any(lower, {"dim", "m7b5"}) || starts_with_any(quality, {"°", "o"})) return ChordKind::dim;
  if (lower.starts_with("sus")) return ChordKind::sus4;
  if (starts_with_any(lower, {"m", "-"})) {
    // The prefixes come off repeatedly, so "mM7", lowered to "mm7", still leaves "7" and counts as
    // minor7.
    return names_a_seventh(without(lower, {"min", "m", "-"})) ? ChordKind::minor7 : ChordKind::minor;
  }
  // Whatever is not recognised, such as "add9", "aug" or "6", falls back to plain major.
  return names_a_seventh(lower) ? ChordKind::dominant7 : ChordKind::major;
}

// Takes a sharp or a flat off the front and tells its semitones. A bare double flat is not understood.
int take_accidental(std::string_view& text) {
  constexpr std::pair<std::string_view, int> accidentals[] = {{"#", 1}, {"♯", 1}, {"b", -1}, {"♭", -1}};
  // "Bbb" therefore keeps the root B, and the "bb" left in the text is read as an unknown quality.
  if (text == "bb") return 0;
  for (const auto& [sign, semitones] : accidentals) {
    if (!text.starts_with(sign)) continue;
    text.remove_prefix(sign.size());
    return semitones;
  }
  return 0;
}

std::uint8_t pitch_class(int pitch) {
  return static_cast<std::uint8_t>(wrap<int>(pitch, octave));
}

}  // namespace

std::span<const std::uint8_t> chord_intervals(ChordKind kind) {
  const auto& traits = traits_of(kind);
  return std::span(traits.intervals).first(traits.tones);
}

std::string chord_label(ChordKind kind, int root) {
  return std::string(root_names[pitch_class(root)]).append(traits_of(kind).suffix);
}

std::optional<Chord> parse_chord(std::string_view text) {
  text = trim(text);
  text = text.substr(0, text.find('/'));
  // A single character can match only the names without a sharp. An empty text, as "/G" leaves
  // after the cut at the slash, matches none.
  const auto letter = std::ranges::find(root_names, ascii_upper(text.substr(0, 1)));
  if (letter == root_names.end()) return std::nullopt;
  text.remove_prefix(1);
  const int root = static_cast<int>(letter - root_names.begin()) + take_accidental(text);
  return Chord{.kind = kind_of(trim(text)), .root = pitch_class(root)};
}

}  // namespace zov::song::chordfind
