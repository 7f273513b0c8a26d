/*
 * Runs the report writer against temporary home folders and reads back what it left there. Reports
 * takes the folder, the names to hide and the edition; write() turns a kind and a message into a
 * JSON file under reports, subject to duplicate, length and count limits. The helpers stored and
 * message_of fetch those files again, so the tests judge what is on disk. Hashing, name removal
 * and the machine summary are also tested directly as free functions, with fixed inputs.
 */
#include "report/reports.h"

#include <gmock/gmock.h>

#include "report/crash_marker.h"
#include "report/siphash.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/utf8.h"
#include "zov_json/json.h"
#include "zov_json/value.h"
#include "zov_platform/system_info.h"
#include "zov_test/regex.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::report {
namespace {

using test::MatchesRegex;
using testing::HasSubstr;
using testing::StartsWith;

// A folder that is missing counts as holding no reports, since nothing creates it before the first
// write. A file that cannot be read goes through must() instead of being skipped.
std::vector<std::string> stored(const test::TempFolder& home) {
  std::vector<std::string> texts;
  for (const auto& entry : list_folder(home / "reports").value_or(std::vector<FolderEntry>{})) {
    texts.push_back(test::must(read_text_file(entry.path)));
  }
  return texts;
}

// The text must be a JSON object with a string under "message"; the result of get is dereferenced
// without a check.
std::string message_of(std::string_view report) {
  const auto value = test::must(json::read<json::Value>(report));
  return *value["message"].get<std::string>();
}

TEST(SipHash, GivesThePublishedDigests) {
  // The key is the bytes 00 to 0f read as two little-endian words, and the message is the bytes 00
  // to 0e, which is the worked example of the SipHash paper.
  SipHash24 paper({0x0706050403020100, 0x0f0e0d0c0b0a0908});
  std::vector<std::uint8_t> message(15);
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<std::uint8_t>(i);
  paper.add(message);
  EXPECT_EQ(paper.finish(), 0xa129ca6149be45e5u);

  SipHash13 fast;
  // Seven bytes leave an 8-byte block unfinished, so the hasher must keep them and complete the
  // block with the first byte of the next call.
  fast.add(std::span(message).first(7));  // across a block's end
  fast.add(std::span(message).subspan(7));
  EXPECT_EQ(fast.finish(), 0xf30eb725bb91c9eau);
  // The digest for a kind and message is pinned, so a change in how the two are fed to the hash
  // shows up here.
  EXPECT_EQ(report_hash("error", "x"), 0x18d2451b76b889cbu);
}

TEST(Reports, WritesOneCompactFileForEachNewReport) {
  const test::TempFolder home;
  Reports reports(home.path(), {}, "ตัวเต็ม");
  reports.write("error", "อ่านไฟล์ไม่ได้");
  // The same kind with the same message adds no file, while the same message under another kind
  // does: three writes leave two files.
  reports.write("error", "อ่านไฟล์ไม่ได้");
  reports.write("audio", "อ่านไฟล์ไม่ได้");
  const auto files = test::must(list_folder(home / "reports"));
  ASSERT_EQ(files.size(), 2u);
  EXPECT_THAT(path::file_name(files[0].path), MatchesRegex("[0-9]{8}-[0-9]{6}-[0-9a-f]{8}\\.json"));

  const auto texts = stored(home);
  // Either report may be listed first, so the kind is looked for in both texts joined, and the
  // pattern below admits both kinds.
  EXPECT_THAT(texts[0] + texts[1], HasSubstr(R"("kind":"error")"));
  const std::string system_name = platform::this_system() == platform::System::windows ? "windows" : "linux";
  // The pattern covers the whole text, so it also fixes the alphabetical order of the keys, the
  // lack of spaces between them and the escaping of the line breaks before the summary.
  EXPECT_THAT(
      texts[0],
      MatchesRegex(R"re(\{"app":"ZOV_KARAOKE","arch":"x86_64","kind":"(error|audio)",)re"
                   R"re("message":"อ่านไฟล์ไม่ได้\\n\\n\[เครื่อง: ตัวเต็ม 7\.0\.0 · .* · x86_64.*\]","os":")re" +
                   system_name +
                   R"re(",)re"
                   R"re("time":"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{4}",)re"
                   R"re("uptime_s":0,"version":"7\.0\.0"\})re"));
}

TEST(Reports, KeepToTheLimitsOfARunAndOfTheFolder) {
  const test::TempFolder home;
  Reports reports(home.path(), {}, "ตัวเต็ม");
  // Each message is different, so it is the limit for a run that holds the count down and not the
  // check for duplicates.
  for (int i = 0; i < 9; ++i) reports.write("error", fmt::format("fault {}", i));
  EXPECT_EQ(stored(home).size(), most_reports_per_run);

  const test::TempFolder crowded;
  // With 19 files waiting, two more reports would make 21. Only the final count is checked, not
  // which files make it up.
  for (int i = 0; i < 19; ++i) crowded.write(fmt::format("reports/old{}", i), "{}");
  Reports more(crowded.path(), {}, "ตัวเต็ม");
  more.write("error", "one");
  more.write("error", "two");
  EXPECT_EQ(test::must(list_folder(crowded / "reports")).size(), most_waiting_reports);
}

