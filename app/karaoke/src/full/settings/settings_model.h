// What the settings window shows, without a window: its sections, the search over every setting, the
// shortcut list, the named colours, and the texts and sums that its controls show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zov::player::ui::settings {

// The sections of the window, in the order of its navigation column.
enum class Section : std::uint8_t {
  general,
  library,
  audio,
  lyrics,
  background,
  display,
  shortcuts,
  data_files,
  reset,
};

inline constexpr std::size_t section_count = 9;

struct SectionInfo {
  std::string_view icon;
  std::string_view name;  // Thai, translated where shown
  std::string_view description;
};

const SectionInfo& section_info(Section section);
// The sections that the navigation column lists: the data files only in advanced mode.
std::vector<Section> listed_sections(bool advanced);

struct SearchEntry {
  std::string_view label;  // Thai
  Section section;
  std::string_view keywords;  // lower case, English and Thai
};

std::span<const SearchEntry> search_entries();
// Nothing but white space finds nothing and asks for the section instead.
bool is_search(std::string_view text);
// Every word of the query, lowered, must be found in the label, its translation, the keywords or the
// section's name. The data files are hidden outside advanced mode.
std::vector<const SearchEntry*> find_settings(std::string_view query, bool advanced);

struct ShortcutRow {
  std::string_view keys;  // caps between spaces
  std::string_view meaning;
  bool advanced = false;  // shown only in advanced mode
};

struct ShortcutGroup {
  std::string_view title;
  std::span<const ShortcutRow> rows;
};

std::span<const ShortcutGroup> shortcut_groups();
// The caps of a key text, each translated: "Insert  Delete" is two, "Shift ↑ ↓" three.
std::vector<std::string_view> key_caps(std::string_view keys);

using Rgb = std::array<std::uint8_t, 3>;

struct NamedColour {
  std::string_view name;  // Thai
  Rgb rgb;
};

std::span<const NamedColour> named_colours();
// The first of the named colours that is exactly this one.
const NamedColour* colour_named(Rgb rgb);

// A fraction as a whole percentage: 0.125 is "12%", a half rounding to even.
std::string percent_text(double value);
// The sliders' value texts, which are not translated: they read in Thai in every language.
// A whole number of seconds, "5 วินาที".
std::string seconds_text(double seconds);
// "ทันที" for 0, else the number; the unit follows.
std::string gap_text(std::uint32_t seconds);
// "ไม่ปิดเอง" for 0, else the number; the unit follows.
std::string timeout_text(std::uint32_t seconds);
// A whole number of bars, "2 ห้อง".
std::string bars_text(double bars);
// A number typed into a slider's box, in the unit shown: "85 %" is 85. Nothing that is not one number.
std::optional<double> typed_number(std::string_view text);
// The same for a fraction shown as a percentage: "85 %" is 0.85.
std::optional<double> typed_percent(std::string_view text);

// The input device on the same card as the output: the text after the output's "(" up to its ")" or its end,
// or the whole name without one, found in an input's name regardless of case.
std::optional<std::string> same_card_input(std::string_view output, std::span<const std::string> inputs);
// The output's name for that match: the chosen device, else the one that plays, cut at " · ".
std::string output_name_for_match(const std::optional<std::string>& chosen, std::string_view playing);

// The loudest input channel as a place on the meter: -48 dBFS is 0 and +6 dBFS is 1.
float input_level(std::span<const float> peaks);
enum class LevelBand : std::uint8_t { right, loud, too_loud };
LevelBand level_band(float level);
inline constexpr float signal_level = 0.05f;
inline constexpr float clip_level = 0.889f;

// The rate that plays, as a whole number of hertz.
std::uint32_t rate_in_use(double rate);

// 20·log10 of the gain, with a sign and one decimal, never below -60.
std::string gain_db_text(double gain);

// What a Custom theme with the default colours, or no skin, shows as chosen.
inline constexpr Rgb default_base{20, 36, 76};
inline constexpr Rgb default_text{242, 247, 255};
inline constexpr Rgb default_accent{76, 194, 255};

// The names of the skins 0 to 11, Thai.
std::string_view skin_name(std::uint8_t skin);

// A gallery picture scaled to fit 320 × 180, keeping its shape.
struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};
Size thumbnail_size(int width, int height);
// Only a stem and an extension of three letters, "jpg" in any case.
bool is_gallery_picture(std::string_view file_name);

}  // namespace zov::player::ui::settings
