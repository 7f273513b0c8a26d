/*
 * Chooses the picture that the settings ask for, loads it on a worker thread and cross-fades to it
 * on the screen. A frame's update settles the wanted path, drops a load for another path, takes in
 * a finished one and then starts a new load if needed. Worker and UI share a one-place channel for
 * the result and the picture watch, nothing else of the state. Painting works from the current and
 * previous pictures and their start times, so the update has to run first.
 */
#include "ui/background/background.h"

#include <algorithm>

#include "report/picture_watch.h"
#include "ui/background/themes.h"
#include "ui/background/video.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_gui/context.h"
#include "zov_gui/mesh.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui::background {
namespace {

using Kind = config::BgSource::Kind;

constexpr int largest_side = 2560;  // pixels of a picture once loaded
constexpr double theme_repaint = 0.030;
constexpr double least_slide_wait = 0.05;
// Longer extensions are refused before the comparison with the known kinds.
constexpr std::size_t longest_extension = 15;

// On a worker: the picture ready to upload, or what went wrong with it.
Result<media::Picture> load_picture(const std::string& path) {
  auto picture = media::read_picture(path, largest_side);
  if (!picture) return fail("{}: {}", path, picture.error().message);
  return picture;
}

// Marks the load as pending before the worker starts, and takes the mark back if no thread could
// be started. The worker holds its own copies of the path and the watch, so it does not depend on
// `state` living on.
void start_load(State& state, gui::Context& ctx, std::string path) {
  auto [sender, receiver] = make_channel<Result<media::Picture>>(1);
  state.loading = PictureLoad{.path = path, .result = std::move(receiver)};
  const auto started = start_worker(
      "zov-background", [path, sender, watch = state.watch, repaint = ctx.repainter()]() mutable {
        {
          // Held for as long as the read lasts; the inner block ends it before the repaint is
          // asked for.
          const auto reading = watch ? std::optional(watch->reading(path)) : std::nullopt;
          sender.try_send(load_picture(path));
        }
        repaint();
      });
  if (!started) state.loading.reset();
}

// True for a picture that the run before died reading; the first time, the message names it.
bool skipped(State& state, const std::string& path, std::optional<std::string>& message) {
  if (!state.watch || !state.watch->died_reading(path)) return false;
  if (std::ranges::none_of(state.told_skipped,
                           [&](const std::string& told) { return path::equal(told, path); })) {
    state.told_skipped.push_back(path);
    message = trf("ข้ามรูป {}: ครั้งก่อนโปรแกรมปิดไปเองขณะอ่านรูปนี้", path);
  }
  return true;
}

std::optional<std::string> wanted_image(State& state, const std::string& path,
                                        std::optional<std::string>& message) {
  // A lookup not yet made and one that found nothing both become an empty value here.
  const auto built_in = state.default_picture.value_or(std::nullopt);
  if (skipped(state, path, message)) {
    // `skipped` returned true, so there is a watch to ask. The built-in picture takes the place of
    // the skipped one unless it is itself listed as died on.
    return built_in && !state.watch->died_reading(*built_in) ? built_in : std::nullopt;
  }
  // Anything but a folder is the reader's to refuse, a named pipe as a damaged picture, by name.
  if (exists(path) && !is_folder(path)) return path;
  // A missing path or a folder gives the built-in picture. Without one the path itself goes to the
  // loader, whose error then names it.
  return built_in.value_or(path);
}

void advance_slideshow(State& state, const config::Background& background, double now) {
  // A pending load holds the slideshow back, so a slow picture is not passed over before it has
  // been shown.
  if (now < state.next_slide || state.loading) return;
  ++state.slide_index;
  state.next_slide = now + slide_interval(background);
}

std::optional<std::string> wanted_slide(State& state, gui::Context& ctx, const config::Background& background,
                                        std::optional<std::string>& message) {
  const std::string& path = background.source.path;
  const double now = ctx.time();
  // The folder is scanned again only when its path changes, or after another kind of background
  // has cleared `folder`.
  if (!state.folder || !path::equal(state.folder->path, path)) {
    state.folder = FolderShow{.path = path, .pictures = scan_folder(path)};
    state.slide_index = 0;
    state.next_slide = now + slide_interval(background);
    if (state.folder->pictures.empty()) message = trf("{}: ไม่มีรูปในโฟลเดอร์นี้", path);
  }
  advance_slideshow(state, background, now);
  const auto& pictures = state.folder->pictures;
  if (pictures.empty()) return std::nullopt;
  // The index only grows and is wrapped here: with 3 pictures, index 4 shows the second.
  const std::string& slide = pictures[state.slide_index % pictures.size()];
  // Passed over at the next frame, with the picture before it left on the screen.
  if (skipped(state, slide, message)) {
    // Marked as failed so that `request_picture` does not load it.
    state.failed_picture = slide;
    if (pictures.size() >= 2) state.next_slide = 0;
  }
  // While a load holds the slideshow back, `next_slide` may already lie in the past; the least
  // wait keeps the delay above zero.
  if (pictures.size() >= 2) ctx.request_repaint(std::max(state.next_slide - now, least_slide_wait));
  return slide;
}

// A picture that is no longer wanted must not turn up, not even when its load ended since the last frame.
void drop_unwanted_load(State& state, const std::optional<std::string>& wanted) {
  if (state.loading && !(wanted && path::equal(state.loading->path, *wanted))) state.loading.reset();
}

void poll_load(State& state, double now, std::optional<std::string>& message) {
  if (!state.loading) return;
  // An empty channel means that the worker is still busy. Another receive error ends the load
  // without a message, and a received value is either the picture or the reader's error.
  auto received = state.loading->result.try_recv();
  if (!received && received.error() == RecvError::empty) return;
  // Moved out before the reset, because the path is still needed below.
  PictureLoad load = std::move(*state.loading);
  state.loading.reset();
  if (!received) return;
  if (!*received) {
    message = trf("ใช้รูปพื้นหลังนี้ไม่ได้ — {}", received->error().message);
    state.failed_picture = load.path;
    return;
  }
  media::Picture& picture = **received;
  gui::Image image = gui::Image::from_rgba(picture.width, picture.height, picture.rgba);
  show_picture(state,
               {.texture = gui::Texture(std::move(image)),
                .path = load.path,
                .size = {static_cast<float>(picture.width), static_cast<float>(picture.height)}},
               now);
}

// Starts a load only if the wanted picture is neither loading, nor shown, nor marked as failed.
// With nothing wanted, the current picture is moved to `previous` to fade out, unless a video is
// wanted, which leaves it standing.
void request_picture(State& state, gui::Context& ctx, const std::optional<std::string>& wanted, bool video) {
  if (!wanted) {
    state.failed_picture.reset();
    if (video || !state.current) return;
    state.previous = std::move(state.current);
    state.current.reset();
    state.previous_since = ctx.time();
    return;
  }
  // Forgotten as soon as another picture is wanted, even one that stands on the screen already: a slideshow
  // tries a broken picture again at each of its turns.
  if (state.failed_picture && !path::equal(*state.failed_picture, *wanted)) state.failed_picture.reset();
  // A pending load counts before the picture on the screen, since it is the one about to replace
  // it.
  const std::string* shown = state.loading   ? &state.loading->path
                             : state.current ? &state.current->path
                                             : nullptr;
  if (shown && path::equal(*shown, *wanted)) return;
  if (state.failed_picture) return;
  start_load(state, ctx, *wanted);
}

void keep_fading(State& state, gui::Context& ctx) {
  const double now = ctx.time();
  const bool current_in = now - state.current_since < fade_seconds;
  // The old picture goes only when its second is over and the new one is fully in, or there is no
  // new one. Dropped earlier, it would let the base colour show through the half-transparent new
  // picture.
  if (state.previous && now - state.previous_since >= fade_seconds && (!current_in || !state.current)) {
    state.previous.reset();
  }
  if (state.previous || (state.current && current_in)) ctx.request_repaint();
}

void paint_placeholder(const gui::Painter& painter, gui::Rect rect) {
  constexpr int teal[3] = {31, 214, 184};
  const float w = rect.width();
  const float h = rect.height();
  const auto at = [&](float x, float y) { return gui::Vec2{rect.left() + x, rect.top() + y}; };
  painter.vertical_gradient({at(0, 0.45f * h), rect.max}, gui::transparent,
                            gui::Color::rgba(teal[0], teal[1], teal[2], 26));
  struct Beam {
    float top, floor, spread;
    int alpha;
  };
  // Positions are fractions of the width. At 1000 pixels the first beam leaves the top around 220
  // and lands between -40 and 160.
  constexpr Beam beams[] = {{0.22f, 0.06f, 0.10f, 22}, {0.52f, 0.52f, 0.08f, 14}, {0.80f, 0.97f, 0.10f, 22}};
  for (const Beam& beam : beams) {
    const gui::Color lit = gui::Color::rgba(teal[0], teal[1], teal[2], beam.alpha);
    gui::Mesh mesh;
    mesh.add_quad({at(beam.top * w - 6, 0), lit}, {at(beam.top * w + 6, 0), lit},
                  {at((beam.floor + beam.spread) * w, 0.92f * h), gui::transparent},
                  {at((beam.floor - beam.spread) * w, 0.92f * h), gui::transparent});
    painter.mesh(std::move(mesh));
  }
}

gui::Color base_colour(const config::Background& background) {
  switch (background.source.kind) {
    case Kind::solid: return gui::Color::rgb(background.color[0], background.color[1], background.color[2]);
    case Kind::plain: return gui::Color::rgb(0, 0, 0);
    default: return gui::Color::rgb(30, 31, 34);
  }
}

void paint_dim(const gui::Painter& painter, gui::Rect rect, float dim) {
  if (dim <= 0) return;
  // Capped at 0.95, an alpha of 242, so that the strongest dimming still leaves something to see.
  painter.fill(
      rect, gui::Color::black_alpha(static_cast<int>(std::clamp(std::min(dim, 0.95f) * 255, 0.0f, 255.0f))));
}

float fade_in(double time, double since) {
  // The clamp at 1 makes the fade last one second. `keep_fading` uses `fade_seconds` for the same
  // span, so the two have to change together.
  return static_cast<float>(std::clamp(time - since, 0.0, 1.0));
}

}  // namespace

