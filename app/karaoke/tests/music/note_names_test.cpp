/*
 * Checks that key and chord names are moved by semitones and respelled the usual way, even when
 * the shift is 0.
 */
#include "music/note_names.h"

#include <gtest/gtest.h>

namespace zov::player {
namespace {

TEST(NoteNames, AKeyIsSpelledAsMusiciansWriteIt) {
  // Gm moved by -14 goes from 7 to -7, which wraps round the octave to 5, F. An unknown letter or
  // a blank gives no name.
  const struct {
    const char* name;
    int semitones;
    std::optional<std::string> moved;
  } cases[] = {
      {"Am", 1, "Bbm"}, {"Em", 9, "C#m"},        {"C", 1, "Db"},  {"F#", -1, "F"},     {"Gm", -14, "Fm"},
      {"Cb", 0, "B"},   {"C#maj7", 0, "Dbmaj7"}, {"C##", 0, "D"}, {"Dbm7", 0, "C#m7"}, {" bb ", 0, "Bb"},
      {"E♭", 2, "F"},   {"F♯m", 0, "F#m"},       {"H7", 1, {}},   {" ", 1, {}},
  };
  for (const auto& [name, semitones, moved] : cases)
    EXPECT_EQ(transpose_name(name, semitones), moved) << name;
}

}  // namespace
}  // namespace zov::player
