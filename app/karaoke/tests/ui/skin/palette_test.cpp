/*
 * Writes a whole palette as one line of text, so that a change in any derived colour shows in a
 * single comparison.
 */
#include "ui/skin/palette.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zov::player::ui {
namespace {

using config::Skin;

std::string text_of(const Palette& p) {
  std::string text;
  for (const auto c : {p.ink, p.panel, p.raised, p.line, p.text, p.dim, p.sung, p.pulse, p.text2, p.accent,
                       p.danger, p.glass}) {
    text += fmt::format("{:02X}{:02X}{:02X} ", c.r, c.g, c.b);
  }
  return text + (p.light ? "light" : "dark");
}

TEST(Palette, IsDerivedFromThreeColours) {
  EXPECT_EQ(text_of(skin_palette(Skin::new_year)),
            "0E0C15 1C172A 373344 5C5866 FFF8E6 A9A39F FFD76A FF5FA2 FFF8E6 FFC83D FF5D73 5F5143 dark");
  // The three colours come back unchanged as ink, text and accent; the others are worked out, and
  // the white ink gives "light".
  EXPECT_EQ(text_of(skin_palette(Skin::custom, {{255, 255, 255}, {0, 0, 0}, {0x2A, 0x86, 0xE0}})),
            "FFFFFF FFFFFF EDEDED C7C7C7 000000 616161 D07800 E04A1A 000000 2A86E0 D6324E FFFFFF light");
  EXPECT_EQ(skin_palette(Skin::custom, {}), skin_palette(Skin::classic));
}

}  // namespace
}  // namespace zov::player::ui
