// Points the stored sound-font choices at an installed pro bank, in place of our own older banks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zov::config {

struct Settings;

bool is_pro_bank_name(std::string_view path);
// A pro bank or the old default bank. The user's own fonts and the present default bank are not.
bool is_replaceable_bank_name(std::string_view path);

// Where a rack entry stands once the one at `removed` is gone; nothing for that one itself.
constexpr std::optional<std::size_t> position_after_removal(std::size_t position, std::size_t removed) {
  if (position == removed) return std::nullopt;
  return position > removed ? position - 1 : position;
}

// Leaves `found` as the only replaceable bank of the rack. A rack that names none does not gain it.
// The positions in `routing` follow their entries.
void replace_old_banks(std::vector<std::string>& rack, const std::string& found,
                       std::span<std::size_t> routing = {});

// The start-up step, for the rack and the styles' fonts. Does nothing unless the default bank is a pro bank.
void adopt_pro_bank(Settings& settings, const std::string& default_bank);

}  // namespace zov::config
