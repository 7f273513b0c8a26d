/*
 * Chooses a background from the files present when it is called; only the studio picture is looked
 * for, and the video is the fallback.
 */
#include "config/background.h"

#include "zov_base/file.h"
#include "zov_base/path.h"

namespace zov::config {

Background default_background(const std::optional<std::string>& asset_folder) {
  using enum BgSource::Kind;
  // A relative path, whose existence is not checked.
  if (!asset_folder) return {.source = {.kind = video, .path = "background/background.mp4"}};
  const auto picture = path::join(*asset_folder, "studio_bg.jpg");
  if (is_file(picture)) return {.source = {.kind = image, .path = picture}};
  return {.source = {.kind = video, .path = path::join(*asset_folder, "background.mp4")}};
}

}  // namespace zov::config
