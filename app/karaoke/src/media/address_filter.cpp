/*
 * Decides whether the mini browser may open an address. allow_address passes blank, blob and data
 * pages by their prefix alone, demands http or https of the rest, and looks up the part that
 * address_host cuts out in browser_hosts. No state is kept, so the answer depends on the address
 * and that list.
 */
#include "media/address_filter.h"

#include <algorithm>

#include "zov_base/text.h"

namespace zov::player {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && equals_ignoring_ascii_case(text.substr(0, start.size()), start);
}

}  // namespace

std::string_view address_host(std::string_view address) {
  const auto scheme_end = address.find("://");
  if (scheme_end == std::string_view::npos) return {};
  std::string_view rest = address.substr(scheme_end + 3);
  rest = rest.substr(0, rest.find("://"));
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  return rest.substr(0, rest.find(':'));
}

bool allow_address(std::string_view address) {
  if ((address.size() >= 6 && address.starts_with("about:")) ||
      (address.size() >= 5 && (address.starts_with("blob:") || address.starts_with("data:")))) {
    return true;
  }
  // Any other scheme could hand the address to a program of the system, or open a file of the disk.
  if (!starts_with_ignoring_case(address, "http://") && !starts_with_ignoring_case(address, "https://"))
    return false;
  const std::string_view host = address_host(address);
  // The character before the matched ending must be a dot, or a longer name with the same ending
  // would pass. For "youtube.com", 11 characters, "m.youtube.com" has its dot at 13 - 11 - 1 = 1
  // and passes; "notyoutube.com" has a 't' at 2 and is refused.
  return std::ranges::any_of(browser_hosts, [&](std::string_view allowed) {
    return host == allowed || (host.size() > allowed.size() && host.ends_with(allowed) &&
                               host[host.size() - allowed.size() - 1] == '.');
  });
}

}  // namespace zov::player
