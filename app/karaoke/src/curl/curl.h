// The outside HTTP client, which does every request of the player: the command that starts it, and the
// plain GET of a small document.
#pragma once

#include <optional>
#include <string>

#include "zov_base/result.h"
#include "zov_platform/process.h"

namespace zov::curl {

// The client beside the program, else the first on PATH; never one of the current folder. Nothing when
// there is neither. Callers add their options, then "--globoff", "--" and the address, so that no address
// is read as an option or a pattern.
std::optional<platform::Command> find();

// The body of a reply, or a text for the user. A reply larger than `limit` fails with
// errc::file_too_large.
Result<std::string> get(const std::string& url, std::size_t limit);

// The last arguments of every request: the address, and nothing in it that the client would read.
void add_address(platform::Command& command, const std::string& url);

}  // namespace zov::curl
