// Interface texts are written in Thai in the code, and translated at the moment they are shown.
// Any thread may call these.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zov {

// The text in the language in use, or the argument itself when it has no row. Never allocates.
std::string_view tr(std::string_view thai);
// The text in one of its meanings (see `i18n::Row`), or the text itself when that meaning has no row.
std::string_view tr(std::string_view thai, std::string_view meaning);

// Marks Thai text that is data, or is shown as it stands in every language, and so needs no row.
constexpr std::string_view verbatim(std::string_view text) {
  return text;
}

namespace i18n {
// "{}" takes the next argument and "{N}" the one of that index; "{{" and "}}" are plain braces.
// A placeholder without an argument stays empty.
std::string fill(std::string_view pattern, std::initializer_list<std::string> arguments);
}  // namespace i18n

// Translates the pattern, then fills it. Placeholders take no format: round a number before passing it.
template <class... Arguments>
std::string trf(std::string_view thai, const Arguments&... arguments) {
  return i18n::fill(tr(thai), {fmt::format("{}", arguments)...});
}

// A text that counts something, filled with the count. Its translation may give two forms, "{} file|{}
// files": the first for a count of one, the second for any other.
std::string trn(std::string_view thai, std::int64_t count);

}  // namespace zov
