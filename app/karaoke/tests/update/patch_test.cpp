/*
 * Checks how patch tags and file names are judged and how a patch file is unpacked into a stage
 * folder. A patch here is a gzip stream that opens with a magic line, followed by entries that
 * either carry a file or ask for a deletion; a patch.level entry ties it to one version and
 * number. The unpacking tests build such files in memory, often with one part damaged, and pass
 * them to apply(). A refused patch must give its own message and leave no stage.
 */
#include "patch/patch_file.h"

#include <gmock/gmock.h>

#include "support/language.h"
#include "support/patch_writer.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::patch {
namespace {

using test::gzip;
using test::patch_body;
using test::PatchEntry;
using testing::ElementsAre;
using testing::IsEmpty;

// A tag counts when its version equals the given one and its number lies in 1 to 9999. Blanks
// around it, a leading v and a + before the number are accepted, and a short version is filled up
// with zeros: 7-p12 is patch 12 of 7.0.0.
TEST(PatchTag, BelongsToOneVersion) {
  const std::pair<std::string_view, std::optional<std::uint32_t>> cases[] = {
      {"7.0.0-p3", 3},       {" v7.0.0-p3\r\n", 3}, {"7-p12", 12},        {"7.0.0-p+5", 5},
      {"7.0.0-p9999", 9999}, {"7.0.0-p0", {}},      {"7.0.0-p10000", {}}, {"7.0.0-p", {}},
      {"7.0.1-p3", {}},      {"7.0.0-rc-p3", {}},   {"7.0.0-p-3", {}},    {"7.0.0", {}},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(split_tag(text, "7.0.0"), number) << text;
  EXPECT_TRUE(is_patch_tag("7.1.0-p1"));
  EXPECT_FALSE(is_patch_tag("7.1.0"));

  const test::TempFolder program;
  // Level 0 stands for no patch, both when the file is missing and when its tag belongs to another
  // version, so a level left over from 6.0.0 does not count for 7.0.0.
  EXPECT_EQ(read_level(program.path(), "7.0.0"), 0u);
  program.write("patch.level", "7.0.0-p3\r\n");
  EXPECT_EQ(read_level(program.path(), "7.0.0"), 3u);
  program.write("patch.level", "6.0.0-p3");
  EXPECT_EQ(read_level(program.path(), "7.0.0"), 0u);
}

TEST(PatchName, IsSafeOnEverySystem) {
  for (const std::string& name :
       std::vector<std::string>{"a.txt", "soundfonts/new/x.sf3", "เพลง ไทย.zov", std::string(399, 'n')})
    EXPECT_TRUE(is_safe_name(name)) << name;
  // Besides paths that leave the folder, this refuses what Windows treats specially, such as
  // colons, backslashes and wildcards, and control characters, including U+0085, which lies
  // outside ASCII.
  for (const std::string& name :
       std::vector<std::string>{"", "/etc/passwd", "a/../b", "..", "./a", "a/", "a//b", "c:x", "a\\b", "a\tb",
                                "a\u0085b", "a*", "a?", "a<b", "a>b", "a|b", "a\"b", std::string(400, 'n')})
    EXPECT_FALSE(is_safe_name(name)) << name;
}

// Writes a patch into a temporary folder and applies it to `stage`. The default expected number,
// 2, goes with the 7.0.0-p2 level in the entries; a patch with another number is refused.
struct Unpacking : testing::Test {
  test::TempFolder folder;
  std::string stage = folder / "update/stage_2";

  Result<Unpacked> unpack(ByteSpan file_bytes, std::uint32_t expected = 2) {
    return apply(folder.write("patch_2.zovpatch", file_bytes), stage, expected);
  }
  Result<Unpacked> unpack(const std::vector<PatchEntry>& entries, std::uint32_t expected = 2) {
    return unpack(gzip(patch_body(entries)), expected);
  }
};

TEST_F(Unpacking, StagesTheFilesAndTheDeletions) {
  // An entry without contents is a deletion, and the last entry for a name wins. gone.txt is
  // written and then deleted, so it leaves the stage and joins the deletions; back.txt goes the
  // other way and ends up among the written files.
  const auto unpacked = test::must(unpack({{"patch.level", "7.0.0-p2"},
                                           {"soundfonts/new/x.sf3", "bank"},
                                           {"old.txt", std::nullopt},
                                           {"gone.txt", "first"},
                                           {"gone.txt", std::nullopt},
                                           {"back.txt", std::nullopt},
                                           {"back.txt", "kept"}}));
  EXPECT_THAT(unpacked.written, ElementsAre("patch.level", "soundfonts/new/x.sf3", "back.txt"));
  EXPECT_THAT(unpacked.deletes, ElementsAre("old.txt", "gone.txt"));
  EXPECT_EQ(folder.read("update/stage_2/soundfonts/new/x.sf3"), "bank");
  EXPECT_EQ(folder.read("update/stage_2/back.txt"), "kept");
  EXPECT_FALSE(exists(stage + "/gone.txt"));
  EXPECT_EQ(folder.read("update/stage_2/deletes"), "old.txt\ngone.txt");
}

TEST_F(Unpacking, RefusesBrokenAndForeignPatches) {
  const PatchEntry level{"patch.level", "7.0.0-p2"};
  auto cut = gzip(patch_body({level, {"a.txt", std::string(5000, 'a')}}));
  cut.resize(cut.size() / 2);
  auto bad_crc = gzip(patch_body({level}));
  // The last 8 bytes of a gzip file are a 4-byte checksum and a 4-byte length, so this flips one
  // bit in the checksum and leaves the packed data whole.
  bad_crc[bad_crc.size() - 6] ^= 1;
  auto short_entry = patch_body({level, {"a.txt", "abc"}});
  // The byte is taken off before packing: the gzip stream is sound, and it is the entry that ends
  // too early.
  short_entry.pop_back();
  // The literal is split because \x00a would read the letter as one more hex digit. The length 11
  // is given because the zero bytes would otherwise end the string.
  const std::string huge_entry = patch_body({level}) + std::string(
                                                           "\x01\x00"
                                                           "a"
                                                           "\x01\x00\x00\x00\x01\x00\x00\x00",
                                                           11);

  const std::pair<Bytes, std::string_view> cases[] = {
      {gzip(""), "นี่ไม่ใช่ไฟล์แพตช์ของ ZOV"},
      {gzip("ZOVPATCH2\nxx"), "นี่ไม่ใช่ไฟล์แพตช์ของ ZOV"},
      {gzip("ZOVPATCH"), "ไฟล์แพตช์เสียหรือไม่ครบ (ไฟล์จบก่อนที่ควร)"},
      {to_bytes(bytes_of("ZOVPATCH1\n plain")), "ไฟล์แพตช์เสียหรือไม่ครบ (incorrect header check)"},
      {gzip(patch::magic), "แพตช์ว่างเปล่า"},
      {cut, "ไฟล์แพตช์เสียหรือไม่ครบ (ไฟล์จบก่อนที่ควร)"},
      {bad_crc, "ไฟล์แพตช์เสียหรือไม่ครบ (incorrect data check)"},
      {gzip(short_entry), "ไฟล์แพตช์เสียหรือไม่ครบ (ไฟล์จบก่อนที่ควร)"},
      {gzip(patch_body({level, {"../evil", "x"}})), "แพตช์มีชื่อไฟล์ที่ไม่ปลอดภัย จึงไม่ใช้: ../evil"},
      {gzip(patch_body({level, {"a\xff", "x"}})), "ชื่อไฟล์ในแพตช์ไม่ถูกต้อง"},
      {gzip(huge_entry), "แพตช์ใหญ่เกินไป"},
      {gzip(patch_body({{"patch.level", "7.0.0-p4"}})), "แพตช์นี้ไม่ใช่ของโปรแกรมรุ่นนี้ หรือเลขแพตช์ไม่ตรง จึงไม่ใช้"},
      {gzip(patch_body({{"a.txt", std::nullopt}})), "แพตช์นี้ไม่ใช่ของโปรแกรมรุ่นนี้ หรือเลขแพตช์ไม่ตรง จึงไม่ใช้"},
  };
  for (const auto& [bytes, error] : cases) {
    EXPECT_EQ(test::error_of(unpack(bytes)), error);
    EXPECT_FALSE(exists(stage)) << error;
  }
  // Compares the first 30 bytes, which are ten whole Thai characters at three bytes each in UTF-8,
  // and leaves the rest of the message open.
  EXPECT_EQ(test::error_of(apply(folder / "missing.zovpatch", stage, 2)).substr(0, 30),
            std::string_view("อ่านไฟล์แพตช์ไม่ได้: ").substr(0, 30));
}

// The reasons are filled in after the text is translated, so that the host reads the whole of it.
TEST_F(Unpacking, TellsWhyAPatchIsRefusedInTheHostsLanguage) {
  const player::InLanguage english(config::Lang::english);
  EXPECT_EQ(test::error_of(unpack(gzip("ZOVPATCH"))),
            "The patch file is damaged or incomplete (unexpected end of file)");
  // This patch has no patch.level either, yet the message names the file: an unsafe name is
  // refused before the missing level is noticed.
  EXPECT_EQ(test::error_of(unpack({{"../evil", "x"}})),
            "The patch holds an unsafe file name, so it is not used: ../evil");
}

TEST_F(Unpacking, TakesAtMostTwentyThousandEntries) {
  std::vector<PatchEntry> entries{{"patch.level", "7.0.0-p2"}};
  // Counting starts at 1 because patch.level is already the first entry. The list thus reaches the
  // limit exactly and holds most_entries - 1 deletions; one more entry tips it over.
  for (std::size_t i = 1; i < most_entries; ++i) entries.push_back({fmt::format("d{}", i), std::nullopt});
  EXPECT_EQ(test::must(unpack(entries)).deletes.size(), most_entries - 1);
  entries.push_back({"one.more", std::nullopt});
  EXPECT_EQ(test::error_of(unpack(entries)), "แพตช์มีไฟล์มากเกินไป");
}

}  // namespace
}  // namespace zov::patch
