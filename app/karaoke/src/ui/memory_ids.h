// The values that painters keep between frames, or hand to one another, in the GUI's memory.
// Each id carries its type: `kept::kick_flash.set(ctx, 1)`, `kept::wipe_glide.with(line).get(ctx)`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zov_gui/context.h"

namespace zov::player::ui {

// The type may be incomplete until the id is used.
template <class T>
struct MemoryId {
  gui::Id id;

  // One value for each key: an index, an enumerator or a name.
  constexpr MemoryId with(const auto& key) const { return {id.with(key)}; }

  T* find(gui::Context& ctx) const { return ctx.memory().find<T>(id); }
  // A copy, or the type's default while there is none.
  T get(gui::Context& ctx) const { return ctx.memory().get<T>(id); }
  // The value itself, default-made at the first call.
  T& at(gui::Context& ctx) const { return ctx.memory().at<T>(id); }
  T& set(gui::Context& ctx, T value) const { return ctx.memory().set(id, std::move(value)); }
  void remove(gui::Context& ctx) const { ctx.memory().remove<T>(id); }
};

namespace background {
struct State;
}
namespace bar {
struct BarItem;
}
struct AppliedSkin;
class KickDetector;
class LyricClock;
struct LyricPalette;

namespace kept {

// The window as a whole
inline constexpr MemoryId<AppliedSkin> applied_skin{"skin-applied"};
inline constexpr MemoryId<std::optional<std::string>> lyric_font{"lyric-font"};  // the file last installed
inline constexpr MemoryId<gui::OsWindowOptions> second_window{"second-screen"};
inline constexpr MemoryId<bool> popup_open_last_frame{"popup-open-last-frame"};
inline constexpr MemoryId<gui::Vec2> popup_offset{"popup-offset"};  // with the popup's name
inline constexpr MemoryId<int> tour_step{"tour-step"};              // of the first start's tour, 0 to 6

inline constexpr MemoryId<background::State> background{"background"};  // pictures, slideshow and video

// The stage. What is painted before it reads the values of the frame before.
inline constexpr MemoryId<LyricPalette> lyric_palette{"lyric-palette"};
inline constexpr MemoryId<float> kick_flash{"kick-flash"};  // 0 to 1
inline constexpr MemoryId<float> wipe_glide{"wipe-glide"};  // with the window and the line's index
inline constexpr MemoryId<KickDetector> kick_detector{"kick-flash"};
inline constexpr MemoryId<LyricClock> lyric_clock{"lyric-clock"};

// The bar
inline constexpr MemoryId<float> bar_eq{"bar-eq"};                   // with the visualizer's column
inline constexpr MemoryId<bool> bar_volume_held{"bar-volume-held"};  // its slider is being dragged
inline constexpr MemoryId<float> bar_volume_before_mute{"bar-volume-before-mute"};
inline constexpr MemoryId<std::string> bar_group{"bar-group"};  // the key of the group whose popup is open
inline constexpr MemoryId<gui::Vec2> bar_group_at{"bar-group-at"};                // that group's button
inline constexpr MemoryId<std::vector<bar::BarItem>> bar_members{"bar-members"};  // of the groups, this frame

}  // namespace kept
}  // namespace zov::player::ui
