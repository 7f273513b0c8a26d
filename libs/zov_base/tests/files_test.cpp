/*
 * Checks path handling, file calls and folder walks. The path tests work on plain strings and
 * mostly name the rule, posix or windows, so both are checked on whichever system runs them. The
 * file and folder tests work on real files in temporary folders, many with Thai names. Where the
 * outcome depends on the system or on the user's rights, a test tries first and then picks its
 * expectation or skips.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

#include "zov_base/file.h"
#include "zov_base/file_identity.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov {
namespace {

using test::must;
using testing::ElementsAre;

TEST(Path, SplitsIntoParentStemAndExtension) {
  // Each row holds a path, then its parent, stem and extension. A closing slash is ignored, a
  // leading dot belongs to the stem, and the root has none of the three.
  const std::array<std::string_view, 4> cases[] = {
      {"a/b.tar.gz", "a", "b.tar", "gz"}, {"/เพลง.ZOV", "/", "เพลง", "ZOV"}, {"a//b/", "a", "b", ""},
      {".hidden", "", ".hidden", ""},     {"a.b/c", "a.b", "c", ""},         {"/", "", "", ""},
  };
  for (const auto& [whole, parent, stem, extension] : cases) {
    EXPECT_EQ(path::parent(whole), parent) << whole;
    EXPECT_EQ(path::stem(whole), stem) << whole;
    EXPECT_EQ(path::extension(whole), extension) << whole;
  }
  // Only what follows the last dot of the name is replaced; the dot in the folder "a.b" is left
  // alone.
  EXPECT_EQ(path::with_extension("a.b/config.json", "json.bak"), "a.b/config.json.bak");
}

TEST(Path, ComparesByComponent) {
  // Space and '-' are both lower bytes than '/', so a plain sort would put "a/z" last. By
  // component "a" comes before "a b" and "a-", and takes what lies in it along.
  std::vector<std::string> paths{"a b/c", "a/z", "a", "a-"};
  std::ranges::sort(paths, path::less);
  EXPECT_THAT(paths, ElementsAre("a", "a/z", "a b/c", "a-"));
  EXPECT_EQ(path::relative_to("/a/./b//c", "/a/b/"), "c");
  // "/a/bc" begins with the characters of "/a/b" but lies beside it, not in it.
  EXPECT_FALSE(path::relative_to("/a/bc", "/a/b"));
}

// Windows takes names that differ only in letter case, the drive's too, for one name; Linux keeps them apart.
TEST(Path, FollowsEachSystemsRuleForSeparatorsDrivesAndLetterCase) {
  struct Case {
    std::string_view a, b;
    bool posix_equal, windows_equal;
  };
  // Under the Windows rule one character is matched with one character: Σ, σ and ς are the same,
  // but ß is not SS, and ı, ſ and full-width ａ do not match their ASCII look-alikes. The two
  // cut-off sequences after "\xE0" would both mend to a single U+FFFD, yet they must stay two
  // names.
  const Case cases[] = {
      {"D:\\Songs\\", "d:/Songs", false, true},
      {"D:/Songs", "D:/songs", false, true},
      {"C:\\Program Files\\ZOVELTA KARAOKE", "c:\\program files\\zovelta karaoke\\.", false, true},
      {"/a/./b//c", "/a/b/c/", true, true},
      {"/Ärger/Éa/Ωmega", "/ärger/éA/ωMEGA", false, true},
      {"/ＡＢ/Σσς", "/ａｂ/σΣΣ", false, true},
      {"/เพลง/ສຽງ", "/เพลง/ສຽງ", true, true},
      {"/เพลง", "/เพล้ง", false, false},
      {"/ı", "/I", false, false},
      {"/ſ", "/S", false, false},
      {"/ß", "/SS", false, false},
      {"/ａ", "/a", false, false},
      {"/\xE0\xA4", "/\xE0\xA5", false, false},
      {"/a\\b", "/a/b", false, true},
  };
  for (const auto& [a, b, posix_equal, windows_equal] : cases) {
    EXPECT_EQ(path::same_place(a, b, path::Rule::posix), posix_equal) << a << " and " << b;
    EXPECT_EQ(path::same_place(a, b, path::Rule::windows), windows_equal) << a << " and " << b;
    // Without a rule given, the one of the running system applies.
    EXPECT_EQ(path::equal(a, b), path::system_rule() == path::Rule::windows ? windows_equal : posix_equal);
    // A list rid of its repeats keys each place by its own spelling of it: the same places must be one.
    for (const auto& [rule, one] :
         {std::pair{path::Rule::posix, posix_equal}, {path::Rule::windows, windows_equal}}) {
      std::vector<std::string> both{std::string(a), std::string(b)};
      path::erase_repeats(both, rule);
      EXPECT_EQ(both.size(), one ? 1u : 2u) << a << " and " << b;
    }
  }
}

TEST(Path, TellsWhatLiesInAFolderByEachSystemsRule) {
  struct Case {
    std::string_view path, folder;
    // No value means that the path lies outside the folder; an empty string means that it is the
    // folder itself.
    std::optional<std::string> posix, windows;
  };
  // Letter case counts for the match alone: the result keeps the path's own spelling, as in
  // "Über". Under the Windows rule its parts are joined by backslashes, so "a/b" comes back as
  // "a\\b".
  const Case cases[] = {
      {"/a/./b//c", "/a/b/", "c", "c"},
      {"/a/bc", "/a/b", std::nullopt, std::nullopt},
      {"C:\\Program Files\\ZOVELTA KARAOKE\\soundfonts\\Bank.sf3", "c:\\program files\\zovelta karaoke",
       std::nullopt, "soundfonts\\Bank.sf3"},
      {"c:/โปรแกรม/Karaoke/ZOV Test", "C:\\โปรแกรม\\KARAOKE\\", std::nullopt, "ZOV Test"},
      {"C:\\Karaoke", "C:\\Karaoke", "", ""},
      {"/Lied/Über", "/lied", std::nullopt, "Über"},
      {"/เพลง/a/b", "/เพลง", "a/b", "a\\b"},
  };
  for (const auto& [path, folder, posix, windows] : cases) {
    EXPECT_EQ(path::relative_to(path, folder, path::Rule::posix), posix) << path << " in " << folder;
    EXPECT_EQ(path::relative_to(path, folder, path::Rule::windows), windows) << path << " in " << folder;
  }
}

// Names are ordered by their bytes on every system, a drive's letter in either case; a set of paths, or a
// list rid of its repeats, holds one spelling of each place.
TEST(Path, OrdersByBytesAndKeepsOneSpellingOfEachPlace) {
  // By plain bytes "D:/b" would fall between "A" and "Z". The drive letter counts as a small one
  // here, so both d: paths come after "b" and are then ordered by the rest, a before b. Names get
  // no such treatment: "Z" stays before "b".
  std::vector<std::string> paths{"e:/a", "D:/b", "Z", "d:/a", "/x", "b", "A"};
  std::ranges::stable_sort(
      paths, [](const auto& a, const auto& b) { return path::compare(a, b, path::Rule::windows) < 0; });
  EXPECT_THAT(paths, ElementsAre("/x", "A", "Z", "b", "d:/a", "D:/b", "e:/a"));

  using Paths = std::vector<std::string>;
  // The first spelling of a place is kept and the order of the list stands. Under posix only
  // "/songs//./b.mp3" repeats an earlier entry; under Windows the last three all do, which leaves
  // two.
  const Paths listed{"/Songs/a.mp3", "/songs/b.mp3", "/songs/A.MP3", "/songs//./b.mp3", "/songs/a.mp3"};
  Paths posix = listed;
  path::erase_repeats(posix, path::Rule::posix);
  EXPECT_EQ(posix, (Paths{"/Songs/a.mp3", "/songs/b.mp3", "/songs/A.MP3", "/songs/a.mp3"}));
  Paths windows = listed;
  path::erase_repeats(windows, path::Rule::windows);
  EXPECT_EQ(windows, (Paths{"/Songs/a.mp3", "/songs/b.mp3"}));
  const bool any_case = path::system_rule() == path::Rule::windows;
  // With KeyOrder as the set's order, spellings that the system takes for one place are one key.
  const std::set<std::string, path::KeyOrder> set{"/Songs/a.mp3", "/songs/A.MP3"};
  EXPECT_EQ(set.size(), any_case ? 1u : 2u);
}

TEST(File, ReplacesAThaiNamedFileWholeOrNotAtAll) {
  const test::TempFolder folder;
  const auto file = folder.write("เพลง/น้ำใจ.json", "old");
  must(replace_file(file, bytes_of("new\n")));
  // The walk finds the file alone, so a successful replacement leaves no draft beside it.
  EXPECT_THAT(walk_files(folder.path()), ElementsAre(file));

  // The new content goes to this name first, so a folder standing there makes the replacement fail
  // before the file itself is touched.
  must(create_folders(file + ".tmp"));  // the draft cannot be written
  EXPECT_FALSE(replace_file(file, bytes_of("lost")));
  EXPECT_EQ(must(read_text_file(file)), "new\n");
}

// Windows' file calls stop at 260 characters but for a path in its long form.
TEST(File, WorksBelowAFolderWhosePathIsOver300CharactersLong) {
  const test::TempFolder scratch;
  const auto top = scratch / "คลังเพลง";
  const auto folder = test::long_folder(top, 320);
  // The path climbs out of the folder and back in. Windows does not resolve ".." in a long-form
  // path, so the dots have to be worked out before the system sees them.
  must(create_folders(path::join(folder, "..", path::file_name(folder))));
  EXPECT_TRUE(is_folder(folder));
  const auto file = path::join(folder, "น้ำตาแสงไต้.json");
  // The first call creates the file and the second replaces it, so both ways through replace_file
  // meet the long path.
  must(replace_file(file, bytes_of("old")));
  must(replace_file(file, bytes_of("new")));
  must(append_to_file(file, bytes_of("er")));
  EXPECT_EQ(must(read_text_file(file)), "newer");
  EXPECT_EQ(text_of(must(read_file_start(file, 3))), "new");
  // Asking for 10 bytes of a file of 5 is no error; it gives the 5.
  EXPECT_EQ(text_of(must(must(File::open(file)).read_up_to(10))), "newer");
  const auto info = must(file_info(file));
  EXPECT_TRUE(info.is_file);
  EXPECT_EQ(info.size, 5u);

  const auto moved = path::join(folder, "ลาวดวงเดือน.json");
  must(rename_file(file, moved));
  EXPECT_FALSE(exists(file));
  EXPECT_TRUE(is_file(moved));
  must(copy_file(moved, path::join(folder, "สำเนา.json")));
  // The walk starts at the short top folder and has to go down through the long path by itself.
  EXPECT_THAT(walk_files(top), ElementsAre(moved, path::join(folder, "สำเนา.json")));
  // "ไม่มี" was not created, so resolving the path must cope with a missing folder that the next
  // ".." takes back out.
  const auto resolved = resolved_path(path::join(folder, ".", "ไม่มี", "..", "ลาวดวงเดือน.json"));
  EXPECT_EQ(resolved, resolved_path(moved));
  EXPECT_EQ(path::file_name(resolved), "ลาวดวงเดือน.json");
  EXPECT_FALSE(resolved.starts_with(R"(\\?\)")) << "in the form that only the system's calls take";

  must(remove_file(moved));
  EXPECT_FALSE(exists(moved));
  // The original was renamed and the renamed file removed, so the copy is what remains.
  EXPECT_EQ(must(list_folder(folder)).size(), 1u);
  must(remove_folder(top));
  EXPECT_FALSE(exists(top));
}

#ifdef _WIN32
// Windows refuses to replace a file that another program holds open without letting it be deleted.
TEST(File, KeepsAFileThatAnotherProgramHoldsOpen) {
  const test::TempFolder folder;
  const auto file = folder.write("เพลง/น้ำใจ.json", "old");
  // FILE_SHARE_READ alone lets others read the file but neither write nor delete it while the
  // handle is open. The name goes through char8_t so that it is converted from UTF-8 and not from
  // the system's narrow code page.
  const HANDLE held = CreateFileW(std::filesystem::path(std::u8string(file.begin(), file.end())).c_str(),
                                  GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto replaced = replace_file(file, bytes_of("new"));
  // Closed before the assertion, because a failing ASSERT leaves the test at once and the open
  // handle would then keep the folder from being removed.
  CloseHandle(held);
  ASSERT_FALSE(replaced) << "replaced a file held open";
  EXPECT_FALSE(replaced.error().message.empty());
  EXPECT_EQ(must(read_text_file(file)), "old");
  EXPECT_THAT(walk_files(folder.path()), ElementsAre(file));  // and no draft left beside it

  must(replace_file(file, bytes_of("new")));  // once it is let go
  EXPECT_EQ(must(read_text_file(file)), "new");
}
#endif

TEST(File, TellsAMissingFileFromOneThatExists) {
  const test::TempFolder folder;
  // The parent folder is missing as well, and that too counts as not found.
  EXPECT_TRUE(is_not_found(read_file(folder / "gone/a").error()));
  // A folder is refused as a whole and in part alike.
  EXPECT_FALSE(read_file(folder.path()));
  EXPECT_FALSE(read_file_start(folder.path(), 100));

  // The first append creates the file, the second adds to its end.
  must(append_to_file(folder / "log", bytes_of("ab")));
  must(append_to_file(folder / "log", bytes_of("c")));
  // create_new insists on making the file, so one that exists is an error and its content stays,
  // as the reads below show.
  EXPECT_EQ(File::open(folder / "log", File::Mode::create_new).error().code, std::errc::file_exists);
  EXPECT_EQ(text_of(must(read_file_start(folder / "log", 2))), "ab");
  // A start longer than the file gives the whole file.
  EXPECT_EQ(text_of(must(read_file_start(folder / "log", 100))), "abc");
  EXPECT_EQ(text_of(must(read_file(folder / "log"))), "abc");
  EXPECT_EQ(must(file_info(folder / "log")).size, 3u);
  // Neither "x" nor "new" exists. The folder's own path is resolved as well, since the temporary
  // folder may itself be reached through a link.
  EXPECT_EQ(resolved_path(folder / "x/../new"), path::join(resolved_path(folder.path()), "new"));
}

TEST(File, IsOneFileByAnyLinkAndAnyPath) {
  const test::TempFolder folder;
  const auto file = folder.write("เสียง/กลอง.wav", "abc");
  // Same content and size as the first file, so the two can differ by identity alone.
  folder.write("other.wav", "abc");
  const auto identity = [](const std::string& path) { return must(identify_file(path)).identity; };
  EXPECT_EQ(must(identify_file(file)).size, 3u);
  EXPECT_EQ(identity(folder / "เสียง/../เสียง/กลอง.wav"), identity(file));
  EXPECT_NE(identity(folder / "other.wav"), identity(file));
  const auto system = [](const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
  };
  // Holds an error after a failed attempt, so !made means that the link exists. Where links are
  // not allowed, that check is passed over.
  std::error_code made;
  std::filesystem::create_hard_link(system(file), system(folder / "hard.wav"), made);
  if (!made) {
    EXPECT_EQ(identity(folder / "hard.wav"), identity(file));
  }
  std::filesystem::create_symlink(system(file), system(folder / "link.wav"), made);
  if (!made) {
    EXPECT_EQ(identity(folder / "link.wav"), identity(file));
  }
  EXPECT_TRUE(is_not_found(identify_file(folder / "gone.wav").error()));
}

TEST(File, ReportsAFullDisk) {
  // On Linux each write to /dev/full fails as if the disk had no room left.
  if (!exists("/dev/full") || path::is_separator('\\')) GTEST_SKIP() << "no full device on this system";
  EXPECT_EQ(write_file("/dev/full", bytes_of("x")).error().code, std::errc::no_space_on_device);
}

TEST(Folder, WalksInPathOrderAndLeavesACycle) {
  const test::TempFolder folder;
  // Listed in the order the walk must give: what lies in "a" comes before "a b", although a space
  // is a lower byte than '/'.
  const std::vector files{folder.write("a/b/deep", ""), folder.write("a/z", ""), folder.write("a b", "")};
  std::error_code no_links;
  // The link leads back to the folder being walked. If it cannot be made, the expectations hold
  // all the same.
  std::filesystem::create_directory_symlink(folder.path(), folder / "a/b/loop", no_links);
  EXPECT_EQ(walk_files(folder.path()), files);
  // Depth 1 takes in the top folder and the folders directly in it; "a/b/deep" lies one folder
  // further down.
  EXPECT_THAT(walk_files(folder.path(), {.max_depth = 1}), ElementsAre(files[1], files[2]));

  int errors = 0;
  // A missing starting folder is reported through on_error, once, and ends the walk without files.
  walk_files(folder / "gone", {.on_error = [&](auto&&...) { ++errors; }});
  EXPECT_EQ(errors, 1);
}

// Names that share long beginnings, end inside one another or differ only far in, in Thai and in bytes
// above 0x7f: listed in the order of their bytes, as a plain sort of the names gives it.
TEST(Folder, ListsInTheOrderOfTheNamesBytes) {
  const test::TempFolder folder;
  std::vector<std::string> alike{
      "เพลง 1.mp3",   "เพลง 10.mp3",    "เพลง 100.mp3",      "เพลง 2.mp3",         "เพลง",         "เพลง 1",
      "เพลงรัก 1.mp3", "เพลง 1.mp3.bak", "เพลง 12345678.mp3", "เพลง 12345678.flac", "เพลง 12345678"};
  // 7919 is odd, so the 40 products leave 40 different remainders by 256, in a scattered order: 0,
  // ef, de and so on. Every third name gets " z", so some go on where others end.
  for (int i = 0; i < 40; ++i) alike.push_back(fmt::format("เพลง {:x}{}", i * 7919 % 256, i % 3 ? "" : " z"));
  const std::vector<std::string> unlike{"Zz", "a", "é", "~", "เพลง", "\x7f"};
  for (const auto& names : {alike, unlike}) {
    auto sorted = names;
    // std::string compares its characters as unsigned bytes, so "é" sorts after "\x7f".
    std::ranges::sort(sorted);
    // A name that occurred twice would still be one file, but files would list it twice.
    sorted.erase(std::ranges::unique(sorted).begin(), sorted.end());
    const test::TempFolder list;
    std::vector<std::string> files;
    for (const auto& name : sorted) files.push_back(list.write(name, ""));
    EXPECT_EQ(walk_files(list.path()), files);
    EXPECT_THAT(must(list_folder(list.path())), testing::Each(testing::Field(&FolderEntry::is_file, true)));
  }
}

// Links to folders, each a way into one that the walk enters once only: the first in path order.
TEST(Folder, EntersEachFolderOnceHoweverItIsReached) {
  const test::TempFolder folder;
  // The tree: "songs/b" is the one real folder below "songs", "songs/a" links to it, "songs/c"
  // links to its file, and "songs/b/up" and "root" both link to "songs".
  const auto real = folder.write("songs/b/one", "");
  const auto file_link = folder / "songs/c";
  std::error_code code;
  std::filesystem::create_directory_symlink(folder / "songs/b", folder / "songs/a", code);
  std::filesystem::create_symlink(real, file_link, code);
  std::filesystem::create_directory_symlink(folder / "songs", folder / "songs/b/up", code);
  std::filesystem::create_directory_symlink(folder / "songs", folder / "root", code);
  if (code) GTEST_SKIP() << "this system makes no links here: " << code.message();
  // Asked of the path itself, a link is neither a file nor a folder.
  EXPECT_TRUE(is_file(file_link) && is_folder(folder / "songs/a"));
  EXPECT_FALSE(is_file_not_link(file_link) || is_folder_not_link(folder / "songs/a"));
  EXPECT_TRUE(is_file_not_link(real) && is_folder_not_link(folder / "songs/b"));

  // The link sorts first, so the folder's file is found through it, and the folder itself is left.
  const auto through_link = folder / "songs/a/one";
  EXPECT_THAT(walk_files(folder / "songs"), ElementsAre(through_link, file_link));
  // Walked from a link, or by a path that climbs back, the root is still known when a link leads to it.
  EXPECT_THAT(walk_files(folder / "root"), ElementsAre(folder / "root/a/one", folder / "root/c"));
  // The root's path is kept as it was given, so the results begin with "songs/b/..".
  EXPECT_THAT(walk_files(folder / "songs/b/.."),
              ElementsAre(folder / "songs/b/../a/one", folder / "songs/b/../c"));

  std::vector<std::string> asked;
  // Notes which folders the walk asks about, and turns down "a".
  const auto skip_a = [&](const FolderEntry& entry) {
    asked.push_back(entry.path);
    return path::file_name(entry.path) != "a" && entry.is_folder;
  };
  // Turning down the link does not mark its folder as entered, so "songs/b" is now walked under
  // its own name.
  EXPECT_THAT(walk_files(folder / "songs", {.enter = skip_a}), ElementsAre(real, file_link));
  // The question comes before the check for a repeat shows in the result: "up" is asked about and
  // accepted, yet adds no files, since it leads back to the root. The file link "c" is not asked
  // about.
  EXPECT_THAT(asked, ElementsAre(folder / "songs/a", folder / "songs/b", folder / "songs/b/up"));
}

// A folder that refuses its listing, or is gone by the time the walk comes to it, is named and passed by.
TEST(Folder, WalksPastAFolderItCannotReadAndSaysWhich) {
  const test::TempFolder folder;
  const std::vector files{folder.write("a/one", ""), folder.write("d/two", "")};
  folder.write("b/hidden", "");
  folder.write("c/gone", "");
  const auto locked = folder / "b";
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  // Taking the permissions away does not stop every user: root on Linux can still list the folder.
  // So the test tries it and chooses its expectations by the outcome.
  const bool refuses = !list_folder(locked);

  std::vector<std::pair<std::string, std::errc>> failed;
  // The enter callback deletes "c" at the moment the walk asks about it and then lets the walk go
  // in, so the folder is gone when its listing is due. The other folders are let in by the first
  // half of the condition.
  const auto found = walk_files(
      folder.path(),
      {.enter =
           [&](const FolderEntry& entry) { return entry.path != folder / "c" || remove_folder(entry.path); },
       .on_error =
           [&](const std::string& path, const Error& error) {
             // Kept as std::errc, so that the failures can be compared with named values below.
             failed.emplace_back(path, static_cast<std::errc>(error.code.value()));
           }});
  // Given back before the checks, so that the temporary folder can be cleared away.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
  const std::vector<std::string> readable{files[0], folder / "b/hidden", files[1]};
  EXPECT_EQ(found, refuses ? files : readable);
  // "c" fails in either case; "b" comes before it when its listing is refused, as failures arrive
  // in the order of the walk.
  const std::pair gone{folder / "c", std::errc::no_such_file_or_directory};
  if (refuses) {
    EXPECT_THAT(failed, ElementsAre(std::pair{locked, std::errc::permission_denied}, gone));
  } else {
    EXPECT_THAT(failed, ElementsAre(gone));
  }
}

// Names are bytes to the walk: one that is not UTF-8 is found as it stands, in the order of its bytes.
TEST(Folder, KeepsANameThatIsNotUtf8) {
  if (path::is_separator('\\')) GTEST_SKIP() << "names on this system are always Unicode";
  const test::TempFolder folder;
  // The first odd name is a Thai character cut short, and 0xff occurs nowhere in UTF-8. By bytes
  // the order is x (0x78), 0xe0, 0xff.
  const std::vector files{folder.write("a/x", ""), folder.write("a/\xe0\xb8", ""),
                          folder.write("a/\xff.mp3", "")};
  // Here the folder's name is not UTF-8 either, so the walk must also go into a folder by its raw
  // bytes.
  folder.write("\xfe/\xfe", "");
  EXPECT_EQ(walk_files(folder / "a"), files);
  EXPECT_THAT(walk_files(folder.path()), ElementsAre(files[0], files[1], files[2], folder / "\xfe/\xfe"));
}

}  // namespace
}  // namespace zov
