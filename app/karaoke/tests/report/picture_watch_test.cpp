#include "report/picture_watch.h"

#include <gmock/gmock.h>

#include "zov_base/file.h"
#include "zov_test/temp_folder.h"

namespace zov::report {
namespace {

using testing::ElementsAre;

TEST(PictureWatch, ListsWhatIsBeingReadUntilItIsDone) {
  const test::TempFolder home;
  const auto watch = PictureWatch::open(home / "data");
  EXPECT_TRUE(watch->died_reading().empty());
  {
    auto first = watch->reading("/a/lake.gif");
    EXPECT_EQ(home.read("data/reading.txt"), "/a/lake.gif\n");
    {
      auto second = watch->reading("/b/ทะเล.png");
      auto again = watch->reading("/a/lake.gif");
      EXPECT_EQ(home.read("data/reading.txt"), "/a/lake.gif\n/b/ทะเล.png\n/a/lake.gif\n");
    }
    EXPECT_EQ(home.read("data/reading.txt"), "/a/lake.gif\n");
  }
  EXPECT_FALSE(exists(home / "data/reading.txt"));
}

// What a run was reading when it died is told to the next start once; that start lists only its own reads.
TEST(PictureWatch, TellsTheNextStartWhatTheRunDiedReading) {
  const test::TempFolder home;
  home.write("data/reading.txt", "/a/lake.gif\n\n/b/ทะเล.gif\r\n/a/lake.gif\n");
  const auto next = PictureWatch::open(home / "data");
  EXPECT_THAT(next->died_reading(), ElementsAre("/a/lake.gif", "/b/ทะเล.gif"));
  EXPECT_TRUE(next->died_reading("/b/ทะเล.gif"));
  EXPECT_FALSE(next->died_reading("/c/sea.gif"));
  EXPECT_FALSE(exists(home / "data/reading.txt"));
  EXPECT_TRUE(PictureWatch::open(home / "data")->died_reading().empty());
}

// A clean end is no death in a picture, even with a worker still reading one; and no data folder, no file.
TEST(PictureWatch, LeavesNothingAfterAnEndThatIsNoCrash) {
  const test::TempFolder home;
  const auto watch = PictureWatch::open(home / "data");
  {
    auto late = watch->reading("/a/lake.gif");
    watch->close();
    EXPECT_FALSE(exists(home / "data/reading.txt"));
    auto later = watch->reading("/b/sea.gif");
    EXPECT_FALSE(exists(home / "data/reading.txt"));
  }
  EXPECT_FALSE(exists(home / "data/reading.txt"));

  const auto nowhere = PictureWatch::open(std::nullopt);
  auto reading = nowhere->reading("/a/lake.gif");
  EXPECT_TRUE(nowhere->died_reading().empty());
}

}  // namespace
}  // namespace zov::report
