/*
 * Turns the update site's JSON into a record and tests that record's signature. Parsing judges
 * form only: a bad version, address or digest ends it with a text for the user, while missing
 * notes, size or signature pass as empty or 0. The signature is a second step, which rebuilds the
 * signed line from the parsed fields, so a parsed manifest is not yet a verified one.
 */
#include "update/manifest.h"

#include <algorithm>

#include "app/product.h"
#include "update/signature.h"
#include "update/version.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_json/json.h"
#include "zov_json/value.h"

namespace zov::update {
namespace {

std::string trimmed_string(const json::Value& value) {
  const auto* const text = value.get<std::string>();
  return text ? std::string(trim(*text)) : std::string();
}

// True for an empty text as well, so the length has to be tested beside it.
bool is_lower_hex(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'f'); });
}

// A single string is split into lines and loses its blank ones; an array keeps its strings in
// order and skips other elements.
std::vector<std::string> notes_of(const json::Value& value) {
  std::vector<std::string> notes;
  if (const auto* const text = value.get<std::string>()) {
    for (const auto line : split_lines(*text)) {
      if (!is_blank(line)) notes.emplace_back(line);
    }
  } else if (const auto* const list = value.get<json::Value::Array>()) {
    for (const auto& element : *list) {
      if (const auto* const note = element.get<std::string>()) notes.push_back(*note);
    }
  }
  return notes;
}

// A number not held as an unsigned 64-bit integer counts as no size, not as an error.
std::uint64_t size_of(const json::Value& value) {
  const auto* const number = value.get<json::Number>();
  const auto* const whole = number ? std::get_if<std::uint64_t>(number) : nullptr;
  return whole ? *whole : 0;
}

}  // namespace

std::string manifest_url(std::string_view update_url) {
  if (const auto own = trim(update_url); !own.empty()) return std::string(own);
  const auto site = player::site_address();
  if (site.empty()) return {};
  return fmt::format("{}/api/update/latest.json", site);
}

Result<ReleaseManifest> parse_manifest(std::string_view text) {
  const auto document = json::read<json::Value>(text);
  if (!document) return fail("ไฟล์รายการอัปเดตอ่านไม่ได้");
  const json::Value& root = *document;

  ReleaseManifest manifest;
  const auto* const version = root["version"].get<std::string>();
  if (!version || !parse_version(*version)) return fail("ไฟล์รายการอัปเดตไม่มีเลขเวอร์ชัน");
  // Kept as read, untrimmed, because these very characters go into the signed line.
  manifest.version = *version;

  manifest.url = trimmed_string(root["url"]);
  if (manifest.url.size() < 8 || !manifest.url.starts_with("https://"))
    return fail("ที่อยู่ดาวน์โหลดต้องขึ้นต้นด้วย https://");

  // Lowered before the test, so upper-case digits are accepted and the signed line still carries
  // the lower-case form.
  manifest.sha256 = ascii_lower(trimmed_string(root["sha256"]));
  if (manifest.sha256.size() != 64 || !is_lower_hex(manifest.sha256))
    return fail("ไฟล์รายการอัปเดตไม่มีรหัสตรวจไฟล์ (sha256)");

  manifest.notes = notes_of(root["notes"]);
  manifest.size = size_of(root["size"]);
  manifest.sig = trimmed_string(root["sig"]);
  return manifest;
}

std::string release_message(const ReleaseManifest& manifest) {
  // Field order, separators and the decimal size are all signed, so a change here makes existing
  // signatures fail.
  return fmt::format("ZOVREL1|{}|{}|{}", manifest.version, manifest.sha256, manifest.size);
}

Result<> verify_release(const ReleaseManifest& manifest, std::string_view public_key) {
  if (!verify_signature(public_key, bytes_of(release_message(manifest)), manifest.sig))
    return fail("ไฟล์อัปเดตนี้ไม่มีลายเซ็นของผู้พัฒนาที่ถูกต้อง จึงไม่ใช้ (อาจถูกปลอมหรือแก้ไข)");
  return {};
}

Result<> verify_release(const ReleaseManifest& manifest) {
  return verify_release(manifest, player::release_key());
}

}  // namespace zov::update