// `VideoProcess` is only declared in the header, so the members that may delete it are defined in
// this file.
State::State() = default;
State::~State() = default;
State::State(State&&) noexcept = default;
State& State::operator=(State&&) noexcept = default;

double slide_interval(const config::Background& background) {
  // A setting of 1 gives 3 seconds, and one of 20 stays 20.
  return std::max(background.slide_secs, shortest_slide);
}

// `photo.JPG` passes and `.photo.jpg` does not, being a hidden file.
bool is_picture_name(std::string_view name) {
  if (name.starts_with('.')) return false;
  const auto extension = path::extension(name);
  if (extension.size() > longest_extension) return false;
  return std::ranges::any_of(
      std::initializer_list<std::string_view>{"jpg", "jpeg", "png", "bmp", "gif", "webp"},
      [&](std::string_view kind) { return equals_ignoring_ascii_case(extension, kind); });
}

// Walks the tree with a list of folders still to visit instead of recursion, so deep nesting costs
// no stack. A folder that cannot be listed is passed over, and the rest are still searched.
std::vector<std::string> scan_folder(std::string_view folder) {
  std::vector<std::string> pictures;
  std::vector<std::string> waiting{std::string(folder)};
  while (!waiting.empty() && pictures.size() < most_pictures) {
    const std::string here = std::move(waiting.back());
    waiting.pop_back();
    auto entries = list_folder(here);
    if (!entries) continue;
    for (const FolderEntry& entry : *entries) {
      const auto name = path::file_name(entry.path);
      if (name.starts_with('.')) continue;
      // Links to folders are not followed; one that points back up the tree would send the walk
      // round in circles.
      if (entry.is_folder && !entry.is_link) {
        waiting.push_back(entry.path);
      } else if (entry.is_file && is_picture_name(name)) {
        pictures.push_back(entry.path);
        if (pictures.size() >= most_pictures) break;
      }
    }
  }
  // Sorted after the limit has been applied: in a tree with more pictures than that, the order of
  // listing decides which ones are kept.
  std::ranges::stable_sort(pictures, path::less);
  return pictures;
}

