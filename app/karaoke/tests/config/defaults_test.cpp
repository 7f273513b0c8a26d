/*
 * Checks the defaults that depend on the machine and on the files it has: the audio and low-spec
 * settings for a processor count, and the background for an assets folder.
 */
#include <gtest/gtest.h>

#include "config/settings.h"
#include "zov_base/folder.h"
#include "zov_test/temp_folder.h"

namespace zov::config {
namespace {

TEST(Defaults, SpareAMachineWithFewProcessors) {
  const struct {
    // A count of 0 is treated like 2. Three and four get the middle step, and only from five on is
    // it 0.
    std::size_t processors;
    int audio_steady;
    bool lowspec;
  } cases[] = {{0, 2, true}, {2, 2, true}, {3, 1, false}, {4, 1, false}, {5, 0, false}};
  for (const auto& [processors, audio_steady, lowspec] : cases) {
    const auto settings = default_settings({.processors = processors});
    EXPECT_EQ(static_cast<int>(settings.engine.audio_steady), audio_steady) << processors;
    EXPECT_EQ(settings.engine.lowspec, lowspec) << processors;
  }
}

TEST(Defaults, ShowTheStudioPictureWhenItIsThereAndElseTheVideo) {
  using enum BgSource::Kind;
  const test::TempFolder assets;
  const auto picture = assets.write("full/studio_bg.jpg", "");
  // A folder with the picture's name must not pass for the picture.
  ASSERT_TRUE(create_folders(assets / "bare/studio_bg.jpg"));

  EXPECT_EQ(default_background(assets / "full").source, (BgSource{image, picture}));
  EXPECT_EQ(default_background(assets / "bare").source, (BgSource{video, assets / "bare/background.mp4"}));
  EXPECT_EQ(default_background({}).source, (BgSource{video, "background/background.mp4"}));
}

}  // namespace
}  // namespace zov::config
