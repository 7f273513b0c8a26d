/*
 * Checks that long_path turns slashes, dots, shares and relative paths into one full path with the
 * long prefix, and leaves a path that already has the prefix alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "zov_base/path.h"
#include "zov_platform/win32.h"
#include "zov_test/temp_folder.h"

namespace zov::win32 {
namespace {

std::wstring current_folder() {
  // With no buffer the call gives the length including the closing zero; the second call gives it
  // without, so resize cuts the zero off.
  std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
  folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
  return folder;
}

// Each as the system itself resolves it before it looks, which it does not do for the long form.
TEST(LongPath, IsTheFullPathInTheFormThatNoLengthStops) {
  // Relative cases resolve against the current folder, and one that starts with a backslash
  // against its drive alone, the first two characters.
  const auto here = current_folder();
  const auto deep = test::long_folder(R"(C:\คลังเพลง)", 300);
  const std::pair<std::string, std::wstring> cases[] = {
      {"C:/เพลง//ไทย/./ลูกทุ่ง/../a.zov", LR"(\\?\C:\เพลง\ไทย\a.zov)"},
      {R"(C:\เพลง\ร้อง.)", LR"(\\?\C:\เพลง\ร้อง)"},
      {R"(\\nas\music\old\..\a.zov)", LR"(\\?\UNC\nas\music\a.zov)"},
      {"//nas/music/a.zov", LR"(\\?\UNC\nas\music\a.zov)"},
      {R"(songs\..\a.zov)", LR"(\\?\)" + here + LR"(\a.zov)"},
      {R"(\a.zov)", LR"(\\?\)" + here.substr(0, 2) + LR"(\a.zov)"},
      {R"(\\?\C:\a\..\b)", LR"(\\?\C:\a\..\b)"},
      {path::join(deep, "x", "..", "ก.zov"), LR"(\\?\)" + wide(deep) + LR"(\ก.zov)"},
  };
  for (const auto& [path, long_form] : cases) EXPECT_EQ(long_path(path), long_form) << path;
}

}  // namespace
}  // namespace zov::win32
