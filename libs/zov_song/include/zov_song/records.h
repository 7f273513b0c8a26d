// What a song says about itself besides its music and lyrics: details, chords, sections, mix and stems.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"

namespace zov::song {

// Values of the `by` fields. Any other text leaves the origin unstated.
inline constexpr std::string_view by_auto = "auto";
inline constexpr std::string_view by_author = "author";

struct Meta {
  std::string title;
  std::string artist;
  std::optional<std::string> key;
  std::optional<std::string> id;      // the song's code in its library
  std::optional<std::string> source;  // such as "ncn"
  double duration = 0;                // seconds

  static Result<Meta> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const Meta&) const = default;
};

struct ChordMark {
  std::uint32_t tick = 0;
  std::string name;  // empty where the chord before it just ends

  bool operator==(const ChordMark&) const = default;
};

struct Chords {
  std::vector<ChordMark> marks;
  std::string by;

  // No mark names a chord.
  bool empty() const;
  static Result<Chords> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const Chords&) const = default;
};

struct Section {
  std::uint32_t tick = 0;
  std::string kind;    // "intro", "verse", "chorus", "bridge", "solo", "outro", or the maker's own word
  std::uint8_t n = 0;  // its number among its kind; 0 shows none

  bool operator==(const Section&) const = default;
};

struct Sections {
  std::vector<Section> list;
  std::string by;

  bool empty() const { return list.empty(); }
  static Result<Sections> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const Sections&) const = default;
};

struct FxMix {
  std::string kind;  // the name of an insert effect
  bool bypass = false;
  std::array<float, 4> values{};

  bool operator==(const FxMix&) const = default;
};

struct StripMix {
  std::uint8_t ch = 0;
  std::optional<std::uint8_t> program;
  std::string name;
  std::string role;
  float gain_db = 0;
  std::optional<float> pan;
  bool mute = false;
  float reverb_add = 0;
  float chorus_add = 0;
  std::vector<FxMix> fx;

  bool operator==(const StripMix&) const = default;
};

struct Mix {
  std::vector<StripMix> strips;
  std::optional<std::uint8_t> melody_ch;
  std::optional<std::int32_t> key;
  std::optional<float> speed;
  std::string by;

  bool empty() const { return strips.empty() && !melody_ch && !key && !speed; }
  static Result<Mix> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const Mix&) const = default;
};

struct StemInfo {
  std::string name;
  std::optional<std::uint8_t> ch;  // the MIDI channel that stays silent while the stem plays
  std::int32_t offset_ms = 0;      // positive starts the audio later
  float gain_db = 0;

  static Result<StemInfo> from_json(ByteSpan text);
  std::string to_json() const;
  bool operator==(const StemInfo&) const = default;
};

}  // namespace zov::song
