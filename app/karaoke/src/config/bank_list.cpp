/*
 * Recognises our banks by file name alone and moves the stored choices over to the new one. The
 * start-up step first checks the default bank's name, then mends the rack with its routing, then
 * the fonts of the styles.
 */
#include "config/bank_list.h"

#include <algorithm>

#include "config/settings.h"
#include "zov_base/path.h"
#include "zov_base/unicode.h"
#include "zov_base/utf8.h"

namespace zov::config {
namespace {

// Drops the folder and the letter case, so "C:/Banks/ZovPro2.SF2" and "zovpro2.sf2" compare alike.
std::string folded_name(std::string_view file) {
  return to_lower(utf8::lossy(path::file_name(file)));
}

}  // namespace

bool is_pro_bank_name(std::string_view path) {
  return folded_name(path).starts_with("zovpro");
}

bool is_replaceable_bank_name(std::string_view path) {
  return is_pro_bank_name(path) || folded_name(path) == "zov_default.sf2";
}

// With `found` "zovpro2.sf2", the rack {zov_default.sf2, my.sf2, zovpro1.sf2} becomes
// {zovpro2.sf2, my.sf2}, and the routing {0, 1, 2} becomes {0, 1, 0}.
void replace_old_banks(std::vector<std::string>& rack, const std::string& found,
                       std::span<std::size_t> routing) {
  const auto is_found = [&](const std::string& entry) { return path::equal(entry, found); };
  const auto is_old = [&](const std::string& entry) {
    return is_replaceable_bank_name(entry) && !is_found(entry);
  };
  const auto first_old = std::ranges::find_if(rack, is_old);
  // Taking over the first old entry's place keeps the routing to it valid. If the rack already has
  // `found`, the old entries are only removed.
  if (first_old != rack.end() && std::ranges::none_of(rack, is_found)) *first_old = found;
  // Goes from the end, so that an erased entry does not shift those still to be visited.
  for (auto index = rack.size(); index-- > 0;) {
    if (!is_old(rack[index])) continue;
    rack.erase(rack.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& position : routing) position = position_after_removal(position, index).value_or(0);
  }
}

void adopt_pro_bank(Settings& settings, const std::string& default_bank) {
  if (!is_pro_bank_name(default_bank)) return;
  replace_old_banks(settings.sounds.soundfonts, default_bank, settings.sounds.routing);
  for (auto& font : settings.style.fonts) {
    if (font && is_replaceable_bank_name(*font)) font = default_bank;
  }
}

}  // namespace zov::config
