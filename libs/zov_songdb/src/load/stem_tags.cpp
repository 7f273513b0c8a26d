/*
 * Writes and reads the colon-separated tags that describe an audio song's channel layout or one
 * stem. The first field tells the two kinds apart, and each parser gives up at once on the other's
 * word. Fields are taken from the front, and whatever remains is the last one.
 */
#include "zov_base/numeric.h"
#include "zov_songdb/audio_song.h"

namespace zov::songdb {
namespace {

using song::ChannelLayout;

constexpr std::string_view painted_word = "zovm";
constexpr std::string_view studio_word = "zovS";
constexpr std::string_view swap_word = "swap";

// Takes what stands before the next colon, and the colon; nothing when there is none.
std::optional<std::string_view> take_field(std::string_view& text) {
  const auto colon = text.find(':');
  if (colon == text.npos) return std::nullopt;
  const auto field = text.substr(0, colon);
  text.remove_prefix(colon + 1);
  return field;
}

float limited_pan(float pan) {
  return bounded(pan, -1, 1);
}

}  // namespace

std::string tag_text(const AudioSongTag& tag) {
  return fmt::format("{}:{}:{}", painted_word, song::layout_name(tag.layout),
                     tag.swap ? swap_word : "straight");
}

std::string tag_text(const StemSongTag& tag) {
  return fmt::format("{}:{}:{:.2f}:{}", studio_word, tag.role, limited_pan(tag.pan), tag.name);
}

std::optional<AudioSongTag> audio_song_tag_parse(std::string_view text) {
  if (take_field(text) != painted_word) return std::nullopt;
  const auto name = take_field(text);
  for (const auto layout : {ChannelLayout::mix, ChannelLayout::vocal_only, ChannelLayout::stereo}) {
    // Any last field but "swap" reads as not swapped.
    if (name == song::layout_name(layout)) return AudioSongTag{.layout = layout, .swap = text == swap_word};
  }
  return std::nullopt;
}

std::optional<StemSongTag> stem_song_tag_parse(std::string_view text) {
  if (take_field(text) != studio_word) return std::nullopt;
  const auto role = take_field(text);
  // A missing field becomes empty text here, so one test below covers both absence and bad
  // numbers. "zovS:bass:-1.50:Low:left" gives role "bass", pan -1 and name "Low:left": a name may
  // hold colons, a role may not.
  const auto pan = parse_number<float>(take_field(text).value_or(""));
  if (!role || !pan) return std::nullopt;
  return StemSongTag{.role = *role, .pan = limited_pan(*pan), .name = text};
}

}  // namespace zov::songdb
