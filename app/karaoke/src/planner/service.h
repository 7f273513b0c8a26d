// The two outside services of the planner, the location forecast and the place search, asked through the
// outside HTTP client. Every call here waits for the whole transfer, so only workers make them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zov_base/result.h"

namespace zov::planner {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// The build options ZOV_FORECAST_URL and ZOV_PLACES_URL, unless the environment variable of the same name
// gives another address.
std::string forecast_base();
std::string places_base();

// "ZOV_KARAOKE/7.0.0 (ZOVELTA KARAOKE https://…)", naming the maker's site when the build has one.
std::string user_agent();
// The client's options before the address: the pairs travel URL-encoded in the query of a GET, in their
// order.
std::vector<std::string> curl_arguments(const QueryPairs& pairs, bool encode_here);
// As the client encodes a query's value: a space as "+", all else but letters, digits and "-._~" as %xx
// of its UTF-8 bytes.
std::string percent_encoded(std::string_view text);

// The reply's body, or a Thai text for the user.
Result<std::string> curl_get(const std::string& url, const QueryPairs& pairs);

std::string forecast_url(const std::string& base, double lat, double lon);
// `base` as `forecast_base` gave it when the job started.
Result<std::string> forecast_request(const std::string& base, double lat, double lon);

}  // namespace zov::planner
