/*
 * Puts full Windows paths into the `\\?\` form by their text alone, without asking the system.
 */
#include "zov_platform/primitives.h"

namespace zov::primitives {

namespace {

constexpr std::wstring_view verbatim = LR"(\\?\)";

}  // namespace

bool is_verbatim(std::wstring_view path) {
  return path.starts_with(verbatim) || path.starts_with(LR"(\\.\)");
}

std::wstring long_form(std::wstring_view full_path) {
  if (is_verbatim(full_path)) return std::wstring(full_path);
  if (full_path.starts_with(LR"(\\)")) return std::wstring(LR"(\\?\UNC\)").append(full_path.substr(2));
  // Setting bit 0x20 turns an ASCII capital into its small letter, 'C' (0x43) into 'c' (0x63), so
  // one range covers both cases.
  const bool has_drive = full_path.size() >= 3 && full_path[1] == L':' && full_path[2] == L'\\' &&
                         (full_path[0] | 0x20) >= L'a' && (full_path[0] | 0x20) <= L'z';
  if (has_drive) return std::wstring(verbatim).append(full_path);
  return std::wstring(full_path);
}

}  // namespace zov::primitives
