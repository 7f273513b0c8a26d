// What lies behind the lyrics: a colour, a picture, a slideshow of a folder, a looping video or an animated
// theme. `update` runs once a frame before anything is drawn; `paint` only reads what it left.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/background.h"
#include "zov_base/channel.h"
#include "zov_base/result.h"
#include "zov_gui/painter.h"
#include "zov_gui/texture.h"
#include "zov_media/picture.h"

namespace zov::gui {
class Context;
}

namespace zov::player {
class VideoProcess;
}

namespace zov::report {
class PictureWatch;
}

namespace zov::player::ui::background {

inline constexpr double fade_seconds = 1;
inline constexpr std::uint32_t shortest_slide = 3;  // seconds
inline constexpr std::size_t most_pictures = 5000;  // of one folder

struct Picture {
  gui::Texture texture;
  std::string path;  // of a video frame: the video's
  gui::Vec2 size;    // pixels
  bool is_video = false;
};

struct PictureLoad {
  std::string path;
  Receiver<Result<media::Picture>> result;
};

struct FolderShow {
  std::string path;                   // as the background names it
  std::vector<std::string> pictures;  // in path order
};

enum class ToolState : std::uint8_t { not_probed, missing, present };

struct State {
  State();
  ~State();
  State(State&&) noexcept;
  State& operator=(State&&) noexcept;

  std::optional<Picture> current;   // fading in for a second after `current_since`
  std::optional<Picture> previous;  // under it, or fading out after `previous_since`
  double previous_since = 0;
  double current_since = 0;
  std::optional<PictureLoad> loading;
  std::optional<std::string> failed_picture;  // not tried again while it stays the wanted one
  std::optional<FolderShow> folder;
  std::uint64_t slide_index = 0;
  double next_slide = 0;                                      // 0 advances at the next frame
  std::optional<std::optional<std::string>> default_picture;  // the caller looks it up once
  // Each load is listed there while it reads; what the run before died reading is passed over, and told of
  // once. The caller hands it in; without one every picture is read.
  std::shared_ptr<report::PictureWatch> watch;
  std::vector<std::string> told_skipped;

  // The video
  std::unique_ptr<VideoProcess> video;
  std::optional<std::string> failed_video;
  ToolState tool = ToolState::not_probed;
  double next_builtin_frame = 0;
  bool tool_notice_shown = false;
};

// Polls the loads and the video, moves the slideshow on and asks for the frames that a fade or a motion
// needs. Gives the message for the user, if any.
std::optional<std::string> update(State& state, gui::Context& ctx, const config::Background& background);

// Fills `rect`. `time` is the clock that `update` was given; `kick` is the drum kick's pulse, 0 to 1.
void paint(const State& state, const gui::Painter& painter, gui::Rect rect,
           const config::Background& background, double time, float kick = 0);
void paint_fitted(const gui::Painter& painter, gui::Rect rect, const Picture& picture, config::BgFit fit,
                  float alpha);

// The seconds that a picture of a slideshow stays.
double slide_interval(const config::Background& background);
// Every picture below `folder`, in path order; at most `most_pictures`.
std::vector<std::string> scan_folder(std::string_view folder);
bool is_picture_name(std::string_view name);

// Places `slot` over `state.current`, which goes under it and fades out.
void show_picture(State& state, Picture slot, double now);

}  // namespace zov::player::ui::background
