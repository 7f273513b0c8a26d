// The places of floating windows as text: "id x y width height", one window a line.
#include <fmt/core.h>

#include "core/core.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"

namespace zov::gui {
namespace {

// A number that cannot be read becomes infinity, so one test for finiteness rejects the pair.
std::optional<Vec2> parse_pair(std::string_view x, std::string_view y) {
  const Vec2 pair{parse_number<float>(x).value_or(infinity), parse_number<float>(y).value_or(infinity)};
  return pair.is_finite() ? std::optional(pair) : std::nullopt;
}

}  // namespace

std::string Context::window_places() const {
  std::string text;
  for (const auto& [id, place] : core_->window_places) {
    // Restoring marks a window as chosen by the user, so those that were not are left out.
    if (!place.chosen_by_user || !place.corner) continue;
    text += fmt::format("{} {} {} {} {}\n", id.value(), place.corner->x, place.corner->y, place.size.x,
                        place.size.y);
  }
  return text;
}

void Context::restore_window_places(std::string_view text) {
  for (const std::string_view line : split_lines(text)) {
    const auto fields = split(line, ' ');
    // A bad line is skipped and the others still load. "7 10 20 300 200" gives window 7 the corner
    // (10, 20) and the size (300, 200).
    if (fields.size() != 5) continue;
    const auto id = parse_number<std::uint64_t>(fields[0]);
    const auto corner = parse_pair(fields[1], fields[2]);
    const auto size = parse_pair(fields[3], fields[4]);
    if (!id || !corner || !size) continue;
    // Of two lines with the same id, the later wins.
    core_->window_places[Id::from_value(*id)] = {.corner = corner, .size = *size, .chosen_by_user = true};
  }
}

}  // namespace zov::gui
