#include "ui/background/video.h"

#include <array>
#include <cmath>
#include <numbers>

#include "ui/background/background.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_gui/context.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::background {
namespace {

constexpr double frame_interval = 1.0 / 30;  // seconds, of the tool's frames and of ours
constexpr double motion_repaint = 0.033;

void probe(State& state) {
  state.tool = video_tool_present() ? ToolState::present : ToolState::missing;
}

void stop(State& state) {
  state.video.reset();
}

std::optional<std::string> start(State& state, gui::Context& ctx, const std::string& video) {
  auto started = open_video(video, [repaint = ctx.repainter()] { repaint(); });
  if (started) {
    state.video = std::move(*started);
    return std::nullopt;
  }
  state.failed_video = video;
  return started.error().message;
}

// The newest frame that waits, if any; older ones are passed over.
std::optional<Bytes> drain(State& state, std::optional<std::string>& message) {
  std::optional<Bytes> newest;
  while (state.video) {
    auto item = state.video->items().try_recv();
    if (!item && item.error() == RecvError::empty) break;
    if (item && std::holds_alternative<Bytes>(*item)) {
      newest = std::get<Bytes>(std::move(*item));
      continue;
    }
    message = item ? stop_message(std::get<ToolStopped>(*item)) : stop_message({});
    state.failed_video = state.video->path();
    stop(state);
  }
  return newest;
}

void upload(State& state, gui::Image image, const std::string& video, double now) {
  if (state.current && state.current->is_video && state.current->path == video) {
    state.current->texture.set(std::move(image));
    return;
  }
  show_picture(state,
               {.texture = gui::Texture(std::move(image)),
                .path = video,
                .size = {video_width, video_height},
                .is_video = true},
               now);
}

}  // namespace

namespace {

// A curve of x >= 0 read from a table with straight lines between its points: a fraction of the cost of the
// function, and the same bytes in the picture.
template <std::size_t points, int per_unit>
class Curve {
 public:
  explicit Curve(float (*curve)(float)) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = curve(static_cast<float>(i) / per_unit);
  }
  float operator()(float x) const {
    const float at = std::abs(x) * per_unit;
    if (!(at < static_cast<float>(points - 1))) return values_.back();
    const auto low = static_cast<std::size_t>(at);
    const float part = at - static_cast<float>(low);
    return values_[low] + (values_[low + 1] - values_[low]) * part;
  }

 private:
  std::array<float, points> values_{};
};

// Past 16 the tone curve is 1 to a millionth; past 128 widths a ribbon's glow is below one step of a byte.
using ToneCurve = Curve<16 * 512 + 1, 512>;
using BandCurve = Curve<128 * 64 + 1, 64>;

float tone_of(float x) {
  return 1 - std::exp(-x);
}

// How much a ribbon lights a point `d` of its widths away.
float band_of(float d) {
  float band = 0.18f / (1 + 0.04f * d * d);
  if (std::abs(d) < 3.5f) band += 0.9f * std::exp(-d * d);
  return band * 0.55f;
}

}  // namespace

