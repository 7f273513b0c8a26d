// The instrument of the notes view: a guitar or bass neck with a marker on every note's string and fret,
// ten drum lanes into which the coming hits fall, or piano keys with falling note bars. What sounds now is
// green and what comes next amber.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "full/notes/fret_map.h"
#include "zov_base/bytes.h"

namespace zov::gui {
class Ui;
}

namespace zov::player::fretboard {

inline constexpr int neck_width = 2172;  // pixels of each picture
inline constexpr int neck_height = 724;

struct NeckPicture {
  std::string_view name;
  ByteSpan (*png)();
  std::array<float, highest_fret + 1> wires;  // x of each fret wire, the nut first
};

enum class Neck : std::uint8_t { acoustic, electric, bass };

const NeckPicture& neck_picture(Neck neck);
// The bass for a bass; for a guitar, the live program when it is a guitar's, else the program of the last
// note begun, the acoustic for programs 24 and 25.
Neck neck_for(const FretMap& map, double now, std::optional<std::uint8_t> live_program);

// Lanes from the kick on the left to the others on the right.
std::size_t drum_lane(std::uint8_t key);

struct PianoRange {
  int first = 48;
  int last = 83;
};
// The keys to show. A part of more than five octaves gets a window of five that follows the music, kept in
// the map.
PianoRange piano_range(FretMap& map, double now);

void draw_neck(gui::Ui& ui, const FretMap& map, double now, std::optional<std::uint8_t> live_program);
void draw_drum_lanes(gui::Ui& ui, const FretMap& map, double now);
void draw_piano(gui::Ui& ui, FretMap& map, double now);

}  // namespace zov::player::fretboard
