/*
 * Exercises lookup, counted forms and pattern filling, then the checks that find faulty rows and
 * source literals that need attention. The lookup tests switch the process-wide table and
 * language, so each calls `use` before it looks anything up. Their tables are static because the
 * pointer that `use` keeps outlives the test body.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "zov_i18n/check.h"
#include "zov_i18n/tr.h"

namespace zov::i18n {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(Tr, FollowsTheLanguageAndLeavesUnknownTextsAlone) {
  // Two rows share one Thai text on purpose: the later, "Language", must win over "Tongue".
  static constexpr Row rows[] = {
      {"ภาษา", "Tongue", "ລີ້ນ"}, {"{} เพลง", "{} songs", "{} ເພງ"}, {"ภาษา", "Language", "ພາສາ"}};
  static const Table table(rows);

  use(table, Language::english);
  EXPECT_EQ(tr("ภาษา"), "Language");
  EXPECT_EQ(trf("{} เพลง", 12), "12 songs");
  // Lookup matches whole patterns only, so a text that already has its number in it finds no row
  // and comes back as it was.
  EXPECT_EQ(tr("12 เพลง"), "12 เพลง");
  use(table, Language::lao);
  EXPECT_EQ(tr("ภาษา"), "ພາສາ");
  use(table, Language::thai);
  EXPECT_EQ(tr("ภาษา"), "ภาษา");
}

TEST(Tr, GivesEachMeaningOfATextItsOwnRow) {
  // The same Thai text twice is no fault here, because the meaning tells the rows apart.
  static constexpr Row rows[] = {{"ปิด", "Close", "ປິດ"}, {"ปิด", "Off", "ປິດຢູ່", "off"}};
  static const Table table(rows);
  EXPECT_THAT(table_faults(table), testing::IsEmpty());

  use(table, Language::english);
  EXPECT_EQ(tr("ปิด"), "Close");
  EXPECT_EQ(tr("ปิด", "off"), "Off");
  EXPECT_EQ(tr("ปิด", "shut"), "ปิด");  // a meaning without a row is not taken for another
  use(table, Language::lao);
  EXPECT_EQ(tr("ปิด", "off"), "ປິດຢູ່");
  use(table, Language::thai);
  EXPECT_EQ(tr("ปิด", "off"), "ปิด");
}

TEST(Tr, CountsInTheFormOfTheLanguage) {
  static constexpr Row rows[] = {{"{} ไฟล์", "{} file|{} files", "{} ໄຟລ໌"}, {"{} เพลง", "{} songs", "{} ເພງ"}};
  static const Table table(rows);
  // Besides the split at 1, these cover a row with a single form, which gives "1 songs", and a
  // text without a row, which falls back to the Thai pattern and still gets its number.
  const std::tuple<Language, const char*, std::int64_t, const char*> cases[] = {
      {Language::english, "{} ไฟล์", 1, "1 file"},   {Language::english, "{} ไฟล์", 0, "0 files"},
      {Language::english, "{} ไฟล์", 2, "2 files"},  {Language::english, "{} ไฟล์", -1, "-1 files"},
      {Language::english, "{} เพลง", 1, "1 songs"}, {Language::english, "{} แผ่น", 1, "1 แผ่น"},
      {Language::lao, "{} ไฟล์", 1, "1 ໄຟລ໌"},        {Language::lao, "{} ไฟล์", 3, "3 ໄຟລ໌"},
      {Language::thai, "{} ไฟล์", 1, "1 ไฟล์"},
  };
  for (const auto& [language, thai, count, shown] : cases) {
    use(table, language);
    EXPECT_EQ(trn(thai, count), shown) << thai << " " << count;
  }
  // The next test's patterns go through lookup as well; in Thai they come back unchanged,
  // whichever table is set.
  use(table, Language::thai);
}

TEST(Tr, FillsAnyPatternWithoutFailing) {
  // Each pattern gets the arguments 1 and "2". An index or placeholder beyond them adds nothing,
  // so "{5}" gives an empty text and "{}{}{}" gives "12". An unclosed brace still counts as a
  // placeholder, and a lone closing brace is plain text.
  const std::pair<const char*, const char*> cases[] = {
      {"{} + {} = {0}", "1 + 2 = 1"},
      {"{1}{}", "21"},
      {"{{x}}", "{x}"},
      {"a}b", "a}b"},
      {"{5}", ""},
      {"{}{}{}", "12"},
      {"{x}", "1"},
      {"a{", "a1"},
      {"{+1", "2"},
  };
  for (const auto& [pattern, filled] : cases) EXPECT_EQ(trf(pattern, 1, "2"), filled) << pattern;
}

TEST(TextCheck, NamesEachFaultyRow) {
  // Ten rows give six faults. The first passes because "{{" is no placeholder, and the two "ง"
  // rows give one fault between them. In the "ค" row the same placeholders in another order are a
  // fault, and "a disc|{} discs" fails because one form lacks the number.
  static constexpr Row rows[] = {
      {"ดี {} {{", "Good {}", "ດີ {}"},
      {"ก", "A"},
      {"ข", "B", "ข"},
      {"ค {} {1}", "C {1} {}", "ຄ {} {1}"},
      {"ง", "D", "ງ"},
      {"ง", "E", "ງ"},
      {"{} ไฟล์", "{} file|{} files", "{} ໄຟລ໌"},
      {"{} แผ่น", "a disc|{} discs", "{} ແຜ່ນ"},
      {"{} ชุด", "{} set|{} sets|{} setss", "{} ຊຸດ"},
      {"ใส่ | ให้ทุกบรรทัด", "Put | on every line | at once", "ໃສ່ | ທຸກແຖວ"},  // nothing to count: no forms
  };
  // `ElementsAre` also fixes the number of faults and their order, which follows the rows, so a
  // fault reported for a sound row fails the test too.
  EXPECT_THAT(table_faults(Table(rows)),
              ElementsAre(StartsWith("a column"), StartsWith("a translation"), StartsWith("the placeholders"),
                          StartsWith("another row"), StartsWith("the placeholders"),
                          StartsWith("a translation has more")));
}

TEST(TextCheck, FindsTheLiteralsThatNeedARow) {
  std::vector<std::string> found;
  // A raw string whose delimiter clang-format does not know, so that its lines stay where they are.
  constexpr std::string_view source = R"source(// "หมายเหตุ"
int n = 1'000; char c = '"'; /* "ก" */
open("file"); attr("name"); auto tag = verbatim("ญ"); notify(app, "หนึ่ง\n"  // why
  "\"สอง\"");
