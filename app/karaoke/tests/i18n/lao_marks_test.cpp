/*
 * Checks the swap of Lao vowel and tone marks for private-use characters that stand for their
 * shifted forms, the test of whether a typeface has those forms, and the switch that brings the
 * swap into the translations.
 */
#include "i18n/lao_marks.h"

#include <gtest/gtest.h>

#include "i18n/language.h"
#include "zov_base/utf8.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// ປ is tall, ກ is not; ິ is an upper vowel, ຸ a neutral mark, ່ and ້ tones.
TEST(LaoMarks, MoveOverTallConsonantsAndUpperVowels) {
  // Compare the second and third rows: over the tall consonant both vowel and tone change, but
  // over the other one the vowel stays and just the tone moves. Thai marks are left as they are.
  const struct {
    std::u32string text, shaped;
  } cases[] = {
      {U"ປິ", U"ປ\U000F0101"},
      {U"ປິ່", U"ປ\U000F0101\U000F010B"},
      {U"ກິ່", U"ກິ\U000F0107"},
      {U"ປ້", U"ປ\U000F0110"},
      {U"ກ້", U"ກ້"},
      {U"ປຸ້", U"ປຸ\U000F0110"},
      {U"ກຸ້", U"ກຸ້"},
      // A base after the tall consonant ends its reach; every upper vowel has its own shifted form.
      {U"ປາ່", U"ປາ່"},
      {U"ຝັຟີຢຶຝືປົຟໍ", U"ຝ\U000F0100ຟ\U000F0102ຢ\U000F0103ຝ\U000F0104ປ\U000F0105ຟ\U000F0106"},
      {U"ຍ໋ ປ໊", U"ຍ໋ ປ\U000F0111"},
      {U"เปิ่น Latin", U"เปิ่น Latin"},
  };
  for (const auto& [text, shaped] : cases)
    EXPECT_EQ(utf8::decode(lao_marks_to_pua(utf8::encode(text))), shaped) << utf8::encode(text);
}

TEST(LaoMarks, AreShiftedOnlyForAFaceThatHasEveryShiftedForm) {
  EXPECT_TRUE(draws_shifted_lao_marks([](char32_t) { return true; }));
  // A single missing form is enough to refuse the typeface.
  EXPECT_FALSE(draws_shifted_lao_marks([](char32_t code) { return code != U'\U000F0112'; }));
  EXPECT_FALSE(draws_shifted_lao_marks([](char32_t code) { return code < U'\U000F0100'; }));
}

TEST(LaoMarks, ShiftedInTheLaoTranslationsOnlyWhenAsked) {
  constexpr std::string_view thai = "เปิดโฟลเดอร์ไฟล์บันทึกเสียง";
  use_language(config::Lang::lao);
  const std::string plain(tr(thai));
  EXPECT_EQ(plain, "ເປີດໂຟນເດີໄຟລ໌ບັນທຶກສຽງ");

  // The language is chosen again after each change of the switch, before the Lao text is read.
  shift_lao_marks(true);
  use_language(config::Lang::lao);
  EXPECT_EQ(tr(thai), lao_marks_to_pua(plain));
  EXPECT_NE(tr(thai), plain);
  use_language(config::Lang::english);
  EXPECT_EQ(tr(thai), "Open the recordings folder");

  shift_lao_marks(false);
  use_language(config::Lang::lao);
  EXPECT_EQ(tr(thai), plain);
  use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::player
