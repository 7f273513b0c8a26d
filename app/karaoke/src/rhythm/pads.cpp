/*
 * Holds the table of drum pads and the ellipses of the kit picture, and finds entries in both.
 * Keys lead straight to a pad index through `pad_for_letter` or `pad_for_label`. A point on the
 * picture leads first to a spot index, whose label then names the pad. `hit_pad` sends the note
 * itself to the synth.
 */
#include "rhythm/pads.h"

#include <algorithm>

#include "synth/send.h"

namespace zov::player {

std::span<const DrumPad> drum_pads() {
  static constexpr DrumPad pads[] = {
      {"Z", "p_bassdrum", "กระเดื่อง", 36, 'Z'}, {"Shift", "d_kick", "กระเดื่องคู่", 36, 0},
      {"X", "p_snare", "สแนร์", 38, 'X'},       {"C", "p_snare", "ไม้เคาะขอบ", 37, 'C'},
      {"V", "p_hihat", "ไฮแฮทปิด", 42, 'V'},    {"B", "p_hihat", "ไฮแฮทเหยียบ", 44, 'B'},
      {"N", "p_hihat", "ไฮแฮทเปิด", 46, 'N'},   {"A", "p_tom_high", "ทอม 1", 50, 'A'},
      {"S", "p_tom_high", "ทอม 2", 48, 'S'},   {"D", "d_tom_rack", "ทอม 3", 47, 'D'},
      {"F", "d_tom_floor", "ทอม 4", 45, 'F'},  {"G", "p_tom_low", "ฟลอร์ทอม", 43, 'G'},
      {"H", "p_cowbell", "คาวเบลล์", 56, 'H'},  {"Q", "p_crash_hcs", "แครช 1", 49, 'Q'},
      {"W", "p_crash_hcs", "แครช 2", 57, 'W'}, {"E", "p_cymbal", "ไรด์", 51, 'E'},
      {"R", "p_cymbal", "ระฆังไรด์", 53, 'R'},   {"T", "p_splash_aa", "สแปลช", 55, 'T'},
      {"Y", "p_china", "ไชนา", 52, 'Y'},
  };
  return pads;
}

// The match is exact and sees upper case: "z" finds nothing here, unlike in `pad_for_letter`.
std::optional<std::size_t> pad_for_label(std::string_view label) {
  const auto pads = drum_pads();
  const auto pad = std::ranges::find(pads, label, &DrumPad::key_label);
  if (pad == pads.end()) return std::nullopt;
  return static_cast<std::size_t>(pad - pads.begin());
}

std::optional<std::size_t> pad_for_letter(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // The Shift pad has letter 0, so a search for 0 would find it.
  if (letter == 0) return std::nullopt;
  const auto pads = drum_pads();
  const auto pad = std::ranges::find(pads, letter, &DrumPad::letter);
  if (pad == pads.end()) return std::nullopt;
  return static_cast<std::size_t>(pad - pads.begin());
}

// The index is not that of `drum_pads()`. The pads D, F, H and Y have no spot. V lies inside N
// with the same centre, so V must stay before it to be reachable.
std::span<const KitSpot> kit_spots() {
  static constexpr KitSpot spots[] = {
      {"R", 1222, 118, 56, 32, 1222, 98},    {"E", 1222, 155, 213, 100, 1160, 195},
      {"Q", 238, 148, 198, 92, 238, 120},    {"T", 550, 160, 102, 46, 550, 140},
      {"W", 1342, 370, 194, 112, 1342, 345}, {"V", 180, 412, 110, 58, 180, 395},
      {"N", 180, 412, 176, 92, 62, 372},     {"B", 240, 900, 48, 100, 240, 870},
      {"A", 585, 345, 140, 108, 585, 320},   {"S", 880, 360, 140, 120, 880, 335},
      {"X", 555, 590, 150, 105, 555, 570},   {"C", 555, 600, 200, 150, 392, 660},
      {"G", 1120, 590, 188, 130, 1120, 565}, {"Shift", 795, 850, 55, 110, 795, 830},
      {"Z", 840, 625, 95, 125, 840, 600},
  };
  return spots;
}

std::optional<std::size_t> spot_at(float x, float y, const KitFrame& frame) {
  const float scale = frame.width / kit_picture_width;
  const bool inside = x >= frame.left && x <= frame.left + frame.width && y >= frame.top &&
                      y <= frame.top + kit_picture_height * scale;
  // Also turns away a frame of zero width, which would make the divisions below divide by zero.
  if (!inside || !(scale > 0)) return std::nullopt;
  const auto spots = kit_spots();
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const KitSpot& spot = spots[i];
    // Offsets are measured in radii, so the ellipse becomes a circle of radius 1. In a frame 768
    // wide at the origin the scale is 0.5, and spot Z has its centre at 420, 312.5 and radii 47.5
    // and 62.5.
    const float dx = (x - (spot.x * scale + frame.left)) / (spot.radius_x * scale);
    const float dy = (y - (spot.y * scale + frame.top)) / (spot.radius_y * scale);
    if (dx * dx + dy * dy <= 1) return i;
  }
  return std::nullopt;
}

void hit_pad(SynthControl& synth, std::uint8_t note) {
  send(synth,
       cmd::DrumHit{.pan = 0, .key = static_cast<std::uint8_t>(note & 0x7F), .velocity = pad_velocity});
}

}  // namespace zov::player
