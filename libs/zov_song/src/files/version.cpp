/*
 * Packs a three-part version into one number whose plain comparison orders versions, and both
 * writes and recognises the request for a newer program. Writer and recogniser share one opening
 * text, so a change to it reaches both.
 */
#include "zov_song/version.h"

#include <atomic>

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::song {

namespace {

constexpr std::size_t part_count = 3;
constexpr int part_bits = 10;
constexpr Version largest_part = (1 << part_bits) - 1;
constexpr std::string_view request_opening = "เพลงนี้ต้องใช้ ZOVELTA KARAOKE เวอร์ชัน ";

// Stays 0 until set_program_version is called, and until then a minimum above 0 is refused.
std::atomic<Version> own_version{0};

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  text = trim(text);
  while (text.starts_with('v') || text.starts_with('V')) text.remove_prefix(1);
  auto parts = split(text, '.');
  if (parts.size() > part_count) return std::nullopt;
  // Missing parts count as zero, so "1.2" reads as 1.2.0.
  parts.resize(part_count, "0");

  Version version = 0;
  for (const auto part : parts) {
    const auto number = parse_number<Version>(trim(part));
    if (!number || *number > largest_part) return std::nullopt;
    // For 1.2.3 this gives 1, then 1 * 1024 + 2 = 1026, then 1026 * 1024 + 3 = 1050627. The limit
    // of 1023 keeps a part from spilling into the one before it, so 1.10.0 ranks above 1.9.0.
    version = version << part_bits | *number;
  }
  return version;
}

std::string format_version(Version version) {
  return fmt::format("{}.{}.{}", version >> 2 * part_bits, version >> part_bits & largest_part,
                     version & largest_part);
}

Version program_version() {
  return own_version;
}

void set_program_version(Version version) {
  own_version = version;
}

Result<> require_program_version(Version minimum) {
  if (program_version() >= minimum) return {};
  return fail("{}{} ขึ้นไป กรุณาอัปเดตโปรแกรมก่อน", request_opening, format_version(minimum));
}

std::optional<std::string> required_version_in_message(std::string_view message) {
  // Searched for anywhere, because wrapping errors put their own text in front.
  const auto opening = message.find(request_opening);
  if (opening == std::string_view::npos) return std::nullopt;
  const auto rest = message.substr(opening + request_opening.size());
  const auto version = rest.substr(0, rest.find_first_not_of("0123456789."));
  if (version.empty()) return std::nullopt;
  return std::string(version);
}

}  // namespace zov::song