TEST(Reports, CutLongMessagesByCharacters) {
  const test::TempFolder home;
  Reports reports(home.path(), {}, "ตัวเต็ม");
  std::string message;
  // This letter takes three bytes in UTF-8, so the message is 2000 characters but 6000 bytes. A
  // limit counted in bytes would keep just 550 characters out of 1650.
  for (int i = 0; i < 2000; ++i) message += "ก";
  reports.write("error", message);
  const auto stored_message = message_of(stored(home).at(0));
  // The summary is added after the cut, so a long message cannot push it out.
  EXPECT_THAT(stored_message, StartsWith(std::string(utf8::prefix(message, 1650)) + "\n\n[เครื่อง: "));
  EXPECT_EQ(utf8::count(stored_message.substr(0, stored_message.find('\n'))), 1650u);
}

TEST(Reports, LeaveOutTheUsersNames) {
  // A folder is matched with either kind of slash and becomes "~", and a user name standing
  // elsewhere becomes "user". The folder has to go first: once "singer" was replaced inside the
  // path, the profile would no longer match. In the third case a bare drive root and a two-letter
  // name are left alone, as replacing them would spoil ordinary text.
  const struct {
    Names names;
    std::string_view message;
    std::string_view cleaned;
  } cases[] = {
      {{.profile = R"(C:\Users\singer)", .user = "singer"},
       R"(cannot open C:\Users\singer\Music and C:/Users/singer/x, said singer)",
       R"(cannot open ~\Music and ~/x, said user)"},
      {{.home = "/home/noi", .user = "noi"}, "/home/noi/songs of noi", "~/songs of user"},
      {{.profile = "C:\\", .user = "ab"}, "C:\\ab", "C:\\ab"},
      {{}, "nothing to hide", "nothing to hide"},
  };
  for (const auto& c : cases) EXPECT_EQ(without_names(c.message, c.names), c.cleaned) << c.message;

  const test::TempFolder home;
  // The names given to the constructor are applied by write() itself, so callers pass messages as
  // they are.
  Reports reports(home.path(), {.home = "/home/noi"}, "ตัวเต็ม");
  reports.write("error", "/home/noi/a.zov");
  EXPECT_THAT(message_of(stored(home).at(0)), StartsWith("~/a.zov\n\n"));
}

TEST(Reports, WriteNothingWhileOffButAPanicStillRemovesTheMarker) {
  const test::TempFolder home;
  // The presence of this file is what turns reports off when Reports is constructed.
  home.write("report_off", "");
  home.write("running.txt", "1 2 7.0.0");
  Reports reports(home.path(), {}, "ตัวเต็ม");
  EXPECT_FALSE(reports.on());
  reports.write("error", "x");
  EXPECT_FALSE(exists(home / "reports"));
  EXPECT_TRUE(exists(home / "running.txt"));
  // An error leaves the running marker in place, but a panic removes it even while reports are
  // off. Neither creates the reports folder.
  reports.write("panic", "panicked at a.cpp:1:2");
  EXPECT_FALSE(exists(home / "running.txt"));
  EXPECT_FALSE(exists(home / "reports"));
}

TEST(Reports, SummaryNamesTheEditionAndLeavesOutWhatIsNotKnown) {
  // Sizes are shown in units of 2^30 bytes: 6 << 29 is half of 6 << 30, hence 3.0 GB free.
  EXPECT_EQ(summary_of({.edition = "ตัวเต็ม",
                        .system = "Windows 11 (22631)",
                        .memory_total = 16ull << 30,
                        .memory_free = 6ull << 29,
                        .processors = 8,
                        .adapter = "Intel UHD"}),
            "[เครื่อง: ตัวเต็ม 7.0.0 · Windows 11 (22631) · x86_64 · RAM 16.0 GB (ว่าง 3.0 GB) · CPU 8 แกน · จอ "
            "Intel UHD]");
  // Memory and adapter keep their defaults here, and their parts vanish together with the
  // separators instead of showing zeros or blanks.
  EXPECT_EQ(summary_of({.edition = "ตัวเต็ม", .system = "Debian GNU/Linux 12 (bookworm)", .processors = 4}),
            "[เครื่อง: ตัวเต็ม 7.0.0 · Debian GNU/Linux 12 (bookworm) · x86_64 · CPU 4 แกน]");
  // 9.46 GiB free rounds to one decimal.
  EXPECT_EQ(
      summary_of({.edition = "ตัวเล็ก (Lite)",
                  .system = "Windows 10 (19045)",
                  .memory_total = 16ull << 30,
                  .memory_free = static_cast<std::uint64_t>(9.46 * (1ull << 30)),
                  .processors = 8,
                  .adapter = "OpenGL (SDL) · Test GPU"}),
      "[เครื่อง: ตัวเล็ก (Lite) 7.0.0 · Windows 10 (19045) · x86_64 · RAM 16.0 GB (ว่าง 9.5 GB) · CPU 8 แกน · "
      "จอ OpenGL (SDL) · Test GPU]");
}

TEST(Reports, WriteTheEditionTheyWereMadeFor) {
  const test::TempFolder home;
  Reports reports(home.path(), {}, "ตัวเล็ก (Lite)");
  EXPECT_THAT(reports.summary(), StartsWith("[เครื่อง: ตัวเล็ก (Lite) 7.0.0 · "));
}

TEST(Reports, KeepTheFirstAdapterName) {
  const test::TempFolder home;
  Reports reports(home.path(), {}, "ตัวเต็ม");
  // The first name stays for the life of the object; a later call changes nothing.
  reports.set_adapter("Radeon");
  reports.set_adapter("Intel");
  EXPECT_THAT(reports.summary(), HasSubstr("· จอ Radeon]"));
}

}  // namespace
}  // namespace zov::report
