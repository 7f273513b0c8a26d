// What the main window as a whole keeps between frames.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/memory_id.h"

namespace zov::player::ui {

struct AppliedSkin;

// The banner that show mode keeps at the top of the main window, over every window and the stage's title.
inline constexpr std::string_view perform_banner_id = "perform-banner";
// The toasts' column, which the stage's corner label gives way to.
inline constexpr std::string_view toast_stack_id = "toasts";
// The offer to put back the show that did not end cleanly, which the toasts keep clear of.
inline constexpr std::string_view session_offer_id = "session-offer";

namespace kept {

inline constexpr MemoryId<AppliedSkin> applied_skin{"skin-applied"};
inline constexpr MemoryId<std::optional<std::string>> lyric_font{"lyric-font"};  // the file last installed
inline constexpr MemoryId<bool> popup_open_last_frame{"popup-open-last-frame"};
inline constexpr MemoryId<gui::Vec2> popup_offset{"popup-offset"};  // with the popup's name
// How far a popup of the bottom bar reaches above it in this frame, which the toasts stand above.
inline constexpr MemoryId<float> bar_popup_reach{"bar-popup-reach"};
// Where the mixer's header stands in this frame, docked or floating, which the toasts keep clear of.
inline constexpr MemoryId<std::optional<gui::Rect>> mixer_header{"mixer-header"};
// The bottom right corner of the toasts in the frame before, while they show.
inline constexpr MemoryId<std::optional<gui::Vec2>> toast_corner{"toast-corner"};
// The tab of the mixer's header, which the window's store keeps between runs; values past 3 read as 3.
inline constexpr MemoryId<std::uint8_t> mixer_tab{"mixer-tab"};

}  // namespace kept
}  // namespace zov::player::ui
