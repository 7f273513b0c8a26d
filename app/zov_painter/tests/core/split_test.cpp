/*
 * Checks how lyric text is cut into the pieces that are painted one by one. A line without "|" is
 * cut by words, hyphens and clusters of Thai or Lao letters, while a line with "|" is cut at those
 * marks alone. Whole texts go through the same cutting, either into lists of pieces or back into
 * text with the marks written in.
 */
#include <gmock/gmock.h>

#include "core/split.h"

namespace zov::painter {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SplitLine, CutsWordsThaiClustersAndMarkedLines) {
  // Spaces stay with the piece before them, except that a marked line keeps a space that opens a
  // piece. A single hyphen between letters cuts and disappears; a doubled one does neither.
  const struct {
    std::string_view line;
    PieceLine pieces;
  } cases[] = {
      {"I love you", {"I ", "love ", "you"}},
      {"beau-ti-ful day", {"beau", "ti", "ful ", "day"}},
      {"rock -n- roll", {"rock ", "-", "n- ", "roll"}},
      {"don't stop", {"don't ", "stop"}},
      {"hello, world!", {"hello", ", ", "world", "!"}},
      {"ฉันรักเธอ", {"ฉั", "น", "รั", "ก", "เธ", "อ"}},
      {"ฉัน|รัก |เธอ", {"ฉัน", "รัก ", "เธอ"}},
      {"  a| |b  ", {"a ", "b"}},
      {"a| b", {"a", " b"}},
      {"a-b", {"a", "b"}},
      {"a--b", {"a--b"}},
      {"-abc", {"-", "abc"}},
      {"ั ก", {"ั ", "ก"}},                  // a mark that opens the line stands alone
      {"แเก", {"แเก"}},                    // two leading vowels stay with their consonant
      {"๑๒ 12", {"๑", "๒ ", "12"}},        // Thai digits one by one, ASCII digits as a word
      {"ສະບາຍດີ", {"ສະ", "ບາ", "ຍ", "ດີ"}},  // Lao as Thai
  };
  for (const auto& [line, pieces] : cases) EXPECT_EQ(split_line(line), pieces) << line;
}

TEST(SplitLine, GivesNothingForBlankLines) {
  for (const auto* line : {"", "   ", "||", " | | "}) EXPECT_THAT(split_line(line), IsEmpty()) << line;
}

TEST(PrepareLines, DropsLinesWithoutPieces) {
  // The line of marks alone goes as the empty one does, and the carriage return does not end up in
  // a piece.
  EXPECT_THAT(prepare_lines("a b\r\n\n||\nc\n"), ElementsAre(PieceLine{"a ", "b"}, PieceLine{"c"}));
}

TEST(InsertCutMarks, WritesTheCutsOfUnmarkedLines) {
  EXPECT_EQ(insert_cut_marks("I love you\r\nฉันรักเธอ\nฉัน|รัก\n   \n"), "I |love |you\nฉั|น|รั|ก|เธ|อ\nฉัน|รัก\n");
  // A line that already has marks is left alone, so a second pass adds nothing.
  EXPECT_EQ(insert_cut_marks(insert_cut_marks("a b")), "a |b");
}

}  // namespace
}  // namespace zov::painter
