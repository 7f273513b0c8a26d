#include <gmock/gmock.h>

#include "full/media/player_parts.h"

namespace zov::player::ui::media {
namespace {

// The music display counts minutes past the hour; the video display turns to hours there.
TEST(MediaClock, MusicCountsMinutesAndVideoHours) {
  const std::tuple<double, std::string_view, std::string_view> cases[] = {{65.9, "01:05", "01:05"},
                                                                          {3725, "62:05", "1:02:05"},
                                                                          {4500, "75:00", "1:15:00"},
                                                                          {-3, "00:00", "00:00"}};
  for (const auto& [seconds, music, video] : cases) {
    EXPECT_EQ(minutes_text(seconds), music) << seconds;
    EXPECT_EQ(clock_text(seconds), video) << seconds;
  }
}

}  // namespace
}  // namespace zov::player::ui::media