gui::Image builtin_frame(double time) {
  struct Ribbon {
    float base, a1, k1, p1, a2, k2, p2, width;
    std::array<float, 3> weight;
    float t1 = 1, t2 = 1;  // how many phases each wave turns by
  };
  // Centre line: base + a1 sin(k1 pi x + t1 phi + p1) + a2 sin(k2 pi x + t2 phi + p2).
  static constexpr std::array<Ribbon, 6> ribbons{{
      {0.16f, 0.09f, 2, 0.3f, 0.03f, 6, 0.6f, 0.020f, {1.0f, 0.15f, 0.75f}, 1, -2},
      {0.30f, 0.07f, 4, 1.7f, 0.02f, 4, 3.4f, 0.026f, {0.65f, 0.2f, 1.0f}, -1, 1},
      {0.44f, 0.10f, 2, 2.9f, 0.03f, 8, 5.8f, 0.016f, {0.25f, 0.45f, 1.0f}, 2, 3},
      {0.58f, 0.06f, 4, 4.1f, 0.025f, 6, 8.2f, 0.014f, {1.0f, 0.35f, 0.55f}, 1, -1},
      {0.72f, 0.08f, 2, 5.0f, 0.03f, 4, 10.0f, 0.022f, {0.5f, 0.25f, 0.95f}, -2, 2},
      {0.86f, 0.05f, 4, 0.9f, 0.02f, 8, 1.8f, 0.018f, {0.2f, 0.8f, 1.0f}, 1, -3},
  }};
  static const ToneCurve tone(tone_of);
  static const BandCurve band_at(band_of);
  constexpr float pi = std::numbers::pi_v<float>;
  double loop = std::fmod(time, 20.0);
  if (loop < 0) loop += 20;
  const float phi = 2 * pi * static_cast<float>(loop / 20);

  // The central light's gaussian is the product of one across and one down.
  std::array<std::array<float, 6>, builtin_width> centres{};
  std::array<float, builtin_width> glow_across{};
  for (int col = 0; col < builtin_width; ++col) {
    const float x = static_cast<float>(col) / (builtin_width - 1);
    for (std::size_t i = 0; i < ribbons.size(); ++i) {
      const Ribbon& r = ribbons[i];
      centres[col][i] = r.base + r.a1 * std::sin(r.k1 * pi * x + r.t1 * phi + r.p1) +
                        r.a2 * std::sin(r.k2 * pi * x + r.t2 * phi + r.p2);
    }
    const float dx = x - 0.55f + 0.08f * std::sin(phi);
    glow_across[col] = std::exp(-2.2f * dx * dx);
  }

  gui::Image image = gui::Image::filled(builtin_width, builtin_height);
  for (int row = 0; row < builtin_height; ++row) {
    const float y = static_cast<float>(row) / (builtin_height - 1);
    const float glow_down = std::exp(-3.5f * (y - 0.45f) * (y - 0.45f));
    const std::array<float, 3> sky{0.1f * (1 - y) + 0.02f * y, 0.02f * (1 - y) + 0.01f * y,
                                   0.2f * (1 - y) + 0.09f * y};
    for (int col = 0; col < builtin_width; ++col) {
      const float x = static_cast<float>(col) / (builtin_width - 1);
      const float glow = glow_across[col] * glow_down;
      std::array<float, 3> value{sky[0] + 0.2f * glow, sky[1] + 0.05f * glow, sky[2] + 0.3f * glow};
      for (std::size_t i = 0; i < ribbons.size(); ++i) {
        const float band = band_at((y - centres[col][i]) / ribbons[i].width);
        for (int c = 0; c < 3; ++c) value[c] += band * ribbons[i].weight[c];
      }
      const float vx = 1.1f * (x - 0.5f);
      const float vy = 1.3f * (y - 0.5f);
      const float vignette = std::max(0.25f, 1 - 0.55f * (vx * vx + vy * vy));
      std::array<int, 3> out{};
      for (int c = 0; c < 3; ++c) {
        const float lit = std::clamp(tone(1.25f * vignette * value[c]), 0.0f, 1.0f);
        out[c] = static_cast<int>(std::min(255.0f, 255 * lit + 0.5f));
      }
      image.at(col, row) = gui::Color::rgb(out[0], out[1], out[2]);
    }
  }
  return image;
}

std::optional<std::string> video_step(State& state, gui::Context& ctx, double now,
                                      const std::optional<std::string>& video) {
  if (!video) {
    stop(state);
    state.failed_video.reset();
    return std::nullopt;
  }
  if (state.tool == ToolState::not_probed) probe(state);
  if (state.failed_video && !path::equal(*state.failed_video, *video)) state.failed_video.reset();

  std::optional<std::string> message;
  std::optional<gui::Image> frame;
  // As a picture that is missing gives way to the default one, a video that is missing gives way to ours.
  // One that is there but no file, as a named pipe, is refused with its reason, as a damaged one is.
  const bool missing = !exists(*video) || is_folder(*video);
  if (state.tool == ToolState::present && !missing) {
    const bool playing = state.video && path::equal(state.video->path(), *video);
    if (!playing && !state.failed_video) {
      stop(state);
      message = start(state, ctx, *video);
    }
    if (auto bytes = drain(state, message)) {
      frame = gui::Image::from_rgba(video_width, video_height, *bytes);
    }
  } else {
    stop(state);
    if (!missing && !state.tool_notice_shown) {
      state.tool_notice_shown = true;
      message =
          std::string(tr("ไม่พบ ffmpeg จึงแสดงพื้นหลังเคลื่อนไหวที่มากับโปรแกรมแทน (อยากเล่นวิดีโอจริง: "
                         "เปิด PowerShell พิมพ์ winget install Gyan.FFmpeg แล้วเปิดโปรแกรมใหม่)"));
    }
    if (now >= state.next_builtin_frame) {
      state.next_builtin_frame = now + frame_interval;
      frame = builtin_frame(now);
    }
    ctx.request_repaint(motion_repaint);
  }
  if (frame && frame->width > 0) upload(state, std::move(*frame), *video, now);
  if (state.video) ctx.request_repaint(motion_repaint);
  return message;
}

}  // namespace zov::player::ui::background
