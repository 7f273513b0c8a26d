// What the music player's and the video player's windows share: their fixed hardware look, buttons,
// section strips, bars, the running title and the playlist.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/codes.h"
#include "media/media_files.h"
#include "zov_gui/containers.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::media {

inline constexpr float content_width = 430;

namespace colour {
inline constexpr gui::Color mp3_window = gui::Color::hex(0x26283A);
inline constexpr gui::Color video_window = gui::Color::hex(0x1C1D2C);
inline constexpr gui::Color border = gui::Color::hex(0x6E6E9A);
inline constexpr gui::Color mp3_strip = gui::Color::hex(0x2E3D74);
inline constexpr gui::Color video_strip = gui::Color::hex(0x3A345C);
inline constexpr gui::Color gold = gui::Color::hex(0xE6D28A);
inline constexpr gui::Color scan_line = gui::Color::rgba(0x37, 0x37, 0x4D, 0x80);
inline constexpr gui::Color display = gui::Color::hex(0x030806);
inline constexpr gui::Color green = gui::Color::hex(0x39FF6A);
inline constexpr gui::Color green_dim = gui::Color::rgba(0x2E, 0xCC, 0x55, 0xCC);
inline constexpr gui::Color unlit = gui::Color::rgba(0x0A, 0x2E, 0x13, 0x2E);
inline constexpr gui::Color meter_green = gui::Color::hex(0x39FF6A);
inline constexpr gui::Color meter_amber = gui::Color::hex(0xF0D830);
inline constexpr gui::Color meter_red = gui::Color::hex(0xFF4030);
inline constexpr gui::Color played = gui::Color::rgba(0x23, 0xA0, 0x56, 0xBF);
inline constexpr gui::Color row_text = gui::Color::hex(0x00E400);
inline constexpr gui::Color row_hover = gui::Color::hex(0x142414);
inline constexpr gui::Color row_current = gui::Color::hex(0x0000C6);
}  // namespace colour

// Knobs and lit captions: pale on a dark palette, deep green on a light one.
gui::Color lit_colour();
// A segment of a meter that is not lit.
gui::Color unlit_segment(gui::Color lit);
// The floating window's frame in the given fill.
gui::Frame player_frame(gui::Color fill);
// The floating window in that frame: first at `corner`, as wide as its content, and from there at most down
// to the bar, which stays in reach.
gui::Window player_window(gui::Context& ctx, gui::Color fill, gui::Vec2 corner, float content_width);

// Every push button and switch of the two windows. The caption is shown as it stands; the hover text is
// translated here.
bool player_button(gui::Ui& ui, std::string_view caption, bool lit, std::string_view hover, float width,
                   bool enabled = true);
// The play order's two switches: shuffle, then repeat with its three hover texts, off first. True when
// one of them changed.
bool order_buttons(gui::Ui& ui, bool& shuffle, config::Repeat& repeat, std::string_view shuffle_hover,
                   const std::array<std::string_view, 3>& repeat_hovers);

struct FolderRow {
  std::string_view add;  // the add button's caption, translated here
  std::string_view add_hover;
  float add_width;
  std::string_view clear_hover;
  std::string_view search_hint;
};
enum class FolderAction { none, add, rescan, clear, search };
// Add folder, rescan, clear and the search field over `search`.
FolderAction folder_row(gui::Ui& ui, const FolderRow& row, bool dialog_open, bool scanning,
                        std::string& search);

// A strip with its title; with a close hover text, a close box whose click it reports.
bool section_header(gui::Ui& ui, std::string_view title, gui::Color strip, std::string_view close_hover = {});

struct BarMove {
  std::optional<float> value;  // 0..1, while it is pressed or dragged
  bool held = false;
};
// A bar that fills from the left up to `value` (0..1), with a knob; it senses clicks and drags while enabled.
BarMove bar_slider(gui::Ui& ui, float width, float value, bool enabled);

// A text that scrolls to the left at 30 points a second when it is wider than the box.
void running_text(const gui::Painter& painter, gui::Rect box, std::string_view text, gui::Font font,
                  gui::Color colour, double time);

// 01:05 under an hour, else 1:02:05. Negative counts as 0.
std::string clock_text(double seconds);
// Minutes and seconds alone, as the music display shows them: 01:05, and 75:00 past the hour.
std::string minutes_text(double seconds);

// The list of `visible` entries, the current one marked. The entry that was double-clicked, if one was.
std::optional<std::size_t> playlist(gui::Ui& ui, gui::Id name, const std::vector<MediaEntry>& entries,
                                    const std::vector<std::size_t>& visible,
                                    std::optional<std::size_t> current, float max_height);

}  // namespace zov::player::ui::media
