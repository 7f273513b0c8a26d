// The place search: a town or district name asked of the place-search service, and the places it offers.
// Also the coordinates that the host may type instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/planner.h"
#include "zov_base/result.h"
#include "zov_json/value.h"

namespace zov::planner {

struct PlaceHit {
  std::string display_name;  // in the languages asked for
  double lat = 0;            // degrees
  double lon = 0;

  bool operator==(const PlaceHit&) const = default;
};

// One element of the reply: an object with "lat" and "lon" as strings of finite numbers and
// "display_name" as a string. A place with coordinates that are no number could not be stored.
std::optional<PlaceHit> parse_places(const json::Value& element);
// The reply's array, or a Thai text for the user.
Result<std::vector<PlaceHit>> read_places(std::string_view body);
// `base` as `places_base` gave it when the job started.
Result<std::vector<PlaceHit>> search_place(const std::string& base, const std::string& query);

// "17.41, 102.78", "17.41;102.78": a latitude and a longitude in range, named with three decimals each.
std::optional<Place> typed_coordinates(std::string_view text);

}  // namespace zov::planner
