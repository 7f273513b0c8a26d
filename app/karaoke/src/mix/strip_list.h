// What the mixer shows: one strip per sound source, in titled sections, with the name, picture and colour
// of each. Rebuilt from the `App` whenever it is needed; nothing here is kept or drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/readings.h"
#include "synth/synth_control.h"

namespace zov::player {

class App;

// Orders the channel strips.
enum class InstrumentFamily : std::uint8_t { melody, keys, guitar, bass, strings, winds, synth, folk, other };

// The kinds as the mixer and the phone remote tell them apart; the placeholders of the stem, mic and MP3
// sections are `group` with index 0.
enum class MixerStripKind : std::uint8_t { channel = 0, drum_piece = 1, master = 4, group = 5 };

using Rgba = std::uint32_t;  // 0xRRGGBBAA

inline constexpr Rgba drum_tint = 0x93C5FDFF;

// The strips that take the current palette's colours: the master and the painted song's parts its accent,
// a channel that plays no program its dim text. The defaults are the classic skin's.
struct StripTints {
  Rgba accent = 0x4A74FFFF;
  Rgba dim = 0xA4B0DCFF;
};
// From the palette's colours as 0xRRGGBB; a colour left unset (zero) keeps its default.
StripTints strip_tints(std::uint32_t accent_rgb, std::uint32_t dim_rgb);

struct MixerStrip {
  MixerStripKind kind = MixerStripKind::channel;
  std::size_t index = 0;
  std::string number;  // shown under the strip
  std::string name;
  std::string description;
  std::optional<std::string_view> icon;  // a name of `instrument_icon_names`
  Rgba tint = StripTints{}.accent;
  bool used = true;

  static MixerStrip for_channel(const App& app, std::size_t channel, const StripTints& tints);
};

struct StripSection {
  std::string_view title;  // its exact text picks the section's painters
  std::vector<MixerStrip> strips;
};

// One row of the list that the phone remote gets.
struct StripRow {
  std::uint8_t kind = 0;  // 0 channel, 1 drum piece, 2 master
  std::size_t index = 0;
  std::string number;
  std::string name;
  std::string_view icon;
  std::uint8_t group = 0;  // as `kind`
  Rgba tint = StripTints{}.accent;
  bool used = true;

  static StripRow for_channel(const App& app, std::size_t channel, const StripTints& tints);
};

struct ChannelLook {
  std::string_view icon;
  Rgba tint = StripTints{}.dim;
  std::string description;
};

// The section titles, whose texts the strip area tells apart.
namespace section {
inline constexpr std::string_view studio_stems = "ZOV Session MultiTrack";
inline constexpr std::string_view instruments = "เครื่องดนตรี";
inline constexpr std::string_view drums = "กลอง (แยกชิ้น)";
inline constexpr std::string_view recorded_stems = "กีต้าร์สด";
inline constexpr std::string_view groups = "บัสกรุ๊ป";
inline constexpr std::string_view mic = "ไมค์";
inline constexpr std::string_view painted = "เพลง MP3";
inline constexpr std::string_view master = "รวม";
}  // namespace section

// The drum pieces from left to right.
inline constexpr std::array<std::size_t, synth::drum_piece_count> drum_display_order = {
    0, 1, 2, 3, 7, 8, 4, 12, 11, 9, 13, 10, 5, 6};

InstrumentFamily channel_family(const App& app, std::size_t channel);
// The preset's name without a bracketed tail in another script, or else the General MIDI name, or "—".
std::string channel_instrument_name(const App& app, std::size_t channel);
std::string channel_instrument_name(std::optional<std::string_view> preset,
                                    std::optional<LiveProgram> program);
ChannelLook channel_look(std::size_t channel, std::optional<std::uint8_t> program, std::string_view name,
                         const StripTints& tints);
// Kind `drum_piece` gives the piece's picture; any other the picture of channel `index`.
std::string_view strip_icon(const App& app, MixerStripKind kind, std::size_t index);
std::string_view drum_piece_name(std::size_t piece);
// A bus's name and what it gathers, untranslated; empty past the last bus.
std::string_view group_name(std::size_t group);
std::string_view group_description(std::size_t group);
std::string_view drum_piece_icon(std::size_t piece);

// The channels that the song plays, but the drums, leaders of their families first.
std::vector<std::size_t> ordered_channels(const App& app);
// The drum pieces that the song plays, in display order; none unless it plays the drum channel.
std::vector<std::size_t> used_drum_pieces(const App& app);

// The name of a recorded stem's strip: at most 12 characters.
std::string stem_strip_name(std::string_view stem_name, std::size_t stem_number);
struct StemStripLabels {
  std::string name;
  std::string_view icon;
  std::string label;
};
StemStripLabels stem_strip_labels(const App& app, std::size_t strip_id);
// 0 to 15: a studio stem's role, or what a recorded stem sounds most like.
std::size_t stem_role(const App& app, std::size_t strip_id);

struct StripList {
  std::vector<StripSection> sections;
  std::vector<std::size_t> recorded_stem_ids;  // one per strip of the recorded stems' section
  std::size_t units = 0;                       // strips, the painted song's EQ counting three
};
StripList strip_sections(const App& app, const StripTints& tints);

// For the phone remote: the channels, the played drum pieces and the master. It only reads.
std::vector<StripRow> list_strips(const App& app, const StripTints& tints);

}  // namespace zov::player
