// The names and numbers of the "SFKR" container, which its reader and its writer share.
#pragma once

#include <cstdint>
#include <string_view>

namespace zov::song {

inline constexpr std::string_view container_magic = "SFKR";
inline constexpr std::uint16_t container_version = 1;
inline constexpr std::size_t container_head_size = 8;

namespace tag {
inline constexpr std::string_view meta = "META";
inline constexpr std::string_view midi = "MIDI";
inline constexpr std::string_view lyrics = "LYRC";
inline constexpr std::string_view chords = "CHRD";
inline constexpr std::string_view sections = "SECT";
inline constexpr std::string_view mix = "MIXP";
inline constexpr std::string_view stems = "STEM";
}  // namespace tag

}  // namespace zov::song
