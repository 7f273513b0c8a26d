// Which addresses the mini browser may open: the video site and the few hosts that its pages need.
#pragma once

#include <array>
#include <string_view>

namespace zov::player {

inline constexpr std::string_view browser_home_page = "https://www.youtube.com/";
inline constexpr std::array<std::string_view, 8> browser_hosts = {
    "youtube.com",  "youtu.be",    "youtube-nocookie.com",  "google.com",
    "google.co.th", "gstatic.com", "googleusercontent.com", "ytimg.com"};

// The host of an address: after "://", before the path, without the user and the port.
std::string_view address_host(std::string_view address);
// Blank, data and blob pages, and http or https on one of the hosts or below one.
bool allow_address(std::string_view address);

}  // namespace zov::player
