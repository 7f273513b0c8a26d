/*
 * Holds the drum grooves as text patterns that `GroovePlayer` steps through. Each entry gives a
 * name, a tempo, the steps to a beat and one pattern for each drum. The tempo is copied to the
 * state when a style is selected, while the patterns are read as the clock ticks. The place of an
 * entry in the table is its identity, both for the shortcuts and for the style number in the
 * state.
 */
#include "rhythm/styles.h"

namespace zov::player {

// The table is built at the first call and lives until the program ends, so the span and
// references into it stay good. The language makes that first call safe from several threads at
// once, and nothing changes the table later.
std::span<const RhythmStyle> rhythm_styles() {
  using namespace drum;
  // Keep nine entries to a group, since the shortcuts reach a style by group * 9 + digit - 1: an
  // entry put in or taken out shifts all those after it. Within a style the patterns must be
  // equally long, because the first sets the loop and the player indexes the others by the same
  // step. Length over steps per beat gives the beats: the waltz has 12 / 4 = 3, with its kick on
  // step 0 and its snare on steps 4 and 8, the second and third beats.
  static const RhythmStyle styles[] = {
      // Thai live band
      {"รำวง", 108, 4, {{kick, "X...x...X...x..."}, {side_stick, "..x...x...x...x."}, {closed_hat, "x.o.x.o.x.o.x.o."}, {mid_tom, "...........x.x.."}}},
      {"ลูกทุ่ง", 124, 4, {{kick, "X...X..."}, {snare, "..x...x."}, {closed_hat, "x.x.x.x."}}},
      {"ลำซิ่ง", 150, 4, {{kick, "X.x.X.x.X.x.X.x."}, {snare, "....X.......X..."}, {closed_hat, "x.x.x.x.x.x.x.x."}, {open_hat, "..o...o...o...o."}, {low_tom, "..............xx"}}},
      {"ลำเพลิน", 132, 4, {{kick, "X.....x.X.....x."}, {snare, "....x.......x..."}, {closed_hat, "x.x.x.x.x.x.x.x."}, {high_tom, ".......x.......x"}}},
      {"หมอลำเต้ย", 100, 4, {{kick, "X.......X......."}, {side_stick, "....x.......x..."}, {closed_hat, "x.x.x.x.x.x.x.x."}, {low_tom, "..o...o...o...o."}}},
      {"ลูกทุ่งช้า", 80, 4, {{kick, "X.......x.x....."}, {snare, "....X.......X..."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"สามช่า", 150, 4, {{kick, "X.....X.X...X..."}, {electric_snare, "....X.....X....."}, {closed_hat, "x.xxx...x...x..."}, {open_hat, "......x...x...x."}, {tambourine, "x...x...x...x..."}, {cowbell, "x...x...x...x..."}, {high_conga, "..x.........x.x."}, {low_conga, "x.....x.x......."}}},
      {"แดนซ์ลูกทุ่ง", 134, 4, {{kick, "X...X...X...X..."}, {snare, "....X.......X..."}, {closed_hat, "x...x...x...x..."}, {open_hat, "..x...x...x...x."}}},
      {"ลูกทุ่งร็อก", 128, 4, {{kick, "X.....x.X.....x."}, {snare, "....X.......X..."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      // Ballroom
      {"ช้า", 66, 4, {{kick, "X.......X......."}, {snare, "....o.......o..."}, {closed_hat, "x...x...x...x..."}}},
      {"ชะชะช่า", 118, 4, {{kick, "X.......X......."}, {side_stick, "....x...x.....x."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"วอลทซ์", 96, 4, {{kick, "X..........."}, {snare, "....o...o..."}, {closed_hat, "....x...x..."}}},
      {"แทงโก้", 118, 4, {{kick, "X...X...X...X..."}, {side_stick, "..x.....x.x....."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"รุมบ้า", 100, 4, {{kick, "X.....x.X.....x."}, {side_stick, "x..x..x...x.x..."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"บีกิ้น", 112, 4, {{kick, "X.......X..x...."}, {side_stick, "..x...x.x.x...x."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"โบเลโร", 80, 4, {{kick, "X.....x.X.....x."}, {side_stick, "x..x..x.x.x.x..."}, {closed_hat, "x...x...x...x..."}}},
      {"แซมบ้า", 104, 4, {{kick, "X..xX..xX..xX..x"}, {snare, "..o.o.o.o.o.o.o."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"จีฟ", 160, 3, {{kick, "X..x..X..x.."}, {snare, "...X.....X.."}, {closed_hat, "x.xx.xx.xx.x"}}},
      // Pop and rock
      {"ป๊อป", 104, 4, {{kick, "X.....x.x.....x."}, {snare, "....X.......X..."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"ร็อก", 120, 4, {{kick, "X.......x.x....."}, {snare, "....X.......X..."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"ดิสโก้", 124, 4, {{kick, "X...X...X...X..."}, {snare, "....X.......X..."}, {open_hat, "..x...x...x...x."}, {closed_hat, "o.o.o.o.o.o.o.o."}}},
      {"บอสซาโนวา", 110, 4, {{kick, "X..x..x.X..x..x."}, {side_stick, "x..x..x...x..x.."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"สโลว์ร็อก 12/8", 66, 3, {{kick, "X.....x....."}, {snare, "...X.....X.."}, {closed_hat, "xooxooxooxoo"}}},
      {"บัลลาด", 72, 4, {{kick, "X.......x.x....."}, {snare, "........X......."}, {closed_hat, "x.x.x.x.x.x.x.x."}, {side_stick, "....o.......o..."}}},
      {"เร็กเก้", 76, 4, {{kick, "........X......."}, {side_stick, "........X......."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"สกา", 140, 4, {{kick, "X...X...X...X..."}, {snare, "..x...x...x...x."}, {closed_hat, "x.x.x.x.x.x.x.x."}}},
      {"ฟังกี้", 100, 4, {{kick, "X..x..x...x..x.."}, {snare, "....X..o.o..X..o"}, {closed_hat, "xoxoxoxoxoxoxoxo"}}},
  };
  return styles;
}

}  // namespace zov::player
