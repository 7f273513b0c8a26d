/*
 * Finds places by name through an HTTP query and reads coordinates typed as text. A search runs
 * from search_place through curl_get to read_places, which passes each array element to
 * parse_places and keeps those that read. No state is held between calls.
 */
#include "planner/places.h"

#include <cmath>

#include "planner/service.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::planner {
namespace {

std::optional<double> coordinate(const json::Value& value) {
  const auto* text = value.get<std::string>();
  if (!text) return std::nullopt;
  const auto number = parse_number<double>(*text);
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<PlaceHit> parse_places(const json::Value& element) {
  if (!element.get<json::Value::Object>()) return std::nullopt;
  const auto lat = coordinate(element["lat"]);
  const auto lon = coordinate(element["lon"]);
  const auto* name = element["display_name"].get<std::string>();
  if (!lat || !lon || !name) return std::nullopt;
  return PlaceHit{*name, *lat, *lon};
}

Result<std::vector<PlaceHit>> read_places(std::string_view body) {
  constexpr std::string_view unreadable = "คำตอบการค้นหาที่ตั้งอ่านไม่ได้ ลองใหม่อีกครั้ง";
  const auto document = json::read<json::Value>(body);
  if (!document) return fail(std::string(unreadable));
  const auto* elements = document->get<json::Value::Array>();
  if (!elements) return fail(std::string(unreadable));
  std::vector<PlaceHit> hits;
  for (const json::Value& element : *elements) {
    // An element that does not read is skipped, so it does not cost the others. An array without
    // usable elements gives an empty list, which is a success and not a failure.
    if (auto hit = parse_places(element)) hits.push_back(std::move(*hit));
  }
  return hits;
}

Result<std::vector<PlaceHit>> search_place(const std::string& base, const std::string& query) {
  const auto body = ZOV_TRY(curl_get(
      base + "/search", {{"q", query}, {"format", "json"}, {"limit", "6"}, {"accept-language", "th,en"}}));
  return read_places(body);
}

std::optional<Place> typed_coordinates(std::string_view text) {
  std::string words(trim(text));
  for (char& c : words) {
    if (c == ',' || c == ';') c = ' ';
  }
  const auto parts = split_whitespace(words);
  // "17,41 102,78" splits into four parts, so it is no coordinate pair here.
  if (parts.size() != 2) return std::nullopt;
  const auto lat = parse_number<double>(parts[0]);
  const auto lon = parse_number<double>(parts[1]);
  // The range tests are negated so that a NaN, for which each comparison is false, is refused too.
  if (!lat || !lon || !(*lat >= -90 && *lat <= 90) || !(*lon >= -180 && *lon <= 180)) return std::nullopt;
  // Only the name is rounded: 17.41 is named "17.410", while the place keeps the numbers as
  // parsed.
  return Place{fmt::format("{:.3f}, {:.3f}", *lat, *lon), *lat, *lon};
}

}  // namespace zov::planner