void show_picture(State& state, Picture slot, double now) {
  state.previous = std::move(state.current);
  state.current = std::move(slot);
  state.previous_since = now;
  state.current_since = now;
}

std::optional<std::string> update(State& state, gui::Context& ctx, const config::Background& background) {
  const double now = ctx.time();
  std::optional<std::string> message;
  std::optional<std::string> wanted;
  std::optional<std::string> video;
  const auto& source = background.source;
  // Forgetting the folder here makes a later return to it scan again.
  if (source.kind != Kind::folder) state.folder.reset();
  switch (source.kind) {
    case Kind::image: wanted = wanted_image(state, source.path, message); break;
    case Kind::folder: wanted = wanted_slide(state, ctx, background, message); break;
    case Kind::theme: ctx.request_repaint(theme_repaint); break;
    case Kind::video: video = source.path; break;
    case Kind::plain:
    case Kind::solid: break;
  }
  // The order matters: an unwanted load goes before the poll could show it, and the poll runs
  // before the request, so a picture that has just arrived is not loaded again. The fades come
  // last and see what this frame has started.
  drop_unwanted_load(state, wanted);
  poll_load(state, now, message);
  if (auto said = video_step(state, ctx, now, video)) message = std::move(said);
  request_picture(state, ctx, wanted, video.has_value());
  keep_fading(state, ctx);
  return message;
}

