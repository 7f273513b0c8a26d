// studio.txt, in which a converter keeps its settings as key=value lines (docs/formats/studio-txt.md).
#pragma once

#include <span>
#include <variant>

#include "zov_toolshell/host.h"

namespace zov::toolshell {

struct Setting {
  std::string_view key;
  std::variant<std::string*, bool*> value;
};

// Neither reports a failure: the settings are a convenience, and no run depends on them.
void load_settings(const Host& host, std::span<const Setting> settings);
// `line_break` is written for each CR and LF in a text.
void save_settings(const Host& host, std::span<const Setting> settings, std::string_view line_break);

}  // namespace zov::toolshell
