// Program versions as song files name them, and the gate that keeps a song from a program too old for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zov_base/result.h"

namespace zov::song {

// Major, minor and patch in ten bits each, so that versions compare as numbers.
using Version = std::uint32_t;

// One to three parts, after an optional "v".
std::optional<Version> parse_version(std::string_view text);
std::string format_version(Version version);

// 0 until a program sets its own at start-up.
Version program_version();
void set_program_version(Version version);

// Fails with a request to update when the program is older than `minimum`.
Result<> require_program_version(Version minimum);
// The version that such a request names, wherever in the text it stands.
std::optional<std::string> required_version_in_message(std::string_view message);

}  // namespace zov::song
