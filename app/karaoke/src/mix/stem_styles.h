// Ready-made mixes for the stems of a studio song: master (clean and balanced), live (a stage sound with
// pans and reverb) and the music style's, which remembers the host's changes for each style.
#pragma once

#include <cstddef>
#include <optional>

namespace zov::player {

class App;

namespace stem_style {
inline constexpr std::size_t plain = 0;
inline constexpr std::size_t master = 1;
inline constexpr std::size_t live = 2;
inline constexpr std::size_t genre = 3;
}  // namespace stem_style

// Gives every present stem the style's strip and level: its base gain plus the style's offset.
void apply_multitrack_mix_style(App& app, std::size_t style);
// The style that the stems of the song have now; the style of a music style counts only while that is
// still the one chosen.
std::optional<std::size_t> shown_stem_style(const App& app);
// Once a frame while the stem styles are shown: what the host changes under a music style's mix is kept
// for that style in `stem_genres`.
void remember_genre_stem_mix(App& app);

}  // namespace zov::player