void paint_fitted(const gui::Painter& painter, gui::Rect rect, const Picture& picture, config::BgFit fit,
                  float alpha) {
  // Written this way round, the test also turns away an alpha that is not a number.
  if (!(alpha > 0)) return;
  const gui::Color tint = gui::Color::white_alpha(std::clamp(static_cast<int>(alpha * 255 + 0.5f), 0, 255));
  const gui::Vec2 size = picture.size;
  // Sizes under one pixel are stretched too, which keeps the divisions below away from zero.
  if (size.x < 1 || size.y < 1 || rect.width() < 1 || rect.height() < 1 || fit == config::BgFit::stretch) {
    return painter.image(picture.texture, rect, gui::full_uv, tint);
  }
  const float aspect = size.x / size.y;
  const float room = rect.width() / rect.height();
  if (fit == config::BgFit::cover) {
    // The part of the picture to show, as a share of each side. A 16:9 picture in a 4:3 area keeps
    // 0.75 of its width, from 0.125 to 0.875, and its full height.
    const gui::Vec2 span = aspect > room ? gui::Vec2{room / aspect, 1} : gui::Vec2{1, aspect / room};
    const gui::Rect uv{(gui::Vec2{1, 1} - span) / 2, (gui::Vec2{1, 1} + span) / 2};
    return painter.image(picture.texture, rect, uv, tint);
  }
  // The smaller ratio lets the whole picture fit: 1000 by 500 in an area of 800 by 600 is scaled
  // by 0.8 to 800 by 400, and the base colour shows above and below.
  const float scale = std::min(rect.width() / size.x, rect.height() / size.y);
  painter.image(picture.texture, gui::Rect::centered(rect.center(), size * scale), gui::full_uv, tint);
}

void paint(const State& state, const gui::Painter& painter, gui::Rect rect,
           const config::Background& background, double time, float kick) {
  const Kind kind = background.source.kind;
  painter.fill(rect, base_colour(background));
  if (kind == Kind::theme) {
    paint_theme(painter, rect,
                {.number = background.source.theme,
                 .hue = background.hue,
                 .speed = background.speed,
                 .time = time,
                 .kick = kick});
    // A theme is dimmed, but gets no dark band at the top.
    return paint_dim(painter, rect, background.dim);
  }
  // Without a picture this returns before the dimming, so a plain or solid colour appears exactly
  // as set.
  if (!state.current && !state.previous) {
    if (kind == Kind::image || kind == Kind::folder || kind == Kind::video) paint_placeholder(painter, rect);
    return;
  }
  if (!state.current) {
    paint_fitted(painter, rect, *state.previous, background.fit, 1 - fade_in(time, state.previous_since));
  } else {
    // The old picture stays at full strength while the new one comes in over it; fading both would
    // let the base colour through halfway.
    if (state.previous) paint_fitted(painter, rect, *state.previous, background.fit, 1);
    paint_fitted(painter, rect, *state.current, background.fit, fade_in(time, state.current_since));
  }
  paint_dim(painter, rect, background.dim);
  painter.vertical_gradient({rect.min, {rect.right(), rect.top() + std::min(rect.height(), 90.0f)}},
                            gui::Color::black_alpha(130), gui::transparent);
}

}  // namespace zov::player::ui::background
