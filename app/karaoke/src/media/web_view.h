// The web view that the video player and the mini browser show their pages in, as the system offers it.
#pragma once

#include <functional>

#include "zov_platform/web_view.h"

namespace zov::player {

using platform::ViewBounds;
using platform::WebView;
using platform::WebViewRequest;

// The error is the text to show.
using WebViewMaker = std::function<Result<std::unique_ptr<WebView>>(const WebViewRequest&)>;

}  // namespace zov::player
