/*
 * Turns the text opcodes of one SFZ region into a Region. make_region starts from a region that
 * plays the whole sample, then the set_ functions overwrite their own fields, reading through
 * Values. An unreadable value falls back to a default or leaves the field alone, so it does not
 * cost the region. The order of the calls matters, because set_triggering looks at the loop mode
 * that set_positions chose.
 */
#include "instrument/sfz/opcodes.h"

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::synth::sfz {
namespace {

// These are in seconds, hertz and decibels, the units of their opcodes.
constexpr double default_release = 0.001;
constexpr double lowest_cutoff = 10;
constexpr double highest_resonance = 40;

constexpr std::pair<std::string_view, LoopMode> loop_mode_names[] = {
    {"no_loop", LoopMode::none},
    {"one_shot", LoopMode::one_shot},
    {"loop_continuous", LoopMode::continuous},
    {"loop_sustain", LoopMode::while_held},
};

// Typed access to a region's opcodes. A value that cannot be read counts as absent, and several opcodes
// have an `alias` that serves in that case.
class Values {
 public:
  explicit Values(const Opcodes& opcodes) : opcodes_(opcodes) {}

  std::optional<std::string_view> text(std::string_view name) const {
    const auto found = opcodes_.find(name);
    if (found == opcodes_.end()) return std::nullopt;
    return found->second;
  }
  std::optional<std::string_view> text(std::string_view name, std::string_view alias) const {
    return text(text(name) ? name : alias);
  }

  std::optional<double> number(std::string_view name) const {
    const auto value = parse_number<double>(text(name).value_or(""));
    // Infinities and NaN count as absent. A NaN would slip through later clamps, as every ordered
    // comparison with it is false.
    return value && std::isfinite(*value) ? value : std::nullopt;
  }
  std::optional<double> number(std::string_view name, std::string_view alias) const {
    // The alias also serves when the first name is there but unreadable: tune=abc with pitch=20
    // gives 20.
    return number(number(name) ? name : alias);
  }

  std::int64_t integer(std::string_view name) const {
    // Read as 32 bits and returned as 64, so that key_offset can multiply by 12 and add without
    // overflow.
    return parse_number<std::int32_t>(text(name).value_or("")).value_or(0);
  }
  std::optional<std::int32_t> key(std::string_view name) const {
    return parse_key_value(text(name).value_or(""));
  }

 private:
  // Must outlive this object and the views that `text` returns, which point into it.
  const Opcodes& opcodes_;
};

float to_float(double value) {
  // Converting a double beyond the range of float is undefined, so it is bounded first.
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(bounded(value, -largest, largest));
}

template <class Number>
std::uint8_t to_midi(Number value) {
  // An offset can push a key out of range: 120 + 12 gives 127, and 5 - 12 gives 0.
  return std::min<std::uint8_t>(saturate<std::uint8_t>(value), 127);
}

float from_percent(double percent, double lowest = 0) {
  return static_cast<float>(std::clamp(percent / 100, lowest, 1.0));
}

// SFZ names the last frame, where a region names the one after it.
std::uint64_t frame_after(double last_frame) {
  // An end of 99 becomes 100; a negative frame counts as 0 and gives 1.
  return saturate<std::uint64_t>(std::max(last_frame, 0.0) + 1);
}

// The offset moves only keys that the opcodes state. A region without them keeps its full range,
// and the sample's own root key is not moved.
void set_keys(Region& region, const Values& values, const Source& source, std::int64_t offset) {
  // Comes first so that the narrower opcodes can override it: key=60 with lokey=58 gives keys 58
  // to 60 with the centre at 60.
  if (const auto key = values.key("key")) {
    region.lokey = region.hikey = to_midi(*key + offset);
    region.pitch_keycenter = region.lokey;
  }
  if (const auto key = values.key("lokey")) region.lokey = to_midi(*key + offset);
  if (const auto key = values.key("hikey")) region.hikey = to_midi(*key + offset);
  // Unlike the bounds, the centre is not held to 0 to 127: 125 moved by 12 stays 137.
  if (const auto key = values.key("pitch_keycenter"))
    region.pitch_keycenter = static_cast<float>(*key + offset);
  // The word "sample" does not parse as a key, so the line above has left the centre alone.
  if (values.text("pitch_keycenter") == "sample") region.pitch_keycenter = source.root_key.value_or(60);
}

void set_pitch(Region& region, const Values& values) {
  const auto semitones = values.number("transpose").value_or(0);
  // In cents: transpose=-2 with tune=30 gives -170.
  region.tune = to_float(100 * semitones + values.number("tune", "pitch").value_or(0));
  region.pitch_keytrack = to_float(values.number("pitch_keytrack").value_or(100));
}

void set_volume(Region& region, const Values& values) {
  // Decibels to a factor: 6 gives about 2. It is bounded before the amplitude is applied, because
  // a huge volume makes the power infinite, and infinity times an amplitude of 0 is NaN.
  const double gain = to_float(std::pow(10.0, values.number("volume", "gain").value_or(0) / 20));
  region.gain = to_float(gain * values.number("amplitude").value_or(100) / 100);
  region.pan = from_percent(values.number("pan").value_or(0), -1);
  region.amp_veltrack = from_percent(values.number("amp_veltrack").value_or(100));

  const auto seconds = [&](std::string_view name, double fallback = 0) {
    return to_float(std::max(values.number(name).value_or(fallback), 0.0));
  };
  region.ampeg_delay = seconds("ampeg_delay");
  region.ampeg_attack = seconds("ampeg_attack");
  region.ampeg_hold = seconds("ampeg_hold");
  region.ampeg_decay = seconds("ampeg_decay");
  region.ampeg_sustain = from_percent(values.number("ampeg_sustain").value_or(100));
  region.ampeg_release = seconds("ampeg_release", default_release);
}

void set_positions(Region& region, const Values& values, const Source& source) {
  region.offset = saturate<std::uint64_t>(values.number("offset").value_or(0));
  if (const auto last = values.number("end")) region.end = frame_after(*last);

  // The loop from the sample's file goes in first, so that opcodes can replace either end or the
  // mode. Its end is taken as it is, without the step that frame_after adds.
  if (source.loop) {
    region.loop_start = source.loop->start;
    region.loop_end = source.loop->end;
    region.loop_mode = LoopMode::continuous;
  }
  if (const auto first = values.number("loop_start", "loopstart")) {
    region.loop_start = saturate<std::uint64_t>(*first);
  }
  if (const auto last = values.number("loop_end", "loopend")) region.loop_end = frame_after(*last);
  // An unknown name matches nothing and leaves the mode as it was.
  for (const auto& [name, mode] : loop_mode_names) {
    if (values.text("loop_mode", "loopmode") == name) region.loop_mode = mode;
  }
}

void set_triggering(Region& region, const Values& values) {
  // Never below 1, since MIDI treats a note-on with velocity 0 as a note-off.
  region.lovel = std::max<std::uint8_t>(to_midi(values.number("lovel").value_or(1)), 1);
  region.hivel = to_midi(values.number("hivel").value_or(127));
  if (const auto trigger = values.text("trigger"); trigger == "release" || trigger == "release_key") {
    region.trigger = Trigger::note_off;
    if (region.loops()) region.loop_mode = LoopMode::none;  // no later note-off would end it
  }

  const auto count = [&](std::string_view name) {
    return saturate<std::uint32_t>(values.number(name).value_or(0));
  };
  region.group = count("group");
  region.off_by = count("off_by");
  // An absent opcode reads as 0 and becomes 1, a sequence of a single step.
  region.seq_length = std::max(count("seq_length"), 1u);
  region.seq_position = std::max(count("seq_position"), 1u);
  region.lorand = to_float(values.number("lorand").value_or(0));
  region.hirand = to_float(values.number("hirand").value_or(1));
}

void set_filter(Region& region, const Values& values) {
  const auto cutoff = values.number("cutoff");
  // Only low-pass filters are followed, and a missing type counts as one. Any other type leaves
  // the region's filter fields untouched, even with a cutoff.
  if (!cutoff || !values.text("fil_type", "filtype").value_or("lpf").starts_with("lpf")) return;
  region.cutoff = to_float(std::max(*cutoff, lowest_cutoff));
  region.resonance = to_float(std::clamp(values.number("resonance").value_or(0), 0.0, highest_resonance));
}

}  // namespace

std::optional<std::int32_t> parse_key_value(std::string_view text) {
  // Octaves start at c, so a and b lie above g: c4 is 12 + 48 = 60.
  constexpr int keys_of_octave_zero[] = {21, 23, 12, 14, 16, 17, 19};  // a to g

  text = trim(text);
  if (const auto number = parse_number<std::int32_t>(text)) return number;
  const auto letter = text.empty() ? ' ' : ascii_lower(text.front());
  if (letter < 'a' || letter > 'g') return std::nullopt;
  text.remove_prefix(1);

  // The first letter is already gone, so a "b" here is a flat: "bb3" is 23 - 1 + 36 = 58, while
  // "b3" is 59.
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  const auto octave = parse_number<std::int32_t>(trim(text));
  if (!octave) return std::nullopt;
  // The product is taken in 64 bits, as a large octave would overflow 32.
  return saturate<std::int32_t>(keys_of_octave_zero[letter - 'a'] + accidental + std::int64_t{12} * *octave);
}

// A note_offset of 2 with an octave_offset of -1 gives -10.
std::int64_t key_offset(const Opcodes& control) {
  const Values values(control);
  return values.integer("note_offset") + 12 * values.integer("octave_offset");
}

std::optional<Region> make_region(const Opcodes& opcodes, const Source& source, std::int64_t key_offset) {
  const Values values(opcodes);
  // Tests the values as written, before the offset: hikey=-1 switches the region off even if the
  // control header moves keys up by 12. An absent opcode counts as 0 and does not.
  if (values.key("hikey").value_or(0) < 0 || values.number("end").value_or(0) < 0) return std::nullopt;

  auto region = whole_sample_region(source.sample, source.sample_rate);
  set_keys(region, values, source, key_offset);
  set_pitch(region, values);
  set_volume(region, values);
  set_positions(region, values, source);
  set_triggering(region, values);
  set_filter(region, values);
  // Has to see the final values, so it stays last: the steps above do not check the positions
  // against each other or against the sample's length.
  normalise(region);
  return region;
}

}  // namespace zov::synth::sfz