trf("SoundFont: {}", name);
Row rows[] = {{1, "สาม"}}; trn("{} files", n);
tr("ปิด", "off"); f(tr("สี่"), "ห้า");)source";
  // Line numbers count from 1 at the raw string's opening, where the comment stands.
  for (const auto& [text, line, counted, meaning] : texts_to_translate(source)) {
    found.push_back(fmt::format("{} {}{}{}", line, text, counted ? " (counted)" : "",
                                meaning.empty() ? "" : " as " + meaning));
  }
  EXPECT_THAT(found, ElementsAre("3 หนึ่ง\n\"สอง\"", "5 SoundFont: {}", "6 สาม", "6 {} files (counted)",
                                 "7 ปิด as off", "7 สี่", "7 ห้า"));
}

TEST(TextCheck, FindsTheReasonsAndToastsThatTheHostCouldNotRead) {
  constexpr std::string_view source = R"source(return fail("no video");
return fail(std::string(tr("ไม่มีวิดีโอ"))); return fail("{}: {}", path, why);
Result<int>(fail(broken("unexpected end"))); fail(fmt::format("เขียนไม่ได้: {}", why));
fail(trf("เขียนไม่ได้: {}", why)); fail("ไม่ได้ {}", x); f("no video"); fail(verbatim("as it stands"));
fail("for the terminal");  // not told to the host
// Said where the program was started: not told to the host.
fail("unknown option");
fail("{} needs a value");

fail("told"); notify(toasts, "saved"); report_error(toasts, trf("SoundFont: {}", verbatim("NCN")));
notify_error(toasts, fmt::format("MIDI: {}", port)); report_failure(toasts, lost, "audio lost");)source";
  std::vector<std::string> found;
  for (const auto& [text, line, filled_first] : untranslated_reasons(source))
    found.push_back(fmt::format("{} {}{}", line, text, filled_first ? " (filled first)" : ""));
  // Only the Thai texts are marked as filled first. "MIDI: {}" is formatted too but is reported as
  // an ordinary English reason, while "{}: {}" has no words of its own and is not reported.
  EXPECT_THAT(found,
              ElementsAre("1 no video", "3 unexpected end", "3 เขียนไม่ได้: {} (filled first)",
                          "4 ไม่ได้ {} (filled first)", "10 told", "10 saved", "11 MIDI: {}", "11 audio lost"));
}

}  // namespace
}  // namespace zov::i18n
