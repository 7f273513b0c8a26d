// The music style of the show: which sound file plays every channel, the master chain and drum sound that
// go with it, and the levels that the style gives the drums, the buses and each family of instruments.
// Both editions apply styles; the mixer's genre row and the phone remote call these.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zov::player {

class App;

inline constexpr std::size_t genre_count = 10;

// "ทั่วไป" to "ลูกกรุง", for `tr`.
extern const std::array<std::string_view, genre_count> genre_names;
// "ตามแนว" and the six venues of the setting `room`, for `tr`.
extern const std::array<std::string_view, 7> room_names;

// The setting `genre`, as every use reads it: 9 at most.
std::size_t current_genre(const App& app);
// The 19 levels that a style starts from: 14 drum pieces, then groups 0, 1, 3, 4 and 5.
std::vector<float> genre_levels(std::size_t genre);
// The levels kept for the style under "g{}", else its defaults.
std::vector<float> remembered_genre_levels(const App& app, std::size_t genre);

// The first entry of the rack that holds the style's own sound file; none when it has none, or it is not
// loaded.
std::optional<std::size_t> own_font_entry(const App& app, std::size_t genre);

// The style's own sound file, else General's, else the first of the rack, plays all 16 channels.
void apply_genre_font(App& app);
// The style's master chain fitted to the room and its drum sound, or a clean master when the style has a
// sound file of its own; a toast says which. Nothing while the sound does not follow the style, or the
// song's mix is locked.
void apply_genre_preset(App& app, std::size_t genre);
// Moves each channel by the style's offset for its family minus the offset that it has now.
void apply_genre_family_levels(App& app, std::size_t genre);

// A pill of the genre row: keeps the levels of the style being left, takes those of the new one, then its
// sound file and ready-made sound. Choosing the style in force does nothing.
void choose_genre(App& app, std::size_t genre);
// The "เสียงตามแนว" switch.
void set_genre_sound(App& app, bool on);
// A venue pill: stores the room and gives the style's ready-made sound again; a toast tells when the room
// cannot act now, because the sound does not follow the style or the mix is locked.
void choose_room(App& app, std::size_t room);
// A sound file of a style's own, or none for the default one. `apply_genre_font` follows.
void set_genre_font(App& app, std::size_t genre, std::optional<std::string> path);

// A sound file picked for a style: loaded into the rack, then the style's own, chosen and applied. One that
// does not load is told, and nothing else changes.
void use_genre_font(App& app, std::size_t genre, const std::string& path);

}  // namespace zov::player
