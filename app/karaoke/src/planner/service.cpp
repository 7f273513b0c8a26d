#include "planner/service.h"

#include "app/product.h"
#include "curl/curl.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_platform/folders.h"
#include "zov_platform/system_info.h"

namespace zov::planner {
namespace {

// Enough for ten days of hours; what is longer than this is no reply that can be read.
constexpr std::size_t reply_limit = 8 << 20;

std::string base_address(std::string_view variable, std::string_view built) {
  if (auto given = platform::environment_variable(variable); given && !given->empty()) return *given;
  return std::string(built);
}

}  // namespace

std::string forecast_base() {
  return base_address("ZOV_FORECAST_URL", ZOV_FORECAST_URL);
}

std::string places_base() {
  return base_address("ZOV_PLACES_URL", ZOV_PLACES_URL);
}

std::string user_agent() {
  const std::string_view site = player::site_address();
  return fmt::format("ZOV_KARAOKE/{} ({}{}{})", player::program_version, player::product_name,
                     site.empty() ? "" : " ", site);
}

std::string percent_encoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (is_ascii_letter(byte) || is_ascii_digit(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += fmt::format("%{:02x}", byte);
    }
  }
  return encoded;
}

std::vector<std::string> curl_arguments(const QueryPairs& pairs, bool encode_here) {
  std::vector<std::string> arguments{"-sSL", "--max-time", "20", "-A", user_agent()};
  if (!pairs.empty()) arguments.emplace_back("--get");
  for (const auto& [name, value] : pairs) {
    // Where the system may lose letters on their way to the client, they leave here already encoded; the
    // request on the wire is the same. Either way the value is one argument, never read as an option.
    if (encode_here) {
      arguments.insert(arguments.end(), {"--data-raw", name + "=" + percent_encoded(value)});
    } else {
      arguments.insert(arguments.end(), {"--data-urlencode", name + "=" + value});
    }
  }
  return arguments;
}

Result<std::string> curl_get(const std::string& url, const QueryPairs& pairs) {
  constexpr std::string_view no_client = "เรียกโปรแกรม curl ไม่ได้ (ไม่พบ curl.exe) จึงดึงพยากรณ์อากาศไม่ได้";
  auto command = curl::find();
  if (!command) return fail(std::string(no_client));
  command->arguments = curl_arguments(pairs, platform::this_system() == platform::System::windows);
  curl::add_address(*command, url);
  const auto finished = platform::run_to_end(*command, reply_limit);
  if (!finished) return fail(std::string(no_client));
  if (finished->output.empty()) return fail(std::string("เชื่อมต่อบริการพยากรณ์อากาศไม่ได้ ตรวจสอบอินเทอร์เน็ต"));
  return utf8::lossy(finished->output);
}

std::string forecast_url(const std::string& base, double lat, double lon) {
  return fmt::format("{}/weatherapi/locationforecast/2.0/compact?lat={:.4f}&lon={:.4f}", base, lat, lon);
}

Result<std::string> forecast_request(const std::string& base, double lat, double lon) {
  return curl_get(forecast_url(base, lat, lon), {});
}

}  // namespace zov::planner
