/*
 * Turns the built-in picture files into textures once and draws whole pictures or single sheet
 * cells from them by name. The bytes are listed on first use, decoded on several threads, gathered
 * into one map and then kept in each context that asks, so later frames only look the map up. A
 * name that is absent draws nothing, which lets a damaged file cost its picture and no more.
 */
#include "full/gear/gear_pictures.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include "full/gear/gear_ids.h"
#include "gear_picture_files.h"
#include "zov_base/thread.h"
#include "zov_gui/context.h"
#include "zov_media/picture.h"

namespace zov::player::ui::gear {
namespace {

using File = std::pair<std::string_view, ByteSpan (*)()>;

const std::vector<File> files = {
#include "gear_picture_table.inc"
};

}  // namespace

// The list is a static local, so the returned span stays valid after the call.
std::span<const std::pair<std::string_view, ByteSpan>> built_in_gear_files() {
  static const auto bytes = [] {
    std::vector<std::pair<std::string_view, ByteSpan>> list;
    for (const auto& [name, file] : files) list.emplace_back(name, file());
    return list;
  }();
  return bytes;
}

GearPictures decode_gear_pictures(std::span<const std::pair<std::string_view, ByteSpan>> files) {
  // Decoded side by side: the first frame that shows gear waits for all of them. The largest go first, so
  // that no thread is left with a big one when the others are done.
  constexpr std::size_t most_threads = 8;
  std::vector<std::size_t> order(files.size());
  std::iota(order.begin(), order.end(), 0);
  // Sizes are those of the encoded files: 10, 50 and 30 bytes give the order 1, 2, 0.
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return files[i].second.size(); });
  std::vector<std::optional<GearPicture>> decoded(files.size());
  parallel_for(files.size(), std::min(processor_count(), most_threads), [&](std::size_t turn) {
    const auto i = order[turn];
    auto picture = media::decode_picture(files[i].second);
    if (!picture) return;
    auto image = gui::Image::from_rgba(picture->width, picture->height, picture->rgba);
    if (image.pixels.empty()) return;
    // `order` holds each index once, so no two threads write the same slot and no lock is needed.
    decoded[i] = GearPicture{gui::Texture(std::move(image)), picture->width, picture->height};
  });
  GearPictures pictures;
  // The map is filled on the calling thread after the decoding, as `std::map` takes no concurrent
  // inserts. Its keys are views, so the names must outlive it; of two equal names the first is
  // kept.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (decoded[i]) pictures.emplace(files[i].first, std::move(*decoded[i]));
  }
  return pictures;
}

std::shared_ptr<const GearPictures> gear_pictures(gui::Context& ctx) {
  // A map already kept in the context wins, and the built-in files are then not decoded by this
  // call.
  if (const auto* kept = kept::gear_pictures.find(ctx)) return *kept;
  // Decoded once for the run, whichever window asks first.
  static const auto decoded =
      std::make_shared<const GearPictures>(decode_gear_pictures(built_in_gear_files()));
  return kept::gear_pictures.set(ctx, decoded);
}

void draw_picture(const gui::Painter& painter, const GearPictures& pictures, std::string_view name,
                  gui::Rect rect, gui::Color tint) {
  const auto found = pictures.find(name);
  if (found != pictures.end()) painter.image(found->second.texture, rect, gui::full_uv, tint);
}

void draw_frame(const gui::Painter& painter, const GearPictures& pictures, std::string_view name,
                gui::Rect rect, int frame, int columns, int rows) {
  const auto found = pictures.find(name);
  if (found == pictures.end() || columns <= 0 || rows <= 0) return;
  const float cell_w = 1.0f / float(columns);
  const float cell_h = 1.0f / float(rows);
  // With 8 columns and 8 rows, frame 24 is column 0 of row 3, so u = 0 and v = 0.375. A frame past
  // the last row wraps to the top.
  const float u = float(frame % columns) * cell_w;
  const float v = float((frame / columns) % rows) * cell_h;
  painter.image(found->second.texture, rect, gui::Rect{{u, v}, {u + cell_w, v + cell_h}});
}

}  // namespace zov::player::ui::gear
